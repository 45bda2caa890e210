#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <cstdint>
#include <memory>

namespace kestova
{

/** The editor's way out to the instrument: one complete SysEx message (F0 .. F7) at a time, sent at once.
    The editor serialises its calls; an implementation need not be thread-safe. */
class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;
    virtual void sendSysEx (const uint8_t* bytes, int size) = 0;
};

/** A MIDI output device of the system. */
class DeviceMidiOutputPort final : public MidiOutputPort
{
public:
    explicit DeviceMidiOutputPort (std::unique_ptr<juce::MidiOutput> device);

    /** Opens the device with this identifier; nullptr when it cannot be opened. */
    static std::unique_ptr<MidiOutputPort> open (const juce::String& deviceIdentifier);

    void sendSysEx (const uint8_t* bytes, int size) override;

private:
    std::unique_ptr<juce::MidiOutput> output;
};

} // namespace kestova
