#pragma once

#include <cstdint>

/*  How a byte of an effect unit is shown (and how a typed text turns back into it), and the name lists of
    the effect panels' combos. Plain data without dependencies, so that the effect layout rows (read by the
    artwork generator too) can name them. */

namespace kestova
{

/** How a byte is shown (and how a typed text turns back into it). */
enum class EffectForm : std::uint8_t
{
    toggle,        // switch: on for any non-zero byte
    comboItem,     // the combo's item index = byte
    number,        // decimal digits
    zeroToTen,     // "0.0" .. "10.0"
    plusMinusFive, // "-5.0" .. "+5.0"
    gain,          // (byte - 64) x 0.2 dB with its sign
    rate,          // a tempo division (byte >> 3) while the sync byte is set, else 0..10
    waveform,      // an LFO wave name
    degrees,       // "90 deg"
    preDelay,      // "1.0 ms" .. "50.0 ms"
    frequency,     // "16 Hz" .. "23600 Hz"
    quality,       // EQ Q "0.5" .. "8.0"
    shortTime,     // "0 ms" .. "200 ms"
    longTime,      // "25 ms" .. "2000 ms"
    threshold,     // "-127 dB" .. "0 dB"
    slowRpm,       // "30.0 RPM" ..
    fastRpm,       // "360.0 RPM" ..
    slowFast,      // "Slow" for 0, else "Fast"
    filterMode,    // "LP", "BP", "HP"
    ratio,         // a compressor ratio name
    sineSquare,    // "Sine" for 1, "Square" for 2, empty otherwise
    delayTime,     // the Delay time with its tempo, or a tempo division and the master tempo while synced
    wahSpeed       // the Wah's fourth row: by the wah type a rate, a 0..10 sensitivity or a control number
};

/** The name lists of the combos. */
enum class EffectNames : std::uint8_t
{
    none,
    tremoloMode,
    chorusType,
    flangerType,
    phaserStage,
    wahMode,
    ampModel,
    delayType,
    ringModControl
};

} // namespace kestova
