#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/*  What the instrument expects for a timbre's voicing values. The editor keeps each voicing byte as a step
    code (59..69 for -5..+5, or 0..10 for the counters); each field sends its code through one of these
    tables. Plain constexpr data, so the layout tables can name them. */

namespace kestova
{

enum class TimbreCode : std::uint8_t
{
    linear,        // 0 .. 127 in even steps (the curve depth steps)
    damper,        // 10 .. 39
    passThrough,   // the step code itself, 59 .. 69
    pedalNoise,    // 0 .. 50
    stretch,       // 0 .. 127, gentle below the centre and steep above
    layer,         // 34 .. 100
    resonance,     // 0, then 37 .. 127
    pedalNoiseTail // 0 .. 26, the second pedal noise value
};

constexpr int numTimbreSteps = 11;
constexpr int firstTimbreStepCode = 59;
constexpr int lastTimbreStepCode = 69;

using TimbreCodeTable = std::array<std::uint8_t, numTimbreSteps>;

// clang-format off
constexpr TimbreCodeTable timbreCodeTables[] = {
    {0, 13, 26, 38, 51, 64, 77, 89, 102, 114, 127},  // linear
    {10, 13, 16, 20, 23, 26, 29, 31, 34, 36, 39},    // damper
    {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69},    // passThrough
    {0, 3, 6, 8, 11, 14, 21, 28, 36, 43, 50},        // pedalNoise
    {0, 6, 13, 19, 26, 32, 51, 70, 89, 108, 127},    // stretch
    {34, 40, 46, 52, 58, 64, 71, 78, 86, 93, 100},   // layer
    {0, 37, 44, 51, 57, 64, 77, 89, 102, 114, 127},  // resonance
    {0, 1, 3, 4, 6, 8, 12, 15, 19, 22, 26},          // pedalNoiseTail
};
// clang-format on

/** The value a table sends for step 0..10 (-5..+5, or the counter itself); -1 for a step outside. */
constexpr int timbreCodeValue (TimbreCode table, int step) noexcept
{
    return step >= 0 && step < numTimbreSteps ? timbreCodeTables[static_cast<std::size_t> (table)][(std::size_t)step]
                                              : -1;
}

/** The electric piano models: the model byte's code of each list item, and the item of each code
    (tine models 0..4 and 8..10, reed models 5, 6 and 11, the electric grand 7). */
constexpr std::uint8_t tineModelCodes[] = {0, 1, 2, 3, 4, 8, 9, 10};
constexpr std::uint8_t reedModelCodes[] = {5, 6, 11};
constexpr int electricGrandModelCode = 7;

/** The list item of an electric piano model code, -1 for a code without an item. */
constexpr int ePianoModelItem (int code) noexcept
{
    constexpr int items[] = {0, 1, 2, 3, 4, 0, 1, 0, 5, 6, 7, 2};
    return code >= 0 && code < (int)(sizeof (items) / sizeof (items[0])) ? items[code] : -1;
}

/** The electric piano panel of a timbre: 0 tine (0..4, and numbers without a timbre), 1 reed (5, 6),
    2 electric grand (7). */
constexpr int ePianoPanelOf (int timbre) noexcept { return timbre == 5 || timbre == 6 ? 1 : (timbre == 7 ? 2 : 0); }

/** The A.PIANO models whose Layer Level can be set. */
constexpr bool hasLayerLevel (int model) noexcept { return model >= 8 && model <= 12; }

/** How many A.PIANO models a sound module version offers. */
constexpr int aPianoModelCount (int moduleVersion) noexcept
{
    return moduleVersion < 200 ? 13 : (moduleVersion < 300 ? 15 : 17);
}

} // namespace kestova
