#pragma once

#include <cstdint>

/*  How a stored byte is shown in its control, and which name list names it. Plain data without
    dependencies, so that the layout tables (read by the artwork generator too) can name them. */

namespace kestova
{

enum class ValueForm : std::uint8_t
{
    toggle,           // switch: on for any non-zero byte
    number,           // decimal digits
    offset,           // byte - 64 with its sign: "-64" .. "0" .. "+63"
    zeroToTen,        // byte * 10 / 127 with one decimal
    plusMinusFive,    // "-5.0" .. "+5.0" from its text table
    gain,             // (byte - 64) * 0.2 with one decimal and its sign
    note,             // MIDI note name, "C-1" .. "G9"
    channel,          // byte + 1 (MIDI channel 1..16)
    bankSelect,       // "OFF" for 0, else byte - 1
    name,             // the entry of the row's name list
    lowerUpper,       // "Lower" for 1, "Upper" for anything else
    comboItem,        // a combo's item index = byte
    routingItem,      // a combo's item index = byte - 1 (1-based routings)
    masterTempo,      // plain number, "----" while the master clock is external
    tremoloSpeed,     // 0..10, or a tempo division while the tremolo is synced
    parameterCaption  // the caption of a SOUND COLLECTION parameter row, by the unit's sound
};

enum class NameList : std::uint8_t
{
    none,
    pedalFunction,
    controllerTarget,
    internalExternal,
    outputRouting,
    midiUsb,
    ampModel,
    waveform,
    controlChange,
    synthParameter,
    oscillatorShape,
    synthFilterType,
    lfoShape,
    modDestination,
    unisonMode,
    arpMode,
    modSource
};

} // namespace kestova
