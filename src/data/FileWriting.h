#pragma once

#include <juce_core/juce_core.h>

namespace kestova
{

/** Replaces the file's contents with bytes, or leaves the file as it was: the bytes go to a new file beside
    it, which then takes its place in one rename. False when anything failed (nothing was replaced then). */
bool replaceFileContents (const juce::File& target, const juce::MemoryBlock& bytes);

} // namespace kestova
