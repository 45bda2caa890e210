#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <optional>

/*  Display forms of stored values that need no table, and the number formatting they share.

    Decimals are rounded as the instrument's own displays round: the magnitude times 10^decimals plus 0.5,
    truncated, the sign written in front. (juce::String (double, n) rounds 0.25 to "0.2"; this gives "0.3".)
    A value that rounds to zero is written without a sign. */

namespace kestova
{

/** value with the given count of decimals (0..6); 0 decimals writes a whole number. Empty for a NaN or an
    infinity. */
juce::String fixedDecimalText (double value, int decimals);

/** "+" and the number for values above 0, else the number alone. */
juce::String signedNumberText (float value, int decimals);

/** Offset form: byte - 64 with its sign, "-64" .. "0" .. "+63". */
juce::String offsetText (int byte);

/** Gain form: (byte - 64) * 0.2 dB with one decimal and its sign, "-12.8" .. "0.0" .. "+12.6". */
juce::String gainText (int byte);

/** Threshold form: byte - 127 followed by " dB", "-127 dB" .. "0 dB". */
juce::String thresholdText (int byte);

/** The header's firmware text: "rel. 1.10" for release 110; empty for noFirmwareRelease. Releases keep
    their full width (260 is "rel. 2.60"). */
constexpr uint32_t noFirmwareRelease = 0xFFFFFFFFu;
juce::String firmwareReleaseText (uint32_t release);

/** The header's model text for a model id: the entry of modelNames for 0..5, empty for a negative id (the
    label is cleared); nothing for ids above 5, which leave the label as it is. */
std::optional<juce::String> modelNameText (int modelId);

} // namespace kestova
