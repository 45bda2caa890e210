/*
 * Parses text typed into a value entry back into the byte the field stores, the inverse of the
 * texts ValueFormText.cpp shows. typedByte picks the reading by the field's ValueForm. Whole
 * numbers go through typedInteger plus the form's shift, decimal forms through typedNumber and a
 * nearest-byte search, and named forms through indexOfName on the row's list. Numbers are clamped
 * to the field's range, while -1 (nothing named) is passed on unchanged so the field keeps its
 * byte.
 */
#include "TypedValues.h"

#include "Conversions.h"
#include "NameTables.h"
#include "TextTables.h"
#include "ValueFormText.h"

#include <cmath>

namespace kestova
{

int typedInteger (const juce::String& text) noexcept
{
    constexpr long long limit = 1000000;
    const auto trimmed = text.trimStart(); // keeps the characters alive while they are read
    auto p = trimmed.getCharPointer();
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';

    long long value = 0;
    bool anyDigit = false;
    while (*p >= '0' && *p <= '9')
    {
        // Saturating at each digit keeps value at most 10,000,009 before the min, so "99999999999"
        // reads 1,000,000 instead of wrapping around.
        value = std::min (value * 10 + (*p++ - '0'), limit);
        anyDigit = true;
    }
    // A sign with no digits after it, such as "-" alone, reads 0 just like an empty text.
    if (! anyDigit)
        return 0;
    return (int) (negative ? -value : value);
}

float typedNumber (const juce::String& text) noexcept
{
    // Only a text that starts with a decimal number has one: words such as "inf" or "nan" read as 0.
    const auto trimmed = text.trimStart(); // keeps the characters alive while they are read
    auto p = trimmed.getCharPointer();
    if (*p == '-' || *p == '+')
        ++p;
    if (*p == '.')
        ++p;
    if (!(*p >= '0' && *p <= '9'))
        return 0.0f;

    // The check above only decides whether a number is there; the whole text is then read by
    // juce::String::getDoubleValue.
    const double value = text.getDoubleValue();
    if (std::isnan (value))
        return 0.0f;
    return (float) juce::jlimit (-1.0e6, 1.0e6, value);
}

int indexOfName (const juce::StringArray& names, const juce::String& text) noexcept
{
    for (int i = 0; i < names.size(); ++i)
        if (names[i].equalsIgnoreCase (text))
            return i;
    return -1;
}

int byteFromPlusMinusFive (float value) noexcept
{
    int best = 0;
    double bestDistance = 1.0e9;
    for (int byte = 0; byte < plusMinusFiveTexts.size(); ++byte)
    {
        const double distance = std::abs (plusMinusFiveTexts[byte].getDoubleValue() - (double) value);
        if (distance <= bestDistance) // ties to the upper byte
        {
            best = byte;
            bestDistance = distance;
        }
    }
    return best;
}

int typedByte (ValueForm form, const juce::String& text, NameList names, int minimum, int maximum, bool synced)
{
    const auto within = [minimum, maximum] (int value) { return clampValue (value, minimum, maximum); };
    // found passes -1 through without clamping, so an unknown name is never clamped into a valid
    // index.
    const auto found = [&within] (int index) { return index < 0 ? -1 : within (index); };

    switch (form)
    {
        case ValueForm::number:
        case ValueForm::masterTempo: return within (typedInteger (text));
        // These undo the shown forms: offset "+10" gives 74, channel "1" gives 0, and bankSelect
        // "4" gives 5.
        case ValueForm::offset: return within (typedInteger (text) + 64);
        case ValueForm::channel: return within (typedInteger (text) - 1);
        case ValueForm::bankSelect: return within (typedInteger (text) + 1);
        case ValueForm::zeroToTen: return within (byteFromZeroToTen (typedNumber (text)));
        case ValueForm::plusMinusFive: return within (byteFromPlusMinusFive (typedNumber (text)));
        case ValueForm::gain: return within (byteFromPlusMinusTwelve (typedNumber (text)));
        case ValueForm::note: return found (indexOfName (midiNoteNames, text.trim()));
        case ValueForm::name: return found (indexOfName (nameList (names), text.trim()));
        case ValueForm::lowerUpper:
        {
            const auto word = text.trim().toUpperCase();
            // Not clamped: 1 and 0 match valueText, which shows "Lower" only for byte 1.
            return word == "LOWER" ? 1 : word == "UPPER" ? 0 : -1;
        }
        case ValueForm::tremoloSpeed:
        {
            if (! synced)
                return within (byteFromZeroToTen (typedNumber (text)));
            const int division = indexOfName (tempoDivisionNames, text.trim());
            // Each division spans eight bytes, as tremoloSpeedText reads byte >> 3: division 2
            // stores 16, which shows division 2 again.
            return division < 0 ? -1 : within (division * 8);
        }
        case ValueForm::toggle:
        case ValueForm::comboItem:
        case ValueForm::routingItem:
        case ValueForm::parameterCaption: break;
    }
    return -1;
}

} // namespace kestova
