#pragma once

#include "Manifest.h"

#include <juce_graphics/juce_graphics.h>

namespace Painter
{
/** Draws one picture of the manifest at its exact size (ARGB when it has alpha, RGB otherwise). */
juce::Image paint (const ArtworkManifest::Picture& picture);
} // namespace Painter
