#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

/*  Value tables: the unit value (RPM, ms, Hz, degrees, a plain number) of each stored byte 0..127, and the
    way back from a typed unit value to the byte of the nearest entry. Every table is sorted ascending. */

namespace kestova
{

constexpr int numByteValues = 128;

extern const std::array<float, numByteValues> fastRpmValues;        // 360.0 .. 420.0 RPM, one decimal
extern const std::array<float, numByteValues> slowRpmValues;        // 30.0 .. 60.0 RPM, one decimal
extern const std::array<uint16_t, numByteValues> longTimeMsValues;  // 25 .. 2000 ms
extern const std::array<uint16_t, numByteValues> shortTimeMsValues; // 0 .. 200 ms
extern const std::array<float, 15> halfToEightValues;               // Q values 0.5 .. 8
extern const std::array<uint16_t, numByteValues> frequencyHzValues; // 16 .. 23600 Hz
extern const std::array<float, numByteValues> oneToFiftyValues;     // 1.0 .. 50.0 ms, one decimal
extern const std::array<uint8_t, numByteValues> degreeValues;       // 0 .. 180 degrees

/** The entry of a table at an index, or the fallback for an index outside the table. */
template <typename Entry, std::size_t size>
constexpr Entry tableEntry (const std::array<Entry, size>& table, int index, Entry fallback = {}) noexcept
{
    return index >= 0 && static_cast<std::size_t> (index) < size ? table[static_cast<std::size_t> (index)] : fallback;
}

/** Index of the entry nearest to x in a sorted table, comparing in the type Value. A value halfway between
    two entries gives the upper one, a value equal to several entries the last of them; values below the
    first entry give 0, values at or above the last give the last index. A NaN (typed "nan") counts as 0,
    as a text without a number does. */
template <typename Value, typename Entry, std::size_t size>
int nearestEntryIndex (const std::array<Entry, size>& table, Value x) noexcept
{
    static_assert (size > 0);
    const int count = static_cast<int> (size);

    if constexpr (std::is_floating_point_v<Value>)
        if (std::isnan (x))
            x = Value {};

    // i = the number of entries not greater than x
    int i = 0;
    while (i < count && ! (x < static_cast<Value> (table[static_cast<std::size_t> (i)])))
        ++i;

    if (i == 0)
        return 0;
    if (i == count)
        return count - 1;

    const auto above = static_cast<Value> (table[static_cast<std::size_t> (i)]) - x;
    const auto below = x - static_cast<Value> (table[static_cast<std::size_t> (i - 1)]);
    return above > below ? i - 1 : i;
}

/** Typed unit values back to the nearest byte (or index). */
int byteFromFastRpm (float rpm) noexcept;
int byteFromSlowRpm (float rpm) noexcept;
int byteFromLongTimeMs (int ms) noexcept;
int byteFromShortTimeMs (int ms) noexcept;
int indexFromHalfToEight (float value) noexcept;
int byteFromFrequencyHz (float hz) noexcept;
int byteFromOneToFifty (float value) noexcept;
int byteFromDegrees (int degrees) noexcept;

} // namespace kestova
