#pragma once

#include "ValueForm.h"

#include <juce_core/juce_core.h>

/*  Typed text back to a stored byte, by the field's display form. A text that names nothing (a note, a name
    or a tempo division not found, a side that is neither "lower" nor "upper") gives -1: the field keeps its
    byte. Numbers never overflow: the text's number is read with its sign and bounded before any arithmetic. */

namespace kestova
{

/** The text's leading whole number with an optional sign (blanks before it allowed), 0 when there is none;
    bounded to +-1,000,000 so that long digit strings cannot wrap around. */
int typedInteger (const juce::String& text) noexcept;

/** The text read as a decimal number, 0 when it does not start with one (words such as "inf" or "nan"
    included); numbers too large for a float (such as "1e400") are bounded. */
float typedNumber (const juce::String& text) noexcept;

/** The position of the first entry equal to the text, ignoring case; -1 when none is. */
int indexOfName (const juce::StringArray& names, const juce::String& text) noexcept;

/** A typed +-5 value to the byte whose +-5 text is nearest (ties to the upper byte), so typing what a field
    shows stores a byte that shows the same text. */
int byteFromPlusMinusFive (float value) noexcept;

/** What a field stores for a typed text, within minimum..maximum, or -1 when the text names nothing.
    synced: for the tremolo speed, whether it is synced (a tempo division is typed then). */
int typedByte (ValueForm form, const juce::String& text, NameList names, int minimum, int maximum,
               bool synced = false);

} // namespace kestova
