// The confirmation panels: STORE opens a panel only with an open link, CONFIRM changes the editor's data and
// sends exactly the store's messages in order, CANCEL and a link lost before CONFIRM change and send nothing.
#include "LinkTestSupport.h"
#include "RecordedEditor.h"
#include "data/SongLists.h"
#include "data/StoredNames.h"
#include "editor/MainComponent.h"
#include "link/MessageBuilders.h"
#include "link/TimbreCurves.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace kestova;

namespace
{
using Messages = std::vector<SysExMessage>;

struct ConfirmPanels : ::testing::Test
{
    ConfirmPanels()
    {
        // Waits are recorded instead of slept, so a test can check their lengths. The song list
        // store expects forty waits of 2 ms and then one of 200 ms.
        editor.sleepMilliseconds = [this] (int milliseconds) { sleeps.push_back (milliseconds); };
        // Every test starts with an open link. Tests that lose the link call connect() again at
        // the top of each pass, so a case never inherits the previous case's closed link.
        connect();
    }

    void connect()
    {
        // The recording port appends each message it is given to the shared vector. Because `sent`
        // is a shared_ptr, sentBy reads the same list the port writes, even after connect()
        // installs a new port.
        editor.setMidiOutput (std::make_unique<RecordingPort> (sent));
        // An open link needs both the flag and an output. The other tests clear one, the other, or
        // both through loseLink.
        editor.connected = true;
    }

    /** How the link can be missing: flag off, output closed, or both. */
    void loseLink (int how)
    {
        // Worked mapping: how 0 clears only the flag, how 1 closes only the output, and how 2 does
        // both. For how 0, `how != 1` holds and `how != 0` fails, so the output stays open.
        if (how != 1)
            editor.connected = false;
        if (how != 0)
            editor.setMidiOutput (nullptr);
    }

    // The record is cleared first, so the returned copy holds only what this one action sent. An
    // empty result means the action sent nothing.
    Messages sentBy (const std::function<void()>& action)
    {
        sent->clear();
        action();
        return *sent;
    }

    // buttonClicked is called directly rather than through JUCE's click path. Without the flip
    // below, a STORE toggle would reach the editor still off.
    void click (juce::Button& button)
    {
        showViewOf (editor, button);
        // STORE buttons toggle on their press before they report it.
        if (button.getClickingTogglesState())
            button.setToggleState (!button.getToggleState(), juce::dontSendNotification);
        editor.buttonClicked (&button);
    }

    // A name that fills its field has no terminator. strnlen stops at `size`, so a full 20-byte
    // field yields all 20 characters and the read never runs past the field.
    static juce::String nameOf (const uint8_t* field, int size)
    {
        const auto* text = reinterpret_cast<const char*> (field);
        return juce::String (text, strnlen (text, (size_t)size));
    }

    // The panels and their STORE buttons share one index order. The closers array in the first
    // test follows the same order, so index i pairs a button, its panel and its closer.
    juce::Component* panels[5] = {&editor.storeProgramPanel, &editor.storeSongPanel, &editor.storeSongListPanel,
                                  &editor.storeTimbrePanel, &editor.storeSystemPanel};
    juce::Button* storeButtons[5] = {&editor.programStoreButton, &editor.songStoreButton, &editor.songEditStoreButton,
                                     &editor.timbreStoreButton, &editor.systemStoreButton};

    // The vector is shared with every RecordingPort that connect() creates, so the messages
    // outlive port replacement.
    std::shared_ptr<Messages> sent = std::make_shared<Messages>();
    std::vector<int> sleeps;
    // The editor is declared last, so it is destroyed first, before `sleeps` and `sent`, which its
    // sleep function and port refer to.
    MainComponent editor;
};
} // namespace

//==============================================================================
TEST_F (ConfirmPanels, EveryPanelIsHiddenAtItsPlaceAndStoreShowsOnlyItsOwn)
{
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE (i);
        // All five panels share one centred rectangle and start hidden.
        EXPECT_EQ (panels[i]->getBounds(), juce::Rectangle<int> (272, 197, 480, 320));
        EXPECT_FALSE (panels[i]->isVisible());
    }

    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE (i);
        // Each pass opens one panel and checks that it is the only one visible, that it is modal,
        // and that its STORE button stays on.
        click (*storeButtons[i]);
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ (panels[j]->isVisible(), i == j);
        EXPECT_TRUE (storeButtons[i]->getToggleState()); // stays lit while its panel is open
        EXPECT_TRUE (panels[i]->isCurrentlyModal());
        // Closing: CANCEL on the question panels, OK on the system notice.
        juce::Button* closers[] = {&editor.storeProgramCancelButton, &editor.storeSongCancelButton,
                                   &editor.storeSongListCancelButton, &editor.storeTimbreCancelButton,
                                   &editor.storeSystemOkButton};
        // The closer at index i belongs to panel i. Closing also ends the modal state and switches
        // the STORE button back off.
        click (*closers[i]);
        EXPECT_FALSE (panels[i]->isVisible());
        EXPECT_FALSE (panels[i]->isCurrentlyModal());
        EXPECT_FALSE (storeButtons[i]->getToggleState());
    }
}

TEST_F (ConfirmPanels, WithoutAnOpenLinkStoreShowsNothingSendsNothingAndSwitchesItsButtonOff)
{
    // Three ways of losing the link times five buttons gives fifteen cases. Each case first
    // reconnects, then loses the link in its own way.
    for (int how = 0; how < 3; ++how)
        for (int i = 0; i < 5; ++i)
        {
            SCOPED_TRACE (juce::String (how) + " " + juce::String (i));
            connect();
            loseLink (how);
            // click() has already switched the toggle on. Finding it off afterwards shows that the
            // editor turned it back when it refused to open the panel.
            EXPECT_TRUE (sentBy ([&] { click (*storeButtons[i]); }).empty());
            EXPECT_FALSE (panels[i]->isVisible());
            EXPECT_FALSE (storeButtons[i]->getToggleState());
        }
    // The system store would fill this notice only after a store message was sent.
    EXPECT_TRUE (editor.storeSystemMessageLabel.getText().isEmpty()); // no notice of a store never sent
}

//==============================================================================
TEST_F (ConfirmPanels, StoringAProgramNamesItSendsTheProgramThenStoresAndSelectsIt)
{
    // Each case gives the name typed into the panel, the location index chosen, and the name
    // expected in the data after storableName's filtering and its 20-character cut.
    const struct
    {
        const char* typed;
        int location;
        const char* stored;
    } cases[] = {
        {"Stage6", 37, "Stage6"},
        {"A", 0, "A"},
        {"Full Twenty Letters!", 255, "Full Twenty Letters!"},
        {"Too long by far, twenty-six", 12, "Too long by far twen"}, // the comma is dropped, then cut to 20
        {"Who? a/b:c", 100, "Who abc"},
        {"", 5, ""},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        // The current program is set away from the target, so selecting the target afterwards can
        // be seen. Location 0 starts from program 1; every other location starts from program 0.
        editor.programComboBox.setSelectedItemIndex (c.location == 0 ? 1 : 0, juce::dontSendNotification);
        click (editor.programStoreButton);
        ASSERT_TRUE (editor.storeProgramPanel.isVisible());
        // The panel opens with the current program's name already filled in.
        EXPECT_EQ (editor.storeProgramNameLabel.getText(),
                   editor.data.programNames[editor.programComboBox.getSelectedItemIndex()]);

        editor.storeProgramNameLabel.setText (c.typed, juce::dontSendNotification);
        editor.storeProgramLocationComboBox.setSelectedItemIndex (c.location, juce::dontSendNotification);
        const auto messages = sentBy ([&] { click (editor.storeProgramConfirmButton); });

        EXPECT_EQ (nameOf (editor.data.editProgram.nameChars, programNameLength), c.stored);
        // Past the stored name the field is zero-filled. In the empty-name case this checks all
        // programNameLength bytes.
        for (int i = (int)std::strlen (c.stored); i < programNameLength; ++i)
            EXPECT_EQ (editor.data.editProgram.nameChars[i], 0) << i;
        // The name list for the program combo box is updated at the chosen location too.
        EXPECT_EQ (editor.data.programNames[c.location], c.stored);
        EXPECT_EQ (editor.programComboBox.getSelectedItemIndex(), c.location);

        // The expected order is the edited program's dump, then the store at the location, then
        // its selection. The dump is built from the data after the store, so it already carries
        // the filtered name.
        const Messages expected = {sysex::programDump (editor.data.editProgram), sysex::storeProgram (c.location),
                                   sysex::selectProgram (c.location, true)};
        EXPECT_EQ (messages, expected);
        EXPECT_FALSE (editor.storeProgramPanel.isVisible());
        EXPECT_FALSE (editor.programStoreButton.getToggleState());
    }
}

TEST_F (ConfirmPanels, AProgramStoreThatCannotHappenChangesAndSendsNothing)
{
    // These snapshots let every case prove that neither the name list nor the edit program
    // changed.
    const auto namesBefore = editor.data.programNames;
    const auto programBefore = editor.data.editProgram;

    // 0: CANCEL; 1..3: the link lost while the panel was open; 4: no location chosen.
    for (int c = 0; c < 5; ++c)
    {
        SCOPED_TRACE (c);
        connect();
        click (editor.programStoreButton);
        ASSERT_TRUE (editor.storeProgramPanel.isVisible());
        editor.storeProgramNameLabel.setText ("Changed", juce::dontSendNotification);
        // Cases 1 to 3 lose the link through loseLink 0 to 2: flag off, output closed, or both.
        // The link is lost after the panel opened, so only CONFIRM sees the missing link.
        if (c >= 1 && c <= 3)
            loseLink (c - 1);
        if (c == 4)
            editor.storeProgramLocationComboBox.setSelectedId (0, juce::dontSendNotification);
        // Only case 0 answers CANCEL. Cases 1 to 4 press CONFIRM, which must still change and send
        // nothing.
        auto& answer = c == 0 ? editor.storeProgramCancelButton : editor.storeProgramConfirmButton;

        EXPECT_TRUE (sentBy ([&] { click (answer); }).empty());
        EXPECT_EQ (editor.data.programNames, namesBefore);
        // A bytewise compare of the whole edit program shows that the "Changed" name typed into
        // the label never reached the data.
        EXPECT_EQ (std::memcmp (&editor.data.editProgram, &programBefore, sizeof (programBefore)), 0);
        EXPECT_FALSE (editor.storeProgramPanel.isVisible());
        EXPECT_FALSE (editor.programStoreButton.getToggleState());
    }
}

//==============================================================================
TEST_F (ConfirmPanels, TheSystemNoticeFollowsAStoreHandedToAnOpenPort)
{
    // The system store is sent on the STORE press itself; its panel only reports it, with the
    // button still lit.
    const auto messages = sentBy ([&] { click (editor.systemStoreButton); });
    EXPECT_EQ (messages, Messages{sysex::storeSystem()});
    EXPECT_TRUE (editor.storeSystemPanel.isVisible());
    EXPECT_EQ (editor.storeSystemMessageLabel.getText(), "System has been stored successfully.");
    EXPECT_TRUE (editor.systemStoreButton.getToggleState());

    // OK only closes the notice and switches STORE off; it sends nothing.
    EXPECT_TRUE (sentBy ([&] { click (editor.storeSystemOkButton); }).empty());
    EXPECT_FALSE (editor.storeSystemPanel.isVisible());
    EXPECT_FALSE (editor.systemStoreButton.getToggleState());
}

//==============================================================================
TEST_F (ConfirmPanels, StoringATimbreSendsItsStoreAndCurveWithoutChangingAHeldValue)
{
    // Timbre groups 1 to 3 use index 0 to 2 into this table. Group 4, sound collection, has no
    // entry, and the loop guards it with `group < 3`.
    constexpr int sections[] = {ePianoSection, aPianoSection, claviSection};
    // Writes the timbre number to byte 0 of the group's section in the edit program, which is how
    // the case chooses the timbre being stored.
    const auto useTimbre = [&] (int group, int timbre)
    { editor.data.editProgram.section (sections[group]).set (0, (uint8_t)timbre); };
    // Finds the layout row that shows the curve-code byte on the given panel, or -1 if none does.
    // The resulting row is what the editor sends when that value is edited.
    const auto valueRow = [] (TimbreLayout::Panel panel)
    {
        for (int i = 0; i < TimbreLayout::numRows; ++i)
            if (TimbreLayout::rows[i].panel == panel && TimbreLayout::rows[i].byte == timbreCurveCodeByte)
                return i;
        return -1;
    };

    const struct
    {
        int timbreGroup; // 1 E.PIANO, 2 A.PIANO, 3 CLAVI, 4 SOUND COLLECTION
        int timbre;
        TimbreLayout::Panel panel; // the E.PIANO model's panel
    } cases[] = {
        {1, 0, TimbreLayout::Panel::tine},   {1, 5, TimbreLayout::Panel::reed},  {1, 7, TimbreLayout::Panel::grand},
        {2, 3, TimbreLayout::Panel::aPiano}, {3, 1, TimbreLayout::Panel::clavi}, {4, 0, TimbreLayout::Panel::tine},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.timbreGroup) + "/" + juce::String (c.timbre));
        // Group 3 is the sound collection. It gets no timbre record, and its store is expected to
        // send nothing.
        const int group = c.timbreGroup - 1;
        if (group < 3)
        {
            useTimbre (group, c.timbre);
            auto* record = editor.data.timbre (group, c.timbre);
            ASSERT_NE (record, nullptr);
            // Known values are seeded in the record so the expected messages can be built from
            // them: curve code 62 and curve depth index 4.
            record->bytes[timbreCurveCodeByte] = 62; // a step code, and a curve code
            record->bytes[timbreCurveDepthByte] = 4;
        }
        editor.currentTimbreGroup = c.timbreGroup;
        click (editor.timbreStoreButton);
        EXPECT_EQ (editor.storeTimbreMessageLabel.getText(),
                   "Changes made to this timbre will be permanently stored. \nDo you want to proceed?  ");
        const auto messages = sentBy ([&] { click (editor.storeTimbreConfirmButton); });

        Messages expected;
        if (group < 3)
            expected.push_back (sysex::storeTimbre (group, c.timbre));
        const auto* record = group < 3 ? editor.data.timbre (group, c.timbre) : nullptr;
        // For the grand model, the curve code goes out raw as parameter 2 and the depth goes out
        // as parameter 13 through curveDepthSteps. The record's E.PIANO curve follows.
        if (group == 0 && c.panel == TimbreLayout::Panel::grand)
        {
            expected.push_back (sysex::timbreValue (0, c.timbre, 2, 62)); // the curve code itself
            expected.push_back (sysex::timbreValue (0, c.timbre, 13, curveDepthSteps[4]));
            expected.push_back (sysex::electricPianoCurve (*record, 1));
        }
        else if (group == 0)
        {
            // Release Noise goes out exactly as editing it sends it.
            const auto edited = sentBy ([&] { editor.sendTimbreRow (valueRow (c.panel), c.timbre); });
            ASSERT_EQ (edited.size(), 1u);
            EXPECT_NE (edited[0], sysex::timbreValue (0, c.timbre, 2, 62));
            expected.push_back (edited[0]);
            expected.push_back (sysex::timbreValue (0, c.timbre, 13, curveDepthSteps[4]));
            expected.push_back (sysex::electricPianoCurve (*record, 1));
        }
        else if (group == 1)
        {
            expected.push_back (sysex::timbreValue (1, c.timbre, 2, 62));
            expected.push_back (sysex::pianoCurve (c.timbre, *record, 1));
        }
        EXPECT_EQ (messages, expected);
        if (group < 2)
        {
            // For E.PIANO and A.PIANO the last message is the curve. Its byte 3 must equal the
            // timbreCurve command plus one.
            EXPECT_EQ (messages.back()[3], (uint8_t)((int)SysExCommand::timbreCurve + 1)); // the stored curve
        }
        EXPECT_FALSE (editor.storeTimbrePanel.isVisible());
        EXPECT_FALSE (editor.timbreStoreButton.getToggleState());
    }
}

TEST_F (ConfirmPanels, ATimbreStoreCancelledOrWithoutLinkSendsNothing)
{
    // Group 1 is E.PIANO, which has a stored timbre to confirm.
    editor.currentTimbreGroup = 1;
    for (int c = 0; c < 2; ++c)
    {
        connect();
        click (editor.timbreStoreButton);
        // The second pass turns only the flag off, after the panel has opened.
        if (c == 1)
            loseLink (0);
        auto& answer = c == 0 ? editor.storeTimbreCancelButton : editor.storeTimbreConfirmButton;
        EXPECT_TRUE (sentBy ([&] { click (answer); }).empty()) << c;
        EXPECT_FALSE (editor.storeTimbrePanel.isVisible());
    }
}

//==============================================================================
TEST_F (ConfirmPanels, StoringASongWritesItsNameAndPartsThenSelectsIt)
{
    // The song panel should open on the current bank and slot, with that song's name filled in.
    editor.currentSongBank = 2;
    editor.currentSongSlot = 5;
    click (editor.songStoreButton);
    ASSERT_TRUE (editor.storeSongPanel.isVisible());
    EXPECT_EQ (editor.storeSongNameLabel.getText(), songNameOf (editor.data.songs[2][5]));
    EXPECT_EQ (editor.storeSongBankComboBox.getSelectedItemIndex(), 2);
    EXPECT_EQ (editor.storeSongLocationComboBox.getSelectedItemIndex(), 5);
    // Each bank offers 40 locations. An item reads "SNG", the 1-based slot number as two digits,
    // two spaces and the song's name, so index 5 reads "SNG06".
    EXPECT_EQ (editor.storeSongLocationComboBox.getNumItems(), 40);
    EXPECT_EQ (editor.storeSongLocationComboBox.getItemText (5), "SNG06  " + songNameOf (editor.data.songs[2][5]));

    // Part 4 at the target slot is seeded with 99. With part 4's combo box left empty, finding 99
    // afterwards shows the part was kept rather than cleared.
    editor.data.songs[2][11].setPartProgram (3, 99);
    // The first three parts come from combo indexes 17, 0 and 200, and each is expected to land as
    // that program number.
    const int parts[] = {17, 0, 200, 99};
    for (int p = 0; p < 3; ++p)
        editor.songPartComboBoxes[p].setSelectedItemIndex (parts[p], juce::dontSendNotification);
    editor.songPartComboBoxes[3].setSelectedId (0, juce::dontSendNotification); // no selection: part 4 kept
    editor.storeSongLocationComboBox.setSelectedItemIndex (11, juce::dontSendNotification);
    // Nineteen characters including a colon. The colon is dropped, leaving 18, which end at index
    // 17 with the two bytes after them zero.
    editor.storeSongNameLabel.setText ("Eighteen: chars ok!", juce::dontSendNotification);
    const auto messages = sentBy ([&] { click (editor.storeSongConfirmButton); });

    const auto& song = editor.data.songs[2][11];
    EXPECT_EQ (nameOf (song.nameChars, songNameLength), "Eighteen chars ok!"); // the colon is dropped
    EXPECT_EQ (song.nameChars[16], 'k');
    EXPECT_EQ (song.nameChars[17], '!');
    EXPECT_EQ (song.nameChars[18], 0);
    EXPECT_EQ (song.nameChars[19], 0);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ (song.partProgram (p), parts[p]) << p;
    // Exactly two messages: the song entry for bank 2 slot 11, then the position select for it.
    EXPECT_EQ (messages, (Messages{sysex::songEntry (2, 11, song), sysex::selectSongPosition (2, 11)}));
    EXPECT_EQ (editor.currentSongSlot, 11);
    EXPECT_EQ (editor.currentSongPart, 0);
    // The stored song becomes current at part 0, and the editor then reports that it awaits the
    // song position.
    EXPECT_TRUE (editor.songPositionAwaited());
    EXPECT_FALSE (editor.storeSongPanel.isVisible());
    EXPECT_FALSE (editor.songStoreButton.getToggleState());
}

TEST_F (ConfirmPanels, AnotherListInTheSongPanelIsAskedForThenOffersItsPlaces)
{
    // Six bytes copy "Sixth" with its terminator into slot 0 of bank 6.
    std::memcpy (editor.data.songs[6][0].nameChars, "Sixth", 6);
    click (editor.songStoreButton);
    editor.storeSongBankComboBox.setSelectedItemIndex (6, juce::dontSendNotification);
    // comboBoxChanged is called directly because the bank was set without notification. It sends
    // only the bank select and registers a wait for refreshSongBank.
    const auto messages = sentBy ([&] { editor.comboBoxChanged (&editor.storeSongBankComboBox); });
    EXPECT_EQ (messages, Messages{sysex::selectSongBank (6)});
    EXPECT_TRUE (editor.songAnswers.awaits (SongOperation::refreshSongBank));

    // The acknowledged value packs 0x22 into the high byte and the bank into the low byte, so 0x22
    // << 8 | 6 is 0x2206. Handling it ends the wait.
    editor.handleValueAcknowledged (0x22 << 8 | 6);
    // The location list now shows bank 6's songs and selects its first place.
    EXPECT_EQ (editor.storeSongLocationComboBox.getItemText (0), "SNG01  Sixth");
    EXPECT_EQ (editor.storeSongLocationComboBox.getSelectedItemIndex(), 0);
    EXPECT_FALSE (editor.songAnswers.isWaiting());
}

TEST_F (ConfirmPanels, ASongStoreCancelledOrWithoutLinkChangesNothing)
{
    // A bytewise snapshot of bank 0 slot 0, the song both passes would store over.
    const auto before = editor.data.songs[0][0];
    for (int c = 0; c < 2; ++c)
    {
        connect();
        editor.currentSongBank = 0;
        editor.currentSongSlot = 0;
        click (editor.songStoreButton);
        editor.storeSongNameLabel.setText ("Other", juce::dontSendNotification);
        // The second pass closes only the output while the panel is open.
        if (c == 1)
            loseLink (1);
        auto& answer = c == 0 ? editor.storeSongCancelButton : editor.storeSongConfirmButton;
        EXPECT_TRUE (sentBy ([&] { click (answer); }).empty()) << c;
        EXPECT_EQ (std::memcmp (&editor.data.songs[0][0], &before, sizeof (before)), 0);
        EXPECT_FALSE (editor.storeSongPanel.isVisible());
    }
}

//==============================================================================
TEST_F (ConfirmPanels, StoringTheEditedListReplacesTheListWithPausedEntriesThenSelectsItsFirstSong)
{
    // Each of the 40 edit-bank slots gets a distinct name, so a slot-by-slot copy into bank 2 can
    // be checked.
    for (int slot = 0; slot < 40; ++slot)
        writeStoredName (editor.data.songs[SongDirectory::editBank][slot].nameChars, songNameLength,
                         "Edited " + juce::String (slot));
    // Index 2 of the edit bank combo box is the list the question calls "LIST 3".
    editor.editBankComboBox.setSelectedItemIndex (2, juce::dontSendNotification);
    // The edit panel is shown as if open, so the test can check that a confirmed store closes it
    // and its button.
    editor.songEditButton.setToggleState (true, juce::dontSendNotification);
    editor.songEditPanel.setVisible (true);

    click (editor.songEditStoreButton);
    EXPECT_EQ (editor.storeSongListMessageLabel.getText(),
               "LIST 3 will be replaced with the edited list. \nDo you want to proceed?  ");
    const auto messages = sentBy ([&] { click (editor.storeSongListConfirmButton); });

    Messages expected;
    for (int slot = 0; slot < 40; ++slot)
    {
        EXPECT_EQ (std::memcmp (&editor.data.songs[2][slot], &editor.data.songs[SongDirectory::editBank][slot],
                                sizeof (SongEntry)),
                   0)
            << slot;
        expected.push_back (sysex::songEntry (2, slot, editor.data.songs[2][slot]));
    }
    expected.push_back (sysex::selectSongPosition (2, 0));
    EXPECT_EQ (messages, expected);

    // Each of the 40 entries is followed by a 2 ms wait, then one 200 ms wait comes before the
    // position select.
    std::vector<int> expectedSleeps (40, 2);
    expectedSleeps.push_back (200);
    EXPECT_EQ (sleeps, expectedSleeps);
    EXPECT_EQ (editor.currentSongBank, 2);
    EXPECT_EQ (editor.currentSongSlot, 0);
    EXPECT_TRUE (editor.songPositionAwaited());
    EXPECT_FALSE (editor.songEditPanel.isVisible());
    EXPECT_FALSE (editor.songEditButton.getToggleState());
    EXPECT_FALSE (editor.storeSongListPanel.isVisible());
    EXPECT_FALSE (editor.songEditStoreButton.getToggleState());
}

TEST_F (ConfirmPanels, ASongListStoreCancelledOrWithoutLinkChangesNothing)
{
    // The edit bank gets a new name in slot 0, so a store would visibly change bank 4 slot 0.
    writeStoredName (editor.data.songs[SongDirectory::editBank][0].nameChars, songNameLength, "Edited");
    editor.editBankComboBox.setSelectedItemIndex (4, juce::dontSendNotification);
    const auto before = editor.data.songs[4][0];
    for (int c = 0; c < 2; ++c)
    {
        connect();
        click (editor.songEditStoreButton);
        // The second pass loses both the flag and the output after the panel opened.
        if (c == 1)
            loseLink (2);
        auto& answer = c == 0 ? editor.storeSongListCancelButton : editor.storeSongListConfirmButton;
        EXPECT_TRUE (sentBy ([&] { click (answer); }).empty()) << c;
        EXPECT_EQ (std::memcmp (&editor.data.songs[4][0], &before, sizeof (before)), 0);
        // Neither pass waits at all, so no entry was even begun.
        EXPECT_TRUE (sleeps.empty());
        EXPECT_FALSE (editor.storeSongListPanel.isVisible());
    }
}

//==============================================================================
TEST (StoredNames, KeepOnlyAllowedCharactersWithinTheField)
{
    // Each case pairs an input text with storableName's result, which is also what writeStoredName
    // puts in a 20-byte field.
    const struct
    {
        const char* text;
        const char* stored;
    } cases[] = {
        {"Plain Name", "Plain Name"},
        {"a?b/c:d", "abcd"},
        {"(#1) $5 & 10% +-_.!", "(#1) $5 & 10% +-_.!"},
        {"123456789012345678901234", "12345678901234567890"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (storableName (c.text), c.stored) << c.text;
        // The field is pre-filled with 0x55, so any zero found after the name was written by
        // writeStoredName and not left over.
        uint8_t field[20];
        std::memset (field, 0x55, sizeof (field));
        writeStoredName (field, 20, c.text);
        const auto length = std::strlen (c.stored);
        EXPECT_EQ (std::memcmp (field, c.stored, length), 0) << c.text;
        for (size_t i = length; i < 20; ++i)
            EXPECT_EQ (field[i], 0) << c.text << " " << i;
    }
    // The accented letter is a two-byte UTF-8 sequence; it is dropped like any other disallowed
    // character.
    EXPECT_EQ (storableName (juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9"))), "Caf"); // accented: dropped
}
