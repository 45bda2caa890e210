/*
 * Filters text down to the allowed name characters and length, and writes the result into
 * zero-filled byte fields of fixed size.
 */
#include "StoredNames.h"

#include <algorithm>

namespace kestova
{

juce::String storableName (const juce::String& text)
{
    const juce::String allowed (nameCharacters);
    juce::String name;
    for (auto c : text)
    {
        // The limit counts only the characters kept, so dropped characters do not use up the
        // length.
        if (name.length() >= maxStoredNameLength)
            break;
        if (allowed.containsChar (c))
            name += juce::String::charToString (c);
    }
    return name;
}

void writeStoredName (uint8_t* field, int fieldSize, const juce::String& name) noexcept
{
    if (field == nullptr || fieldSize <= 0)
        return;
    // Zeroing first leaves the field zero-padded after a short name. A name longer than the field
    // is cut to fieldSize bytes.
    std::fill (field, field + fieldSize, uint8_t{0});
    // Every allowed character is ASCII: one byte each.
    const auto stored = storableName (name);
    for (int i = 0; i < std::min (fieldSize, stored.length()); ++i)
        field[i] = (uint8_t)stored[i];
}

} // namespace kestova
