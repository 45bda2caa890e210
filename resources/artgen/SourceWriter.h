#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** Writes the PNG data of the pictures as a C++ source that defines what resources/ArtworkData.h declares,
    so that the editor can embed pictures that are made at build time. */
namespace SourceWriter
{
struct Item
{
    juce::String id;
    juce::MemoryBlock png;
};

/** Writes ArtworkData.cpp into the folder; false if a file cannot be written. */
bool write (const juce::File& folder, const std::vector<Item>& items);
} // namespace SourceWriter
