#pragma once

#include <cstdint>

/*  How a SYSTEM setting's byte is shown in its value label. Plain data, so the SYSTEM layout rows can name
    it. */

namespace kestova
{

enum class SystemForm : std::uint8_t
{
    transpose,      // byte - 64 with its sign: "-6" .. "0" .. "+6"
    fineTuning,     // the fine-tuning text of byte - 14 ("  0  440.0 Hz")
    number,         // decimal digits
    frequency,      // the EQ frequency of the byte, "1200Hz"
    globalChannel,  // "OFF" for 0, else the channel number
    altKeybChannel, // "MIDI 1" .. "USB 16"
    item            // a combo's item index = byte
};

} // namespace kestova
