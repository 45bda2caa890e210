// Changes made on the instrument's panel reach the PROGRAM page at once, in the control that shows the byte,
// for every display form and both unit gates, and nothing goes back to the instrument.
#include "ConnectedEditor.h"
#include "data/NameTables.h"
#include "link/InternalMessage.h"
#include "link/MessageBuilders.h"

#include "LayoutRows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace kestova;
using ProgramLayout::Parent;

namespace
{
// Links a `MainComponent` to a `SimulatedInstrument` through `ConnectedEditor`. SetUp connects,
// sets both unit selections to the first unit on the panel, then calls `carry`, so every test
// starts with SOUND COLLECTION and EXTERNAL at unit 0.
struct ReceivedChanges : ::testing::Test
{
    void SetUp() override
    {
        // ASSERT ends SetUp on a failed connection, so no test runs against an unlinked editor.
        ASSERT_TRUE (link.connect());
        // The first units shown, as the instrument's panel sets them.
        instrument.selectUnitOnPanel (1, 0);
        instrument.selectUnitOnPanel (2, 0);
        link.carry();
    }

    /** The controls of the row with this caption in this parent. */
    MainComponent::ProgramRowControls row (Parent parent, const char* caption)
    {
        // Looks the row up by its caption within its parent, so a renamed caption makes these
        // lookups miss.
        return editor.programRowControlsOf (programRow (parent, caption));
    }

    // Reads the row's label or button directly; the caption must name a row that has that control.
    juce::String textOf (Parent parent, const char* caption) { return row (parent, caption).label->getText(); }
    bool toggleOf (Parent parent, const char* caption) { return row (parent, caption).button->getToggleState(); }

    // Collects what the editor sent to the instrument during `change`. The tests expect it empty,
    // because panel changes must not echo back.
    std::vector<SysExMessage> sentWhile (const std::function<void()>& change) { return link.sentWhile (change); }

    // Declared before the references, because members are initialised in declaration order and
    // both references bind into `link`.
    ConnectedEditor link;
    MainComponent& editor = link.editor;
    SimulatedInstrument& instrument = link.instrument;
};
} // namespace

// Each case turns a value on the simulated panel, then a predicate checks the control showing that
// byte. Worked values: offset 70 shows 70-64 = +6, routing byte 2 selects item 1, and bank select
// 0 shows OFF.
TEST_F (ReceivedChanges, EachDisplayFormShowsTheTurnedValueAndNothingGoesBack)
{
    const struct
    {
        const char* name;
        std::function<void (SimulatedInstrument&)> turn;
        std::function<bool (ReceivedChanges&)> shown;
    } cases[] = {
        {"on/off", [] (auto& i) { i.turnParameter (0, 11, 0); },
         [] (auto& t) { return ! t.toggleOf (Parent::ePianoContent, "Sustain Pedal"); }},
        {"on/off on", [] (auto& i) { i.turnParameter (0, 11, 1); },
         [] (auto& t) { return t.toggleOf (Parent::ePianoContent, "Sustain Pedal"); }},
        {"number", [] (auto& i) { i.turnParameter (0, 4, 77); },
         [] (auto& t) { return t.textOf (Parent::ePianoContent, "Reverb Send") == "77"; }},
        {"offset", [] (auto& i) { i.turnParameter (0, 5, 70); },
         [] (auto& t) { return t.textOf (Parent::ePianoContent, "Detune") == "+6"; }},
        {"note", [] (auto& i) { i.setCommonValueOnPanel (1, 62); },
         [] (auto& t) { return t.editor.splitPointLabel.getText() == "D4"; }},
        {"plus/minus five", [] (auto& i) { i.turnParameter (3, 16, 127); },
         [] (auto& t) { return t.textOf (Parent::aPianoContent, "Dynamic") == "+5.0"; }},
        {"zero to ten", [] (auto& i) { i.turnParameter (0, 17, 127); },
         [] (auto& t) { return t.textOf (Parent::ePianoContent, "Trem Intensity") == "10.0"; }},
        {"name entry", [] (auto& i) { i.turnParameter (0, 19, 2); },
         [] (auto& t) { return t.textOf (Parent::ePianoContent, "Trem Wave") == waveformNames[2]; }},
        {"routing combo", [] (auto& i) { i.turnParameter (0, 3, 2); },
         [] (auto& t) { return t.row (Parent::ePianoContent, "Output").comboBox->getSelectedItemIndex() == 1; }},
        {"parameter combo", [] (auto& i) { i.turnParameter (0, 23, 4); },
         [] (auto& t) { return t.row (Parent::ePianoContent, "Amp Model").comboBox->getSelectedItemIndex() == 4; }},
        {"sound combo", [] (auto& i) { i.turnParameter (3, 0, 5); },
         [] (auto& t) { return t.editor.sectionTimbreComboBoxes[1].getSelectedItemIndex() == 5; }},
        {"slider", [] (auto& i) { i.turnParameter (0, 2, 90); },
         [] (auto& t) {
             // A slider case checks both the slider position and its companion label, since both
             // show the same byte.
             return t.editor.sectionVolumeSliders[0].getValue() == 90.0 && t.editor.sectionVolumeLabels[0].getText() == "90";
         }},
        {"section lamp", [] (auto& i) { i.turnParameter (2, 1, 1); },
         [] (auto& t) { return t.editor.sectionLeds[2].getToggleState() && t.editor.sectionEnableButtons[2].getToggleState(); }},
        {"bank select (8-bit)", [] (auto& i) { i.turnParameter (4, 6, 0); },
         [] (auto& t) { return t.textOf (Parent::externalContent, "Bank MSB") == "OFF"; }},
        {"master clock external", [] (auto& i) { i.setCommonValueOnPanel (7, 1); },
         [] (auto& t) { return t.editor.masterTempoLabel.getText() == "----" && ! t.editor.masterTempoLabel.isEnabled(); }},
        {"master tempo", [] (auto& i) { i.setCommonValueOnPanel (7, 0); i.setCommonValueOnPanel (8, 133); },
         [] (auto& t) { return t.editor.masterTempoLabel.getText() == "133"; }},
        {"reverb time", [] (auto& i) { i.sendUnprompted (sysex::indexedValue ((int) SysExCommand::reverbValue << 8 | 3, 0)); },
         [] (auto& t) { return t.editor.reverbValueLabels[0].getText() == "0.0"; }},
    };

    // Cases run in order on one fixture without reset. The master tempo case sets the clock back
    // to internal first because the case before it left the clock external.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Only messages sent while the value is turned are captured, so earlier traffic from SetUp
        // does not count.
        const auto sent = sentWhile ([&] { c.turn (instrument); });
        EXPECT_TRUE (c.shown (*this));
        EXPECT_TRUE (sent.empty());
    }
}

// A change for a unit that is not shown is kept but not displayed. The test checks this per unit
// and then for the LEDs.
TEST_F (ReceivedChanges, AUnitSectionShowsItsChangeOnlyWhileItsUnitIsShown)
{
    const auto fc2 = [this] { return toggleOf (Parent::soundCollectionContent, "Foot Control 2"); };

    // SOUND COLLECTION unit 2's FC2 enable (parameter 16, block byte 15) while unit 1 is shown: no toggle moves.
    ASSERT_EQ (editor.currentSoundCollectionUnit, 0);
    // The starting state is read, and the opposite value is sent, so the check holds whatever the
    // simulated instrument begins with.
    const bool unit1Fc2 = fc2();
    sentWhile ([this, unit1Fc2] { instrument.turnParameter (6, 16, unit1Fc2 ? 0 : 1); });
    EXPECT_EQ (fc2(), unit1Fc2);

    // The instrument shows unit 2 on its panel: the editor follows and shows unit 2's byte.
    sentWhile ([this] { instrument.selectUnitOnPanel (1, 1); });
    EXPECT_EQ (editor.currentSoundCollectionUnit, 1);
    EXPECT_EQ (fc2(), ! unit1Fc2);
    // Flipping back while unit 2 is shown must move the toggle at once.
    const auto sent = sentWhile ([this, unit1Fc2] { instrument.turnParameter (6, 16, unit1Fc2 ? 1 : 0); });
    EXPECT_EQ (fc2(), unit1Fc2);
    EXPECT_TRUE (sent.empty());

    // EXTERNAL unit 2's Ctrl1 value while unit 1 is shown changes nothing; unit 1's does.
    ASSERT_EQ (editor.currentExternalUnit, 0);
    const auto before = textOf (Parent::externalContent, "CC 1 Value");
    // Per the comment above, parameter block 7 is EXTERNAL unit 2 and block 4 is unit 1.
    sentWhile ([this] { instrument.turnParameter (7, 16, 99); });
    EXPECT_EQ (textOf (Parent::externalContent, "CC 1 Value"), before);
    sentWhile ([this] { instrument.turnParameter (4, 16, 99); });
    EXPECT_EQ (textOf (Parent::externalContent, "CC 1 Value"), "99");

    // The LED of a unit not shown still follows.
    sentWhile ([this] { instrument.turnParameter (7, 0, 1); });
    // LEDs are not gated by the shown unit.
    EXPECT_TRUE (editor.sectionLeds[6].getToggleState());
}

TEST_F (ReceivedChanges, ZonesAndUnlistedCodes)
{
    // A zone strip follows its zone; the sub-panel labels only for the selected zone.
    editor.keyRangeClicked (&editor.zoneKeyRanges[2]); // CLAVI: zone 2
    ASSERT_EQ (editor.selectedZone, 2);
    sentWhile ([this] {
        instrument.setCommonValueOnPanel (0, 0); // split off: strips show their own ranges
        instrument.setZoneOnPanel (2, 1, 48);
        instrument.setZoneOnPanel (2, 2, 72);
        instrument.setZoneOnPanel (3, 1, 30);
    });
    // Note texts: 48 gives C3 and 72 gives C5, by the same rule as ValueForm::note.
    EXPECT_EQ (editor.zoneLowLabel.getText(), "C3");
    EXPECT_EQ (editor.zoneHighLabel.getText(), "C5");
    EXPECT_EQ (editor.zoneKeyRanges[2].getLowKey(), 48);
    EXPECT_EQ (editor.zoneKeyRanges[1].getLowKey(), 30); // zone 3 (A.PIANO) is the second strip

    // Codes outside the sections' parameters, common indices above 8, selections above 2: nothing.
    const auto shownBefore = editor.ePianoLabels[0].getText();
    // These go straight to `handleMessage`, bypassing the instrument, to show that unlisted codes
    // are dropped without touching any label.
    for (int value : {0x001B, 0x0800, 0x0109 + 0x100, 0x0316})
        editor.handleMessage (InternalMessage (InternalMessage::parameterChanged, value));
    editor.handleMessage (InternalMessage (InternalMessage::commonValueChanged, 0x107));
    editor.handleMessage (InternalMessage (InternalMessage::selectionChanged, 7));
    EXPECT_EQ (editor.ePianoLabels[0].getText(), shownBefore);
}

// Selecting a stored program on the panel must reload the name, section bytes, reverb and unit
// selection without sending anything back.
TEST_F (ReceivedChanges, AProgramSelectedOnTheInstrumentRefreshesThePageAndTheLists)
{
    auto& stored = instrument.storedPrograms[5];
    // Clearing the whole field first leaves no old characters after "Warm Pad".
    std::memset (stored.nameChars, 0, programNameLength);
    std::memcpy (stored.nameChars, "Warm Pad", 8);
    stored.ePiano[4] = 33;   // E.PIANO reverb send
    stored.reverb[3] = 0;    // reverb time
    stored.selections[1] = 1; // SOUND COLLECTION unit 2 shown

    const auto sent = sentWhile ([this] { instrument.selectProgramOnPanel (5); });
    EXPECT_TRUE (sent.empty());
    EXPECT_EQ (editor.currentProgram, 5);
    EXPECT_EQ (editor.programComboBox.getSelectedItemIndex(), 5);
    // Program 5 gives "A06" by the programNumberText rule, then the stored name.
    EXPECT_EQ (editor.programComboBox.getText(), "A06  Warm Pad");
    EXPECT_EQ (editor.data.programNames[5], "Warm Pad");
    EXPECT_EQ (textOf (Parent::ePianoContent, "Reverb Send"), "33");
    EXPECT_EQ (editor.reverbValueLabels[0].getText(), "0.0");
    EXPECT_EQ (editor.currentSoundCollectionUnit, 1);
}

TEST_F (ReceivedChanges, ASongPositionOutsideTheDirectoryIsIgnored)
{
    // The value packs the bank in the high byte and the slot in the low byte: 3 << 8 | 7 gives
    // bank 3, slot 7.
    editor.showSongSelection (3 << 8 | 7);
    EXPECT_EQ (editor.currentSongBank, 3);
    EXPECT_EQ (editor.currentSongSlot, 7);
    // Each of these lies outside the song directory. The earlier bank and slot must survive all
    // three.
    for (int value : {9 << 8 | 0, 2 << 8 | 40, 0xFF << 8 | 0xFF})
        editor.showSongSelection (value);
    EXPECT_EQ (editor.currentSongBank, 3);
    EXPECT_EQ (editor.currentSongSlot, 7);
}
