// The answers the editor's own requests wait for: the song requests of the SONG page, the store song panel and
// the EDIT LIST source list, and a live-set pad's program.
#include "editor/MainComponent.h"

#include "link/SysExProtocol.h"

using namespace kestova;

void MainComponent::requestSongBank (SongOperation operation, int bank, int slot)
{
    // Without the instrument nothing would answer: the box shows the bank from the data held, at once.
    if (! connected)
    {
        showSongAnswer ({ operation, 0, bank, slot });
        return;
    }

    // Every box sends its request whatever waits: the instrument answers them in order, and each box shows
    // the answer to its own last one.
    const bool position = operation == SongOperation::selectSongPosition;
    const auto command = position ? SysExCommand::selectSongPosition : SysExCommand::selectSongBank;
    songAnswers.sent (operation, (int) command, bank, millisecondClock(), slot);
    if (position)
        sendSelectSongPosition (bank, slot);
    else
        sendSelectSongBank (bank);
    scheduleAnswerTimeout();
}

void MainComponent::handleValueAcknowledged (int value)
{
    // The instrument has sent the acknowledged bank's songs. An acknowledgement that answers no request of
    // ours (a song position reported with a dump the instrument sent on its own) changes nothing.
    const int command = (value >> 8) & 0xFF, bank = value & 0xFF;
    const bool shown = songAnswers.shownAnswer (command, bank) != nullptr;
    const auto answered = songAnswers.answer (command, bank);
    if (! answered)
        return;
    if (shown)
        showSongAnswer (*answered);
    scheduleAnswerTimeout();
}

void MainComponent::showSongAnswer (const SongRequest& request)
{
    if (! SongDirectory::isInstrumentBank (request.bank))
        return;

    switch (request.operation)
    {
        case SongOperation::selectSongPosition:
            // The song the request selected, whatever the page was moved to meanwhile (a dump's end).
            currentSongBank = request.bank;
            currentSongSlot = request.slot;
            songChosenSinceReport = true;
            showCurrentSongPosition();
            break;

        case SongOperation::refreshSongBank:
            // The store song panel's list changed: its places now come from that list.
            fillSongChoiceComboBox (request.bank);
            storeSongLocationComboBox.setSelectedId (1, juce::dontSendNotification);
            break;

        case SongOperation::loadStoreListBank:
            fillSongList (sourceListBox, request.bank);
            break;

        default:
            break;
    }
}

void MainComponent::giveUpSongRequests (const std::deque<SongRequest>& requests)
{
    const auto shownBefore = shownSongState();
    for (auto r = requests.begin(); r != requests.end(); ++r)
    {
        const bool laterOfBox = std::any_of (std::next (r), requests.end(),
                                             [r] (const SongRequest& later) { return later.operation == r->operation; });
        if (r->shown && ! laterOfBox && ! songAnswers.awaits (r->operation))
            showSongAnswer (*r);
    }

    // As an answer would: the store song panel takes the song the page shows, which has just changed.
    if (storeSongPanel.isVisible() && shownSongState() != shownBefore)
        confirmStoreSong (false);
}

std::array<int, 2 + SongLayout::numSongParts> MainComponent::shownSongState() const
{
    std::array<int, 2 + SongLayout::numSongParts> shown { currentSongBank, currentSongSlot };
    for (int part = 0; part < SongLayout::numSongParts; ++part)
        shown[(size_t) (2 + part)] = songPartComboBoxes[part].getSelectedId();
    return shown;
}

bool MainComponent::songPositionAwaited() const
{
    return songAnswers.awaits (SongOperation::selectSongPosition);
}

void MainComponent::awaitLiveSetProgram()
{
    if (! connected)
        return;
    pendingOperation = (uint8_t) PendingOperation::liveSetProgramSelected;
    liveSetProgramAskedAtMs = millisecondClock();
    scheduleAnswerTimeout();
}

void MainComponent::endAnswerWaits()
{
    stopTimer (answerTimeoutTimer);
    if (pendingOperation == (uint8_t) PendingOperation::liveSetProgramSelected)
        pendingOperation = (uint8_t) PendingOperation::none;
    giveUpSongRequests (songAnswers.giveUpAll());
}

void MainComponent::scheduleAnswerTimeout()
{
    auto deadline = songAnswers.nextDeadline (replyTimeoutMs);
    if (pendingOperation == (uint8_t) PendingOperation::liveSetProgramSelected)
    {
        const uint32_t liveSetDeadline = liveSetProgramAskedAtMs + replyTimeoutMs;
        if (! deadline || (int32_t) (liveSetDeadline - *deadline) < 0)
            deadline = liveSetDeadline;
    }

    if (! deadline)
    {
        stopTimer (answerTimeoutTimer);
        return;
    }
    const auto remaining = (int32_t) (*deadline - millisecondClock());
    startTimer (answerTimeoutTimer, std::max (1, (int) remaining));
}

void MainComponent::answerTimedOut()
{
    const uint32_t now = millisecondClock();
    if (pendingOperation == (uint8_t) PendingOperation::liveSetProgramSelected
        && now - liveSetProgramAskedAtMs >= (uint32_t) replyTimeoutMs)
        pendingOperation = (uint8_t) PendingOperation::none;
    giveUpSongRequests (songAnswers.expire (now, replyTimeoutMs));
    scheduleAnswerTimeout();
}
