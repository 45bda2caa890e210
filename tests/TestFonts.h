#pragma once

#include <juce_graphics/juce_graphics.h>

/** A font in the family the editor's texts ask for (resolved to the embedded face by the default
    look-and-feel), built the way the editor builds its alert and combo fonts. */
inline juce::Font arialOfHeight (float height)
{
    juce::Font font;
    font.setTypefaceName ("Arial");
    font.setHeight (height);
    return font;
}
