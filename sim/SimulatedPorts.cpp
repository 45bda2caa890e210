/*
 * Lists the simulated instrument's ports beside one other port and opens them for the editor. An
 * input at the instrument's name plugs the editor's callback into the wire once started, and an
 * output at that name is the wire's queue port; any other name gives a port that hears and sends
 * nothing. Counters and the refusal switches let a test watch and fail the port search. unplug
 * takes the instrument's names out of both lists and silences the instrument, so a later search no
 * longer finds it.
 */
#include "SimulatedPorts.h"

namespace kestova
{

namespace
{
    /** The editor's input: plugged into the wire from start until it is destroyed. Only the port at the
        instrument's index hears it; any other port is silent. */
    class SimulatedInputPort final : public MidiInputPort
    {
    public:
        SimulatedInputPort (SimulatedWire* instrumentWire, juce::MidiInputCallback& target, std::atomic<int>& openCount)
            : wire (instrumentWire), callback (target), count (openCount)
        {
            // inputsOpen counts live input ports: it rises here and falls in the destructor,
            // whether or not the port was started.
            ++count;
        }

        ~SimulatedInputPort() override
        {
            // Only a started port plugged its callback into the wire, so only it unplugs on
            // destruction; an unstarted one leaves whatever input is plugged in alone.
            if (wire != nullptr && started)
                wire->connectEditorInput (nullptr);
            --count;
        }

        void start() override
        {
            started = true;
            if (wire != nullptr)
                wire->connectEditorInput (&callback);
        }

    private:
        SimulatedWire* wire;
        juce::MidiInputCallback& callback;
        std::atomic<int>& count;
        bool started = false;
    };

    /** An output that leads nowhere. */
    struct SilentOutputPort final : MidiOutputPort
    {
        void sendSysEx (const uint8_t*, int) override {}
    };
} // namespace

SimulatedPorts::SimulatedPorts (SimulatedWire& instrumentWire) : wire (instrumentWire)
{
    inputs = { "Midi Through Port-0", instrumentInputName };
    outputs = { "Midi Through Port-0", instrumentOutputName };
}

std::unique_ptr<MidiInputPort> SimulatedPorts::openInput (int index, juce::MidiInputCallback& callback)
{
    if (refuseInput || ! juce::isPositiveAndBelow (index, inputs.size()))
        return nullptr;

    ++inputsOpened;
    lastInputIndex = index;
    // The port is chosen by name, not index: "Midi Through Port-0" gets a null wire, so starting
    // it connects nothing.
    auto* target = inputs[index] == instrumentInputName ? &wire : nullptr;
    return std::make_unique<SimulatedInputPort> (target, callback, inputsOpen);
}

std::unique_ptr<MidiOutputPort> SimulatedPorts::openOutput (int index)
{
    if (refuseOutput || ! juce::isPositiveAndBelow (index, outputs.size()))
        return nullptr;

    ++outputsOpened;
    lastOutputIndex = index;
    if (outputs[index] == instrumentOutputName)
        return wire.openEditorOutput();
    return std::make_unique<SilentOutputPort>();
}

void SimulatedPorts::unplug()
{
    // Ports already open stay open, and the ports listed after the instrument's move down one
    // index; the silent fault then keeps the instrument from answering.
    inputs.removeString (instrumentInputName);
    outputs.removeString (instrumentOutputName);
    wire.instrument.faults.silent = true;
}

} // namespace kestova
