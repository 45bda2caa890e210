// The LIVE page's pads against the simulated instrument: a pad selects its program (or a song part's) on the
// instrument, the program that comes back is shown, and the pad that chose it stays highlighted.
#include "ConnectedEditor.h"

#include <gtest/gtest.h>

namespace
{
// A pad counts as highlighted when its fill is the blue that setPadHighlight gives a selected
// program pad. The check reads that colour, not any selection flag.
bool isSelected (const Pad& pad) { return pad.findColour (Pad::backgroundColourId) == juce::Colour (0xFF388AF9); }
} // namespace

TEST (LivePadsConnected, PadsSelectProgramsOnTheInstrument)
{
    ConnectedEditor link;
    auto& editor = link.editor;
    ASSERT_TRUE (link.connect());
    // Pads 6 and 10 of live set 1 both hold program 200, so the third row can show that the
    // pressed pad keeps the highlight rather than the first pad holding the program. Live set 2's
    // first pad holds program 3.
    editor.liveSets[0][5] = 200;
    editor.liveSets[0][9] = 200;
    editor.liveSets[1][0] = 3;

    // Each row picks a mode (1 program pads, 2 live set 1, 3 live set 2) and presses pads. It
    // names the program the instrument must end on and the pad left highlighted.
    const struct
    {
        const char* name;
        int mode;
        std::function<void (MainComponent&)> press;
        int program;
        Pad* highlighted;
    } rows[] = {
        {"program pad B03", 1,
         [] (MainComponent& e)
         {
             // Bank pad B (index 1), then program pad 3 (index 2), gives program 1 * 16 + 2 = 18,
             // shown as B03.
             e.buttonClicked (&e.bankPads[1]);
             e.buttonClicked (&e.programPads[2]);
         },
         18, &editor.programPads[2]},
        {"program pad P16", 1,
         [] (MainComponent& e)
         {
             // Bank P and pad 16 give 15 * 16 + 15 = 255, the last program.
             e.buttonClicked (&e.bankPads[15]);
             e.buttonClicked (&e.programPads[15]);
         },
         255, &editor.programPads[15]},
        {"second pad holding the program", 2, [] (MainComponent& e) { e.buttonClicked (&e.liveSetPads[9]); }, 200,
         &editor.liveSetPads[9]},
        {"live set 2", 3, [] (MainComponent& e) { e.buttonClicked (&e.liveSetPads[0]); }, 3, &editor.liveSetPads[0]},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        // The mode is set in every row because the rows leave different modes behind. The
        // synchronous notification shows the row's pads before the press.
        editor.liveModeButtons[row.mode].setToggleState (true, juce::sendNotificationSync);
        row.press (editor);
        // carry() runs once more after the dispatch loop, so whatever the program list's
        // notification led to is passed on before the checks.
        link.carry();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20); // the program list's own notification
        link.carry();

        // The program must agree in three places: the simulated instrument, the editor's own copy
        // and the program list's selected index, which equals the program number.
        EXPECT_EQ (link.instrument.currentProgram, row.program);
        EXPECT_EQ (editor.currentProgram, row.program);
        EXPECT_EQ (editor.programComboBox.getSelectedItemIndex(), row.program);
        EXPECT_TRUE (isSelected (*row.highlighted));
        // The highlighted pad's name line shows the instrument's name for that program, not the
        // editor's default.
        EXPECT_EQ (row.highlighted->lineTexts[2], link.instrument.state.programNames[row.program]);
        // No operation is left pending once the program has come back.
        EXPECT_EQ (editor.pendingOperation, 0);
    }
}

TEST (LivePadsConnected, TheDumpRenamesThePadsOfTheShownLiveSet)
{
    ConnectedEditor link;
    auto& editor = link.editor;
    // Live set 2's first pad holds 18, and LIVE SET 2 is shown before connecting, so the dump must
    // rename a pad already on screen.
    editor.liveSets[1][0] = 18;
    editor.liveModeButtons[3].setToggleState (true, juce::sendNotificationSync);
    ASSERT_EQ (editor.liveSetPads[0].lineTexts[2], "EMPTY");

    ASSERT_TRUE (link.connect());
    // 18 is bank B (18 / 16 = 1) at position 18 % 16 + 1 = 3.
    EXPECT_EQ (editor.liveSetPads[0].lineTexts[1], "B03");
    EXPECT_EQ (editor.liveSetPads[0].lineTexts[2], link.instrument.state.programNames[18]);
    // This guards the check above: if the instrument's name were the default, the pad would pass
    // without being renamed.
    EXPECT_NE (link.instrument.state.programNames[18], "EMPTY");
    // Program pad 6 carries the name of the instrument's current program, 37 (C06) as the next
    // test states, even though the program pads are hidden in this mode.
    EXPECT_EQ (editor.programPads[5].lineTexts[2], link.instrument.state.programNames[link.instrument.currentProgram]);
}

TEST (LivePadsConnected, TheDumpMarksTheCurrentProgramOnTheShownLiveSet)
{
    // The instrument's current program is 37. A pad is highlighted (and the mixer button enabled) exactly
    // when the shown set holds it, the first pad of two holding it.
    const struct
    {
        const char* name;
        int mode;
        std::vector<std::pair<int, int>> entries; // pad, program
        int highlighted;
    } rows[] = {
        {"live set 1, on pad 6", 2, {{6, 37}}, 6},
        {"live set 2, on pads 4 and 20", 3, {{20, 37}, {4, 37}}, 4},
        {"live set 1, not in the set", 2, {{6, 36}}, -1},
        {"live set 2, only in the other set", 3, {{0, 38}}, -1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        ConnectedEditor link;
        auto& editor = link.editor;
        // Every entry starts as 200, so only the row's entries and the one written below hold 37.
        for (auto& set : editor.liveSets)
            std::fill (std::begin (set), std::end (set), 200);
        for (const auto& [pad, program] : row.entries)
            editor.liveSets[row.mode - 2][pad] = program;
        // Rows with no highlight also put 37 on pad 10 of the set that is not shown (index ^ 1
        // swaps 0 and 1). This proves that a match in the hidden set lights no pad.
        if (row.highlighted < 0)
            editor.liveSets[(row.mode - 2) ^ 1][9] = 37;
        editor.liveModeButtons[row.mode].setToggleState (true, juce::sendNotificationSync);

        ASSERT_TRUE (link.connect());
        ASSERT_EQ (editor.currentProgram, 37);
        // In the second row pad 20 is written first, yet pad 4 is expected: the lowest pad holding
        // the program wins, not the order of writing.
        EXPECT_EQ (editor.highlightedLiveSetPad, row.highlighted);
        for (int pad = 0; pad < 24; ++pad)
            EXPECT_EQ (isSelected (editor.liveSetPads[pad]), pad == row.highlighted) << "pad " << pad;
        EXPECT_EQ (editor.liveMixerButton.isEnabled(), row.highlighted >= 0);
    }
}

TEST (LivePadsConnected, APartSelectedPlaysItsProgramAndThePagesShowIt)
{
    // The current song is 4-12, its parts programs 172, 233, 38 and 99. The instrument reports the part and
    // sends the program it now plays: the mixer and the PROGRAM page show that program, the part's pad
    // stays highlighted.
    const struct
    {
        const char* name;
        std::function<void (MainComponent&)> select;
        int part, program;
    } rows[] = {
        {"part pad 3 in SONG MODE", [] (MainComponent& e) { e.buttonClicked (&e.songPartPads[2]); }, 2, 38},
        {"part pad 1 in SONG MODE", [] (MainComponent& e) { e.buttonClicked (&e.songPartPads[0]); }, 0, 172},
        {"a program chosen for part 4 on the SONG page",
         [] (MainComponent& e)
         {
             e.songTabButton.setToggleState (true, juce::sendNotificationSync);
             // Item IDs are one more than the program, so ID 201 picks program 200 for part 4
             // (index 3).
             e.songPartComboBoxes[3].setSelectedId (201, juce::sendNotificationSync);
         },
         3, 200},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        ConnectedEditor link;
        auto& editor = link.editor;
        // Only the stored program the row expects gets volume 13, so the fader check proves that
        // this program's data reached the mixer.
        link.instrument.storedPrograms[row.program].set (70, 13); // the E.PIANO volume, the mixer's first fader
        ASSERT_TRUE (link.connect());
        // The fader must not already sit at 13, or the later check would prove nothing.
        ASSERT_NE (editor.mixerFaders[0].getValue(), 13);
        // SONG MODE of the LIVE page is shown before the selection, including for the row that
        // then switches to the SONG page.
        editor.liveTabButton.setToggleState (true, juce::sendNotificationSync);
        editor.liveModeButtons[0].setToggleState (true, juce::sendNotificationSync);

        row.select (editor);
        link.carry();

        EXPECT_EQ (link.instrument.currentProgram, row.program);
        EXPECT_EQ (editor.currentProgram, row.program);
        EXPECT_EQ (editor.programComboBox.getSelectedItemIndex(), row.program);
        EXPECT_EQ (editor.mixerFaders[0].getValue(), 13);
        EXPECT_EQ (editor.currentSongPart, row.part);
        for (int part = 0; part < 4; ++part)
            EXPECT_EQ (isSelected (editor.songPartPads[part]), part == row.part) << "pad " << part;
        // The part's program in the editor's song 4-12 matches what the instrument now plays.
        EXPECT_EQ (editor.data.songs[4][12].partProgram (row.part), row.program);
    }
}
