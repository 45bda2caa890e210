#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace kestova
{

/** The characters a program or song name may hold (one byte each), the blank first. */
constexpr const char* nameCharacters = " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-+!#$%&(.)_";
constexpr int maxStoredNameLength = 20;

/** The name as it may be stored: only the allowed characters, at most maxStoredNameLength of them. */
juce::String storableName (const juce::String& text);

/** Clears the field of fieldSize bytes and writes the storable form of the name from its first byte. */
void writeStoredName (uint8_t* field, int fieldSize, const juce::String& name) noexcept;

} // namespace kestova
