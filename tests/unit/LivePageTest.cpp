// The LIVE page: its controls' places, what each mode shows, the pads' texts and highlights, the mixer
// written by the section refreshers and editing the section bytes, the live-set pad menu, the page tab
// the instrument reports and the start in the saved mode.
#include "RecordedEditor.h"
#include "data/NameTables.h"
#include "editor/MainComponent.h"
#include "link/InternalMessage.h"
#include "link/MessageBuilders.h"

#include <gtest/gtest.h>

using namespace kestova;

namespace
{
using Messages = std::vector<SysExMessage>;

// The fixture joins the test base with RecordedEditor, whose editor, sent log, sentBy and click
// the tests use. Each test gets a fresh fixture, but the rows within one test share its editor.
struct LivePage : ::testing::Test, RecordedEditor
{
    // A synchronous notification runs the button's listeners before press returns, and in a radio
    // group JUCE also releases the other buttons. Pressing a button that is already toggled
    // changes nothing, so no listener runs.
    void press (juce::Button& button) { button.setToggleState (true, juce::sendNotificationSync); }
    void showMode (int mode) { press (editor.liveModeButtons[mode]); }

    // Sends a double-click straight to the label. The event names the label as both component and
    // originator, with a click count of 2 and no drag.
    void doubleClick (ButtonLabel& label)
    {
        const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                                      0.0f, &label, &label, juce::Time(), {}, juce::Time(), 2, false);
        label.mouseDoubleClick (event);
    }

    // Runs the message loop for 20 ms so that asynchronous notifications, such as the program
    // list's, are delivered before the checks.
    static void runMessageLoop() { juce::MessageManager::getInstance()->runDispatchLoopUntil (20); }

    static bool isSelected (const Pad& pad)
    {
        return pad.findColour (Pad::backgroundColourId) == juce::Colour (0xFF388AF9);
    }

    // Counts how many of the first count pads have the selected fill. The tests use it to prove
    // that exactly one pad, or none, is lit.
    int highlightedPads (Pad* pads, int count)
    {
        int n = 0;
        for (int i = 0; i < count; ++i)
            n += isSelected (pads[i]) ? 1 : 0;
        return n;
    }

    // Returns a reference to one byte of the edit program, so tests can read what a control wrote
    // there.
    uint8_t& byte (int programByte) { return *editor.data.editProgram.view().at (programByte); }
};
} // namespace

//==============================================================================
// Layout

TEST_F (LivePage, PadsModeButtonsAndMixerControlsSitAtTheirPlaces)
{
    auto& e = editor;
    // Each control is checked against its parent and its bounds within that parent. Program pad
    // 16, song part pad 4 and live-set pad 24 share one rectangle, since only one mode's pads show
    // at a time.
    const struct
    {
        const char* name;
        juce::Component& component;
        juce::Component& parent;
        juce::Rectangle<int> bounds;
    } rows[] = {
        {"SONG MODE", e.liveModeButtons[0], e.livePage, {10, 19, 76, 62}},
        {"LIVE SET 2", e.liveModeButtons[3], e.livePage, {10, 208, 76, 62}},
        {"mixer button", e.liveMixerButton, e.livePage, {10, 335, 76, 62}},
        {"song part pad 1", e.songPartPads[0], e.livePage, {108, 524, 216, 85}},
        {"song part pad 4", e.songPartPads[3], e.livePage, {792, 524, 216, 85}},
        {"program pad 6", e.programPads[5], e.livePage, {336, 324, 216, 85}},
        {"program pad 16", e.programPads[15], e.livePage, {792, 524, 216, 85}},
        {"bank pad P", e.bankPads[15], e.livePage, {792, 168, 216, 40}},
        {"live-set pad 24", e.liveSetPads[23], e.livePage, {792, 524, 216, 85}},
        {"song backdrop", e.songListBackdrop, e.livePage, {108, 24, 308, 468}},
        {"mixer backdrop", e.mixerBackdrop, e.livePage, {86, 15, 932, 604}},
        // The channels of a two-unit strip: the second 80 pixels right of the first.
        {"SC1 routing", e.mixerRoutingLabels[3], e.mixerStrips[3], {2, 5, 76, 20}},
        {"SC2 routing", e.mixerRoutingLabels[4], e.mixerStrips[3], {82, 5, 76, 20}},
        {"EXT2 fader", e.mixerFaders[6], e.mixerStrips[4], {102, 61, 36, 250}},
        {"EXT2 volume", e.mixerVolumeLabels[6], e.mixerStrips[4], {92, 311, 56, 23}},
        {"EXT2 on/off", e.mixerEnableButtons[6], e.mixerStrips[4], {90, 363, 62, 44}},
        {"EXT2 sound", e.mixerSoundLabels[6], e.mixerStrips[4], {82, 446, 76, 20}},
        {"S-8 fader", e.mixerFaders[7], e.mixerStrips[5], {22, 61, 36, 250}},
        {"A.PIANO sound", e.mixerSoundLabels[1], e.mixerStrips[1], {2, 446, 76, 20}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_EQ (row.component.getParentComponent(), &row.parent);
        EXPECT_EQ (row.component.getBounds(), row.bounds);
    }

    // All four mode buttons form radio group 4 and act on mouse down, so choosing one mode
    // releases the others.
    for (auto& button : e.liveModeButtons)
    {
        EXPECT_EQ (button.getRadioGroupId(), 4);
        EXPECT_TRUE (button.getClickingTogglesState());
        EXPECT_TRUE (button.getTriggeredOnMouseDown());
    }
    // Pads keep no toggled state; the editor shows their highlight through colours instead.
    for (auto* pad : {&e.programPads[0], &e.bankPads[3], &e.liveSetPads[7], &e.songPartPads[2]})
    {
        EXPECT_FALSE (pad->getClickingTogglesState());
        EXPECT_TRUE (pad->getTriggeredOnMouseDown());
    }
    for (auto& button : e.mixerEnableButtons)
        EXPECT_EQ (button.getRadioGroupId(), 0); // the on/off buttons do not exclude each other
    // Faders run from 0 to 127 in whole steps; fader 3 is the one sampled here.
    EXPECT_EQ (e.mixerFaders[2].getMinimum(), 0.0);
    EXPECT_EQ (e.mixerFaders[2].getMaximum(), 127.0);
    EXPECT_EQ (e.mixerFaders[2].getInterval(), 1.0);
    // The sound label is not edited on a double-click, because that gesture leads to the label's
    // section instead.
    EXPECT_FALSE (e.mixerSoundLabels[0].isEditableOnDoubleClick());
}

TEST_F (LivePage, EachModeShowsItsPadsAndPlacesTheMixer)
{
    // The current program (0) is on pads 3.. of live set 1 and nowhere in live set 2.
    editor.liveSets[0][0] = 5;
    editor.liveSets[0][1] = 5;
    // Live set 2 holds only 17, so it never holds the current program 0.
    for (auto& program : editor.liveSets[1])
        program = 17;

    // Each row gives, per mode, which pads, buttons and backdrops show and whether the mixer
    // button is enabled. The last row repeats PROGRAM MODE after SONG MODE, so leaving SONG MODE
    // must restore the same view.
    const struct
    {
        int mode;
        bool songParts, programs, banks, liveSets, mixerButton, songBackdrop, mixer;
        bool mixerButtonEnabled;
    } rows[] = {
        {1, false, true, true, false, true, false, false, true},
        {2, false, false, false, true, true, false, false, true},
        {3, false, false, false, true, true, false, false, false},
        {0, true, false, false, false, false, true, true, false},
        {1, false, true, true, false, true, false, false, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.mode);
        showMode (row.mode);
        // The state is read before the refresh, so the mode switch alone must already set the
        // button's state, not only the refresh that follows.
        const bool enabledWhenShown = editor.liveMixerButton.isEnabled(); // a shown set marks the program
        editor.refreshProgramView(); // what a program arriving does: the live-set highlight follows it
        EXPECT_EQ (editor.currentLiveMode, row.mode);
        EXPECT_TRUE (editor.livePage.isVisible());
        EXPECT_EQ (editor.songPartPads[0].isVisible(), row.songParts);
        EXPECT_EQ (editor.programPads[15].isVisible(), row.programs);
        EXPECT_EQ (editor.bankPads[0].isVisible(), row.banks);
        EXPECT_EQ (editor.liveSetPads[23].isVisible(), row.liveSets);
        EXPECT_EQ (editor.liveMixerButton.isVisible(), row.mixerButton);
        EXPECT_EQ (editor.songListBackdrop.isVisible(), row.songBackdrop);
        EXPECT_EQ (editor.mixerContainer.isVisible(), row.mixer);
        // The backdrop stays hidden in every mode until the mixer button is pressed.
        EXPECT_FALSE (editor.mixerBackdrop.isVisible());
        if (row.mixerButton)
        {
            // Each mode switch leaves the mixer button released.
            EXPECT_FALSE (editor.liveMixerButton.getToggleState());
            EXPECT_EQ (enabledWhenShown, row.mixerButtonEnabled);
            EXPECT_EQ (editor.liveMixerButton.isEnabled(), row.mixerButtonEnabled);
        }
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ (editor.liveModeButtons[other].getToggleState(), other == row.mode);
    }
    showMode (2);
    editor.refreshProgramView();
    // Live set 1's first pad holding program 0 is index 2, because pads 1 and 2 hold 5.
    EXPECT_EQ (editor.highlightedLiveSetPad, 2);
    EXPECT_EQ (highlightedPads (editor.liveSetPads, 24), 1);

    // SONG MODE: the mixer beside the song list; otherwise centred on the columns in use, over its backdrop.
    showMode (0);
    // In SONG MODE the mixer sits at a fixed place beside the song list.
    EXPECT_EQ (editor.mixerView.getPosition(), juce::Point<int> (450, 23));
    showMode (1);
    press (editor.liveMixerButton);
    EXPECT_TRUE (editor.mixerContainer.isVisible());
    EXPECT_TRUE (editor.mixerView.isVisible());
    EXPECT_TRUE (editor.mixerBackdrop.isVisible());
    // Outside SONG MODE, x is mixerOffset + 280; for the default order (offset -40) that gives
    // 240.
    EXPECT_EQ (editor.mixerView.getPosition(), juce::Point<int> (editor.mixerOffset + 280, 67));
    editor.liveMixerButton.setToggleState (false, juce::sendNotificationSync);
    EXPECT_FALSE (editor.mixerContainer.isVisible());
    EXPECT_FALSE (editor.mixerView.isVisible());
    EXPECT_FALSE (editor.mixerBackdrop.isVisible());
    // Showing modes and the mixer sends nothing to the instrument.
    EXPECT_TRUE (sent->empty());
}

TEST_F (LivePage, SectionOrderPlacesTheMixerStripsAndCentresTheMixer)
{
    // Strips in the order EP, AP, CL, SC, EXT, S-8; x -1: the strip is hidden.
    const struct
    {
        const char* name;
        std::array<uint8_t, 6> order;
        std::array<int, 6> stripX;
        int mixerOffset;
        int mixerWidth;
    } rows[] = {
        {"default", {0, 1, 2, 3, 4, 5}, {0, 320, 240, 80, 400, 560}, -40, 640},
        {"instrument order", {0, 3, 2, 1, 5, 127}, {0, 80, 160, 240, 480, 400}, -40, 640},
        {"two pianos", {0, 3, 127, 127, 127, 127}, {0, 80, -1, -1, 160, -1}, 120, 560},
        {"nothing reported", {127, 127, 127, 127, 127, 127}, {-1, -1, -1, -1, 0, -1}, 200, 560},
        {"an unknown type takes a column", {9, 0, 127, 127, 127, 127}, {80, -1, -1, -1, 160, -1}, 120, 560},
        {"EXTERNAL first", {4, 5, 127, 127, 127, 127}, {-1, -1, -1, -1, 0, 160}, 160, 560},
    };
    // Each entry of sectionOrder adds a column. In the default row, 0 puts EP at 0, 1 puts the
    // two-column SC strip at 80, 2 puts CL at 240, 3 puts AP at 320, 4 puts the two-column EXT
    // strip at 400 and 5 puts S-8 at 560, 640 pixels in all. An entry of 127 adds nothing, yet the
    // EXT strip is still placed after the listed columns, as in the 'nothing reported' and
    // 'instrument order' rows.
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        // The row's order is copied over sectionOrder, and then the controls are laid out again.
        std::copy (row.order.begin(), row.order.end(), editor.data.sectionOrder);
        editor.layoutSectionControls();
        for (int strip = 0; strip < 6; ++strip)
        {
            SCOPED_TRACE (strip);
            EXPECT_EQ (editor.mixerStrips[strip].isVisible(), row.stripX[(size_t)strip] >= 0);
            if (row.stripX[(size_t)strip] >= 0)
            {
                EXPECT_EQ (editor.mixerStrips[strip].getPosition(), juce::Point<int> (row.stripX[(size_t)strip], 0));
            }
        }
        // The mixer is at least 560 wide, and its offset is (560 - content) / 2. Two pianos fill
        // 80 + 80 + 160 = 320, so the offset is (560 - 320) / 2 = 120; the default's 640 gives
        // -40.
        EXPECT_EQ (editor.mixerOffset, row.mixerOffset);
        // Every strip shown lies inside the mixer.
        EXPECT_EQ (editor.mixerContainer.getWidth(), row.mixerWidth);
        for (auto& strip : editor.mixerStrips)
            if (strip.isVisible())
            {
                EXPECT_LE (strip.getRight(), editor.mixerContainer.getWidth());
            }
    }

    // The mixer shown outside SONG MODE moves with the new offset.
    showMode (1);
    press (editor.liveMixerButton);
    std::array<uint8_t, 6> twoPianos{0, 3, 127, 127, 127, 127};
    std::copy (twoPianos.begin(), twoPianos.end(), editor.data.sectionOrder);
    editor.layoutSectionControls();
    EXPECT_TRUE (editor.mixerContainer.isVisible());
    EXPECT_EQ (editor.mixerView.getPosition(), juce::Point<int> (400, 67));
}

TEST_F (LivePage, EveryMixerStripCanBeReachedOnThePageInEveryMode)
{
    const struct
    {
        const char* name;
        std::array<uint8_t, 6> order;
        int songModeViewWidth;
        bool songModeScrolls;
    } rows[] = {
        {"all six sections: eight columns", {0, 1, 2, 3, 4, 5}, 560, true},
        {"two pianos", {0, 3, 127, 127, 127, 127}, 560, false},
        {"seven columns", {0, 1, 2, 3, 4, 127}, 560, false},
    };
    // Eight columns need 640 pixels, more than the 560-wide SONG MODE view, so only the first row
    // scrolls. Seven columns (80 + 160 + 80 + 80 + 160) fill exactly 560.
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        std::copy (row.order.begin(), row.order.end(), editor.data.sectionOrder);
        editor.layoutSectionControls();
        for (int mode : {0, 1, 2})
        {
            SCOPED_TRACE (mode);
            showMode (mode);
            // Outside SONG MODE the mixer shows only with its button down, so the button is
            // pressed when it is up.
            if (mode != 0 && !editor.liveMixerButton.getToggleState())
                press (editor.liveMixerButton);
            const auto view = editor.mixerView.getBounds();
            EXPECT_TRUE (editor.mixerView.isVisible());
            // Whatever the mode and order, the view lies inside the page.
            EXPECT_TRUE (editor.livePage.getLocalBounds().contains (view));
            if (mode == 0)
            {
                // Beside the song list and above the song part pads.
                EXPECT_EQ (view.getWidth(), row.songModeViewWidth);
                EXPECT_GE (view.getX(), editor.songListBox.getRight());
                EXPECT_LE (view.getBottom(), editor.songPartPads[0].getY());
                EXPECT_EQ (editor.mixerView.getHorizontalScrollBar().isVisible(), row.songModeScrolls);
            }
            else
            {
                EXPECT_EQ (view.getWidth(), editor.mixerContainer.getWidth());
                EXPECT_TRUE (editor.mixerBackdrop.getBounds().contains (view));
            }

            // Scrolled to its far end, the view shows the last strip whole.
            editor.mixerView.setViewPosition (editor.mixerContainer.getWidth(), 0);
            int lastRight = 0;
            for (auto& strip : editor.mixerStrips)
                if (strip.isVisible())
                    lastRight = juce::jmax (lastRight, strip.getRight());
            // With all eight columns, the last right edge is 640 and the view is 560 wide, so the
            // scroll must reach at least 80.
            EXPECT_LE (lastRight - editor.mixerView.getViewPositionX(), editor.mixerView.getViewWidth());
            // Scrolls back to the start so the next mode begins unscrolled.
            editor.mixerView.setViewPosition (0, 0);
        }
    }

    // Scrolled in SONG MODE, the mixer still shows from its first strip in the other modes.
    std::array<uint8_t, 6> allSections{0, 1, 2, 3, 4, 5};
    std::copy (allSections.begin(), allSections.end(), editor.data.sectionOrder);
    editor.layoutSectionControls();
    showMode (0);
    editor.mixerView.setViewPosition (editor.mixerContainer.getWidth(), 0);
    ASSERT_GT (editor.mixerView.getViewPositionX(), 0);
    showMode (1);
    // Leaving SONG MODE resets the scroll to the first strip.
    EXPECT_EQ (editor.mixerView.getViewPositionX(), 0);
}

//==============================================================================
// Pads

TEST_F (LivePage, ProgramAndBankPadTexts)
{
    // Two names are set so that a named program, an unnamed one ('EMPTY') and the last program are
    // all shown.
    editor.data.programNames.set (37, "Stage Rhodes");
    editor.data.programNames.set (255, "Last One");
    const struct
    {
        int bank, position;
        const char* label;
        const char* name;
    } rows[] = {
        {2, 5, "C06", "Stage Rhodes"},
        {0, 0, "A01", "EMPTY"},
        {15, 15, "P16", "Last One"},
        {16, 0, "", ""},
        {-1, 3, "", ""},
        {3, 16, "", ""},
    };
    Pad& pad = editor.liveSetPads[4];
    // C06 is bank 2 (A is 0) at position 5 + 1. Bank 16, bank -1 and position 16 fall outside
    // 0..15 and leave both lines empty.
    for (const auto& row : rows)
    {
        SCOPED_TRACE (juce::String (row.bank) + "/" + juce::String (row.position));
        editor.setProgramPadText (pad, row.bank, row.position);
        EXPECT_EQ (pad.lineTexts[1], row.label);
        EXPECT_EQ (pad.lineTexts[2], row.name);
        EXPECT_EQ (pad.lineTexts[0], "5"); // the pad's number stays
        EXPECT_EQ (pad.lineJustifications[1], juce::Justification (juce::Justification::centredLeft));
    }
    EXPECT_EQ (pad.lineJustifications[0], juce::Justification (juce::Justification::right));

    EXPECT_EQ (editor.bankPads[0].lineTexts[1], "Bank A");
    EXPECT_EQ (editor.bankPads[15].lineTexts[1], "Bank P");
    EXPECT_EQ (editor.songPartPads[3].lineTexts[0], "4");
    EXPECT_EQ (editor.programPads[15].lineTexts[0], "16");
}

TEST_F (LivePage, PadColoursBySelection)
{
    const struct
    {
        const char* name;
        bool bankPad, selected;
        juce::uint32 fill, line1, line2;
    } rows[] = {
        {"program selected", false, true, 0xFF388AF9, 0xFF000000, 0xFF000000},
        {"program not selected", false, false, 0xFF323232, 0xFFFFFFFF, 0xFFE0E0E0},
        {"bank selected", true, true, 0xFFA0A0A0, 0xFFFFFFFF, 0xFFE0E0E0},
        {"bank not selected", true, false, 0xFFA0A0A0, 0xFF1E1E1E, 0xFF1E1E1E},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        Pad pad;
        pad.lineColours[0] = juce::Colour (0xFF123456);
        // Bank pads keep the same grey fill either way; only their line colours show the
        // selection.
        if (row.bankPad)
            MainComponent::setBankPadHighlight (pad, row.selected);
        else
            MainComponent::setPadHighlight (pad, row.selected);
        EXPECT_EQ (pad.findColour (Pad::backgroundColourId), juce::Colour (row.fill));
        EXPECT_EQ (pad.lineColours[1], juce::Colour (row.line1));
        EXPECT_EQ (pad.lineColours[2], juce::Colour (row.line2));
        // A bank pad's line 0 is left alone; a program pad's number is light grey.
        EXPECT_EQ (pad.lineColours[0], juce::Colour (row.bankPad ? 0xFF123456 : 0xFFDDDDDD));
    }
}

TEST_F (LivePage, BankPadsShowTheirProgramsAndHighlightTheCurrentOneOnlyInItsBank)
{
    showMode (1);
    editor.currentProgram = 5; // bank A, pad 6
    // Bank A is chosen first, so the loop starts from a known bank.
    editor.selectPadBank (0);
    const struct
    {
        int bank;
        int highlightedProgramPad; // -1: none
        const char* firstLabel;
    } rows[] = {{2, -1, "C01"}, {0, 5, "A01"}, {15, -1, "P01"}, {0, 5, "A01"}};
    // The rows leave bank A and come back to it, so program 5's highlight must show only while its
    // bank is shown.
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.bank);
        click (editor.bankPads[row.bank]);
        EXPECT_EQ (editor.padBank, row.bank);
        EXPECT_EQ (editor.programPads[0].lineTexts[1], row.firstLabel);
        for (int b = 0; b < 16; ++b)
            EXPECT_EQ (editor.bankPads[b].lineColours[1], juce::Colour (b == row.bank ? 0xFFFFFFFF : 0xFF1E1E1E));
        EXPECT_EQ (highlightedPads (editor.programPads, 16), row.highlightedProgramPad >= 0 ? 1 : 0);
        if (row.highlightedProgramPad >= 0)
        {
            EXPECT_TRUE (isSelected (editor.programPads[row.highlightedProgramPad]));
        }
    }
    // A bank from outside 0..15 changes nothing.
    editor.selectPadBank (16);
    editor.selectPadBank (-1);
    EXPECT_EQ (editor.padBank, 0);
    // Choosing banks sends nothing; only program pads select a program.
    EXPECT_TRUE (sent->empty());
}

TEST_F (LivePage, AProgramPadSelectsItsProgramOnceAndMovesTheHighlight)
{
    showMode (1);
    // Bank C is index 2, so pad 6 is 2 * 16 + 5 = 37 and pad 10 is 41.
    click (editor.bankPads[2]);
    const auto messages = sentBy (
        [this]
        {
            click (editor.programPads[5]);
            runMessageLoop(); // the program list's own notification sends nothing on the LIVE page
        });
    // Exactly one message is sent, even though the program list also notifies asynchronously.
    EXPECT_EQ (messages, Messages{sysex::selectProgram (37, false)});
    EXPECT_EQ (editor.programComboBox.getSelectedItemIndex(), 37);
    EXPECT_TRUE (isSelected (editor.programPads[5]));
    EXPECT_EQ (highlightedPads (editor.programPads, 16), 1);

    // A second pad moves the highlight, and the count proves the first pad went off.
    EXPECT_EQ (sentBy ([this] { click (editor.programPads[9]); }), Messages{sysex::selectProgram (41, false)});
    EXPECT_TRUE (isSelected (editor.programPads[9]));
    EXPECT_EQ (highlightedPads (editor.programPads, 16), 1);
}

TEST_F (LivePage, LiveSetPadsSelectTheirProgramAndKeepTheHighlightWhenItArrives)
{
    // Pads 4 and 8 both hold 40, and pad 9 holds 99.
    auto& set = editor.liveSets[1];
    set[3] = 40;
    set[7] = 40; // the same program twice
    set[8] = 99;
    showMode (3);
    // 40 is bank C (40 / 16 = 2) at position 40 % 16 + 1 = 9.
    EXPECT_EQ (editor.liveSetPads[3].lineTexts[1], "C09");
    EXPECT_EQ (editor.highlightedLiveSetPad, 0) << "the current program 0, on the first pad holding it";
    EXPECT_TRUE (editor.liveMixerButton.isEnabled());

    const auto messages = sentBy (
        [this]
        {
            click (editor.liveSetPads[7]);
            runMessageLoop();
        });
    // One select message is sent for 40, and pad 8 is lit at once, before the program comes back.
    EXPECT_EQ (messages, Messages{sysex::selectProgram (40, false)});
    EXPECT_EQ (editor.highlightedLiveSetPad, 7);
    EXPECT_TRUE (editor.liveMixerButton.isEnabled());
    // The pending operation records that a live-set pad chose the program, so its arrival keeps
    // that pad instead of the first one holding it.
    EXPECT_EQ (editor.pendingOperation, (uint8_t)MainComponent::PendingOperation::liveSetProgramSelected);

    // The program arrives: the pad that chose it stays highlighted, once.
    editor.currentProgram = 40;
    // The arrival clears the pending operation and keeps pad 8 lit, although pad 4 also holds 40.
    editor.refreshProgramView();
    EXPECT_EQ (editor.pendingOperation, 0);
    EXPECT_TRUE (isSelected (editor.liveSetPads[7]));
    EXPECT_EQ (highlightedPads (editor.liveSetPads, 24), 1);

    // Chosen elsewhere (the instrument's panel): the first pad holding it.
    editor.refreshProgramView();
    // With nothing pending, the first pad holding 40, index 3, is lit.
    EXPECT_EQ (editor.highlightedLiveSetPad, 3);
    EXPECT_EQ (highlightedPads (editor.liveSetPads, 24), 1);

    // A program outside the set: no pad, and the mixer button off.
    editor.currentProgram = 41;
    editor.refreshProgramView();
    EXPECT_EQ (editor.highlightedLiveSetPad, -1);
    EXPECT_EQ (highlightedPads (editor.liveSetPads, 24), 0);
    EXPECT_FALSE (editor.liveMixerButton.isEnabled());
}

TEST_F (LivePage, TheHighlightedLiveSetPadStaysWhileItHoldsTheCurrentProgram)
{
    // Live set 1 holds program 40 on pads 3 and 7, live set 2 on pads 2 and 7; the musician picks pad 7 of
    // live set 1 and its program arrives. What each step leaves highlighted:
    enum Step
    {
        leaveAndReturn, // to the PROGRAM page and back
        otherSet,       // LIVE SET 2
        visitMode,      // PROGRAM MODE, then LIVE SET 1 again
        otherSetAndBack, // LIVE SET 2, then LIVE SET 1 again
        chosenOnPanel,  // the instrument's panel chooses another program, then 40 again
    };
    const struct
    {
        const char* name;
        Step step;
        int highlighted;
    } rows[] = {
        {"leaving the page keeps the musician's pad", leaveAndReturn, 7},
        {"the other set marks its first pad holding it", otherSet, 2},
        {"back from another mode, the set marks the musician's pad", visitMode, 7},
        {"back from the other set, the set marks its own pad", otherSetAndBack, 7},
        {"a program chosen elsewhere marks the first pad", chosenOnPanel, 3},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        // Every row rebuilds the sets because the rows share one editor.
        for (auto& set : editor.liveSets)
            std::fill (std::begin (set), std::end (set), 99);
        editor.liveSets[0][3] = editor.liveSets[0][7] = 40;
        editor.liveSets[1][2] = editor.liveSets[1][7] = 40;
        press (editor.liveTabButton);
        // PROGRAM MODE comes first so that pressing LIVE SET 1 is a change even when the previous
        // row left it shown; pressing a button that is already toggled would not notify.
        showMode (1);
        showMode (2);
        click (editor.liveSetPads[7]);
        editor.currentProgram = 40;
        editor.refreshProgramView(); // the program arrives
        // Before each step, pad 8 (index 7) holds the highlight after the program arrives.
        ASSERT_EQ (editor.highlightedLiveSetPad, 7);

        switch (row.step)
        {
        case leaveAndReturn:
            press (editor.programTabButton);
            // The highlight is kept even while another page is shown.
            EXPECT_EQ (editor.highlightedLiveSetPad, 7);
            press (editor.liveTabButton);
            break;
        case otherSet:
            showMode (3);
            break;
        case visitMode:
        case otherSetAndBack:
            showMode (row.step == visitMode ? 1 : 3);
            showMode (2);
            break;
        case chosenOnPanel:
            // The panel's choice reaches the editor only as a program arriving, with no pad click,
            // so the first pad holding 40 wins.
            editor.currentProgram = 99;
            editor.refreshProgramView();
            editor.currentProgram = 40;
            editor.refreshProgramView();
            press (editor.programTabButton);
            press (editor.liveTabButton);
            break;
        }
        EXPECT_EQ (editor.highlightedLiveSetPad, row.highlighted);
        for (int pad = 0; pad < 24; ++pad)
            EXPECT_EQ (isSelected (editor.liveSetPads[pad]), pad == row.highlighted) << "pad " << pad;
        // 40 is in the shown set after every step, so the mixer button stays enabled.
        EXPECT_TRUE (editor.liveMixerButton.isEnabled());
    }
}

TEST_F (LivePage, TheLiveSetMenuResultShowsOnItsPadOnly)
{
    showMode (2);
    // The callback gets the menu result, the editor, and the mode and pad the menu was opened for.
    // Result 0x31 stands for program 0x30 (48), shown as D01, since 48 / 16 = 3 and 48 % 16 + 1 =
    // 1.
    const auto messages = sentBy ([this] { MainComponent::liveSetPadMenuCallback (0x30 + 1, &editor, {2, 6}); });
    EXPECT_EQ (messages, Messages{sysex::selectProgram (0x30, false)});
    EXPECT_EQ (editor.liveSets[0][6], 0x30);
    EXPECT_EQ (editor.liveSetPads[6].lineTexts[1], "D01");
    // Only pad 7 (index 6) changes; its neighbour still shows program 0.
    EXPECT_EQ (editor.liveSetPads[5].lineTexts[1], "A01");

    // The mode changed while the menu was open: neither set nor pads change.
    showMode (3);
    // The callback names mode 2 while mode 3 is shown, so it is dropped and nothing is sent.
    EXPECT_TRUE (sentBy ([this] { MainComponent::liveSetPadMenuCallback (100, &editor, {2, 6}); }).empty());
    EXPECT_EQ (editor.liveSets[0][6], 0x30);
    EXPECT_EQ (editor.liveSetPads[6].lineTexts[1], "A01"); // live set 2's entry
}

TEST_F (LivePage, SongPartPadsSelectThePartAndSendItsProgram)
{
    showMode (0);
    // Part 3 (index 2) of song 0-0 gets program 77, shown as E14 (77 / 16 = 4, 77 % 16 + 1 = 14).
    editor.data.songs[0][0].setPartProgram (2, 77);
    editor.refreshSelectedSong(); // the part's list and pad show the stored program
    EXPECT_EQ (editor.songPartPads[2].lineTexts[1], "E14");
    // As the SONG page's part button: the program its part list shows.
    EXPECT_EQ (sentBy ([this] { click (editor.songPartPads[2]); }), Messages{sysex::songPartProgram (2, 77)});
    // The SONG page's part button follows the pad, and the part becomes current.
    EXPECT_TRUE (editor.songPartButtons[2].getToggleState());
    EXPECT_EQ (editor.currentSongPart, 2);
    for (int part = 0; part < 4; ++part)
        EXPECT_EQ (isSelected (editor.songPartPads[part]), part == 2);
}

//==============================================================================
// Mixer

TEST_F (LivePage, MixerFadersEditTheirSectionOnceWithoutAnEchoFromThePanelSlider)
{
    // SONG MODE shows the mixer without pressing its button.
    showMode (0);
    // Channels EP, AP, CL, SC1, SC2, EXT1, EXT2, S-8; the PROGRAM page shows unit 1 of the two-unit sections.
    const struct
    {
        int channel;
        int programByte;
        int code;
        int panel;       // its PROGRAM panel slider
        bool panelShows; // the panel shows this unit
    } rows[] = {
        {0, 70, 0x0002, 0, true},   {1, 98, 0x0302, 1, true},  {2, 118, 0x0202, 2, true},  {3, 147, 0x0103, 3, true},
        {4, 171, 0x0603, 3, false}, {5, 193, 0x0401, 4, true}, {6, 217, 0x0701, 4, false}, {7, 241, 0x0501, 5, true},
    };
    // Each row uses a new value (17, 24 and so on up to 66), so a value left by an earlier row
    // cannot pass a check.
    int value = 10;
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.channel);
        value += 7;
        auto& panelSlider = editor.sectionVolumeSliders[row.panel];
        const double panelBefore = panelSlider.getValue();
        const auto messages = sentBy (
            [&]
            {
                editor.mixerFaders[row.channel].setValue (value, juce::sendNotificationSync);
                runMessageLoop();
            });
        // Channel 3's code 0x0103 is section 1 in the high byte and byte 3 in the low byte, the
        // pair that the refresher test sets as SC1 volume. Each fader move sends exactly one
        // parameter message.
        EXPECT_EQ (messages, Messages{sysex::parameter (row.code, value)});
        EXPECT_EQ (byte (row.programByte), value);
        EXPECT_EQ (editor.mixerVolumeLabels[row.channel].getText(), juce::String (value));
        // Channel 4 is unit 2 of the SC section while the panel shows unit 1, so panel slider 3
        // keeps its value; channel 6 is the same for EXT.
        EXPECT_EQ (panelSlider.getValue(), row.panelShows ? value : panelBefore);
    }
}

TEST_F (LivePage, MixerOnOffButtonsSwitchTheirOwnUnit)
{
    showMode (0);
    const struct
    {
        int channel;
        int programByte;
        int code;
        int lamp;
    } rows[] = {
        {0, 69, 0x0001, 0},
        {4, 170, 0x0602, 4},
        {6, 216, 0x0700, 6},
        {7, 240, 0x0500, 7},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.channel);
        auto& button = editor.mixerEnableButtons[row.channel];
        // Each button sends 1 when on and 0 when off, stores that value in the program, and lights
        // or clears the lamp with the same index as its channel.
        EXPECT_EQ (sentBy ([&] { button.setToggleState (true, juce::sendNotificationSync); }),
                   Messages{sysex::parameter (row.code, 1)});
        EXPECT_EQ (byte (row.programByte), 1);
        EXPECT_TRUE (editor.sectionLeds[row.lamp].getToggleState());
        EXPECT_EQ (sentBy ([&] { button.setToggleState (false, juce::sendNotificationSync); }),
                   Messages{sysex::parameter (row.code, 0)});
        EXPECT_EQ (byte (row.programByte), 0);
        EXPECT_FALSE (editor.sectionLeds[row.lamp].getToggleState());
    }
}

TEST_F (LivePage, TheSectionRefreshersWriteEveryUnitsChannel)
{
    // The sections are written straight into the edit program and read back through a single
    // refresh.
    auto& program = editor.data.editProgram;
    program.section (1).set (3, 55); // SC1 volume
    program.section (6).set (3, 66); // SC2 volume
    program.section (6).set (2, 1);  // SC2 on
    program.section (0).set (3, 0);  // E.PIANO routing: none
    program.section (3).set (3, 7);  // A.PIANO routing: the last name
    program.section (2).set (3, 9);  // CLAVI routing: beyond the names
    program.section (4).set (2, 1);  // EXT1 port USB
    program.section (7).set (2, 5);  // EXT2 port: beyond the names
    program.section (7).set (7, 1);  // EXT2 program 1
    program.section (1).set (0, 1);  // SC1 category Strings, sound 0
    program.section (1).set (1, 0);
    program.section (5).set (2, 2); // SYNTH-8 routing FX1
    editor.refreshProgramView();

    const struct
    {
        int channel;
        const char* routing;
        int volume;
        bool on;
    } rows[] = {
        {0, "", 100, false},       {1, "Aux1-2", 100, false}, {2, "", 100, false}, {3, "Main L-R", 55, false},
        {4, "Main L-R", 66, true}, {5, "USB", 100, false},    {6, "", 100, false}, {7, "FX1", 100, false},
    };
    // Volumes not set read 100. Routing 0, or a routing or port beyond its name list, shows empty.
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.channel);
        EXPECT_EQ (editor.mixerRoutingLabels[row.channel].getText(), row.routing);
        EXPECT_EQ (editor.mixerFaders[row.channel].getValue(), row.volume);
        EXPECT_EQ (editor.mixerVolumeLabels[row.channel].getText(), juce::String (row.volume));
        EXPECT_EQ (editor.mixerEnableButtons[row.channel].getToggleState(), row.on);
    }
    EXPECT_EQ (editor.mixerSoundLabels[3].getText(), stringsSoundNames[0]);
    // EXT2's program 1 is named from the General MIDI list at index 1.
    EXPECT_EQ (editor.mixerSoundLabels[6].getText(), gmProgramNames[1]);
    // The E.PIANO channel shows the same text as its section's timbre list.
    EXPECT_EQ (editor.mixerSoundLabels[0].getText(), editor.sectionTimbreComboBoxes[0].getText());
    EXPECT_EQ (editor.mixerSoundLabels[7].getText(), "---"); // SYNTH-8 names no sound

    // With unit 2 shown, a change of unit 1's volume from the instrument moves only the SC1 channel.
    editor.currentSoundCollectionUnit = 1;
    editor.sectionVolumeSliders[3].setValue (66, juce::dontSendNotification);
    program.section (1).set (3, 12);
    // 1 << 8 | 3 is 0x0103: section 1, byte 3, SC1's volume.
    editor.applyParameterChange (1 << 8 | 3);
    EXPECT_EQ (editor.mixerFaders[3].getValue(), 12);
    EXPECT_EQ (editor.mixerVolumeLabels[3].getText(), "12");
    // SC2's channel and the panel slider showing unit 2 both keep 66.
    EXPECT_EQ (editor.mixerFaders[4].getValue(), 66);
    EXPECT_EQ (editor.sectionVolumeSliders[3].getValue(), 66);
}

TEST_F (LivePage, ASoundLabelDoubleClickLeadsToItsSectionAndUnit)
{
    // The instrument may have lit a tab (0 PROGRAM, 1 SONG; -1 none) while LIVE stayed shown.
    const struct
    {
        int channel;
        int section;
        int soundCollectionUnit, externalUnit; // -1: not shown
        int litTab;
    } rows[] = {
        {0, 2, -1, -1, -1}, {4, 5, 1, -1, -1}, {3, 5, 0, -1, -1}, {6, 6, -1, 1, -1}, {1, 3, -1, -1, -1},
        {7, 7, -1, -1, -1}, {5, 6, -1, 0, -1}, {1, 3, -1, -1, 0}, {6, 6, -1, 1, 1},
    };
    // Channel 0 opens section 2, channel 4 opens section 5 with unit 2 (index 1), and channel 6
    // opens section 6 with unit 2. The last two rows repeat channels 1 and 6 after the instrument
    // has lit a tab.
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.channel);
        SCOPED_TRACE (row.litTab);
        // Each row returns to the LIVE page, because the double-click leaves it.
        press (editor.liveTabButton);
        ASSERT_EQ (editor.currentPage, 0);
        if (row.litTab >= 0)
            editor.messageHandlers[InternalMessage::pageTabReceived](row.litTab);
        doubleClick (editor.mixerSoundLabels[row.channel]);
        // Page 2 is reached with the PROGRAM tab lit and the SONG tab cleared.
        EXPECT_EQ (editor.currentPage, 2);
        EXPECT_TRUE (editor.programTabButton.getToggleState());
        EXPECT_FALSE (editor.songTabButton.getToggleState());
        EXPECT_FALSE (editor.livePage.isVisible());
        EXPECT_TRUE (editor.programStrip.isVisible());
        // The panels are listed in section order, so row.section indexes the one that must show.
        juce::Component* const sectionPanels[] = {
            &editor.commonPanel, &editor.keyRangePanel,        &editor.ePianoPanel,   &editor.aPianoPanel,
            &editor.claviPanel,  &editor.soundCollectionPanel, &editor.externalPanel, &editor.synthPanel};
        EXPECT_TRUE (sectionPanels[row.section]->isVisible());
        EXPECT_EQ (editor.currentSection, row.section);
        EXPECT_TRUE (editor.sectionButtons[row.section].getToggleState());
        if (row.soundCollectionUnit >= 0)
        {
            EXPECT_EQ (editor.currentSoundCollectionUnit, row.soundCollectionUnit);
        }
        if (row.externalUnit >= 0)
        {
            EXPECT_EQ (editor.currentExternalUnit, row.externalUnit);
        }
    }
}

//==============================================================================
// The instrument's page tab, and the start

TEST_F (LivePage, ThePageTabTheInstrumentReportsLightsWithoutSwitchingThePage)
{
    const struct
    {
        int value;
        bool program, song, live;
    } rows[] = {{0, true, false, false}, {1, false, true, false}, {2, false, true, false}, {-1, false, true, false}};
    // 0 lights PROGRAM, while 1, 2 and -1 all light SONG. LIVE goes dark, but the page itself
    // stays.
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.value);
        editor.messageHandlers[InternalMessage::pageTabReceived](row.value);
        EXPECT_EQ (editor.programTabButton.getToggleState(), row.program);
        EXPECT_EQ (editor.songTabButton.getToggleState(), row.song);
        EXPECT_EQ (editor.liveTabButton.getToggleState(), row.live);
        EXPECT_EQ (editor.currentPage, 0);
        EXPECT_TRUE (editor.livePage.isVisible());
        EXPECT_FALSE (editor.programStrip.isVisible());
    }
    // Lighting a tab sends nothing back.
    EXPECT_TRUE (sent->empty());
}

TEST (LivePageStart, TheEditorOpensOnTheLivePageInTheSavedMode)
{
    // The settings file in the home directory's Settings folder is rewritten for each row before
    // an editor is built, so the constructor reads the saved mode.
    const auto settings =
        juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Settings/Kestova.settings");
    ASSERT_TRUE (settings.getParentDirectory().createDirectory());

    // A mode outside 0..3 in the file is read as SONG MODE.
    const struct
    {
        const char* saved;
        int mode;
    } rows[] = {{"3", 3}, {"1", 1}, {"0", 0}, {"7", 0}, {"2", 2}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.saved);
        // Besides the mode, the file stores LiveSet24 as 18, which shows as B03 on live set 2's
        // first pad in mode 3.
        ASSERT_TRUE (settings.replaceWithText (
            juce::String (
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES><VALUE name=\"CurrentLiveMode\" val=\"")
            + row.saved + "\"/><VALUE name=\"LiveSet24\" val=\"18\"/></PROPERTIES>\n"));

        // A new editor is built for each row, after the file is written.
        MainComponent editor;
        EXPECT_EQ (editor.currentPage, 0);
        EXPECT_EQ (editor.currentLiveMode, row.mode);
        EXPECT_TRUE (editor.liveTabButton.getToggleState());
        EXPECT_TRUE (editor.livePage.isVisible());
        for (int mode = 0; mode < 4; ++mode)
            EXPECT_EQ (editor.liveModeButtons[mode].getToggleState(), mode == row.mode);
        // Mode 0 shows the song part pads, mode 1 the program pads, and modes 2 and 3 the live-set
        // pads.
        EXPECT_EQ (editor.songPartPads[0].isVisible(), row.mode == 0);
        EXPECT_EQ (editor.programPads[0].isVisible(), row.mode == 1);
        EXPECT_EQ (editor.liveSetPads[0].isVisible(), row.mode >= 2);
        if (row.mode == 3)
        {
            EXPECT_EQ (editor.liveSetPads[0].lineTexts[1], "B03");
        }

        // The default data on the pads: bank A with program A01 highlighted, every name "EMPTY".
        EXPECT_EQ (editor.padBank, 0);
        EXPECT_EQ (editor.programPads[0].lineTexts[1], "A01");
        EXPECT_EQ (editor.programPads[15].lineTexts[2], "EMPTY");
        EXPECT_EQ (editor.programPads[0].findColour (Pad::backgroundColourId), juce::Colour (0xFF388AF9));
        EXPECT_EQ (editor.bankPads[0].lineColours[1], juce::Colour (0xFFFFFFFF));
        // Nothing of the other pages shows.
        for (auto* other : {(juce::Component*)&editor.programStrip, (juce::Component*)&editor.commonPanel,
                            (juce::Component*)&editor.systemPage, (juce::Component*)&editor.timbreStrip,
                            (juce::Component*)&editor.songListPanel})
            EXPECT_FALSE (other->isVisible());
    }
}
