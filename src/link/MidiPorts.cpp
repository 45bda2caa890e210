/*
 * Lists and opens the system's MIDI devices through JUCE. Each call fetches the device list again,
 * so an index matches the names only while the devices stay the same.
 */
#include "MidiPorts.h"

namespace kestova
{

namespace
{
    juce::StringArray namesOf (const juce::Array<juce::MidiDeviceInfo>& devices)
    {
        juce::StringArray names;
        for (const auto& device : devices)
            names.add (device.name);
        return names;
    }

    class DeviceMidiInputPort final : public MidiInputPort
    {
    public:
        explicit DeviceMidiInputPort (std::unique_ptr<juce::MidiInput> device) : input (std::move (device)) {}

        // The opened device calls nothing until start; from then on it delivers to the callback
        // given to openDevice.
        void start() override { input->start(); }

    private:
        std::unique_ptr<juce::MidiInput> input; // its destructor stops the callback
    };
} // namespace

juce::StringArray DeviceMidiPorts::inputNames() { return namesOf (juce::MidiInput::getAvailableDevices()); }

juce::StringArray DeviceMidiPorts::outputNames() { return namesOf (juce::MidiOutput::getAvailableDevices()); }

std::unique_ptr<MidiInputPort> DeviceMidiPorts::openInput (int index, juce::MidiInputCallback& callback)
{
    const auto devices = juce::MidiInput::getAvailableDevices();
    // An index out of range, for example after a device went away since the names were read, gives
    // nullptr instead of opening another device.
    if (! juce::isPositiveAndBelow (index, devices.size()))
        return nullptr;

    auto device = juce::MidiInput::openDevice (devices.getReference (index).identifier, &callback);
    if (device == nullptr)
        return nullptr;
    return std::make_unique<DeviceMidiInputPort> (std::move (device));
}

std::unique_ptr<MidiOutputPort> DeviceMidiPorts::openOutput (int index)
{
    const auto devices = juce::MidiOutput::getAvailableDevices();
    if (! juce::isPositiveAndBelow (index, devices.size()))
        return nullptr;
    return DeviceMidiOutputPort::open (devices.getReference (index).identifier);
}

} // namespace kestova
