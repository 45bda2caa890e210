#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>

/*  What the five parameter rows of a SOUND COLLECTION unit (KNOB 1..3, PAR 4, PAR 5) control: it depends on
    the unit's sound. For each category a row of five soundParameterNames indices per sound, in sound order. */

namespace kestova
{

constexpr int numSoundParameterRows = 5;
using SoundParameterRow = std::array<uint8_t, numSoundParameterRows>;

/** Sounds per category in the full lists: 11, 14, 11, 18, 16, 18, 15, 25. */
int fullSoundCount (int category) noexcept;

/** The row of a category's sound; nullptr outside the maps. */
const SoundParameterRow* soundParameterRow (int category, int sound) noexcept;

/** The caption of parameter row 0..4 for a category and sound: empty outside the maps or the names. */
juce::String soundParameterCaption (int category, int sound, int row);

} // namespace kestova
