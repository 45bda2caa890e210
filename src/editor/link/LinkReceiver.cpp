// The receiver's two halves: the MIDI input thread's routing and answers, and the message thread's
// stores and dispatch of the link kinds.
#include "editor/MainComponent.h"

#include "data/SongLists.h"
#include "link/InternalMessage.h"

#include <cstring>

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
                postToMessageThread (answer.notice.kind, answer.notice.value);

            if (answer.action == LinkAction::sendDumpRequest)
                sendDumpRequest();
            break;
        }

        case ReceiveRoute::messageThread:
        {
            dumpProgress = receiver::progressOnArrival (sysexBuffer, size, dumpProgress);

            auto state = ReceiverState {};
            state.connected = connected;
            state.pendingOperation = pendingOperation;
            const auto notice = receiver::noticeOnArrival (sysexBuffer, size, state);
            postToMessageThread (notice.kind, notice.value, sysexBuffer, size);
            break;
        }

        case ReceiveRoute::ignore:
        default:
            break;
    }
}

void MainComponent::postToMessageThread (int kind, int value, const uint8_t* bytes, int size)
{
    postMessage (bytes != nullptr ? new InternalMessage (kind, value, bytes, size) : new InternalMessage (kind, value));
}

//==============================================================================
void MainComponent::handleMessage (const juce::Message& message)
{
    const auto* internal = dynamic_cast<const InternalMessage*> (&message);
    if (internal == nullptr)
        return;

    if (! internal->received.empty())
        storeReceivedBytes (internal->received);

    // Each kind's handler was registered by the link or by the page group that shows the data; a kind
    // without one (its page not built) only stores. Nothing here sends anything back.
    if (internal->kind >= 0 && internal->kind < numMessageKinds && messageHandlers[internal->kind])
        messageHandlers[internal->kind] (internal->value);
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
    state.pendingOperation = pendingOperation;
    state.currentSongBank = currentSongBank;
    state.currentSongSlot = currentSongSlot;
    state.currentProgram = currentProgram;
    state.ackValue = ackValue;
    state.deviceSongSlot = deviceSongSlot;
    state.deviceSongPart = deviceSongPart;
    std::copy (std::begin (stepPositions), std::end (stepPositions), state.stepPositions);
    return state;
}

void MainComponent::keepReceiverState (const ReceiverState& state)
{
    currentProgram = state.currentProgram;
    ackValue = state.ackValue;
    deviceSongSlot = state.deviceSongSlot;
    deviceSongPart = state.deviceSongPart;
    std::copy (std::begin (state.stepPositions), std::end (state.stepPositions), stepPositions);
}

void MainComponent::storeReceivedBytes (const std::vector<uint8_t>& bytes)
{
    auto state = receiverState();
    receiver::storeReceived (bytes.data(), (int) bytes.size(), data, state);
    keepReceiverState (state);
}

//==============================================================================
void MainComponent::handleDumpComplete()
{
    // The song position the instrument reported during the dump becomes the editor's (bounded: a position
    // outside the song directory is not taken).
    if (data.song ((int) ackValue, (int) deviceSongSlot) != nullptr && (int) ackValue < kestova::SongDirectory::editBank)
    {
        currentSongBank = (int) ackValue;
        currentSongSlot = (int) deviceSongSlot;
    }
    if (deviceSongPart < (uint32_t) kestova::SongEntry::numParts)
        currentSongPart = (int) deviceSongPart;

    const bool dumpAwaited = pendingOperation == (uint8_t) PendingOperation::awaitingDump;
    pendingOperation = (uint8_t) PendingOperation::none;

    // The pages show what was stored, whether or not a dump was awaited.
    fillProgramComboBoxes();
    fillSoundCollectionComboBox();
    showCurrentSongPosition();
    refreshProgramView();

    // The timbres arrive as raw values and are turned into step codes once per dump: an end of the dump
    // that no dump request awaits (the instrument may send one at any time) must not map the codes again.
    if (dumpAwaited)
        quantiseTimbreValues();
    fillAPianoModelComboBox();
    refreshEPianoTimbrePage();
    refreshAPianoTimbrePage();
    refreshClaviTimbrePage();

    refreshSystemPage();
    layoutSectionControls();
    refreshLiveSetPads();

    // A dump whose end arrives after the link was closed (a failure already reported, the tab switched off)
    // keeps its data but connects nothing.
    if (midiInput == nullptr || ! isOutputOpen())
        return;

    // Something was edited after the search box's Cancel and kept from the instrument: the musician went on
    // offline. Connecting would leave the two sides apart, and asking for the dump again would undo the
    // edit (and, edited again, ask again). The link stays as Cancel left it; the next connect attempt
    // brings the instrument's state.
    if (editsNotSent)
        return;

    setConnected (true);
    // The search box closes. A question the musician opened after its Cancel (a modal alert still waiting,
    // such as a save's "replace the file?") is left to its answer: ended here, its action would be lost.
    if (modalAlertsWaiting == 0)
        closeAlert();
}

void MainComponent::handleValueAcknowledged (int bank)
{
    // The instrument has sent the acknowledged bank's songs: the operation that waited for them shows them.
    // A bank outside the instrument's nine shows nothing.
    const bool instrumentBank = bank >= 0 && bank < kestova::SongDirectory::editBank;
    switch ((PendingOperation) pendingOperation.load())
    {
        case PendingOperation::selectSongPosition:
            if (instrumentBank)
            {
                currentSongBank = bank;
                showCurrentSongPosition();
            }
            break;

        case PendingOperation::refreshSongBank:
            // The store song panel's list changed: its places now come from that list.
            if (instrumentBank)
            {
                fillSongChoiceComboBox (bank);
                storeSongLocationComboBox.setSelectedId (1, juce::dontSendNotification);
            }
            break;

        case PendingOperation::loadStoreListBank:
            if (instrumentBank)
                fillSongList (sourceListBox, bank);
            break;

        case PendingOperation::none:
        case PendingOperation::awaitingDump:
        case PendingOperation::liveSetProgramSelected:
        default:
            break;
    }

    pendingOperation = (uint8_t) PendingOperation::none;
}

void MainComponent::showSongSelection (int value)
{
    // A song position from the instrument, checked before use: banks 0..8, slots 0..39.
    const int bank = (value >> 8) & 0xFF;
    const int slot = value & 0xFF;
    if (bank >= kestova::SongDirectory::editBank || data.song (bank, slot) == nullptr)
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
