#pragma once

#include "MidiOutputPort.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <memory>

namespace kestova
{

/** An open MIDI input. It delivers complete messages to the callback it was opened with once started;
    destroying it stops delivery before it returns, so no callback runs after that. */
class MidiInputPort
{
public:
    virtual ~MidiInputPort() = default;
    virtual void start() = 0;
};

/** The system's MIDI ports as the editor sees them: the names of the inputs and outputs in device index
    order, and opening one by that index (nullptr when it cannot be opened: in use, or gone meanwhile). */
class MidiPorts
{
public:
    virtual ~MidiPorts() = default;

    virtual juce::StringArray inputNames() = 0;
    virtual juce::StringArray outputNames() = 0;
    virtual std::unique_ptr<MidiInputPort> openInput (int index, juce::MidiInputCallback& callback) = 0;
    virtual std::unique_ptr<MidiOutputPort> openOutput (int index) = 0;
};

/** The MIDI devices of the system, through JUCE. */
class DeviceMidiPorts final : public MidiPorts
{
public:
    juce::StringArray inputNames() override;
    juce::StringArray outputNames() override;
    std::unique_ptr<MidiInputPort> openInput (int index, juce::MidiInputCallback& callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (int index) override;
};

} // namespace kestova
