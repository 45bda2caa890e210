/*
 * Checks the byte helpers in data/Conversions.h: clamping ints, stepping a byte by fine or coarse
 * deltas without wrapping, mapping ±12 and 0 to 10 floats onto bytes, and reading rate text by the
 * unit's wah type and sync byte. Each test runs a table of cases and streams the input on failure.
 */
#include "data/Conversions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kestova;

TEST (Conversions, ClampsAtTheirEdges)
{
    struct Case { int value, minimum, maximum, expected; };
    // The lowest int is written -2147483647 - 1 so the expression stays an int; both extremes
    // check that clamping does not overflow.
    const Case cases[] { { -1, 0, 127, 0 }, { 0, 0, 127, 0 }, { 127, 0, 127, 127 }, { 128, 0, 127, 127 },
                         { 58, 59, 69, 59 }, { 70, 59, 69, 69 }, { 64, 59, 69, 64 },
                         { -2147483647 - 1, 0, 127, 0 }, { 2147483647, 0, 127, 127 } };
    for (const auto& c : cases)
        EXPECT_EQ (clampValue (c.value, c.minimum, c.maximum), c.expected) << c.value;

    EXPECT_EQ (clampZeroToTen (-1), 0);
    EXPECT_EQ (clampZeroToTen (10), 10);
    EXPECT_EQ (clampZeroToTen (11), 10);

    struct Offset { int offset, expected; };
    // Expected bytes are 64 plus the offset held within 59..69, so -6 gives 58, which is raised to
    // 59.
    const Offset offsets[] { { 0, 64 }, { -5, 59 }, { 5, 69 }, { -6, 59 }, { 6, 69 },
                             { -2147483647 - 1, 59 }, { 2147483647, 69 } };
    for (const auto& o : offsets)
        EXPECT_EQ (centredByteFromOffset (o.offset), o.expected) << o.offset;
}

TEST (Conversions, StepByteStopsAtItsBoundsWithoutWrapping)
{
    struct Case { uint8_t value; int8_t delta; uint8_t minimum, maximum, expected; };
    // Expected results are value plus delta held within the bounds, so 3 - 8 = -5 ends at 0.
    const Case cases[] {
        { 0, -1, 0, 127, 0 },     // 0 - 1 would wrap to 255 in byte arithmetic
        { 127, 1, 0, 127, 127 },  { 64, 1, 0, 127, 65 },  { 64, -1, 0, 127, 63 },
        { 59, -1, 59, 69, 59 },   { 69, 1, 59, 69, 69 },  { 0, 1, 0, 10, 1 },   { 10, 1, 0, 10, 10 },
        { 255, 1, 0, 255, 255 },  { 200, -1, 0, 127, 127 }, // a byte from a file above the range comes back in
        { 3, -8, 0, 127, 0 },     { 50, -128, 0, 127, 0 },  { 50, 127, 0, 127, 127 },
    };
    for (const auto& c : cases)
    {
        uint8_t value = c.value;
        stepByte (value, c.delta, c.minimum, c.maximum);
        EXPECT_EQ (value, c.expected) << int { c.value } << " + " << int { c.delta };
    }
}

TEST (Conversions, CoarseStepsMoveBetweenMultiplesOfEight)
{
    struct Case { uint8_t value; int8_t delta; uint8_t expected; };
    // Expected results round the value down to a multiple of eight, add the delta and hold the sum
    // within 0..127, so 13 gives 8 and then 0, and 120 + 8 = 128 stops at 127.
    const Case cases[] { { 0, -8, 0 },   { 0, 8, 8 },     { 7, 8, 8 },     { 13, -8, 0 },   { 72, 8, 80 },
                         { 79, -8, 64 }, { 120, 8, 127 }, { 127, 8, 127 }, { 127, -8, 112 }, { 255, 8, 127 } };
    for (const auto& c : cases)
    {
        uint8_t value = c.value;
        stepByteCoarse (value, c.delta);
        EXPECT_EQ (value, c.expected) << int { c.value } << " + " << int { c.delta };
    }
}

TEST (Conversions, TypedDecibelsAndZeroToTen)
{
    struct Case { float input; int expected; };
    // Five steps per decibel from 64, held within 4..124, so 2.0 gives 74 and 12.6 stops at 124;
    // NaN gives the centre 64.
    const Case decibels[] { { -12.8f, 4 }, { 0.0f, 64 }, { 0.1f, 65 }, { 12.6f, 124 },
                            { 12.0f, 124 }, { -12.0f, 4 }, { 2.0f, 74 }, { -2.0f, 54 },
                            { 1.0e30f, 124 }, { -1.0e30f, 4 }, { INFINITY, 124 }, { NAN, 64 } };
    for (const auto& c : decibels)
        EXPECT_EQ (byteFromPlusMinusTwelve (c.input), c.expected) << c.input;

    // Zero to ten spans 0..127, so 5 gives 64; values past either end stop there, and NaN gives 0.
    const Case zeroToTen[] { { 10.0f, 127 }, { 5.0f, 64 }, { -1.0f, 0 }, { 0.0f, 0 }, { 0.1f, 1 },
                             { 11.0f, 127 }, { 1.0e30f, 127 }, { -INFINITY, 0 }, { NAN, 0 } };
    for (const auto& c : zeroToTen)
        EXPECT_EQ (byteFromZeroToTen (c.input), c.expected) << c.input;
}

namespace
{
// Builds a zeroed unit of effect type 4 with the wah type in byte 6 and the sync flag in byte 12.
FxData wahUnit (uint8_t wahType, uint8_t sync)
{
    FxData unit {};
    unit.bytes[FxData::effectType] = 4;
    unit.bytes[6] = wahType;
    unit.bytes[12] = sync;
    return unit;
}
} // namespace

TEST (Conversions, WahRateTextByWahType)
{
    struct Case { uint8_t wahType, sync; const char* text; int expected; };
    // Types 0 and 3 read a leading integer. Type 1 with sync reads a note name (1/8 gives 72) and
    // gives -8 for text it does not know. Type 1 without sync and type 2 scale 0 to 10 onto
    // 0..127.
    const Case cases[] {
        { 0, 0, "57", 57 },     { 0, 0, "  12abc", 12 }, { 0, 0, "none", 0 },  { 0, 1, "1/8", 1 },
        { 1, 1, "1/8", 72 },    { 1, 1, "1/1", 0 },      { 1, 1, "1/64", 120 }, { 1, 1, "1/16t", 104 },
        { 1, 1, "2/3", -8 },    { 1, 1, "", -8 },
        { 1, 0, "5", 64 },      { 1, 0, "10", 127 },     { 1, 0, " 2.5e0", 32 }, { 1, 0, "x", 0 },
        { 2, 0, "5", 64 },      { 2, 1, "1/8", 13 },     // Touch ignores sync and reads the number 1
        { 3, 1, "40", 40 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (parseFxRateText (wahUnit (c.wahType, c.sync), c.text), c.expected)
            << int { c.wahType } << "/" << int { c.sync } << " '" << c.text << "'";
}
