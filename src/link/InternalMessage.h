#pragma once

#include <juce_events/juce_events.h>

#include <cstdint>
#include <vector>

/** What the MIDI input thread hands to the message thread: a notice of the link (a kind and a value), or a
    copy of a received data message, whose stores and notice are decided on the message thread when it is
    handled. Each is tagged with the input it came from, so that what an input sent before it was closed is
    dropped. JUCE's queue owns it once posted and delivers in order. */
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

    /** The tag of a message that no input sent (one the program posts itself): never dropped. */
    static constexpr uint32_t notFromAnInput = 0xFFFFFFFFu;

    /** A notice without stores. */
    InternalMessage (int kindToPost, int valueToPost, uint32_t fromInput = notFromAnInput)
        : kind (kindToPost), value (valueToPost), input (fromInput)
    {
    }

    /** A received data message. */
    InternalMessage (const uint8_t* bytes, int size, uint32_t fromInput)
        : kind (-1), value (0), input (fromInput), received (bytes, bytes + (size > 0 ? size : 0))
    {
    }

    const int kind;
    const int value;
    const uint32_t input;
    const std::vector<uint8_t> received;
};
