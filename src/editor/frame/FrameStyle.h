#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look the set-up routines share: text colours, picture placement and the Arial font. */
inline constexpr juce::uint32 lightText = 0xFFF0F0F0;
inline constexpr juce::uint32 selectionBlue = 0xFF388AF9;

// Pictures are anchored at the top and never scaled; frames centre them across their width.
inline constexpr int centredTop = juce::RectanglePlacement::doNotResize | juce::RectanglePlacement::yTop;

inline juce::Font arialFont (float height, bool bold = false)
{
    juce::Font font;
    font.setTypefaceName ("Arial");
    font.setHeight (height);
    font.setBold (bold);
    return font;
}
