// The SYNTH-8 section shown from the program and the step sequence: knobs by rule, synced rates and tempo,
// radio pairs, the pitch destination, the ARP mode with its user sequence and content size, the step grid
// with its row destinations, the envelope drawings, the selector pairs and the running-step marks. No
// refresh sends anything or changes the data.
#include "RecordedEditor.h"
#include "LinkTestSupport.h"
#include "data/NameTables.h"
#include "editor/MainComponent.h"

#include "LayoutRows.h"

#include <gtest/gtest.h>

using namespace kestova;

namespace
{
// Gives each test an editor whose output is recorded and which counts as connected, so any message
// a refresh sent would land in sent and fail the closing checks.
struct SynthRefresh : ::testing::Test
{
    SynthRefresh()
    {
        // The port and the fixture share the vector, so the fixture still reads it after the
        // editor owns the port.
        editor.setMidiOutput (std::make_unique<RecordingPort> (sent));
        editor.connected = true; // so that a send would show
    }

    NumKnob& knob (int byte) { return editor.synthKnobs[rowWithByte (SynthLayout::knobRows, byte)]; }
    CustomComboBox& combo (int byte) { return editor.synthComboBoxes[rowWithByte (SynthLayout::comboRows, byte)]; }
    uint8_t& preset (int byte) { return editor.data.editProgram.synthPreset.bytes[byte]; }
    juce::String cellText (int row, int column) { return editor.stepSequenceLabels[16 * row + column].getText(); }
    // A cell counts as marked only while its background is exactly the running-step colour.
    bool marked (int row, int column)
    {
        return editor.stepSequenceLabels[16 * row + column].findColour (juce::Label::backgroundColourId)
               == juce::Colour (SynthLayout::runningStepColour);
    }
    // Sets the page and section fields directly, without the tab and section buttons; the position
    // reports later in the file mark cells only after this call.
    void showSynthSection()
    {
        editor.currentPage = 2;
        editor.currentSection = 7;
    }

    std::shared_ptr<std::vector<SysExMessage>> sent = std::make_shared<std::vector<SysExMessage>>();
    MainComponent editor;
};
} // namespace

// Each case writes one byte and refreshes the whole page; byte 17 appears twice, the second case
// overwriting the first. Centred knobs show the stored value minus 64 with a plus sign when
// positive (114 shows +50, 70 shows +6), and byte 52 stored as 0 is shown as 1.
TEST_F (SynthRefresh, KnobsShowTheirBytesByRule)
{
    const struct
    {
        int byte, stored;
        double shown;
        const char* text;
    } cases[] = {
        {4, 40, -24, "-24"},   {5, 114, 50, "+50"}, {6, 0, 0, "0"},     {17, 127, 63, "+63"},
        {17, 0, -64, "-64"},   {32, 70, 6, "+6"},   {52, 12, 12, "12"}, {52, 0, 1, "1"}, // clamped to 1..12
        {13, 127, 127, "127"}, {12, 33, 33, "33"},  {34, 5, 5, "5"},
    };
    for (const auto& c : cases)
    {
        preset (c.byte) = (uint8_t)c.stored;
        editor.refreshSynthPage();
        EXPECT_EQ (knob (c.byte).getValue(), c.shown) << c.byte;
        EXPECT_EQ (knob (c.byte).getTextFromValue (knob (c.byte).getValue()), juce::String (c.text)) << c.byte;
    }
    EXPECT_TRUE (sent->empty());
}

// Synced, a stored rate shows as its value divided by 8 and rounded down, and the maximum drops
// from 127 to 15: 77 shows 9, 127 shows 15, 16 shows 2.
TEST_F (SynthRefresh, RatesAndTempoInBothSyncStates)
{
    const struct
    {
        const char* name;
        int rateByte, syncByte;
        bool synced;
        int stored;
        double shown, maximum;
        const char* text;
    } cases[] = {
        {"LFO 1 free", 20, 23, false, 77, 77, 127, "77"},
        {"LFO 1 synced: the tenth division", 20, 23, true, 77, 9, 15, "1/8"},
        {"LFO 2 free", 26, 29, false, 127, 127, 127, "127"},
        {"LFO 2 synced", 26, 29, true, 127, 15, 15, "1/64"},
        {"ARP free: a tempo label", 46, 49, false, 0, 0, 127, kestova::tempoLabels[0].toRawUTF8()},
        {"ARP synced: a sync division", 46, 49, true, 16, 2, 15, "1/4"},
    };
    for (const auto& c : cases)
    {
        preset (c.syncByte) = c.synced ? 1 : 0;
        preset (c.rateByte) = (uint8_t)c.stored;
        editor.refreshSynthPage();
        auto& k = knob (c.rateByte);
        EXPECT_EQ (k.getValue(), c.shown) << c.name;
        EXPECT_EQ (k.getMaximum(), c.maximum) << c.name;
        EXPECT_EQ (k.getTextFromValue (k.getValue()), juce::String::fromUTF8 (c.text)) << c.name;
    }

    // The applier of a received sync switch re-ranges the rate at once.
    preset (20) = 72;
    preset (23) = 0;
    // With only the sync byte changed, applyParameterChange re-reads the stored 72 without
    // refreshSynthPage: free it shows 72, synced it shows 9.
    editor.applyParameterChange (0x0535);
    EXPECT_EQ (knob (20).getValue(), 72);
    preset (23) = 1;
    editor.applyParameterChange (0x0535);
    EXPECT_EQ (knob (20).getValue(), 9);
    EXPECT_TRUE (sent->empty());
}

TEST_F (SynthRefresh, ChoicesRadioPairsAndPitchDestination)
{
    // Choice bytes select the item of the same index: 5 selects item 5.
    preset (3) = 5;
    preset (48) = 3;
    preset (44) = 2;
    preset (57) = 7;
    editor.refreshSynthPage();
    EXPECT_EQ (combo (3).getSelectedItemIndex(), 5);
    EXPECT_EQ (combo (48).getSelectedItemIndex(), 3);
    EXPECT_TRUE (editor.voiceModeButtons[2].getToggleState());
    EXPECT_FALSE (editor.voiceModeButtons[0].getToggleState());
    EXPECT_TRUE (editor.noiseTypeButtons[1].getToggleState()); // PINK for any non-zero byte
    EXPECT_FALSE (editor.noiseTypeButtons[0].getToggleState());

    // A voice mode the buttons do not name leaves them as they were; a shape past the list selects none.
    preset (44) = 3;
    preset (3) = 99;
    editor.refreshSynthPage();
    EXPECT_TRUE (editor.voiceModeButtons[2].getToggleState());
    EXPECT_EQ (combo (3).getSelectedId(), 0);

    // The pitch destination shows the picture of its destination, none for other values.
    for (auto [value, known] : {std::pair{0, true}, {2, true}, {3, false}})
    {
        // The destination picture is bound only when the binder runs, so bindAll comes before the
        // image is checked; 0 and 2 give a picture, 3 none.
        preset (56) = (uint8_t)value;
        editor.refreshModPitchDest();
        editor.pictureBinder.bindAll();
        EXPECT_EQ (editor.modPitchDestButton.getNormalImage().isValid(), known) << value;
    }
    EXPECT_TRUE (sent->empty());
}

// Cases run in order on one editor and currentUserSequence carries over: mode 63 loads user
// sequence 1 into the edit sequence with the taller 1528 content, 70 keeps slot 1 without loading,
// and 61 and 62 use slot 0; when nothing loads, byte 4 stays 99 at height 1160 and becomes 0x40 at
// 1528.
TEST_F (SynthRefresh, ArpModeLoadsItsUserSequenceAndSizesTheContent)
{
    auto& second = editor.data.userSequences[1];
    second.bytes[4] = 10; // "-54" in the first row
    second.bytes[1] = 22;
    const struct
    {
        int mode, height, userSequence;
        bool loaded;
    } cases[] = {{61, 1160, 0, false}, {63, 1528, 1, true}, {70, 1160, 1, false}, {62, 1528, 0, false}};
    for (const auto& c : cases)
    {
        // Reset each time so a load or reset of the edit sequence shows in byte 4.
        editor.data.editSequence.bytes[4] = 99;
        preset (48) = (uint8_t)c.mode;
        editor.refreshArpMode();
        EXPECT_EQ (editor.synthContent.getHeight(), c.height) << c.mode;
        EXPECT_EQ (editor.currentUserSequence, c.userSequence) << c.mode;
        EXPECT_EQ (editor.data.editSequence.bytes[4], c.loaded ? 10 : (c.height == 1528 ? 0x40 : 99)) << c.mode;
    }
    EXPECT_TRUE (sent->empty());
}

// The first-row codes set here cover both codes shown as -60, R, H, both codes shown as END, +60
// and the centre value 64; rows 2 and 3 get destination codes the list names by a newer code, row
// 4 one it does not name.
TEST_F (SynthRefresh, StepGridShowsNamesAndDestinationsWithoutStoringThem)
{
    auto& sequence = editor.data.editSequence;
    const int firstRow[] = {3, 4, 2, 1, 0, 125, 124, 64};
    const char* firstRowShown[] = {"-60", "-60", "R", "H", "END", "END", "+60", "0"};
    for (int s = 0; s < 8; ++s)
        sequence.bytes[4 + s] = (uint8_t)firstRow[s];
    sequence.bytes[4 + 16] = 0;      // row 2: END
    sequence.bytes[4 + 16 + 1] = 64; // "0"
    sequence.bytes[1] = 47;          // an older code for the filter cutoff
    sequence.bytes[2] = 48;          // and the resonance
    sequence.bytes[3] = 5;           // a code the list does not name

    editor.refreshStepSequence (false);
    // Runs the message loop for 20 ms so work posted during the refresh runs before the texts are
    // read.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

    for (int s = 0; s < 8; ++s)
        EXPECT_EQ (cellText (0, s), juce::String (firstRowShown[s])) << s;
    EXPECT_EQ (cellText (0, 0), "-60"); // the first cell can show a note
    EXPECT_EQ (cellText (1, 0), "END");
    EXPECT_EQ (cellText (1, 1), signedStepNames[64]);
    EXPECT_EQ (editor.stepRowComboBoxes[0].getText(), "Filter Cutoff");
    EXPECT_EQ (editor.stepRowComboBoxes[1].getText(), "Filter Reso");
    // Code 5 names no item, so no item is selected.
    EXPECT_EQ (editor.stepRowComboBoxes[2].getSelectedId(), 0);

    // Shown, never stored back nor sent.
    EXPECT_EQ (sequence.bytes[1], 47);
    EXPECT_EQ (sequence.bytes[2], 48);
    EXPECT_EQ (sequence.bytes[3], 5);
    EXPECT_EQ (sequence.bytes[4], 3);
    EXPECT_TRUE (sent->empty());
}

// With sustain full and the other stages at zero the drawing is 43.5 wide starting 21.75 in from x
// 112; with every stage at 127 it spans the full 87 from 112; both stand 37 high from y 901.
TEST_F (SynthRefresh, EnvelopeDrawingsFollowTheirKnobs)
{
    const struct
    {
        int attack, decay, sustain, release;
        juce::Rectangle<float> bounds; // in the content
    } amp[] = {
        {0, 0, 127, 0, {112 + 21.75f, 901, 43.5f, 37}},
        {127, 127, 0, 127, {112, 901, 87, 37}},
    };
    for (const auto& c : amp)
    {
        preset (35) = (uint8_t)c.attack;
        preset (36) = (uint8_t)c.decay;
        preset (37) = (uint8_t)c.sustain;
        preset (38) = (uint8_t)c.release;
        editor.refreshSynthPage();
        const auto b = editor.envelopeShapes[0].getPath().getBounds();
        EXPECT_NEAR (b.getX(), c.bounds.getX(), 0.5f);
        EXPECT_NEAR (b.getY(), c.bounds.getY(), 0.5f);
        EXPECT_NEAR (b.getRight(), c.bounds.getRight(), 0.5f);
        EXPECT_NEAR (b.getBottom(), c.bounds.getBottom(), 0.5f);
    }

    // A received release redraws the amplitude drawing; the modulation drawing sits on its overlay.
    preset (38) = 0;
    // Only applyParameterChange runs here, yet the drawing follows: on top of the second case's
    // bytes, release 0 moves the right edge to 112 + 65.25.
    editor.applyParameterChange (0x0527);
    EXPECT_NEAR (editor.envelopeShapes[0].getPath().getBounds().getRight(), 112 + 65.25f, 0.5f);
    preset (30) = 127;
    preset (31) = 127;
    // The modulation drawing is measured in its overlay's coordinates, starting at x 25.
    editor.applyParameterChange (0x0529);
    const auto mod = editor.envelopeShapes[1].getPath().getBounds();
    EXPECT_NEAR (mod.getX(), 25, 0.5f);
    EXPECT_NEAR (mod.getRight(), 25 + 87, 0.5f);
    EXPECT_EQ (editor.envelopeShapes[1].getParentComponent(), &editor.modEnvelopeOverlay);
}

// Selectors come in pairs, selector / 2 picking the overlay: the odd selector of a pair shows it,
// the even one hides it, and selector ^ 1 is the partner that must end up off.
TEST_F (SynthRefresh, SelectorPairsShowTheirOverlay)
{
    juce::Component* const overlays[] = {&editor.osc2Overlay, &editor.modEnvelopeOverlay, &editor.lfo2Overlay};
    for (std::size_t selector = 0; selector < SynthLayout::numSelectors; ++selector)
    {
        auto& button = editor.synthSelectorButtons[selector];
        button.setToggleState (true, juce::dontSendNotification);
        showViewOf (editor, button);
        editor.buttonClicked (&button);
        const auto pair = selector / 2;
        EXPECT_EQ (overlays[pair]->isVisible(), selector % 2 == 1) << selector;
        EXPECT_TRUE (editor.synthSelectorButtons[selector].getToggleState());
        EXPECT_FALSE (editor.synthSelectorButtons[selector ^ 1].getToggleState());
    }
    EXPECT_TRUE (sent->empty());
}

TEST_F (SynthRefresh, RunningStepMarksFollowTheReportedPositions)
{
    const auto report = [this] (std::array<int, 4> positions)
    {
        for (int r = 0; r < 4; ++r)
            editor.stepPositions[r] = (uint8_t)positions[(size_t)r];
        editor.refreshStepPositionMarks();
    };

    // Not shown: nothing is marked.
    report ({0, 1, 2, 3});
    EXPECT_FALSE (marked (0, 0));

    showSynthSection();
    // Cases run in order: 127 clears a row's mark, while 16 and 200 fall outside a sixteen-step
    // row and leave the previous case's mark in place, so the third case depends on the second.
    const struct
    {
        std::array<int, 4> positions;
        std::array<int, 4> markedStep; // -1: none in that row
    } cases[] = {
        {{0, 5, 127, 15}, {0, 5, -1, 15}},
        {{1, 6, 3, 127}, {1, 6, 3, -1}},
        {{16, 200, 4, 127}, {1, 6, 4, -1}}, // positions outside the row are ignored: the marks stay
        {{127, 127, 127, 127}, {-1, -1, -1, -1}},
    };
    for (const auto& c : cases)
    {
        report (c.positions);
        for (int r = 0; r < 4; ++r)
            for (int s = 0; s < 16; ++s)
                EXPECT_EQ (marked (r, s), s == c.markedStep[(size_t)r]) << r << "/" << s;
    }
}
