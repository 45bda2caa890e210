#pragma once

#include <juce_core/juce_core.h>

/*  Text tables: the display text of a stored byte, index = byte (fineTuningTexts: index = cents + 50).
    Lookups are bounded as for the name lists: an index outside gives an empty text. */

namespace kestova
{

extern const juce::StringArray zeroToTenTexts;     // 128: byte * 10 / 127, "0.0" .. "10.0"
extern const juce::StringArray plusMinusFiveTexts; // 128: (byte - 63.5) * 10 / 127, "-5.0" .. "0.0" .. "+5.0"
extern const juce::StringArray fineTuningTexts;    // 101: "-50  427.5 Hz" .. "  0  440.0 Hz" .. "+50  452.9 Hz"
extern const juce::StringArray delayTimeTexts;     // 128: delay time and its tempo, "1.50 s  40" .. " 20 ms 750"

} // namespace kestova
