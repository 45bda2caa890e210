#pragma once

#include "SimulatedWire.h"
#include "link/MidiPorts.h"

#include <atomic>

namespace kestova
{

/** The system's MIDI ports with the simulated instrument plugged in: the editor finds it by name and opens
    its ports as it would the real ones. The instrument's input and output are listed among other ports;
    the lists, and whether opening succeeds, can be changed to try the editor's port search and failures. */
class SimulatedPorts final : public MidiPorts
{
public:
    /** The port names of the simulated instrument, as the real one's. */
    static constexpr const char* instrumentInputName = "Corbelin Kestova 2 MIDI 1";
    static constexpr const char* instrumentOutputName = "Corbelin Kestova 2 MIDI 1";

    /** Offers the wire's instrument; the wire must outlive the ports opened here. */
    explicit SimulatedPorts (SimulatedWire& wire);

    juce::StringArray inputNames() override { return inputs; }
    juce::StringArray outputNames() override { return outputs; }
    std::unique_ptr<MidiInputPort> openInput (int index, juce::MidiInputCallback& callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (int index) override;

    /** The instrument is unplugged: its ports leave the lists and it hears and answers nothing more. */
    void unplug();

    juce::StringArray inputs;  // device index order; the instrument's port comes second
    juce::StringArray outputs;
    bool refuseInput = false;  // opening an input fails (the port is in use)
    bool refuseOutput = false;

    int inputsOpened = 0;      // counters a test may read
    int outputsOpened = 0;
    int lastInputIndex = -1;
    int lastOutputIndex = -1;
    std::atomic<int> inputsOpen { 0 };

private:
    SimulatedWire& wire;
};

} // namespace kestova
