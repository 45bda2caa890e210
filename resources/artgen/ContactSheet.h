#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** One picture for review: every manifest picture scaled into a tile, with its id and size under it.
    Knob filmstrips show a few of their frames side by side. */
namespace ContactSheet
{
juce::Image make (const std::vector<juce::Image>& pictures);
} // namespace ContactSheet
