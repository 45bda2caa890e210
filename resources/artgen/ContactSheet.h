#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** Pages for review, 2048 pixels wide and at most 2048 high: every manifest picture at 1:1 in manifest order,
    never scaled, transparency over the editor's window colour, a thin line just outside each picture's edge
    and its id and size under it. Knob filmstrips show a few of their frames side by side. */
namespace ContactSheet
{
std::vector<juce::Image> make (const std::vector<juce::Image>& pictures);
} // namespace ContactSheet
