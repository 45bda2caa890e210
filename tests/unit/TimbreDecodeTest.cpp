#include "data/TimbreDecode.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kestova;

namespace
{
/** A map given by the raw values at which each code 59, 60, .. 69 begins. */
struct MapStarts
{
    const char* name;
    const TimbreStepMap* map;
    std::vector<int> starts;
};
} // namespace

TEST (TimbreDecode, EveryMapChangesCodeExactlyAtItsRunBoundaries)
{
    const MapStarts maps[] {
        { "1", &timbreStepMap1, { 0, 13, 26, 38, 51, 64, 77, 89, 102, 114, 127 } },
        { "2", &timbreStepMap2, { 0, 13, 16, 20, 23, 26, 29, 31, 34, 36, 39 } },
        { "3", &timbreStepMap3, { 0, 6, 13, 19, 26, 32, 51, 70, 89, 108, 127 } },
        { "4", &timbreStepMap4, { 0, 3, 6, 8, 11, 14, 21, 28, 36, 43, 50 } },
        { "5", &timbreStepMap5, { 0, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69 } },
        { "6", &timbreStepMap6, { 0, 40, 46, 52, 58, 64, 71, 78, 86, 93, 100 } },
        { "7", &timbreStepMap7, { 0, 37, 44, 51, 57, 64, 77, 89, 102, 114, 127 } },
        { "8", &timbreStepMap8, { 0, 6, 13, 19, 26, 32, 51, 70, 89, 108, 127 } },
    };
    for (const auto& m : maps)
    {
        ASSERT_EQ (m.starts.size(), 11u);
        for (int raw = 0; raw < 128; ++raw)
        {
            int code = 58;
            for (int start : m.starts)
                code += raw >= start ? 1 : 0;
            EXPECT_EQ ((*m.map)[(size_t) raw], code) << "map " << m.name << " raw " << raw;
        }
    }
}

TEST (TimbreDecode, RawCentreValue)
{
    // 64 is the centre (offset 0) through maps 1, 3, 6 and 7, but +5 through maps 2 and 4; map 3's run
    // 51-69 takes 64 to 65.
    EXPECT_EQ (timbreStepMap1[64], 64);
    EXPECT_EQ (timbreStepMap6[64], 64);
    EXPECT_EQ (timbreStepMap7[64], 64);
    EXPECT_EQ (timbreStepMap3[64], 65);
    EXPECT_EQ (timbreStepMap2[64], 69);
    EXPECT_EQ (timbreStepMap4[64], 69);
    EXPECT_EQ (timbreStepMap5[64], 64);
}

namespace
{
/** Timbre data whose bytes 0..31 of every timbre hold the same raw value. */
InstrumentData timbresFilledWith (uint8_t raw)
{
    InstrumentData data;
    for (auto& timbre : data.timbres)
        std::fill (std::begin (timbre.bytes), std::end (timbre.bytes), raw);
    return data;
}
} // namespace

namespace
{
/** Which map decodes a byte of a timbre (1..8, 0 for none), and whether it is the counter (code - 59). */
struct Decode
{
    int map;
    bool counter;
};

Decode decodeOf (int entry, int byte)
{
    if (entry <= 6) // electric pianos 0..6
    {
        if (byte >= 17 && byte <= 22)
            return { 1, false };
        if (byte == 23)
            return { 3, false };
        if (byte == 24)
            return { 4, false };
        if (byte == 29)
            return { 1, true };
    }
    else if (entry == 7) // electric piano 7
    {
        switch (byte)
        {
            case 19: return { 2, false };
            case 21: return { 1, false };
            case 22: return { 5, false };
            case 24: return { 4, false };
            case 29: return { 1, true };
            default: break;
        }
    }
    else if (entry <= 15) // acoustic pianos
    {
        switch (byte)
        {
            case 19: return { 2, false };
            case 21: return { 1, false };
            case 22: return { 5, false };
            case 23: return { 6, false };
            case 24: return { 4, false };
            case 26: case 27: return { 7, false };
            case 28: case 29: return { 1, false };
            default: break;
        }
    }
    else // clavis
    {
        if (byte >= 17 && byte <= 19)
            return { 1, false };
        if (byte == 20)
            return { 8, false };
        if (byte == 21)
            return { 3, false };
    }
    return { 0, false };
}
} // namespace

TEST (TimbreDecode, DecodesEachByteThroughItsMapAndLeavesTheOthersAlone)
{
    // Raw 30 and 45 tell every map apart: the codes of maps 1..8 for each.
    struct Fill { uint8_t raw; int codes[9]; };
    const Fill fills[] { { 30, { 0, 61, 65, 63, 66, 59, 59, 59, 63 } }, { 45, { 0, 62, 69, 64, 68, 59, 60, 61, 64 } } };

    for (const auto& fill : fills)
    {
        auto data = timbresFilledWith (fill.raw);
        quantiseTimbreValues (data);

        for (int entry = 0; entry < TimbreGroups::numTimbres; ++entry)
        {
            for (int byte = 0; byte < TimbreData::size; ++byte)
            {
                const auto decode = decodeOf (entry, byte);
                const int expected = decode.map == 0 ? fill.raw : fill.codes[decode.map] - (decode.counter ? 59 : 0);
                EXPECT_EQ (data.timbres[entry].bytes[byte], expected) << "raw " << int { fill.raw } << " timbre "
                                                                      << entry << " byte " << byte;
            }
        }
    }
}

TEST (TimbreDecode, CounterAndAcousticPianoByte29)
{
    auto highs = timbresFilledWith (127);
    quantiseTimbreValues (highs);
    EXPECT_EQ (highs.timbres[3].bytes[29], 10);

    auto zeros = timbresFilledWith (0);
    quantiseTimbreValues (zeros);
    EXPECT_EQ (zeros.timbres[3].bytes[29], 0);
    EXPECT_EQ (zeros.timbres[8].bytes[29], 59); // acoustic piano byte 29 keeps the code

    // bytes 25..28 of the electric pianos and byte 18 of electric piano 7 keep their received value
    EXPECT_EQ (zeros.timbres[2].bytes[25], 0);
    EXPECT_EQ (highs.timbres[7].bytes[18], 127);
}

TEST (TimbreDecode, MapsEachByteOnceFromItsValueBeforeTheCall)
{
    // 13 -> 60 through map 1; decoding 60 again would give 63.
    auto data = timbresFilledWith (13);
    quantiseTimbreValues (data);
    EXPECT_EQ (data.timbres[0].bytes[17], 60);
    EXPECT_EQ (data.timbres[8].bytes[28], 60);
}

TEST (TimbreDecode, BytesAboveTheSevenBitRangeAreKept)
{
    auto data = timbresFilledWith (200);
    quantiseTimbreValues (data);
    for (const auto& timbre : data.timbres)
        for (auto byte : timbre.bytes)
            EXPECT_EQ (byte, 200);
}
