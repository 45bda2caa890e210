// The receiver's two halves: the MIDI input thread's routing and answers, and the message thread's
// stores and dispatch of the link kinds.
#include "editor/MainComponent.h"

#include "data/SongLists.h"
#include "link/InternalMessage.h"

#include <cstring>
#include <utility>

using namespace kestova;

//==============================================================================
void MainComponent::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    const auto* bytes = message.getRawData();
    const int size = message.getRawDataSize();

    // Channel and system messages other than SysEx, and anything the buffer cannot hold, are ignored.
    if (bytes == nullptr || size <= 0 || bytes[0] != sysexStart || size > (int) sizeof (sysexBuffer))
        return;

    std::memcpy (sysexBuffer, bytes, (size_t) size);
    const uint32_t input = inputTag;

    switch (receiver::routeOf (sysexBuffer, size))
    {
        case ReceiveRoute::linkThread:
        {
            auto state = ReceiverState {};
            state.connected = connected;
            state.dumpProgress = dumpProgress;
            const auto answer = receiver::answerOnLinkThread (sysexBuffer, size, state);
            dumpProgress = state.dumpProgress;

            if (state.deviceAlive)
                deviceAlive = true;

            if (answer.versionStored)
            {
                formatLevel = (uint8_t) state.formatLevel;
                firmwareRelease = state.firmwareRelease;
                modelId = (uint8_t) state.modelId;
            }

            if (answer.action == LinkAction::stopReplyTimeout)
                stopTimer (replyTimeoutTimer);

            if (answer.notice.isPosted())
                postToMessageThread (answer.notice.kind, answer.notice.value, input);

            if (answer.action == LinkAction::sendDumpRequest)
                sendDumpRequest();
            break;
        }

        case ReceiveRoute::messageThread:
        {
            // The stores and the notice wait for the message thread, which decides the notice with the link
            // and the song requests as they are when it is handled: a song chosen on the panel right behind
            // the last request's answer is shown.
            dumpProgress = receiver::progressOnArrival (sysexBuffer, size, dumpProgress);
            postMessage (new InternalMessage (sysexBuffer, size, input));
            break;
        }

        case ReceiveRoute::ignore:
        default:
            break;
    }
}

void MainComponent::postToMessageThread (int kind, int value, uint32_t fromInput)
{
    postMessage (new InternalMessage (kind, value, fromInput));
}

//==============================================================================
void MainComponent::handleMessage (const juce::Message& message)
{
    const auto* internal = dynamic_cast<const InternalMessage*> (&message);
    if (internal == nullptr)
        return;

    // What an input sent before it was closed changes nothing: the attempt or the link it belonged to has
    // ended (a failure, the tab switched off, a new attempt). A version mismatch is still reported.
    if (internal->input != InternalMessage::notFromAnInput && internal->input != inputTag
        && internal->kind != InternalMessage::versionMismatch)
        return;

    const auto notice = internal->received.empty() ? Notice { internal->kind, internal->value }
                                                   : takeReceived (internal->received);

    // Each kind's handler was registered by the link or by the page group that shows the data; a kind
    // without one (its page not built) only stores. Nothing here sends anything back.
    if (notice.kind >= 0 && notice.kind < numMessageKinds && messageHandlers[notice.kind])
        messageHandlers[notice.kind] (notice.value);
}

void MainComponent::registerLinkMessageHandlers()
{
    messageHandlers[InternalMessage::valueAcknowledged] = [this] (int value) { handleValueAcknowledged (value); };
    messageHandlers[InternalMessage::dumpComplete] = [this] (int) { handleDumpComplete(); };
    messageHandlers[InternalMessage::versionMismatch] = [this] (int value) { handleVersionMismatch (value); };
    messageHandlers[InternalMessage::songEntryReceived] = [this] (int value) { showSongSelection (value); };
}

kestova::ReceiverState MainComponent::receiverState() const
{
    ReceiverState state;
    state.connected = connected;
    state.songAnswerAwaited = songAnswers.isWaiting();
    state.currentSongBank = currentSongBank;
    state.currentSongSlot = currentSongSlot;
    state.currentProgram = currentProgram;
    state.ackValue = ackValue;
    state.deviceSongBank = deviceSongBank;
    state.deviceSongSlot = deviceSongSlot;
    state.deviceSongPart = deviceSongPart;
    std::copy (std::begin (stepPositions), std::end (stepPositions), state.stepPositions);
    return state;
}

void MainComponent::keepReceiverState (const ReceiverState& state)
{
    currentProgram = state.currentProgram;
    ackValue = state.ackValue;
    deviceSongBank = state.deviceSongBank;
    deviceSongSlot = state.deviceSongSlot;
    deviceSongPart = state.deviceSongPart;
    std::copy (std::begin (state.stepPositions), std::end (state.stepPositions), stepPositions);
}

kestova::Notice MainComponent::takeReceived (const std::vector<uint8_t>& bytes)
{
    const auto* message = bytes.data();
    const int size = (int) bytes.size();

    // A connect attempt's dump is stored apart, panel changes included: nothing shown changes until its end
    // is accepted and the pages are refreshed from it. Only the panel's page tab, which shows no data, is
    // shown at once.
    if (pendingDump != nullptr)
    {
        pendingDump->store (message, size, currentSongBank, currentSongSlot);
        return message[3] == (uint8_t) SysExCommand::pageTab ? receiver::noticeOnArrival (message, size, {}) : Notice {};
    }

    auto state = receiverState();
    const auto notice = receiver::noticeOnArrival (message, size, state);
    receiver::storeReceived (message, size, data, state);
    keepReceiverState (state);
    if (message[3] == (uint8_t) SysExCommand::songEntry && receiver::routeOf (message, size) == ReceiveRoute::messageThread)
        songChosenSinceReport = false;
    return notice;
}

//==============================================================================
void MainComponent::handleDumpComplete()
{
    // While connected, the end of a dump the instrument sent on its own: its messages were stored as they
    // came (its timbres decoded then), and every page now shows them. The link stays as it is.
    if (connected)
    {
        // A store song panel takes the song the page shows: a dump that moves the current song, or changes
        // its parts, outdates its question and closes it as CANCEL does.
        const auto shownBefore = shownSongState();
        showReceivedDump();
        if (storeSongPanel.isVisible() && shownSongState() != shownBefore)
            confirmStoreSong (false);
        return;
    }

    // The accepted end of the connect attempt's dump (one from an input since closed never comes here).
    // Without an open attempt there is no dump to take.
    if (pendingDump == nullptr)
        return;

    const auto dump = std::exchange (pendingDump, nullptr);
    pendingOperation = (uint8_t) PendingOperation::none;

    // Something was edited after the search box's Cancel and kept from the instrument: the musician went on
    // offline. Taking the dump would undo those edits, and connecting would leave the two sides apart: the
    // dump is dropped and the link closes, as the tab and the indicator already say. The next connect
    // attempt brings the instrument's state.
    if (editsNotSent)
    {
        connectToDevice (false);
        if (modalAlertsWaiting == 0)
            closeAlert(); // a search box still shown ends; a question the musician opened waits for its answer
        connectButton.setToggleState (false, juce::dontSendNotification);
        connectButton.setState (juce::Button::buttonNormal);
        return;
    }

    // The whole dump becomes the editor's data at once, its timbres already decoded as they arrived.
    // Its song position is the instrument's, whatever song was chosen offline meanwhile.
    auto state = receiverState();
    dump->commitInto (data, state);
    keepReceiverState (state);
    songChosenSinceReport = false;
    showReceivedDump();

    // Without open ports (the editor fed by hand, as the benchmarks do) the data is taken but nothing connects.
    if (midiInput == nullptr || ! isOutputOpen())
        return;

    setConnected (true);
    // The search box closes. A question the musician opened after its Cancel (a modal alert still waiting,
    // such as a save's "replace the file?") is left to its answer: ended here, its action would be lost.
    if (modalAlertsWaiting == 0)
        closeAlert();
}

void MainComponent::showReceivedDump()
{
    // The song position the instrument reported last becomes the editor's: the dump reports it with its
    // bank's acknowledgement and that song's entry, and a song chosen on the panel meanwhile with its entry,
    // which names its bank too. A position outside the instrument's banks is not taken, nor one the editor
    // has chosen another song after (the dump's end came later than its report).
    if (data.song ((int) deviceSongBank, (int) deviceSongSlot) != nullptr
        && (int) deviceSongBank < kestova::SongDirectory::editBank && ! songChosenSinceReport)
    {
        currentSongBank = (int) deviceSongBank;
        currentSongSlot = (int) deviceSongSlot;
    }
    if (deviceSongPart < (uint32_t) kestova::SongEntry::numParts)
        currentSongPart = (int) deviceSongPart;

    fillProgramComboBoxes();
    fillSoundCollectionComboBox();
    showCurrentSongPosition();
    refreshSongEditLists();
    refreshProgramView();

    fillAPianoModelComboBox();
    refreshEPianoTimbrePage();
    refreshAPianoTimbrePage();
    refreshClaviTimbrePage();

    refreshSystemPage();
    layoutSectionControls();
    refreshLiveSetPads();
}

void MainComponent::showSongSelection (int value)
{
    // A song position from the instrument, checked before use: banks 0..8, slots 0..39.
    const int bank = (value >> 8) & 0xFF;
    const int slot = value & 0xFF;
    if (data.song (bank, slot) == nullptr || ! kestova::SongDirectory::isInstrumentBank (bank))
        return;

    currentSongSlot = slot;
    currentSongBank = bank;
    currentSongPart = 0;
    selectComboBoxIndex (songBankComboBox, bank);

    // The list is filled again only when it shows another bank or another name at that row, so that
    // selections within the shown bank only move the selection.
    const auto storedName = kestova::songNameOf (*data.song (bank, slot));
    if (songListShownBank != bank || songListBox.getItemText (slot) != storedName)
        fillSongList (songListBox, bank);

    selectListRow (songListBox, slot);
    refreshSelectedSong();
    refreshSongPartSelection();
}
