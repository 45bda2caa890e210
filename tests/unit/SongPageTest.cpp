// The SONG pages against the simulated instrument: the position after the dump, bank choices before and
// after the instrument's answer, selections and parts received without anything going back, the edited
// list's drops and buttons, and where the song list lives.
#include "ConnectedEditor.h"
#include "LinkTestSupport.h"
#include "data/SongLists.h"
#include "link/InternalMessage.h"
#include "link/MessageBuilders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace kestova;

namespace
{
/** An editor connected to the simulated instrument, its dump received. */
struct SongLink
{
    // Connects in the constructor body, which runs after every member below is built; the SongPage
    // fixture and each test that builds its own SongLink assert `connected` before going on.
    SongLink() { connected = link.connect(); }

    // Returns the messages the editor sent to the instrument while `action` ran, so an empty
    // result means nothing went back.
    std::vector<SysExMessage> sentWhile (const std::function<void()>& action) { return link.sentWhile (action); }

    // Reads the text a list row shows, which may differ from the editor's data when the list has
    // not been filled again.
    static juce::String nameIn (const CustomListBox& list, int row) { return list.getItemText (row); }

    // Gives a song on the instrument's side a new name without the editor hearing of it; the
    // instrument reports it only when a later step makes it send the song.
    void setInstrumentSongName (int bank, int slot, const char* name)
    {
        auto& song = instrument.state.songs[bank][slot];
        // Zeroes the whole name field first, so a name shorter than the old one is followed by
        // zeros, not by the old name's remaining characters.
        std::memset (song.nameChars, 0, songNameLength);
        std::memcpy (song.nameChars, name, std::strlen (name));
    }

    // Combo ids start at 1: bank combo id 3 is LIST 3, bank 2, and part combo id 78 is program 77.
    void choose (juce::ComboBox& comboBox, int id)
    {
        // Shows the SONG page first, as a user would, and then notifies synchronously so the
        // editor's handler has run, and sent its message, when this returns.
        showSongPage();
        comboBox.setSelectedId (id, juce::sendNotificationSync);
    }
    void showSongPage() { editor.songTabButton.setToggleState (true, juce::sendNotificationSync); }

    /** A click on a button of the SONG page (a STORE button toggles on its press), then the wire quiet. */
    void press (juce::Button& button)
    {
        // `buttonClicked` is called directly rather than through a real click, so a toggling
        // button's state is flipped here as a click would flip it. Without notification, the
        // handler runs once.
        showSongPage();
        if (button.getClickingTogglesState())
            button.setToggleState (!button.getToggleState(), juce::dontSendNotification);
        editor.buttonClicked (&button);
        // Lets the link pass the traffic the click caused, and the instrument's answers, before
        // the next step reads the editor.
        link.carry();
    }

    // Declared before the references below, so `link` exists when they bind to its editor and
    // instrument.
    ConnectedEditor link;
    MainComponent& editor = link.editor;
    SimulatedInstrument& instrument = link.instrument;
    bool connected = false;
};

struct SongPage : ::testing::Test, SongLink
{
    // An ASSERT in SetUp ends the test at once if the dump was not received, instead of failing
    // every check that follows.
    void SetUp() override { ASSERT_TRUE (connected); }
};

using Sent = std::vector<SysExMessage>;
} // namespace

TEST_F (SongPage, AfterTheDumpItShowsTheInstrumentsBankSongAndPart)
{
    // The simulated instrument stands on song 12 of bank 4, and bank 4 is combo id 5. The label
    // numbers slots from 1, so slot 12 shows as "SNG13".
    EXPECT_EQ (editor.songBankComboBox.getSelectedId(), 5);
    EXPECT_EQ (nameIn (editor.songListBox, 0), "Song 4-0");
    EXPECT_EQ (nameIn (editor.songListBox, 39), "Song 4-39");
    EXPECT_EQ (editor.songListBox.getSelectedRow(), 12);
    EXPECT_EQ (editor.selectedSongNumberLabel.getText(), "SNG13");
    EXPECT_EQ (editor.selectedSongNameLabel.getText(), "Song 4-12");
    for (int part = 0; part < 4; ++part)
        EXPECT_EQ (editor.songPartComboBoxes[part].getSelectedId() - 1,
                   instrument.state.songs[4][12].partProgram (part));
    EXPECT_TRUE (editor.songPartButtons[editor.currentSongPart].getToggleState());
}

TEST_F (SongPage, ABankChoiceShowsTheBankWhenTheInstrumentAnswers)
{
    // Each step, in order: what it does, then what the list shows and what the editor sent.
    const struct
    {
        const char* name;
        std::function<void (SongLink&)> action;
        const char* firstSongShown;
        int selectedRow;
        const char* selectedSong;
        Sent sent;
    } steps[] = {
        {"LIST 3 chosen, the answer held back",
         [] (SongLink& t)
         {
             // With the answers held, the bank choice stays unacknowledged. The list keeps bank 4
             // and row 12 while the editor waits.
             t.instrument.faults.holdReplies = true;
             t.choose (t.editor.songBankComboBox, 3);
         },
         "Song 4-0",
         12,
         "Song 4-12",
         {sysex::selectSongPosition (2, 0)}},
        {"a song clicked meanwhile selects nothing: the page shows a song the editor has left",
         [] (SongLink& t) { t.editor.songListBox.selectRow (7); },
         "Song 4-0",
         12,
         "Song 4-12",
         {}},
        {"LIST 2 and LIST 3 chosen before any answer",
         [] (SongLink& t) { t.choose (t.editor.songBankComboBox, 2), t.choose (t.editor.songBankComboBox, 3); },
         "Song 4-0",
         12,
         "Song 4-12",
         {sysex::selectSongPosition (1, 0), sysex::selectSongPosition (2, 0)}},
        {"the instrument answers all three in order: the last one's bank is shown, nothing goes back",
         [] (SongLink& t)
         {
             // Holding is turned off before the held answers are let through.
             t.instrument.faults.holdReplies = false;
             t.instrument.releaseHeldReplies();
         },
         "Song 2-0",
         0,
         "Song 2-0",
         {}},
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.name);
        const auto sent = sentWhile ([&] { step.action (*this); });
        EXPECT_EQ (sent, step.sent);
        EXPECT_EQ (nameIn (editor.songListBox, 0), step.firstSongShown);
        EXPECT_EQ (editor.songListBox.getSelectedRow(), step.selectedRow);
        EXPECT_EQ (editor.selectedSongNameLabel.getText(), step.selectedSong);
    }
    // The combo keeps the last choice, and no answer is still expected once all three have come.
    EXPECT_EQ (editor.songBankComboBox.getSelectedId(), 3);
    EXPECT_FALSE (editor.songAnswers.isWaiting());
}

TEST (SongPageOffline, ABankChoiceWithoutAnInstrumentShowsTheBankAtOnceAndSendsNothing)
{
    // Without a connection, the bank choice is applied to the editor's own data at once.
    MainComponent editor;
    const char name[] = "Offline";
    // `sizeof (name)` is 8, so the terminating zero is copied too.
    std::memcpy (editor.data.songs[6][0].nameChars, name, sizeof (name));

    // Id 7 is bank 6. A `pendingOperation` of zero afterwards means the editor does not wait for
    // any answer.
    editor.songBankComboBox.setSelectedId (7, juce::sendNotificationSync);
    EXPECT_EQ (editor.songListBox.getItemText (0), "Offline");
    EXPECT_EQ (editor.songListBox.getSelectedRow(), 0);
    EXPECT_EQ (editor.currentSongBank, 6);
    EXPECT_EQ (editor.pendingOperation.load(), 0);

    // The start state: LIST 1 with its first song, part 1, all "Init Song".
    MainComponent fresh;
    EXPECT_EQ (fresh.songBankComboBox.getSelectedId(), 1);
    EXPECT_EQ (fresh.songListBox.getNumRows(), 40);
    EXPECT_EQ (fresh.songListBox.getItemText (39), "Init Song");
    EXPECT_EQ (fresh.songListBox.getSelectedRow(), 0);
    EXPECT_EQ (fresh.selectedSongNumberLabel.getText(), "SNG01");
    EXPECT_TRUE (fresh.songPartButtons[0].getToggleState());
    // Part 4's combo shows id 4, program 3.
    EXPECT_EQ (fresh.songPartComboBoxes[3].getSelectedId(), 4);
}

TEST_F (SongPage, ASongOrPartSelectedOnTheInstrumentIsShownAndNothingGoesBack)
{
    const struct
    {
        const char* name;
        std::function<void (SongLink&)> play;
        int bankId, row;
        const char* firstRowShown;
        const char* selected;
    } cases[] = {
        // The editor's copy of song 0 is renamed unseen: a list that is not filled again still shows the old name.
        {"another song of the shown bank: only the selection moves",
         [] (SongLink& t)
         {
             // Renames the editor's copy only. If row 0 still shows "Song 4-0" afterwards, the
             // list was not filled again.
             std::memcpy (t.editor.data.songs[4][0].nameChars, "Renamed", 8);
             t.instrument.selectSongOnPanel (4, 20);
         },
         5, 20, "Song 4-0", "Song 4-20"},
        {"a song renamed on the instrument: the list is filled again",
         [] (SongLink& t)
         {
             // The instrument's new name for slot 21 makes the editor fill the list again from its
             // data, so row 0 now shows the unseen "Renamed" too.
             std::memcpy (t.editor.data.songs[4][0].nameChars, "Renamed", 8);
             t.setInstrumentSongName (4, 21, "Fresh Name");
             t.instrument.selectSongOnPanel (4, 21);
         },
         5, 21, "Renamed", "Fresh Name"},
        {"another bank: the bank list switches and the list is filled",
         [] (SongLink& t) { t.instrument.selectSongOnPanel (6, 3); }, 7, 3, "Song 6-0", "Song 6-3"},
        {"a bank outside the instrument's lists is ignored",
         [] (SongLink& t) { t.instrument.sendUnprompted (sysex::songEntry (9, 3, t.instrument.state.songs[0][0])); }, 5,
         12, "Song 4-0", "Song 4-12"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A new fixture for each case, so one case's renames and selections do not reach the next.
        SongLink fixture;
        ASSERT_TRUE (fixture.connected);
        const auto sent = fixture.sentWhile ([&] { c.play (fixture); });
        EXPECT_TRUE (sent.empty());
        EXPECT_EQ (fixture.editor.songBankComboBox.getSelectedId(), c.bankId);
        EXPECT_EQ (fixture.editor.songListBox.getSelectedRow(), c.row);
        EXPECT_EQ (nameIn (fixture.editor.songListBox, 0), c.firstRowShown);
        EXPECT_EQ (fixture.editor.selectedSongNameLabel.getText(), c.selected);
        EXPECT_FALSE (fixture.editor.songAnswers.isWaiting());
    }

    // Back on the test's own fixture: the instrument switches to part 2 and gives it program 200.
    // The editor shows the part, stores the program in its song and sends nothing back.
    const auto sent = sentWhile ([this] { instrument.setSongPartOnPanel (2, 200); });
    EXPECT_TRUE (sent.empty());
    EXPECT_TRUE (editor.songPartButtons[2].getToggleState());
    EXPECT_FALSE (editor.songPartButtons[0].getToggleState());
    // Program 200 shows as combo id 201.
    EXPECT_EQ (editor.songPartComboBoxes[2].getSelectedId(), 201);
    EXPECT_EQ (editor.data.songs[4][12].partProgram (2), 200);
}

TEST_F (SongPage, PartChoicesSendThePartsProgramWhichTheSongKeeps)
{
    // A copy of the whole entry with only part 2 changed. The byte comparisons below then prove
    // that no other field moved on either side.
    auto expected = editor.data.songs[4][12];
    ASSERT_EQ (expected.partProgram (1), 233);
    expected.setPartProgram (1, 77);
    // The instrument reports the part with that program and plays it: nothing more changes, nothing goes back.
    const auto chosen = sentWhile ([this] { choose (editor.songPartComboBoxes[1], 78); });
    EXPECT_EQ (chosen, (Sent{sysex::songPartProgram (1, 77)}));
    EXPECT_TRUE (editor.songPartButtons[1].getToggleState());
    EXPECT_EQ (std::memcmp (&expected, &editor.data.songs[4][12], sizeof (SongEntry)), 0);
    EXPECT_EQ (std::memcmp (&expected, &instrument.state.songs[4][12], sizeof (SongEntry)), 0);
    EXPECT_EQ (editor.songPartComboBoxes[1].getSelectedId(), 78);

    // Read before the click, so the check compares against the program the part already had.
    const int program3 = editor.songPartComboBoxes[3].getSelectedId() - 1;
    showSongPage();
    // Clicking a part button resends that part's current program and makes it the current part.
    const auto pressed = sentWhile ([this] { editor.songPartButtons[3].triggerClick(); });
    EXPECT_EQ (pressed, (Sent{sysex::songPartProgram (3, program3)}));
    EXPECT_EQ (editor.currentSongPart, 3);
}

TEST (SongPartChoice, StaysTheSongsWhereverTheSongIsShownOrStoredAgain)
{
    // Part 2 of song 4-12 (program 233) is given program 77; the song is then shown again or stored, from
    // the SONG page or with its list. Afterwards song 4-12 holds 77 on both sides and shows it, whether the
    // instrument's report of the part came at once or has not come yet (a slow instrument).
    const auto awayAndBack = [] (SongLink& t)
    {
        t.editor.songListBox.selectRow (7);
        t.editor.songListBox.selectRow (12);
        t.link.carry();
    };
    const struct
    {
        const char* name;
        std::function<void (SongLink&)> then;
    } rows[] = {
        {"another song, then back", awayAndBack},
        {"another song, back, STORE SONG",
         [&] (SongLink& t)
         {
             awayAndBack (t);
             t.press (t.editor.songStoreButton);
             t.press (t.editor.storeSongConfirmButton);
         }},
        {"EDIT LIST, MOVE UP elsewhere, STORE",
         [] (SongLink& t)
         {
             // In the edit list, button 4 is MOVE UP. Moving row 3 leaves song 12 of the edited
             // list in place, and storing then writes the list back.
             t.press (t.editor.songEditButton);
             t.editor.selectListRow (t.editor.editListBox, 3);
             t.press (t.editor.listEditButtons[4]);
             t.press (t.editor.songEditStoreButton);
             t.press (t.editor.storeSongListConfirmButton);
             t.editor.songListBox.selectRow (12);
             t.link.carry();
         }},
    };

    // Every sequence runs twice: with the instrument's report of the part at once, and with it
    // held back.
    for (const bool reportHeld : {false, true})
        for (const auto& row : rows)
        {
            SCOPED_TRACE (juce::String (row.name) + (reportHeld ? ", the report not yet come" : ""));
            SongLink t;
            ASSERT_TRUE (t.connected);
            ASSERT_EQ (t.editor.data.songs[4][12].partProgram (1), 233);
            t.instrument.faults.holdReplies = reportHeld;
            // Id 78 gives part 2 (index 1) program 77.
            t.choose (t.editor.songPartComboBoxes[1], 78);
            t.link.carry();

            row.then (t);

            EXPECT_EQ (t.instrument.state.songs[4][12].partProgram (1), 77);
            EXPECT_EQ (t.editor.data.songs[4][12].partProgram (1), 77);
            // An ASSERT, so the combo and pad checks run only when song 4-12 is the one shown.
            ASSERT_EQ (t.editor.selectedSongNameLabel.getText(), "Song 4-12");
            EXPECT_EQ (t.editor.songPartComboBoxes[1].getSelectedId(), 78);
            // The pad names a program by a letter for each group of 16 programs and its number in
            // the group from 1. 77 is 4 × 16 + 13, giving "E14".
            EXPECT_EQ (t.editor.songPartPads[1].lineTexts[1], "E14");
        }
}

TEST (SongPartChoice, ThePartsPadShowsTheChosenProgramAndTheSongKeepsItWithAndWithoutAnInstrument)
{
    ConnectedEditor link;
    ASSERT_TRUE (link.connect());
    MainComponent offline;

    for (auto* editor : {&link.editor, &offline})
    {
        SCOPED_TRACE (editor == &offline ? "offline" : "connected");
        editor->songTabButton.setToggleState (true, juce::sendNotificationSync);
        // Id 38 is program 37, which is 2 × 16 + 5: letter C, number 6.
        editor->songPartComboBoxes[2].setSelectedId (2 * 16 + 5 + 1, juce::sendNotificationSync); // C06
        EXPECT_EQ (editor->songPartPads[2].lineTexts[1], "C06");
        EXPECT_EQ (editor->songPartPads[2].lineTexts[2], editor->data.programNames[37]);
        EXPECT_EQ (editor->data.songs[editor->currentSongBank][editor->currentSongSlot].partProgram (2), 37);
    }
}

TEST (SongPartChoice, MadeOfflineAfterTheSearchIsCancelledItOutlivesTheLateDump)
{
    // Offline work: the dump whose end comes late is dropped, and the song keeps the chosen program.
    ConnectedEditor link;
    auto& editor = link.editor;
    // The instrument answers the dump late, so `connect` gives up. Cancelling the search leaves
    // the editor working offline.
    link.instrument.faults.lateDumpAcknowledgement = true;
    ASSERT_FALSE (link.connect());
    link.alerts->press (2); // the search box's Cancel
    link.carry();

    editor.songTabButton.setToggleState (true, juce::sendNotificationSync);
    // Offline, the editor starts on song 0 of bank 0, so the choice goes to `songs[0][0]`.
    editor.songPartComboBoxes[1].setSelectedId (78, juce::sendNotificationSync);
    // The late dump now arrives. The editor stays disconnected, and the dump does not overwrite
    // the program chosen offline.
    link.instrument.releaseHeldReplies();
    link.carry();

    EXPECT_FALSE (editor.connected.load());
    EXPECT_EQ (editor.data.songs[0][0].partProgram (1), 77);
    EXPECT_EQ (editor.songPartComboBoxes[1].getSelectedId(), 78);
}

TEST_F (SongPage, DropsOnTheEditedListCopyTheSongOfTheBankTheSourceShows)
{
    showSongPage();
    editor.songEditButton.setToggleState (true, juce::sendNotificationSync); // EDIT LIST
    ASSERT_TRUE (editor.songEditPanel.isVisible());
    // The edited list takes the shown bank, id 5, and its bank cannot be changed while editing.
    // The list's entries are kept in `data.songs[9]`, which the checks below read.
    EXPECT_FALSE (editor.editBankComboBox.isEnabled());
    EXPECT_EQ (editor.editBankComboBox.getSelectedId(), 5);
    EXPECT_EQ (nameIn (editor.editListBox, 3), "Song 4-3");
    EXPECT_EQ (sentWhile ([this] { choose (editor.sourceBankComboBox, 7); }), (Sent{sysex::selectSongBank (6)}));
    EXPECT_EQ (nameIn (editor.sourceListBox, 0), "Song 6-0");

    // The source list's bank is chosen again but not yet answered: drops still take the bank it shows.
    instrument.faults.holdReplies = true;
    choose (editor.sourceBankComboBox, 2);
    link.carry();

    using Details = juce::DragAndDropTarget::SourceDetails;
    const struct
    {
        const char* name;
        CustomListBox* target;
        CustomListBox* source;
        const char* description;
        int row;
        // A description lists source rows separated by commas, and only the first of them is
        // copied.
        int changedRow; // -1: nothing changes
        const char* song;
    } cases[] = {
        {"one song", &editor.editListBox, &editor.sourceListBox, "3", 5, 5, "Song 6-3"},
        {"several songs: the first", &editor.editListBox, &editor.sourceListBox, "2,5,6", 0, 0, "Song 6-2"},
        {"onto the last row", &editor.editListBox, &editor.sourceListBox, "39", 39, 39, "Song 6-39"},
        {"below the last row", &editor.editListBox, &editor.sourceListBox, "3", -1, -1, nullptr},
        {"beyond the rows", &editor.editListBox, &editor.sourceListBox, "3", 40, -1, nullptr},
        {"a description naming no row", &editor.editListBox, &editor.sourceListBox, "45", 2, -1, nullptr},
        {"from the edited list itself", &editor.editListBox, &editor.editListBox, "3", 2, -1, nullptr},
        {"onto the source list", &editor.sourceListBox, &editor.sourceListBox, "3", 2, -1, nullptr},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        SongEntry editedBefore[40];
        std::memcpy (editedBefore, editor.data.songs[9], sizeof (editedBefore));
        // Row 10 is selected so that the checks can show a drop leaves the edited list's selection
        // where it was.
        editor.selectListRow (editor.editListBox, 10);

        const auto sent = sentWhile (
            [&] {
                // Calls the drop handler directly with the description as the drag's text and the
                // source list as its component.
                editor.listBoxItemDropped (c.target, c.row, Details (juce::var (c.description), c.source, {0, 0}));
            });

        EXPECT_TRUE (sent.empty());
        EXPECT_EQ (editor.editListBox.getSelectedRow(), 10);
        // Every row but `changedRow` must keep its old song, and the list must show the data's
        // names, so a drop changes exactly one row or none.
        for (int row = 0; row < 40; ++row)
        {
            const bool changed = row == c.changedRow;
            EXPECT_EQ (songNameOf (editor.data.songs[9][row]),
                       changed ? juce::String (c.song) : songNameOf (editedBefore[row]))
                << row;
            EXPECT_EQ (nameIn (editor.editListBox, row), songNameOf (editor.data.songs[9][row])) << row;
        }
        if (c.changedRow >= 0)
        {
            // `atoi` stops at the first comma: "2,5,6" gives 2, the row the drop should have
            // copied.
            EXPECT_EQ (std::memcmp (&editor.data.songs[9][c.changedRow],
                                    &instrument.state.songs[6][std::atoi (c.description)], sizeof (SongEntry)),
                       0);
        }
    }
}

TEST_F (SongPage, ListButtonsEditTheEditedListOnlyAndSelectTheirRow)
{
    showSongPage();
    editor.songEditButton.setToggleState (true, juce::sendNotificationSync);

    const struct
    {
        const char* name;
        int button;
        int selectedBefore;
        int selectedAfter;
        std::vector<std::pair<int, const char*>> rows;
    } cases[] = {
        {"MOVE DN", 5, 5, 6, {{5, "Song 4-6"}, {6, "Song 4-5"}}},
        {"MOVE UP at the first row", 4, 0, 0, {{0, "Song 4-0"}, {1, "Song 4-1"}}},
        {"INSERT", 3, 2, 2, {{2, "Init Song"}, {3, "Song 4-2"}, {39, "Song 4-38"}}},
        {"REMOVE", 2, 2, 2, {{2, "Song 4-3"}, {39, "Init Song"}}},
        {"COPY LIST takes the source list's bank", 1, 7, 7, {{0, "Song 1-0"}, {39, "Song 1-39"}}},
        {"CLEAR LIST", 0, 7, 7, {{0, "Init Song"}, {39, "Init Song"}}},
    };

    // The first song of bank 4 is kept aside. The edits must change the edited list only, never
    // the bank it was filled from.
    const auto bank4 = editor.data.songs[4][0];
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Resets the edited list to bank 4 before each case, so the cases do not build on one
        // another.
        editor.showSongEditPanel (true); // the edited list starts again as LIST 5, LIST 2 the source
        choose (editor.sourceBankComboBox, 2);
        link.carry();
        editor.selectListRow (editor.editListBox, c.selectedBefore);

        const auto sent = sentWhile ([&] { editor.listEditButtons[c.button].triggerClick(); });
        EXPECT_TRUE (sent.empty());
        EXPECT_EQ (editor.editListBox.getSelectedRow(), c.selectedAfter);
        for (const auto& [row, name] : c.rows)
        {
            EXPECT_EQ (songNameOf (editor.data.songs[9][row]), name) << row;
            EXPECT_EQ (nameIn (editor.editListBox, row), name) << row;
        }
        EXPECT_EQ (std::memcmp (&bank4, &editor.data.songs[4][0], sizeof (SongEntry)), 0);
    }

    // Cancelling closes the edit panel and releases the EDIT LIST button.
    editor.songEditCancelButton.triggerClick();
    link.carry();
    EXPECT_FALSE (editor.songEditPanel.isVisible());
    EXPECT_FALSE (editor.songEditButton.getToggleState());
}

TEST_F (SongPage, TheBankListAndSongListMoveToTheirParentWithTheirSize)
{
    // Moves the bank combo and the song list onto the LIVE page, at that page's x position and
    // list height.
    editor.placeSongList (editor.livePage, SongLayout::liveListX, SongLayout::liveListHeight);
    EXPECT_EQ (editor.songListBox.getParentComponent(), &editor.livePage);
    EXPECT_EQ (editor.songListBox.getBounds(), juce::Rectangle<int> (108, 78, 323, 414));
    EXPECT_EQ (editor.songBankComboBox.getBounds(), juce::Rectangle<int> (108, 24, 308, 44));

    editor.songEditButton.setToggleState (true, juce::sendNotificationSync); // EDIT LIST, then another page
    // Leaving page 1 and showing it again ends EDIT LIST, puts both controls back on the song list
    // panel and restores that panel's list size, 506 high instead of 414.
    editor.showPage (1, false);
    editor.showPage (1, true);
    EXPECT_FALSE (editor.songEditButton.getToggleState());
    EXPECT_EQ (editor.songListBox.getParentComponent(), &editor.songListPanel);
    EXPECT_EQ (editor.songBankComboBox.getParentComponent(), &editor.songListPanel);
    EXPECT_EQ (editor.songListBox.getBounds(), juce::Rectangle<int> (195, 78, 323, 506));
    EXPECT_TRUE (editor.songListBox.isVisible());
    EXPECT_TRUE (editor.songListPanel.isVisible());
    EXPECT_FALSE (editor.songEditPanel.isVisible());
}

TEST (SongPageQuiet, RefreshesAndReceivedChangesNotifyNoControlOfTheSongPages)
{
    struct Spy final : juce::Button::Listener, juce::ComboBox::Listener, CustomListBox::Listener
    {
        void buttonClicked (juce::Button*) override { heard.add ("button"); }
        void comboBoxChanged (juce::ComboBox* c) override { heard.add ("combo " + c->getText()); }
        void listBoxSelectionChanged (CustomListBox*) override { heard.add ("list selection"); }

        // Walks the whole component tree, so every button, combo and list on the panel reports to
        // the spy, however deep it sits.
        void attach (juce::Component& component)
        {
            if (auto* button = dynamic_cast<juce::Button*> (&component))
                button->addListener (this);
            if (auto* combo = dynamic_cast<juce::ComboBox*> (&component))
                combo->addListener (this);
            if (auto* list = dynamic_cast<CustomListBox*> (&component))
                list->addListener (this);
            for (auto* child : component.getChildren())
                attach (*child);
        }

        juce::StringArray heard;
    };

    MainComponent editor;
    auto log = std::make_shared<std::vector<SysExMessage>>();
    editor.setMidiOutput (std::make_unique<RecordingPort> (log));
    // Marked connected without an instrument, so any send would land in `log`.
    editor.connected = true; // so that a send would show
    Spy spy;
    spy.attach (editor.songListPanel);
    spy.attach (editor.songEditPanel);

    const struct
    {
        const char* name;
        std::function<void (MainComponent&)> run;
    } steps[] = {
        {"position shown",
         [] (MainComponent& e) { e.currentSongBank = 3, e.currentSongSlot = 9, e.showCurrentSongPosition(); }},
        {"selection received", [] (MainComponent& e) { e.showSongSelection (5 << 8 | 17); }},
        {"bank acknowledged",
         [] (MainComponent& e)
         {
             // Registers an expected answer, and then acknowledges it with the same two numbers
             // combined as high and low byte, so the editor applies it as a received answer.
             e.songAnswers.sent (SongOperation::selectSongPosition, 0x21, 2, 0, e.currentSongSlot);
             e.handleValueAcknowledged (0x21 << 8 | 2);
         }},
        {"part received",
         [] (MainComponent& e) { e.handleMessage (InternalMessage (InternalMessage::songPartChanged, 2)); }},
        {"edit panel opened", [] (MainComponent& e) { e.showSongEditPanel (true); }},
        {"source bank acknowledged",
         [] (MainComponent& e)
         {
             e.songAnswers.sent (SongOperation::loadStoreListBank, 0x22, 6, 0);
             e.handleValueAcknowledged (0x22 << 8 | 6);
         }},
        {"list edited", [] (MainComponent& e) { e.selectListRow (e.editListBox, 4), e.editSongList (5); }},
        {"page switched", [] (MainComponent& e) { e.showPage (1, false), e.showPage (1, true); }},
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.name);
        step.run (editor);
        // Combos notify their listeners asynchronously, so the posted messages are delivered
        // before the spy is read. Otherwise a late notification would go unseen.
        deliverPostedMessages(); // combos would notify asynchronously
        // The failure message lists what was heard.
        EXPECT_TRUE (spy.heard.isEmpty()) << spy.heard.joinIntoString (", ");
        EXPECT_TRUE (log->empty());
        spy.heard.clear();
    }

    EXPECT_EQ (editor.songListBox.getSelectedRow(), 17);
    // The source bank acknowledged for bank 6 is filled from this offline editor's data, all "Init
    // Song".
    EXPECT_EQ (editor.sourceListBox.getItemText (0), "Init Song");
    EXPECT_EQ (editor.editListBox.getSelectedRow(), 5);
    EXPECT_TRUE (editor.songPartButtons[2].getToggleState());
    EXPECT_FALSE (editor.songPartButtons[0].getToggleState());
}
