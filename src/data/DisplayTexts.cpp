/*
 * Formats stored bytes as display texts. The offset and gain forms subtract 64, then pass through
 * signedNumberText to fixedDecimalText, whose half-up rounding of the magnitude gives every signed
 * text its digits.
 */
#include "DisplayTexts.h"

#include "NameTables.h"

#include <cmath>

namespace kestova
{

juce::String fixedDecimalText (double value, int decimals)
{
    if (! std::isfinite (value))
        return {};

    decimals = juce::jlimit (0, 6, decimals);
    int64_t scale = 1;
    for (int d = 0; d < decimals; ++d)
        scale *= 10;

    // Example: -0.25 with 1 decimal gives 0.25 * 10 + 0.5 = 3.0, so rounded is 3, and the text is
    // "-" + "0" + "." + "3" = "-0.3".
    const double scaled = std::abs (value) * static_cast<double> (scale) + 0.5;
    if (scaled >= 9.0e18) // beyond any stored value; keep the conversion below defined
        return juce::String (value, decimals);

    const auto rounded = static_cast<int64_t> (scaled);
    // -0.04 with 1 decimal rounds to 0, so the sign is dropped and the text is "0.0".
    juce::String text = (value < 0 && rounded != 0) ? "-" : "";
    text << juce::String (rounded / scale);
    if (decimals > 0)
        text << "." << juce::String (rounded % scale).paddedLeft ('0', decimals);
    return text;
}

juce::String signedNumberText (float value, int decimals)
{
    const auto number = fixedDecimalText (value, decimals);
    return value > 0 ? "+" + number : number;
}

juce::String offsetText (int byte) { return signedNumberText (static_cast<float> (byte - 64), 0); }

juce::String gainText (int byte) { return signedNumberText (static_cast<float> (byte - 64) * 0.2f, 1); }

juce::String thresholdText (int byte) { return juce::String (byte - 127) + " dB"; }

juce::String firmwareReleaseText (uint32_t release)
{
    if (release == noFirmwareRelease)
        return {};
    // Release 110 gives 1 and "10", so "rel. 1.10"; 105 pads 5 to "05", so "rel. 1.05".
    return "rel. " + juce::String (release / 100) + "." + juce::String (release % 100).paddedLeft ('0', 2);
}

std::optional<juce::String> modelNameText (int modelId)
{
    if (modelId > 5)
        return std::nullopt;
    return modelId < 0 ? juce::String() : modelNames[modelId];
}

} // namespace kestova
