#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** Writes the PNG data of the pictures as a C++ source and header (namespace ArtworkData), so that the
    editor's library can embed pictures that are made at build time. */
namespace SourceWriter
{
struct Item
{
    juce::String id;
    juce::MemoryBlock png;
};

/** Writes ArtworkData.h and ArtworkData.cpp into the folder; false if a file cannot be written. */
bool write (const juce::File& folder, const std::vector<Item>& items);
} // namespace SourceWriter
