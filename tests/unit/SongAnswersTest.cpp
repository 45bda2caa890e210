// Song requests and their answers: the ledger that pairs each acknowledgement with the request it answers,
// and the SONG page, the store song panel, the EDIT LIST panel and the LIVE page against a simulated
// instrument that answers slower than the musician chooses.
#include "ConnectedEditor.h"
#include "LinkTestSupport.h"
#include "data/SongLists.h"
#include "data/StoredNames.h"
#include "link/MessageBuilders.h"
#include "link/SongAnswers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kestova;

namespace
{
constexpr int position = (int) SysExCommand::selectSongPosition;
constexpr int list = (int) SysExCommand::selectSongBank;
constexpr int answerSize = SongDirectory::songsPerBank + 1; // a bank's entries and the acknowledgement

//==============================================================================
TEST (SongAnswerLedger, EachAcknowledgementAnswersTheOldestRequestOfItsCommandForItsBank)
{
    using Op = SongOperation;
    SongAnswers answers;
    answers.sent (Op::selectSongPosition, position, 1, 0);
    answers.sent (Op::refreshSongBank, list, 7, 10);
    answers.sent (Op::selectSongPosition, position, 6, 20);
    answers.sent (Op::loadStoreListBank, list, 3, 30);

    const struct
    {
        const char* name;
        int command, bank;
        bool answers;
        Op operation;
        bool outdated; // a later request of the same box still waits: the box does not show this answer
    } acknowledgements[] = {
        {"another bank than the oldest position request asked for: a report of the instrument's own", position, 6,
         false, {}, false},
        {"a command nothing asked for", (int) SysExCommand::dumpRequest, 1, false, {}, false},
        {"the oldest position request", position, 1, true, Op::selectSongPosition, true},
        {"the oldest list request, of the store song panel", list, 7, true, Op::refreshSongBank, false},
        {"the next position request", position, 6, true, Op::selectSongPosition, false},
        {"the same again: nothing of that command waits", position, 6, false, {}, false},
        {"the source list's request", list, 3, true, Op::loadStoreListBank, false},
    };

    for (const auto& a : acknowledgements)
    {
        SCOPED_TRACE (a.name);
        const auto* peeked = answers.wouldAnswer (a.command, a.bank);
        const bool shown = answers.shownAnswer (a.command, a.bank) != nullptr;
        const auto answered = answers.answer (a.command, a.bank);
        ASSERT_EQ (answered.has_value(), a.answers);
        EXPECT_EQ (peeked != nullptr, a.answers);
        if (answered)
        {
            EXPECT_EQ (answered->operation, a.operation);
            EXPECT_EQ (answered->bank, a.bank);
            EXPECT_EQ (!shown, a.outdated);
        }
    }
    EXPECT_FALSE (answers.isWaiting());
    EXPECT_FALSE (answers.nextDeadline (4000).has_value());
}

TEST (SongAnswerLedger, RequestsGiveUpAfterTheTimeOutOldestFirstAcrossTheCountersWrap)
{
    SongAnswers answers;
    const uint32_t start = 0xFFFFF000u; // the millisecond counter wraps 4096 ms later
    answers.sent (SongOperation::selectSongPosition, position, 2, start);
    answers.sent (SongOperation::loadStoreListBank, list, 5, start + 3000);
    EXPECT_EQ (*answers.nextDeadline (4000), start + 4000);

    EXPECT_TRUE (answers.expire (start + 3999, 4000).empty());
    const auto first = answers.expire (start + 4000, 4000); // past the wrap
    ASSERT_EQ (first.size(), 1u);
    EXPECT_EQ (first.front().bank, 2);
    EXPECT_FALSE (answers.awaits (SongOperation::selectSongPosition));
    EXPECT_TRUE (answers.awaits (SongOperation::loadStoreListBank));
    EXPECT_EQ (*answers.nextDeadline (4000), start + 7000);

    EXPECT_EQ (answers.giveUpAll().size(), 1u);
    EXPECT_FALSE (answers.isWaiting());
}

//==============================================================================
/** An editor connected to the simulated instrument, on the SONG page, with the answers' clock in hand. */
struct SongAnswersLink : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE (link.connect());
        showSongPage();
    }

    void showSongPage() { editor.songTabButton.setToggleState (true, juce::sendNotificationSync); }

    /** The musician chooses an item of a list (a bank box), by its id. */
    void choose (juce::ComboBox& box, int id)
    {
        box.setSelectedId (id, juce::sendNotificationSync);
        link.carry();
    }

    void chooseHeld (juce::ComboBox& box, int id)
    {
        instrument.faults.holdReplies = true;
        choose (box, id);
    }

    /** The instrument's held replies arrive: all, or the first `count`, each batch handled before the next. */
    void release (int count = -1)
    {
        instrument.faults.holdReplies = false;
        if (count < 0)
            instrument.releaseHeldReplies();
        else
            instrument.releaseHeldReplies (count);
        link.carry();
    }

    void press (juce::Button& button)
    {
        if (button.getClickingTogglesState())
            button.setToggleState (! button.getToggleState(), juce::dontSendNotification);
        editor.buttonClicked (&button);
        link.carry();
    }

    /** The SONG page shows the instrument's current song, and the editor holds it as current. */
    void expectShowsInstrumentsSong()
    {
        const int bank = instrument.currentSongBank, slot = instrument.currentSongSlot;
        EXPECT_EQ (editor.currentSongBank, bank);
        EXPECT_EQ (editor.currentSongSlot, slot);
        EXPECT_EQ (editor.songBankComboBox.getSelectedId(), bank + 1);
        EXPECT_EQ (editor.songListShownBank, bank);
        EXPECT_EQ (editor.songListBox.getSelectedRow(), slot);
        EXPECT_EQ (editor.selectedSongNameLabel.getText(), songNameOf (instrument.state.songs[bank][slot]));
    }

    /** A part program chosen now lands in the song shown, in the editor and on the instrument. */
    void expectPartChoiceLandsInTheShownSong()
    {
        const int bank = editor.songListShownBank, slot = editor.songListBox.getSelectedRow();
        const int program = (instrument.state.songs[bank][slot].partProgram (1) + 5) % numPrograms;
        choose (editor.songPartComboBoxes[1], program + 1);
        EXPECT_EQ (editor.data.songs[bank][slot].partProgram (1), program);
        EXPECT_EQ (instrument.state.songs[bank][slot].partProgram (1), program);
    }

    ConnectedEditor link;
    MainComponent& editor = link.editor;
    SimulatedInstrument& instrument = link.instrument;
};

TEST_F (SongAnswersLink, BankChoicesInARowEndOnTheLastChosenWhateverTheAnswersTiming)
{
    const struct
    {
        const char* name;
        std::function<void (SongAnswersLink&)> play;
    } rows[] = {
        {"LIST 2 then LIST 7, both answers together",
         [] (SongAnswersLink& t)
         {
             t.chooseHeld (t.editor.songBankComboBox, 2);
             t.chooseHeld (t.editor.songBankComboBox, 7);
             t.release();
         }},
        {"LIST 2 then LIST 7, the first answer handled before the second arrives",
         [] (SongAnswersLink& t)
         {
             t.chooseHeld (t.editor.songBankComboBox, 2);
             t.chooseHeld (t.editor.songBankComboBox, 7);
             t.release (answerSize);
             EXPECT_TRUE (t.editor.songPositionAwaited()) << "LIST 7 still on its way";
             t.release();
         }},
        {"LIST 2, LIST 7, LIST 2, each answer handled before the next",
         [] (SongAnswersLink& t)
         {
             for (const int id : {2, 7, 2})
                 t.chooseHeld (t.editor.songBankComboBox, id);
             t.release (answerSize);
             t.release (answerSize);
             t.release();
         }},
        {"LIST 7 chosen behind the instrument's own report of another bank's song position",
         [] (SongAnswersLink& t)
         {
             t.instrument.faults.holdReplies = true;
             t.instrument.sendUnprompted (sysex::ack (SysExCommand::selectSongPosition, 2));
             t.chooseHeld (t.editor.songBankComboBox, 7);
             t.release();
         }},
        {"a song chosen on the panel right behind the last answer is shown",
         [] (SongAnswersLink& t)
         {
             t.chooseHeld (t.editor.songBankComboBox, 2);
             t.chooseHeld (t.editor.songBankComboBox, 7);
             t.instrument.selectSongOnPanel (6, 17);
             t.release();
         }},
        {"the bank box, then the EDIT LIST source list, answered together: each shows its own",
         [] (SongAnswersLink& t)
         {
             t.press (t.editor.songEditButton);
             t.chooseHeld (t.editor.songBankComboBox, 3);
             t.chooseHeld (t.editor.sourceBankComboBox, 8);
             t.release();
             EXPECT_EQ (t.editor.sourceListShownBank, 7);
             EXPECT_EQ (t.editor.sourceListBox.getItemText (0), songNameOf (t.instrument.state.songs[7][0]));
             t.press (t.editor.songEditCancelButton);
         }},
        {"a live-set pad tapped while the bank's answer is on its way",
         [] (SongAnswersLink& t)
         {
             t.editor.liveTabButton.setToggleState (true, juce::sendNotificationSync);
             t.editor.liveModeButtons[LiveLayout::liveSet1Mode].setToggleState (true, juce::sendNotificationSync);
             t.chooseHeld (t.editor.songBankComboBox, 6);
             t.editor.selectLiveSetPad (3);
             t.release();
             EXPECT_EQ (t.editor.pendingOperation.load(), 0) << "the pad's program ended its own wait";
             t.showSongPage();
         }},
        {"LIVE SONG MODE's bank box, twice",
         [] (SongAnswersLink& t)
         {
             t.editor.liveTabButton.setToggleState (true, juce::sendNotificationSync);
             t.editor.liveModeButtons[LiveLayout::songMode].setToggleState (true, juce::sendNotificationSync);
             t.chooseHeld (t.editor.songBankComboBox, 9);
             t.chooseHeld (t.editor.songBankComboBox, 4);
             t.release (answerSize);
             t.release();
             t.showSongPage();
         }},
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        row.play (*this);
        EXPECT_FALSE (editor.songAnswers.isWaiting());
        expectShowsInstrumentsSong();
        expectPartChoiceLandsInTheShownSong();
    }
}

TEST_F (SongAnswersLink, WhileTheSongAskedForIsOnItsWayThePagesChoicesDoNothing)
{
    const int shownBank = editor.currentSongBank, shownSlot = editor.currentSongSlot;
    const auto songsBefore = instrument.state.songs[shownBank][shownSlot];
    chooseHeld (editor.songBankComboBox, shownBank == 6 ? 2 : 7);
    ASSERT_TRUE (editor.songPositionAwaited());
    const int partShown = editor.currentSongPart;

    const auto showLiveSongMode = [this]
    {
        editor.liveTabButton.setToggleState (true, juce::sendNotificationSync);
        editor.liveModeButtons[LiveLayout::songMode].setToggleState (true, juce::sendNotificationSync);
        link.carry();
    };
    const struct
    {
        const char* name;
        std::function<void()> show, act;
    } choices[] = {
        {"a part's program", {}, [this] { choose (editor.songPartComboBoxes[2], 100); }},
        {"a part button", {}, [this, partShown] { press (editor.songPartButtons[(partShown + 1) % 4]); }},
        {"a song of the list", {}, [this, shownSlot] { editor.songListBox.selectRow ((shownSlot + 3) % 40); }},
        {"a LIVE part pad", showLiveSongMode, [this, partShown] { editor.buttonClicked (&editor.songPartPads[(partShown + 2) % 4]); }},
    };

    for (const auto& c : choices)
    {
        SCOPED_TRACE (c.name);
        if (c.show)
            c.show();
        const auto sent = link.sentWhile (c.act);
        showSongPage();
        link.carry();
        EXPECT_TRUE (sent.empty());
        EXPECT_EQ (editor.songListBox.getSelectedRow(), shownSlot);
        EXPECT_EQ (editor.songListShownBank, shownBank);
        EXPECT_EQ (editor.songPartComboBoxes[2].getSelectedId() - 1,
                   editor.data.songs[shownBank][shownSlot].partProgram (2));
        EXPECT_TRUE (editor.songPartButtons[partShown].getToggleState());
        EXPECT_EQ (editor.currentSongPart, partShown);
        EXPECT_EQ (std::memcmp (&instrument.state.songs[shownBank][shownSlot], &songsBefore, sizeof (SongEntry)), 0);
    }

    release();
    expectShowsInstrumentsSong();
    expectPartChoiceLandsInTheShownSong();
    const int row = (editor.currentSongSlot + 4) % 40;
    editor.songListBox.selectRow (row);
    link.carry();
    EXPECT_EQ (instrument.currentSongSlot, row) << "a click acts once the answer is in";
}

TEST_F (SongAnswersLink, TheStoreSongPanelOffersThePlacesOfItsLastListAndClosesWhenADumpMovesTheSong)
{
    // LIST 7 then LIST 8 chosen on the panel before either answer: the places and CONFIRM are LIST 8's.
    press (editor.songStoreButton);
    ASSERT_TRUE (editor.storeSongPanel.isVisible());
    const int placesBefore = editor.storeSongPlacesBank;
    chooseHeld (editor.storeSongBankComboBox, 7);
    chooseHeld (editor.storeSongBankComboBox, 8);
    release (answerSize);
    EXPECT_EQ (editor.storeSongPlacesBank, placesBefore) << "LIST 7's answer is not the panel's to show";
    release();
    EXPECT_EQ (editor.storeSongPlacesBank, 7);
    EXPECT_EQ (editor.storeSongLocationComboBox.getItemText (0),
               "SNG01  " + songNameOf (instrument.state.songs[7][0]));
    editor.storeSongNameLabel.setText ("Encore", juce::dontSendNotification);
    press (editor.storeSongConfirmButton);
    EXPECT_FALSE (editor.storeSongPanel.isVisible());
    EXPECT_EQ (songNameOf (instrument.state.songs[7][0]), "Encore");

    // The panel's list chosen just before the instrument sends its whole dump on its own, with another song
    // current there: the dump's song position report answers no request, and the dump's end, which moves
    // the current song, closes the panel unanswered.
    link.carry();
    press (editor.songStoreButton);
    ASSERT_TRUE (editor.storeSongPanel.isVisible());
    instrument.faults.holdReplies = true;
    instrument.currentSongBank = 2;
    instrument.currentSongSlot = 30;
    instrument.sendDumpOnPanel();
    choose (editor.storeSongBankComboBox, 9);
    const auto listBefore = std::vector<SongEntry> (std::begin (instrument.state.songs[8]), std::end (instrument.state.songs[8]));
    release();
    EXPECT_FALSE (editor.storeSongPanel.isVisible());
    EXPECT_FALSE (editor.songStoreButton.getToggleState());
    EXPECT_FALSE (editor.songAnswers.isWaiting());
    expectShowsInstrumentsSong();
    EXPECT_EQ (std::memcmp (instrument.state.songs[8], listBefore.data(), sizeof (SongEntry) * listBefore.size()), 0);
}

TEST_F (SongAnswersLink, NoWaitOutlivesItsTimeOutOrTheLink)
{
    // An answer that never comes, while the keep-alive is still answered: at the time-out the page shows the
    // bank asked for from the data held, and its choices and the panel's songs act again.
    chooseHeld (editor.songBankComboBox, 4);
    link.passMilliseconds (3999);
    EXPECT_TRUE (editor.songPositionAwaited());
    link.passMilliseconds (1);
    EXPECT_FALSE (editor.songAnswers.isWaiting());
    EXPECT_EQ (editor.songListShownBank, 3);
    EXPECT_EQ (editor.songBankComboBox.getSelectedId(), 4);
    EXPECT_EQ (editor.songListBox.getSelectedRow(), 0);
    const auto sent = link.sentWhile ([this] { editor.songListBox.selectRow (5); });
    EXPECT_EQ (sent, std::vector<SysExMessage> {sysex::selectSong (3 * 40 + 5)});
    release(); // the lost answer's messages, late, then the song selection

    // A song chosen on the panel after the time-out is followed again.
    instrument.selectSongOnPanel (5, 9);
    link.carry();
    expectShowsInstrumentsSong();

    // The store song panel opened while the page waited takes the song shown: given up, the wait shows
    // another song and the panel closes, as at an answer.
    chooseHeld (editor.songBankComboBox, 2);
    press (editor.songStoreButton);
    ASSERT_TRUE (editor.storeSongPanel.isVisible());
    link.passMilliseconds (4000);
    EXPECT_FALSE (editor.storeSongPanel.isVisible());
    release();
    instrument.selectSongOnPanel (1, 0);
    link.carry();

    // A live-set pad's program whose answer never comes waits no longer than the time-out either.
    editor.liveTabButton.setToggleState (true, juce::sendNotificationSync);
    editor.liveModeButtons[LiveLayout::liveSet1Mode].setToggleState (true, juce::sendNotificationSync);
    instrument.faults.holdReplies = true;
    editor.selectLiveSetPad (2);
    link.carry();
    EXPECT_EQ (editor.pendingOperation.load(), (uint8_t) MainComponent::PendingOperation::liveSetProgramSelected);
    link.passMilliseconds (4000);
    EXPECT_EQ (editor.pendingOperation.load(), 0);

    // The pad's program arriving after the musician left the live set leaves nothing waiting.
    editor.selectLiveSetPad (4);
    editor.liveModeButtons[LiveLayout::songMode].setToggleState (true, juce::sendNotificationSync);
    release();
    EXPECT_EQ (editor.pendingOperation.load(), 0);

    // When the link ends, nothing is unanswered: each box shows what it asked for from the data held.
    showSongPage();
    press (editor.songEditButton);
    chooseHeld (editor.songBankComboBox, 8);
    chooseHeld (editor.sourceBankComboBox, 2);
    editor.connectButton.setToggleState (false, juce::dontSendNotification);
    editor.buttonClicked (&editor.connectButton);
    link.carry();
    EXPECT_FALSE (editor.songAnswers.isWaiting());
    EXPECT_FALSE (editor.isTimerRunning (MainComponent::answerTimeoutTimer));
    EXPECT_EQ (editor.songListShownBank, 7);
    EXPECT_EQ (editor.sourceListShownBank, 1);
}

TEST_F (SongAnswersLink, TheEditedListStaysTheMusiciansWhenTheInstrumentSendsItsDump)
{
    // EDIT LIST on LIST 5, MOVE UP not stored yet, then the instrument's whole dump on its own: the edited
    // list and the list STORE replaces stay as the musician left them; the source list shows the dump's.
    press (editor.songEditButton);
    const int editedBank = editor.editBankComboBox.getSelectedItemIndex();
    editor.selectListRow (editor.editListBox, 6);
    press (editor.listEditButtons[4]); // MOVE UP
    const auto edited = std::vector<SongEntry> (std::begin (editor.data.songs[SongDirectory::editBank]),
                                                std::end (editor.data.songs[SongDirectory::editBank]));
    ASSERT_EQ (songNameOf (edited[5]), songNameOf (instrument.state.songs[editedBank][6]));

    writeStoredName (instrument.state.songs[editedBank][0].nameChars, songNameLength, "Renamed There");
    instrument.sendDumpOnPanel();
    link.carry();

    EXPECT_EQ (std::memcmp (editor.data.songs[SongDirectory::editBank], edited.data(), sizeof (SongEntry) * 40), 0);
    for (int row = 0; row < 40; ++row)
        EXPECT_EQ (editor.editListBox.getItemText (row), songNameOf (edited[(size_t) row])) << row;
    EXPECT_EQ (editor.editBankComboBox.getSelectedItemIndex(), editedBank);
    EXPECT_EQ (editor.sourceListBox.getItemText (0), "Renamed There");

    press (editor.songEditStoreButton);
    press (editor.storeSongListConfirmButton);
    EXPECT_EQ (std::memcmp (instrument.state.songs[editedBank], edited.data(), sizeof (SongEntry) * 40), 0);
}

TEST_F (SongAnswersLink, AFewRulesOfTheSongPosition)
{
    // A song chosen on the panel between the dump's position report and its end: the page shows that song,
    // in its own bank.
    auto dump = instrument.completeDump();
    const auto report = std::find (dump.begin(), dump.end(), sysex::ack (SysExCommand::selectSongPosition, instrument.currentSongBank));
    ASSERT_NE (report, dump.end());
    const int bank = instrument.currentSongBank == 1 ? 2 : 1;
    instrument.currentSongBank = bank;
    instrument.currentSongSlot = 22;
    dump.insert (report + 2, sysex::songEntry (bank, 22, instrument.state.songs[bank][22]));
    for (const auto& message : dump)
        instrument.sendUnprompted (message);
    link.carry();
    expectShowsInstrumentsSong();

}
} // namespace
