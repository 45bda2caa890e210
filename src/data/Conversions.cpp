/*
 * Integer helpers for parameter bytes: clamping, stepping, the mapping of decibel and zero-to-ten
 * display values onto byte ranges, and the parsing of an effect rate typed as text. Conversions
 * from floating point go through truncatedWithin, so NaN, huge or out-of-range inputs clamp
 * instead of overflowing the int conversion.
 */
#include "Conversions.h"

#include "NameTables.h"
#include "TypedValues.h"

#include <algorithm>
#include <cmath>

namespace kestova
{

int clampValue (int value, int minimum, int maximum) noexcept
{
    return value < minimum ? minimum : std::min (value, maximum);
}

void stepByte (uint8_t& value, int8_t delta, uint8_t minimum, uint8_t maximum) noexcept
{
    value = static_cast<uint8_t> (clampValue (int { value } + int { delta }, minimum, maximum));
}

void stepByteCoarse (uint8_t& value, int8_t delta) noexcept
{
    // The low three bits are cleared before the step: 77 becomes 72, and a delta of 8 gives 80.
    value = static_cast<uint8_t> (clampValue ((int { value } & 0xF8) + int { delta }, 0, 127));
}

int clampZeroToTen (int value) noexcept { return clampValue (value, 0, 10); }

int centredByteFromOffset (int offset) noexcept
{
    // Clamping the offset first keeps offset + 64 from overflowing for absurd typed numbers.
    return clampValue (clampValue (offset, -64, 64) + 64, 59, 69);
}

namespace
{
    /** x truncated toward zero and clamped to minimum..maximum, without an out-of-range conversion. */
    int truncatedWithin (double x, int minimum, int maximum) noexcept
    {
        // The bounds are compared as doubles before the cast, since converting a double outside
        // int's range to int is undefined.
        if (x <= minimum)
            return minimum;
        if (x >= maximum)
            return maximum;
        return clampValue (static_cast<int> (x), minimum, maximum);
    }
} // namespace

int byteFromPlusMinusTwelve (float decibels) noexcept
{
    const double dB = std::isnan (decibels) ? 0.0 : static_cast<double> (decibels);
    // 0.2 dB per step around 64, rounded: +3 dB gives 15 + 64.5 = 79.5, so 79; -12 dB gives 4.
    return truncatedWithin (dB / 0.2 + 64.0 + 0.5, 4, 124);
}

int byteFromZeroToTen (float value) noexcept
{
    const float x = std::isnan (value) ? 0.0f : value;
    // 12.7 per unit, rounded: 5 gives 64, 10 gives 127.
    return truncatedWithin (static_cast<double> (x * 12.7f + 0.5f), 0, 127);
}

int parseFxRateText (const FxData& unit, const juce::String& text)
{
    constexpr int wahTypeByte = FxData::firstTypeParameter;
    constexpr int wahSyncByte = 12;
    const int wahType = unit.get (wahTypeByte);
    const bool synced = unit.get (wahSyncByte) != 0;

    if (wahType == 1 && synced)
    {
        // In this mode, a tempo division name selects a multiple of 8 by its index; a text that
        // matches no name gives -8.
        for (int k = 0; k < tempoDivisionNames.size(); ++k)
            if (text.equalsIgnoreCase (tempoDivisionNames[k]))
                return k * 8;
        return -8;
    }

    if (wahType == 1 || wahType == 2)
        return byteFromZeroToTen (typedNumber (text));

    return typedInteger (text);
}

} // namespace kestova

