// The receiver's two halves: the MIDI input thread's routing and answers, and the message thread's
// stores and dispatch of the link kinds.
#include "MainComponent.h"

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
            const auto answer = receiver::answerOnLinkThread (sysexBuffer, size, state);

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

    switch (internal->kind)
    {
        case InternalMessage::valueAcknowledged:
            // The acknowledgement ends whatever operation waited for it.
            pendingOperation = (uint8_t) PendingOperation::none;
            break;

        case InternalMessage::dumpComplete:
            handleDumpComplete();
            break;

        case InternalMessage::versionMismatch:
            handleVersionMismatch (internal->value);
            break;

        default:
            break; // the pages bring their controls into line with the stored data
    }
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
    // The song position the instrument reported during the dump becomes the editor's.
    currentSongBank = (int) ackValue;
    currentSongSlot = (int) deviceSongSlot;
    currentSongPart = (int) deviceSongPart;

    // The timbres arrive as raw values and are turned into step codes once per dump: an end of the dump
    // that no dump request awaits (the instrument may send one at any time) must not map the codes again.
    if (pendingOperation == (uint8_t) PendingOperation::awaitingDump)
        quantiseTimbreValues();
    pendingOperation = (uint8_t) PendingOperation::none;

    // A dump whose end arrives after the link was closed (a failure already reported, the tab switched off)
    // keeps its data but connects nothing.
    if (midiInput == nullptr || ! isOutputOpen())
        return;

    setConnected (true);
    closeAlert();
}
