#pragma once

#include <juce_graphics/juce_graphics.h>

namespace PngWriter
{
/** The picture as PNG data made to decode fast: no row filters and the quickest deflate level. The
    artwork is flat colour, so this costs a few kilobytes per picture and makes decoding several times
    quicker than the adaptive filters and best compression. Empty on failure. */
juce::MemoryBlock encode (const juce::Image& image);
} // namespace PngWriter
