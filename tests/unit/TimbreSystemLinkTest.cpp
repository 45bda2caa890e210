// The TIMBRE and SYSTEM pages against the simulated instrument: after the dump every panel shows the
// received data, an edit on each reaches the instrument, a timbre number changed on the instrument moves
// the next edit to that timbre, and system values changed on its panel show at once, sending nothing back.
#include "ConnectedEditor.h"
#include "data/DisplayTexts.h"
#include "data/NameTables.h"
#include "data/SystemTexts.h"
#include "link/MessageBuilders.h"

#include "LayoutRows.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kestova;
using TimbreLayout::Panel;

namespace
{
// ConnectedEditor pairs the editor with a SimulatedInstrument. SetUp must connect first, and the
// ASSERT ends the test if it fails.
struct TimbreSystemLink : ::testing::Test
{
    void SetUp() override { ASSERT_TRUE (link.connect()); }

    // The toggle notifies synchronously, so the button's listeners have run when press returns, as
    // they would for a click.
    void press (juce::Button& button) { button.setToggleState (true, juce::sendNotificationSync); }

    std::vector<SysExMessage> sentWhile (const std::function<void()>& action) { return link.sentWhile (action); }

    ConnectedEditor link;
    // These references are declared after link, so they bind to its members only once link is
    // built.
    MainComponent& editor = link.editor;
    SimulatedInstrument& instrument = link.instrument;
};
} // namespace

TEST_F (TimbreSystemLink, EveryTimbrePanelShowsTheInstrumentsTimbreAndItsEditReachesIt)
{
    const struct
    {
        int section;
        int type;
        int timbre;
        Panel panel;
        juce::Component* shownPanel;
        const char* caption;
    } cases[] = {
        {ePianoSection, TimbreLayout::ePianoType, 2, Panel::tine, &editor.tineEPianoPanel, "Hammer"},
        {ePianoSection, TimbreLayout::ePianoType, 6, Panel::reed, &editor.reedEPianoPanel, "Reed Decay"},
        {ePianoSection, TimbreLayout::ePianoType, 7, Panel::grand, &editor.electricGrandPanel, "Damper Res."},
        {aPianoSection, TimbreLayout::aPianoType, 4, Panel::aPiano, &editor.aPianoTimbrePanel, "Layer Level"},
        {aPianoSection, TimbreLayout::aPianoType, 5, Panel::resonance, &editor.aPianoTimbrePanel, "String Res"},
        {claviSection, TimbreLayout::claviType, 1, Panel::clavi, &editor.claviTimbrePanel, "Stretch Tuning"},
    };

    // The tab is pressed once. Each case then switches only the type, so a case starts with the
    // previous case's page shown.
    press (editor.timbreTabButton);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (TimbreLayout::pictureOf (c.panel)) + " " + c.caption);
        press (editor.timbreTypeButtons[c.type]);

        // The instrument's panel chooses the section's timbre: the TIMBRE page follows.
        EXPECT_TRUE (sentWhile ([&] { instrument.turnParameter (c.section, 0, c.timbre); }).empty());
        // The select list's item index equals the timbre number, counted from 0.
        EXPECT_EQ (editor.timbreSelectComboBoxes[c.type].getSelectedItemIndex(), c.timbre);
        EXPECT_TRUE (editor.timbreSelectComboBoxes[c.type].isVisible());
        EXPECT_TRUE (c.shownPanel->isVisible());

        const int i = timbreRow (c.panel, c.caption);
        const auto& row = TimbreLayout::rows[i];
        const int group = TimbreLayout::groupOf (c.panel);
        const auto& received = *editor.data.timbre (group, c.timbre);
        // Every caption here is a step row, so its label shows the received byte as an offset from
        // 64.
        EXPECT_EQ (editor.timbreLabels[i].getText(), signedNumberText ((float)(received.bytes[row.byte] - 64), 0));
        EXPECT_TRUE (editor.timbreLabels[i].isEnabled());

        // buttonClicked is called directly on the "+" button of the row.
        const auto sent = sentWhile ([&] { editor.buttonClicked (&editor.timbreStepButtons[2 * i + 1]); });
        // received refers into editor.data, so reading it after the click gives the byte the
        // editor stored.
        const int stored = received.bytes[row.byte];
        // The stored byte minus firstTimbreStepCode is the step index. timbreCodeValue converts it
        // through the row's code table into the value sent.
        const int expected = timbreCodeValue (row.code, stored - firstTimbreStepCode);
        ASSERT_EQ (sent.size(), 1u);
        EXPECT_EQ (sent[0], sysex::timbreValue (group, c.timbre, row.byte - 16, expected));
        // The instrument holds the converted value, not the editor's step byte.
        EXPECT_EQ (instrument.state.timbre (group, c.timbre)->bytes[row.byte], expected);
    }
}

// Each expected name is derived from the instrument's own program and timbres, so the test holds
// for any dump the simulation produces.
TEST_F (TimbreSystemLink, AfterTheDumpEachModelListNamesTheModelOfTheProgramsTimbre)
{
    // The dump refills the A.PIANO list (the sound module sets its length) after the program has chosen the
    // timbres: each list still names the model of the timbre its section plays, as the instrument holds it.
    auto& program = instrument.state.editProgram;
    const auto modelOf = [&] (int group, int section)
    {
        const auto* timbre = instrument.state.timbre (group, program.section (section).get (0));
        // -1 marks a timbre number with no record.
        return timbre != nullptr ? (int)timbre->get (TimbreData::modelByte) : -1;
    };
    // The E.PIANO case checks list 0, which is right only while the program's timbre uses the tine
    // panel.
    ASSERT_EQ (ePianoPanelOf (program.ePiano[0]), 0) << "the E.PIANO timbre shows the tine panel";

    const struct
    {
        const char* section;
        int modelList; // in timbreModelComboBoxes: tine, reed, grand, A.PIANO, CLAVI
        juce::String model;
    } cases[] = {
        {"E.PIANO", 0, rhodesModelNames[ePianoModelItem (modelOf (0, ePianoSection))]},
        {"A.PIANO", 3, pianoModelNames[modelOf (1, aPianoSection)]},
        {"CLAVI", 4, claviModelNames[modelOf (2, claviSection)]},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.section);
        // An empty name means the code has no item in the list. The test would then compare
        // nothing meaningful, so it stops.
        ASSERT_TRUE (c.model.isNotEmpty()) << "the section's timbre has a model of the list";
        EXPECT_EQ (editor.timbreModelComboBoxes[c.modelList].getText(), c.model);
    }
}

TEST_F (TimbreSystemLink, SystemValuesChangedOnTheInstrumentShowAtOnce)
{
    const struct
    {
        int parameter;
        int value;
        const char* caption;
        const char* text; // value labels; nullptr: a list's item index
    } cases[] = {
        {0, 70, "Transpose", "+6"},       {1, 64, "Fine Tuning", "  0  440.0 Hz"}, {12, 0, "Global Channel", "OFF"},
        {12, 5, "Global Channel", "5"},   {14, 17, "Alt. Keyb Ch", "USB 2"},       {5, 30, "Low Freq", nullptr},
        {11, 1, "Control Port", nullptr}, {13, 1, "Multi Channels", nullptr},      {18, 3, "Soft Thru", nullptr},
        {26, 1, "FC2 Type", nullptr},     {29, 1, "Prog +/- Type", nullptr},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.caption) + " = " + juce::String (c.value));
        // A value changed on the instrument's panel must show without the editor sending anything
        // back.
        EXPECT_TRUE (sentWhile ([&] { instrument.setSystemValueOnPanel (c.parameter, c.value); }).empty());
        const auto i = systemRow (c.caption);
        const auto controls = editor.systemRowControlsOf (i);
        // A list row must select the item at the value itself. A label row must show the given
        // text, or else the row form's text for the value.
        if (controls.comboBox != nullptr)
            EXPECT_EQ (controls.comboBox->getSelectedItemIndex(), c.value);
        else
            EXPECT_EQ (controls.label->getText(), c.text != nullptr
                                                      ? juce::String (c.text)
                                                      : systemValueText (SystemLayout::rows[i].form, c.value));
    }
    // Setting Alt. Keyb Ch to 17 also updates the pedal destination label 5, which shows the same
    // "USB 2".
    EXPECT_EQ (editor.pedalDestLabels[5].getText(), "USB 2");

    // Parameters without a control change none.
    auto& fs1 = *editor.systemRowControlsOf (systemRow ("FS1 Polarity")).comboBox;
    const int fs1Shown = fs1.getSelectedItemIndex();
    // The value chosen always differs from FS1's shown index. So if FS1's list moved, the check
    // after carry() would see it.
    for (int parameter : {21, 25, 27, 30})
        instrument.setSystemValueOnPanel (parameter, fs1Shown == 1 ? 2 : 1);
    link.carry();
    EXPECT_EQ (fs1.getSelectedItemIndex(), fs1Shown);

    // An edit reaches the instrument.
    editor.systemTabButton.setToggleState (true, juce::sendNotificationSync);
    // Transpose was set to 70 by the first case, so one decrement gives 69 on both the instrument
    // and the editor.
    editor.buttonClicked (editor.systemRowControlsOf (systemRow ("Transpose")).decrement);
    link.carry();
    EXPECT_EQ (instrument.state.systemData.get (0), 69);
    EXPECT_EQ (editor.data.systemData.get (0), 69);
}

TEST_F (TimbreSystemLink, TypeButtonsFollowTheInstrumentsSections)
{
    // The test instrument has E.PIANO, A.PIANO, CLAVI in its first three rows.
    const struct
    {
        int type;
        int y;
        bool visible;
    } cases[] = {{TimbreLayout::ePianoType, 228, true},
                 {TimbreLayout::aPianoType, 280, true},
                 {TimbreLayout::claviType, 332, true},
                 {TimbreLayout::soundCollectionType, 384, false}};
    for (const auto& c : cases)
    {
        // The visible buttons are spaced 52 pixels apart, starting at 228. SOUND COLLECTION has no
        // row on this instrument and stays hidden.
        EXPECT_EQ (editor.timbreTypeButtons[c.type].isVisible(), c.visible) << c.type;
        if (c.visible)
        {
            EXPECT_EQ (editor.timbreTypeButtons[c.type].getY(), c.y) << c.type;
        }
    }

    // Only the chosen type's list and panel are shown; RESONANCE toggles its sub-panel.
    press (editor.timbreTabButton);
    press (editor.timbreTypeButtons[TimbreLayout::aPianoType]);
    EXPECT_TRUE (editor.aPianoTimbrePanel.isVisible());
    EXPECT_FALSE (editor.claviTimbrePanel.isVisible());
    EXPECT_FALSE (editor.timbreSelectComboBoxes[TimbreLayout::ePianoType].isVisible());
    EXPECT_FALSE (editor.resonancePanel.isVisible());
    for (bool on : {true, false})
    {
        // The state is set without notification and the handler is then called once, so it reads
        // the new toggle state exactly once.
        editor.resonanceButton.setToggleState (on, juce::dontSendNotification);
        editor.buttonClicked (&editor.resonanceButton);
        EXPECT_EQ (editor.resonancePanel.isVisible(), on);
    }

    // Leaving the TIMBRE tab hides both the A.PIANO panel and its select list.
    press (editor.programTabButton);
    EXPECT_FALSE (editor.aPianoTimbrePanel.isVisible());
    EXPECT_FALSE (editor.timbreSelectComboBoxes[TimbreLayout::aPianoType].isVisible());
}
