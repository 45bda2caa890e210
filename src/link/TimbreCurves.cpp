/*
 * Builds the eleven key-curve rows from run-length tables: five falling rows, one flat row at 64,
 * and mirrors of the five falling rows. It also frames a row of 128 key values as a curve message.
 * electricPianoCurve adds the depth-weighted shape to a row and clamps the result, while
 * pianoCurve sends a row unchanged. Both return an empty message when the timbre's curve code has
 * no row.
 */
#include "TimbreCurves.h"

#include "ValueCoding.h"

#include <algorithm>

namespace kestova
{

namespace
{
    using CurveRow = std::array<uint8_t, numKeys>;

    // One value repeated over count consecutive keys.
    struct Run
    {
        uint8_t value;
        int count;
    };

    template <size_t N>
    constexpr bool coversAllKeys (const Run (&runs)[N])
    {
        // The counts must sum to exactly 128 so that rowFromRuns fills every key and writes none
        // past the row. The static_assert below checks the five falling tables at compile time.
        int keys = 0;
        for (const auto& run : runs)
            keys += run.count;
        return keys == numKeys;
    }

    template <size_t N>
    constexpr CurveRow rowFromRuns (const Run (&runs)[N])
    {
        CurveRow row {};
        // key carries on across runs. In curve0, the first run fills keys 0..21 with 102, and key
        // 22 then gets 100.
        size_t key = 0;
        for (const auto& run : runs)
            for (int i = 0; i < run.count; ++i)
                row[key++] = run.value;
        return row;
    }

    // The five falling curves, from key 0, as value and count.
    constexpr Run curve0[] = {
        { 102, 22 }, { 100, 1 }, { 99, 1 }, { 98, 1 }, { 97, 1 }, { 95, 1 }, { 93, 1 }, { 92, 1 }, { 90, 1 },
        { 89, 1 },   { 88, 1 },  { 87, 1 }, { 85, 1 }, { 84, 1 }, { 82, 1 }, { 81, 1 }, { 79, 1 }, { 78, 1 },
        { 77, 1 },   { 76, 1 },  { 75, 1 }, { 74, 1 }, { 73, 1 }, { 72, 2 }, { 71, 1 }, { 70, 1 }, { 69, 1 },
        { 68, 5 },   { 67, 2 },  { 66, 1 }, { 65, 3 }, { 64, 19 }, { 63, 3 }, { 62, 3 }, { 61, 2 }, { 60, 2 },
        { 59, 1 },   { 58, 1 },  { 56, 1 }, { 55, 1 }, { 54, 1 }, { 52, 1 }, { 51, 1 }, { 49, 1 }, { 48, 1 },
        { 45, 1 },   { 42, 1 },  { 39, 1 }, { 36, 1 }, { 31, 1 }, { 25, 1 }, { 20, 1 }, { 14, 1 }, { 1, 1 },
        { 0, 21 }
    };
    constexpr Run curve1[] = {
        { 87, 22 }, { 86, 1 }, { 85, 1 }, { 84, 2 }, { 83, 1 }, { 82, 1 }, { 81, 1 }, { 80, 1 }, { 79, 1 },
        { 78, 2 },  { 77, 1 }, { 76, 1 }, { 75, 1 }, { 74, 1 }, { 73, 1 }, { 72, 2 }, { 71, 2 }, { 70, 2 },
        { 69, 2 },  { 68, 1 }, { 67, 2 }, { 66, 7 }, { 65, 3 }, { 64, 21 }, { 63, 5 }, { 62, 3 }, { 61, 2 },
        { 60, 1 },  { 59, 2 }, { 58, 1 }, { 57, 1 }, { 56, 1 }, { 55, 1 }, { 54, 1 }, { 53, 1 }, { 51, 1 },
        { 49, 1 },  { 47, 1 }, { 44, 1 }, { 41, 1 }, { 37, 1 }, { 34, 1 }, { 26, 1 }, { 19, 1 }, { 11, 1 },
        { 4, 19 }
    };
    constexpr Run curve2[] = {
        { 75, 24 }, { 74, 2 }, { 73, 2 }, { 72, 3 }, { 71, 2 }, { 70, 2 }, { 69, 3 }, { 68, 3 }, { 67, 4 },
        { 66, 3 },  { 65, 9 }, { 64, 26 }, { 63, 6 }, { 62, 3 }, { 61, 3 }, { 60, 2 }, { 59, 1 }, { 58, 1 },
        { 57, 2 },  { 56, 1 }, { 54, 1 }, { 52, 1 }, { 51, 1 }, { 49, 1 }, { 45, 1 }, { 41, 1 }, { 38, 1 },
        { 34, 19 }
    };
    constexpr Run curve3[] = {
        { 72, 22 }, { 71, 4 }, { 70, 3 }, { 69, 4 }, { 68, 3 }, { 67, 4 }, { 66, 6 }, { 65, 10 }, { 64, 29 },
        { 63, 6 },  { 62, 4 }, { 61, 3 }, { 60, 2 }, { 59, 1 }, { 58, 1 }, { 57, 1 }, { 56, 1 }, { 55, 1 },
        { 54, 1 },  { 51, 1 }, { 49, 1 }, { 46, 1 }, { 44, 19 }
    };
    constexpr Run curve4[] = {
        { 67, 26 }, { 66, 9 }, { 65, 12 }, { 64, 43 }, { 63, 8 }, { 62, 4 }, { 61, 2 }, { 60, 2 },
        { 59, 1 },  { 58, 1 }, { 57, 1 },  { 56, 19 }
    };
    // A single run of 64 over all keys, used as row 5.
    constexpr Run flatCurve[] = { { 64, numKeys } };

    static_assert (coversAllKeys (curve0) && coversAllKeys (curve1) && coversAllKeys (curve2)
                   && coversAllKeys (curve3) && coversAllKeys (curve4));

    /** A rising curve mirrors a falling one: 128 - value, at most 127. */
    constexpr CurveRow mirrored (const CurveRow& falling)
    {
        // Mirroring example: falling 102 gives 26, and falling 0 gives 128, which is clamped to
        // 127.
        CurveRow row {};
        for (size_t key = 0; key < row.size(); ++key)
            row[key] = (uint8_t) std::min (127, 128 - falling[key]);
        return row;
    }

    constexpr std::array<CurveRow, numTimbreCurves> buildCurves()
    {
        std::array<CurveRow, numTimbreCurves> rows {};
        rows[0] = rowFromRuns (curve0);
        rows[1] = rowFromRuns (curve1);
        rows[2] = rowFromRuns (curve2);
        rows[3] = rowFromRuns (curve3);
        rows[4] = rowFromRuns (curve4);
        rows[5] = rowFromRuns (flatCurve);
        // Row 10 mirrors row 0 and row 6 mirrors row 4, leaving row 5 as the flat curve.
        for (size_t r = 0; r < 5; ++r)
            rows[10 - r] = mirrored (rows[r]);
        return rows;
    }

    SysExMessage curveMessage (int store, uint8_t address4, uint8_t address5, const uint8_t* values)
    {
        // The message is 135 bytes: 4 header bytes, 2 address bytes, 128 key values and F7.
        SysExMessage message ((size_t) timbreCurveSize, 0);
        message[0] = sysexStart;
        message[1] = sysexManufacturerId;
        message[2] = sysexModelId;
        // The command is 0x2B, or 0x2C for any nonzero store.
        message[3] = (uint8_t) ((int) SysExCommand::timbreCurve + (store != 0 ? 1 : 0));
        message[4] = address4;
        message[5] = address5;
        for (int key = 0; key < numKeys; ++key)
            message[(size_t) (6 + key)] = dataByte (values[key]);
        message[timbreCurveSize - 1] = sysexEnd;
        return message;
    }
} // namespace

// The steps are about depth × 12.7, rounded; for example, depth 3 gives 38 and depth 7 gives 89.
const std::array<uint8_t, maxCurveDepth + 1> curveDepthSteps { 0, 13, 26, 38, 51, 64, 77, 89, 102, 114, 127 };

// This shape is only scaled, never used alone: each offset is multiplied by depth / 10 before
// being added to the row's value for that key.
const std::array<int8_t, numKeys> curveDepthShape {
    -3,  5,  -5, -2, 3,  -9, 6,  -9, -3, 0,  5,  -2, -3, 5,  -5, -2, //   0..15
    3,   -9, 6,  -9, -3, 0,  5,  -2, -3, 5,  -5, -2, 3,  -9, 6,  -9, //  16..31
    -3,  -2, 5,  -6, -2, 1,  -1, -4, -1, 2,  -6, 6,  -5, 3,  -5, 4,  //  32..47
    1,   -5, 6,  6,  -3, -4, 0,  -5, -4, -2, 1,  -8, 0,  -2, -6, -2, //  48..63
    11,  3,  3,  1,  2,  2,  -2, -7, -4, -4, 2,  -2, 0,  3,  4,  5,  //  64..79
    -4,  9,  -2, 3,  2,  -2, 2,  -1, 9,  11, -7, 3,  2,  5,  -3, 2,  //  80..95
    -11, -3, 9,  9,  11, 6,  -6, 0,  0,  0,  -5, 6,  0,  -3, 9,  9,  //  96..111
    11,  6,  -6, 0,  0,  0,  -5, 6,  0,  -3, 9,  9,  11, 6,  -6, 0   // 112..127
};

// The table is filled once, at static initialisation, by buildCurves.
const std::array<std::array<uint8_t, numKeys>, numTimbreCurves> timbreCurves = buildCurves();

namespace sysex
{
    SysExMessage electricPianoCurve (const TimbreData& timbre, int store)
    {
        const int code = timbre.get (timbreCurveCodeByte);
        const int depth = timbre.get (timbreCurveDepthByte);
        // A code outside 59..69 or a depth above 10 yields an empty message.
        if (! isCurveCode (code) || depth > maxCurveDepth)
            return {};

        const auto& row = timbreCurves[(size_t) (code - firstCurveCode)];
        // For depths 0..10 the weight runs from 0.0 to 1.0, and depth 0 sends the row unchanged.
        const float weight = (float) depth / 10.0f;
        uint8_t values[numKeys];

        for (size_t key = 0; key < (size_t) numKeys; ++key)
        {
            // The offset is truncated toward zero: shape -9 at depth 5 gives -4.5, which becomes
            // -4, and shape 5 at depth 3 gives 1. The clamp keeps the sum in 0..127, so curve0's 0
            // at key 127 stays 0.
            const int offset = (int) ((float) curveDepthShape[key] * weight); // truncated toward zero
            values[key] = (uint8_t) std::clamp (offset + row[key], 0, 127);
        }
        // The electric piano curve uses address bytes 0 and 0.
        return curveMessage (store, 0, 0, values);
    }

    SysExMessage pianoCurve (int timbre, const TimbreData& data, int store)
    {
        const int code = data.get (timbreCurveCodeByte);
        if (! isCurveCode (code))
            return {};
        // The acoustic piano curve uses address 3 followed by the timbre number's low 7 bits. The
        // row's own storage is passed in as the key values.
        return curveMessage (store, 3, dataByte (timbre), timbreCurves[(size_t) (code - firstCurveCode)].data());
    }
} // namespace sysex

} // namespace kestova
