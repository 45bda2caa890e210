/*
 * Builds the unit-value tables at compile time and maps typed unit values back to bytes. The RPM
 * tables come from a linear formula rounded to one decimal, and the long-time table from runs of
 * equal steps. The short-time table is built from explicit ranges with gaps, and the degree table
 * from integer scaling. The frequency and one-to-fifty values are listed entry by entry. Each
 * byteFrom function runs nearestEntryIndex from ValueTables.h over one table, and that search
 * needs the table ascending.
 */
#include "ValueTables.h"

namespace kestova
{
namespace
{
    /** x rounded to one decimal (half up; x is never negative here). */
    constexpr double roundedToOneDecimal (double x)
    {
        // Adding 0.5 and then truncating rounds half up only for non-negative x: 371.4 + 0.5 =
        // 371.9 truncates to 371, giving 37.1.
        return static_cast<double> (static_cast<long> (x * 10.0 + 0.5)) / 10.0;
    }

    /** first + span * i / 127, rounded to one decimal. */
    constexpr std::array<float, numByteValues> makeRpmTable (double first, double span)
    {
        std::array<float, numByteValues> table {};
        for (int i = 0; i < numByteValues; ++i)
            table[static_cast<std::size_t> (i)] = static_cast<float> (roundedToOneDecimal (first + span * i / 127.0));
        return table;
    }

    constexpr std::array<float, numByteValues> makeSlowRpmTable()
    {
        auto table = makeRpmTable (30.0, 30.0);
        // The override keeps the table ascending, which the nearest-entry search needs: its
        // neighbours are 36.9 at byte 29 and 37.3 at byte 31.
        table[30] = 37.2f; // the instrument's value; the formula gives 37.1
        return table;
    }

    /** Runs of evenly spaced values: each run is first value, step and count. */
    struct SpacedRun
    {
        int first, step, count;
    };

    template <std::size_t numRuns>
    constexpr std::array<uint16_t, numByteValues> makeRunTable (const SpacedRun (&runs)[numRuns])
    {
        std::array<uint16_t, numByteValues> table {};
        std::size_t index = 0;
        for (const auto& run : runs)
            for (int k = 0; k < run.count && index < table.size(); ++k)
                table[index++] = static_cast<uint16_t> (run.first + k * run.step);
        return table;
    }

    // The counts are 32 + 32 + 30 + 33 + 1 = 128. Bytes 0..31 run 25..180, 32..63 run 190..500,
    // 64..93 run 520..1100, 94..126 run 1125..1925, and byte 127 is 2000 (step 0 for the single
    // value).
    constexpr SpacedRun longTimeRuns[] { { 25, 5, 32 }, { 190, 10, 32 }, { 520, 20, 30 }, { 1125, 25, 33 }, { 2000, 0, 1 } };

    constexpr std::array<uint16_t, numByteValues> makeShortTimeTable()
    {
        std::array<uint16_t, numByteValues> table {};
        std::size_t index = 0;
        // Bytes 0..65 hold 0..65 ms; 66 ms has no byte, so the next range starts at 67.
        for (int ms = 0; ms <= 65; ++ms)
            table[index++] = static_cast<uint16_t> (ms);
        // The 29 values of 67..100 without 72, 78, 84, 90 and 96 fill bytes 66..94. The 32 values
        // 103, 106 .. 196 fill bytes 95..126, and 200 lands on byte 127.
        for (int ms = 67; ms <= 100; ++ms)
            if (ms != 72 && ms != 78 && ms != 84 && ms != 90 && ms != 96)
                table[index++] = static_cast<uint16_t> (ms);
        for (int ms = 103; ms <= 196; ms += 3)
            table[index++] = static_cast<uint16_t> (ms);
        table[index] = 200;
        return table;
    }

    constexpr std::array<uint8_t, numByteValues> makeDegreeTable()
    {
        std::array<uint8_t, numByteValues> table {};
        for (int i = 0; i < numByteValues; ++i)
            table[static_cast<std::size_t> (i)] = static_cast<uint8_t> (i * 180 / 127);
        return table;
    }
} // namespace

// These constexpr definitions take external linkage from the extern declarations in ValueTables.h,
// which is included first. A const namespace-scope variable not declared extern would be internal
// to this file.
constexpr std::array<float, numByteValues> fastRpmValues = makeRpmTable (360.0, 60.0);
constexpr std::array<float, numByteValues> slowRpmValues = makeSlowRpmTable();
constexpr std::array<uint16_t, numByteValues> longTimeMsValues = makeRunTable (longTimeRuns);
constexpr std::array<uint16_t, numByteValues> shortTimeMsValues = makeShortTimeTable();
constexpr std::array<float, 15> halfToEightValues { 0.5f, 0.6f, 0.8f, 1.0f, 1.2f, 1.5f, 2.0f, 2.5f,
                                                    3.0f, 3.5f, 4.0f, 5.0f, 6.5f, 7.0f, 8.0f };
constexpr std::array<uint8_t, numByteValues> degreeValues = makeDegreeTable();

// The runs fill each table exactly.
static_assert (longTimeMsValues[126] == 1925 && longTimeMsValues[127] == 2000);
static_assert (shortTimeMsValues[94] == 100 && shortTimeMsValues[126] == 196 && shortTimeMsValues[127] == 200);

constexpr std::array<uint16_t, numByteValues> frequencyHzValues {
    16, 17, 18, 19, 20, 21, 22, 24, 25, 27, 28, 30, 32, 33, 35, 38, 40, 42, 45, 47, 50, 53, 56, 60, 63, 67, 71, 75,
    80, 85, 90, 95, 100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180, 190, 200, 212, 224, 236, 250, 265, 280,
    300, 315, 335, 355, 375, 400, 425, 450, 475, 500, 530, 560, 600, 630, 670, 710, 750, 800, 850, 900, 950, 1000,
    1060, 1120, 1180, 1250, 1320, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2120, 2240, 2360, 2500, 2650, 2800, 3000,
    3150, 3350, 3550, 3750, 4000, 4250, 4500, 4750, 5000, 5300, 5600, 6000, 6300, 6700, 7100, 7500, 8000, 8500, 9000,
    9500, 10000, 10600, 11200, 11800, 12500, 13200, 14000, 15000, 16000, 17000, 18000, 19000, 20000, 21200, 22400,
    23600
};

constexpr std::array<float, numByteValues> oneToFiftyValues {
    1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f, 3.2f, 3.4f, 3.6f, 3.8f, 4.0f, 4.2f, 4.4f, 4.6f,
    4.8f, 5.0f, 5.2f, 5.4f, 5.6f, 5.8f, 6.0f, 6.2f, 6.4f, 6.6f, 6.8f, 7.0f, 7.2f, 7.4f, 7.6f, 7.8f, 8.0f, 8.2f, 8.4f,
    8.6f, 8.8f, 9.0f, 9.2f, 9.4f, 9.6f, 9.8f, 10.0f, 10.2f, 10.5f, 10.8f, 11.1f, 11.4f, 11.7f, 12.0f, 12.3f, 12.6f,
    12.9f, 13.2f, 13.5f, 13.8f, 14.1f, 14.4f, 14.7f, 15.0f, 15.3f, 15.6f, 15.9f, 16.2f, 16.5f, 16.8f, 17.1f, 17.4f,
    17.7f, 18.0f, 18.3f, 18.6f, 18.9f, 19.2f, 19.5f, 19.8f, 20.1f, 20.4f, 20.7f, 21.1f, 21.5f, 21.9f, 22.3f, 22.7f,
    23.1f, 23.5f, 23.9f, 24.3f, 24.7f, 25.1f, 25.5f, 25.9f, 26.3f, 26.7f, 27.1f, 27.5f, 27.9f, 28.3f, 28.7f, 29.1f,
    29.5f, 29.9f, 30.3f, 30.7f, 31.1f, 31.5f, 31.9f, 32.4f, 32.9f, 33.4f, 34.0f, 34.6f, 35.3f, 36.0f, 36.8f, 37.6f,
    38.5f, 39.6f, 40.8f, 42.1f, 43.5f, 45.0f, 46.6f, 48.3f, 50.0f
};

//==============================================================================
// Float tables compare floats, the millisecond tables 32-bit integers, the frequency table floats (its
// argument is a float) and the degree table integers.

int byteFromFastRpm (float rpm) noexcept { return nearestEntryIndex<float> (fastRpmValues, rpm); }
int byteFromSlowRpm (float rpm) noexcept { return nearestEntryIndex<float> (slowRpmValues, rpm); }
// The millisecond tables compare as int, so a negative typed value stays negative and falls below
// the first entry, giving byte 0. For 207 ms, 200 (byte 33) and 210 (byte 34) bracket it and 210
// is nearer; 205 is a tie and also gives byte 34.
int byteFromLongTimeMs (int ms) noexcept { return nearestEntryIndex<int> (longTimeMsValues, ms); }
int byteFromShortTimeMs (int ms) noexcept { return nearestEntryIndex<int> (shortTimeMsValues, ms); }
// Returns an index into the 15-entry table, not a byte.
int indexFromHalfToEight (float value) noexcept { return nearestEntryIndex<float> (halfToEightValues, value); }
int byteFromFrequencyHz (float hz) noexcept { return nearestEntryIndex<float> (frequencyHzValues, hz); }
int byteFromOneToFifty (float value) noexcept { return nearestEntryIndex<float> (oneToFiftyValues, value); }
int byteFromDegrees (int degrees) noexcept { return nearestEntryIndex<int> (degreeValues, degrees); }

} // namespace kestova
