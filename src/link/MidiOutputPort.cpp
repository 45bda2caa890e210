/*
 * Wraps a JUCE MIDI output. open gives nullptr when the device will not open, and sendSysEx sends
 * at once, dropping a null or empty buffer.
 */
#include "MidiOutputPort.h"

namespace kestova
{

DeviceMidiOutputPort::DeviceMidiOutputPort (std::unique_ptr<juce::MidiOutput> device) : output (std::move (device)) {}

std::unique_ptr<MidiOutputPort> DeviceMidiOutputPort::open (const juce::String& deviceIdentifier)
{
    auto device = juce::MidiOutput::openDevice (deviceIdentifier);
    if (device == nullptr)
        return nullptr;
    return std::make_unique<DeviceMidiOutputPort> (std::move (device));
}

void DeviceMidiOutputPort::sendSysEx (const uint8_t* bytes, int size)
{
    if (output != nullptr && bytes != nullptr && size > 0)
        output->sendMessageNow (juce::MidiMessage (bytes, size));
}

} // namespace kestova
