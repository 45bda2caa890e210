#pragma once

#include <juce_events/juce_events.h>

#include <cstdint>
#include <vector>

/** What the MIDI input thread hands to the message thread: a kind and a value (the notice decided when the
    message arrived) and, for a received data message, a copy of its bytes, whose stores run on the message
    thread just before the notice is handled. JUCE's queue owns it once posted and delivers in order. */
class InternalMessage : public juce::Message
{
public:
    enum Kind : int
    {
        parameterChanged = 0,
        zoneChanged = 1,
        commonValueChanged = 2,
        fxValueChanged = 3,
        fxReceived = 4,
        reverbValueChanged = 5,
        selectionChanged = 6,
        programReceived = 7,
        songEntryReceived = 8,
        songPartChanged = 9,
        valueAcknowledged = 10,
        systemValueChanged = 11,
        dumpComplete = 12,
        pageTabReceived = 13,
        stepPositionReceived = 14,
        synthPresetReceived = 15,
        versionMismatch = 16
    };

    /** A notice without stores. */
    InternalMessage (int kindToPost, int valueToPost) : kind (kindToPost), value (valueToPost) {}

    /** A received message whose stores run on the message thread; kind may be Notice::none. */
    InternalMessage (int kindToPost, int valueToPost, const uint8_t* bytes, int size)
        : kind (kindToPost), value (valueToPost), received (bytes, bytes + (size > 0 ? size : 0))
    {
    }

    const int kind;
    const int value;
    const std::vector<uint8_t> received;
};
