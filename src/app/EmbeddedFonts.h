#pragma once

#include <juce_graphics/juce_graphics.h>

/** The sans-serif faces compiled into the program (Liberation Sans, metric-compatible with Arial). On Linux
    there is no "Arial" to find, so every text in that family is drawn with these. */
namespace EmbeddedFonts
{
juce::Typeface::Ptr sansTypeface (bool bold);

/** True for the family names the editor's texts ask for: "Arial" and the default sans-serif name. */
bool isSansFamily (const juce::String& typefaceName);
} // namespace EmbeddedFonts

/** The program-wide font made from the embedded face, height 14, horizontal scale 1. The knob class sets
    its height for its value texts. Made on first use, after JUCE is up. */
juce::Font& arialFont();
