#pragma once

#include <juce_graphics/juce_graphics.h>

/** The editor's pictures, by the id the artwork manifest gives them. Each is decoded once from the
    embedded PNG data through JUCE's image cache; an unknown id gives a null image. */
namespace Artwork
{
juce::Image get (juce::StringRef id);

/** Decodes those of the pictures that are not cached yet, several at once on short-lived threads, and
    caches them, so that a window or page going on screen waits for its largest picture rather than for
    all of them in turn. Returns when all are done. Message thread. */
void preload (const juce::StringArray& ids);

/** The picture's size as the manifest gives it, at (0, 0), without decoding it; empty for an unknown id. */
juce::Rectangle<int> bounds (juce::StringRef id);
} // namespace Artwork
