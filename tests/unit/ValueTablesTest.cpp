/*
 * Checks the value tables in data/ValueTables.h and the lookups that turn a displayed value back
 * into a table index. Spot entries pin exact numbers, and the RPM tables are compared against
 * their rounding formula except for one listed entry. Every table must be strictly ascending. The
 * lookups must pick the nearest entry, send ties to the upper one, clamp values outside the table
 * (NaN included) to the end indices, and map each entry back to its own index. tableEntry must
 * return a fallback for an index outside the table.
 */
#include "data/ValueTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace kestova;

// Floats are compared exactly, so each entry must equal the float literal of its decimal value.
TEST (ValueTables, EntriesAndExceptions)
{
    // Float entries are the nearest floats to the decimal values.
    struct FloatCase { const std::array<float, 128>* table; int index; float value; };
    const FloatCase floats[] {
        { &fastRpmValues, 0, 360.0f },  { &fastRpmValues, 1, 360.5f },  { &fastRpmValues, 2, 360.9f },
        { &fastRpmValues, 3, 361.4f },  { &fastRpmValues, 126, 419.5f }, { &fastRpmValues, 127, 420.0f },
        { &slowRpmValues, 0, 30.0f },   { &slowRpmValues, 1, 30.2f },   { &slowRpmValues, 2, 30.5f },
        { &slowRpmValues, 3, 30.7f },   { &slowRpmValues, 29, 36.9f },  { &slowRpmValues, 30, 37.2f },
        { &slowRpmValues, 31, 37.3f },  { &slowRpmValues, 126, 59.8f }, { &slowRpmValues, 127, 60.0f },
        { &oneToFiftyValues, 0, 1.0f }, { &oneToFiftyValues, 46, 10.2f }, { &oneToFiftyValues, 47, 10.5f },
        { &oneToFiftyValues, 113, 34.0f }, { &oneToFiftyValues, 127, 50.0f },
    };
    for (const auto& c : floats)
        EXPECT_EQ ((*c.table)[(size_t) c.index], c.value) << c.index;

    struct IntCase { const std::array<uint16_t, 128>* table; int index; int value; };
    const IntCase ints[] {
        { &longTimeMsValues, 0, 25 },     { &longTimeMsValues, 31, 180 },   { &longTimeMsValues, 32, 190 },
        { &longTimeMsValues, 63, 500 },   { &longTimeMsValues, 64, 520 },   { &longTimeMsValues, 93, 1100 },
        { &longTimeMsValues, 94, 1125 },  { &longTimeMsValues, 126, 1925 }, { &longTimeMsValues, 127, 2000 },
        { &shortTimeMsValues, 0, 0 },     { &shortTimeMsValues, 65, 65 },   { &shortTimeMsValues, 66, 67 },
        { &shortTimeMsValues, 70, 71 },   { &shortTimeMsValues, 71, 73 },   { &shortTimeMsValues, 94, 100 },
        { &shortTimeMsValues, 95, 103 },  { &shortTimeMsValues, 126, 196 }, { &shortTimeMsValues, 127, 200 },
        { &frequencyHzValues, 0, 16 },    { &frequencyHzValues, 32, 100 },  { &frequencyHzValues, 72, 1000 },
        { &frequencyHzValues, 73, 1060 }, { &frequencyHzValues, 127, 23600 },
    };
    for (const auto& c : ints)
        EXPECT_EQ ((*c.table)[(size_t) c.index], c.value) << c.index;

    // halfToEightValues is shorter than the others: it runs from 0.5 to 8.0, and its last index is
    // 14.
    EXPECT_EQ (halfToEightValues.front(), 0.5f);
    EXPECT_EQ (halfToEightValues[12], 6.5f);
    EXPECT_EQ (halfToEightValues.back(), 8.0f);

    // These degree values are floor (i * 180 / 127). For example, 8 * 180 / 127 = 11.3, which
    // gives 11.
    const int degrees[][2] { { 0, 0 }, { 1, 1 }, { 3, 4 }, { 8, 11 }, { 125, 177 }, { 126, 178 }, { 127, 180 } };
    for (const auto& d : degrees)
        EXPECT_EQ (degreeValues[(size_t) d[0]], d[1]) << d[0];
}

TEST (ValueTables, RpmTablesFollowTheirFormulaExceptTheListedEntry)
{
    for (int i = 0; i < 128; ++i)
    {
        // Each value is rounded to one decimal, half up, through floor (x * 10 + 0.5) / 10. For
        // fast entry 1, 360 + 60 / 127 = 360.47, which rounds to 360.5. The tolerance covers
        // comparing a float entry with a double.
        EXPECT_NEAR (fastRpmValues[(size_t) i], std::floor ((360.0 + 60.0 * i / 127.0) * 10.0 + 0.5) / 10.0, 1e-4)
            << i;
        // Slow entry 30 would round to 37.1 (30 + 900 / 127 = 37.09), but the table holds 37.2.
        // That is still below entry 31, which is 37.3.
        if (i != 30)
        {
            EXPECT_NEAR (slowRpmValues[(size_t) i], std::floor ((30.0 + 30.0 * i / 127.0) * 10.0 + 0.5) / 10.0, 1e-4)
                << i;
        }
    }
}

TEST (ValueTables, EveryTableIsStrictlyAscending)
{
    // greater_equal finds the first pair where a value is not below the one before it, so an equal
    // neighbour fails as well as a falling one.
    auto ascending = [] (const auto& table)
    { return std::adjacent_find (table.begin(), table.end(), std::greater_equal<>()) == table.end(); };
    EXPECT_TRUE (ascending (fastRpmValues));
    EXPECT_TRUE (ascending (slowRpmValues));
    EXPECT_TRUE (ascending (longTimeMsValues));
    EXPECT_TRUE (ascending (shortTimeMsValues));
    EXPECT_TRUE (ascending (halfToEightValues));
    EXPECT_TRUE (ascending (frequencyHzValues));
    EXPECT_TRUE (ascending (oneToFiftyValues));
    // floor (i * 180 / 127) repeats no value and skips some: still ascending
    EXPECT_TRUE (ascending (degreeValues));
}

// Frequency 1030 Hz lies halfway between entry 72 (1000) and entry 73 (1060) and goes up to 73,
// while 1029.9 Hz stays at 72. Short times 65, 67, 71 and 73 ms are entries 65, 66, 70 and 71, so
// 72 ms gives 71.
TEST (ValueTables, NearestEntryTiesGoToTheUpperEntry)
{
    struct Case { const char* what; int result, expected; };
    const Case cases[] {
        { "1030 Hz, halfway between 1000 and 1060", byteFromFrequencyHz (1030.0f), 73 },
        { "1029.9 Hz", byteFromFrequencyHz (1029.9f), 72 },
        { "1962 ms: 37 from 1925, 38 from 2000", byteFromLongTimeMs (1962), 126 },
        { "1963 ms", byteFromLongTimeMs (1963), 127 },
        { "66 ms, halfway between 65 and 67", byteFromShortTimeMs (66), 66 },
        { "72 ms, halfway between 71 and 73", byteFromShortTimeMs (72), 71 },
        { "0.55, halfway between 0.5 and 0.6", indexFromHalfToEight (0.55f), 1 },
        { "5.75 between 5 and 6.5", indexFromHalfToEight (5.75f), 12 },
        { "5.7 between 5 and 6.5", indexFromHalfToEight (5.7f), 11 },
        { "an exact entry", byteFromOneToFifty (10.5f), 47 },
        { "an exact entry", byteFromSlowRpm (37.2f), 30 },
        { "halfway between 360.0 and 360.5", byteFromFastRpm (360.25f), 1 },
        { "2 degrees, an entry", byteFromDegrees (2), 2 },
        { "3 degrees, halfway between 2 and 4", byteFromDegrees (3), 3 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.result, c.expected) << c.what;
}

// NaN lands on index 0, like the 0 Hz a text without a number gives. Infinity lands on 127. The
// lowest and highest int must clamp without overflowing.
TEST (ValueTables, NearestEntryOutsideTheTableGivesTheEndEntries)
{
    struct Case { const char* what; int result, expected; };
    const Case cases[] {
        { "0 Hz (text without a number)", byteFromFrequencyHz (0.0f), 0 },
        { "-5 Hz", byteFromFrequencyHz (-5.0f), 0 },
        { "above the last entry", byteFromFrequencyHz (1.0e9f), 127 },
        { "the last entry", byteFromFrequencyHz (23600.0f), 127 },
        { "infinity", byteFromFrequencyHz (INFINITY), 127 },
        { "NaN, as a text without a number", byteFromFrequencyHz (NAN), 0 },
        { "NaN RPM", byteFromSlowRpm (NAN), 0 },
        { "negative ms", byteFromLongTimeMs (-100000), 0 },
        { "huge ms", byteFromLongTimeMs (2147483647), 127 },
        { "lowest int", byteFromShortTimeMs (-2147483647 - 1), 0 },
        { "below the first RPM", byteFromFastRpm (0.0f), 0 },
        { "above the last RPM", byteFromSlowRpm (1000.0f), 127 },
        { "above 8", indexFromHalfToEight (100.0f), 14 },
        { "below 1", byteFromOneToFifty (-3.0f), 0 },
        { "above 180 degrees", byteFromDegrees (720), 127 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.result, c.expected) << c.what;
}

// The tables have no duplicate entries, so each entry is nearest to itself and must return its own
// index.
TEST (ValueTables, EveryEntryMapsBackToItself)
{
    for (int i = 0; i < 128; ++i)
    {
        EXPECT_EQ (byteFromFastRpm (fastRpmValues[(size_t) i]), i);
        EXPECT_EQ (byteFromSlowRpm (slowRpmValues[(size_t) i]), i);
        EXPECT_EQ (byteFromLongTimeMs (longTimeMsValues[(size_t) i]), i);
        EXPECT_EQ (byteFromShortTimeMs (shortTimeMsValues[(size_t) i]), i);
        EXPECT_EQ (byteFromFrequencyHz (frequencyHzValues[(size_t) i]), i);
        EXPECT_EQ (byteFromOneToFifty (oneToFiftyValues[(size_t) i]), i);
        EXPECT_EQ (byteFromDegrees (degreeValues[(size_t) i]), i);
    }
}

// Outside the table, tableEntry gives its fallback: 0 when none is passed, or -1.0f here. For
// halfToEightValues, index 15 is already outside.
TEST (ValueTables, TableEntryIsBounded)
{
    EXPECT_EQ (tableEntry (frequencyHzValues, 127), 23600);
    EXPECT_EQ (tableEntry (frequencyHzValues, 128), 0);
    EXPECT_EQ (tableEntry (frequencyHzValues, -1), 0);
    EXPECT_EQ (tableEntry (halfToEightValues, 15, -1.0f), -1.0f);
}
