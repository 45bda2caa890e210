/*
 * Carries SysEx between an editor and the simulated instrument in one process. The editor's output
 * port appends each message to a shared queue and its log under that queue's mutex, while the
 * instrument's replies land in a plain deque through its callback. pump drains the editor's queue
 * into the instrument first and only when it is empty hands one reply to the editor's input, then
 * looks again, so each pass prefers the editor's messages. editorLock ties delivery to
 * connectEditorInput.
 */
#include "SimulatedWire.h"

namespace juce
{
// JUCE's own step of the message loop: dispatches what is queued, returns false when nothing was.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace kestova
{

namespace
{
    template <typename Queue>
    class QueuePort final : public MidiOutputPort
    {
    public:
        // Holding a weak_ptr lets the port outlive the wire: once the queue is gone, lock fails
        // and the bytes are dropped.
        explicit QueuePort (std::weak_ptr<Queue> target) : queue (std::move (target)) {}

        void sendSysEx (const uint8_t* bytes, int size) override
        {
            if (auto target = queue.lock())
            {
                const std::lock_guard<std::mutex> lock (target->lock);
                target->messages.emplace_back (bytes, bytes + size);
                // messages is consumed by pump; log keeps every message for sentByEditor.
                target->log.emplace_back (bytes, bytes + size);
            }
        }

    private:
        std::weak_ptr<Queue> queue;
    };
} // namespace

SimulatedWire::SimulatedWire (juce::MidiInputCallback& editorInput) : SimulatedWire()
{
    editor = &editorInput;
}

// Replies only queue in toEditor here; nothing reaches the editor until pump carries it.
SimulatedWire::SimulatedWire()
    : instrument ([this] (const SysExMessage& message) { toEditor.push_back (message); })
{
}

void SimulatedWire::connectEditorInput (juce::MidiInputCallback* input)
{
    const std::lock_guard<std::mutex> lock (editorLock);
    editor = input;
}

std::unique_ptr<MidiOutputPort> SimulatedWire::openEditorOutput()
{
    return std::make_unique<QueuePort<Queue>> (toInstrument);
}

int SimulatedWire::pump()
{
    int carried = 0;
    for (;;)
    {
        SysExMessage message;
        {
            const std::lock_guard<std::mutex> lock (toInstrument->lock);
            if (! toInstrument->messages.empty())
            {
                // The message is taken under the queue's lock but handed to the instrument after
                // the lock is released, so the instrument's work never holds it.
                message = std::move (toInstrument->messages.front());
                toInstrument->messages.pop_front();
            }
        }

        // An empty message marks the editor's queue as drained, and the loop turns to the replies.
        if (! message.empty())
        {
            instrument.receive (message);
            ++carried;
            continue;
        }

        // Neither side has anything left, so pump returns how many messages it moved both ways.
        if (toEditor.empty())
            return carried;

        message = std::move (toEditor.front());
        toEditor.pop_front();
        // Delivering under editorLock is what lets connectEditorInput (nullptr) promise no later
        // delivery; a reply with nothing plugged in is still counted and lost.
        const std::lock_guard<std::mutex> lock (editorLock);
        if (editor != nullptr)
            editor->handleIncomingMidiMessage (nullptr, juce::MidiMessage (message.data(), (int) message.size()));
        ++carried;
    }
}

std::vector<SysExMessage> SimulatedWire::sentByEditor() const
{
    const std::lock_guard<std::mutex> lock (toInstrument->lock);
    return toInstrument->log;
}

void deliverPostedMessages()
{
    // With returnIfNoPendingMessages true, the call returns false once nothing was queued, which
    // ends the loop.
    while (juce::dispatchNextMessageOnSystemQueue (true))
    {
    }
}

} // namespace kestova
