#pragma once

#include <juce_graphics/juce_graphics.h>

/** The editor's pictures, by the id the artwork manifest gives them. Each is decoded once from the
    embedded PNG data through JUCE's image cache; an unknown id gives a null image. */
namespace Artwork
{
juce::Image get (juce::StringRef id);

/** The picture's size as the manifest gives it, at (0, 0), without decoding it; empty for an unknown id. */
juce::Rectangle<int> bounds (juce::StringRef id);
} // namespace Artwork
