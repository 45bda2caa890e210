/*
 * Quantises raw 0..127 timbre bytes into the editor's step codes 59..69, or into counters 0..10.
 * Each step map is a 128-entry table built at compile time from runs of raw values. A
 * static_assert requires every map to give each raw value a code in 59..69, with codes that never
 * fall. A rule table then names, for each range of timbre entries, which byte goes through which
 * map. quantiseTimbre applies the rules for one entry in place, and quantiseTimbreValues runs it
 * over every timbre in the instrument data.
 */
#include "TimbreDecode.h"

namespace kestova
{
namespace
{
    /** Raw values first..last map to code. */
    struct StepRun
    {
        int first, last, code;
    };

    // Runs may come in any order, and where two overlap the later one wins. A raw value that no
    // run covers stays 0, which the completeness check below rejects.
    template <std::size_t numRuns>
    constexpr TimbreStepMap makeStepMap (const StepRun (&runs)[numRuns])
    {
        TimbreStepMap map {};
        for (const auto& run : runs)
            for (int raw = run.first; raw <= run.last; ++raw)
                map[static_cast<std::size_t> (raw)] = static_cast<uint8_t> (run.code);
        return map;
    }

    /** 59..69 unchanged, values below and above clamped to that range. */
    constexpr TimbreStepMap makeClampMap()
    {
        // Raw 40 gives 59, raw 64 gives 64 and raw 100 gives 69.
        TimbreStepMap map {};
        for (int raw = 0; raw < 128; ++raw)
            map[static_cast<std::size_t> (raw)] = static_cast<uint8_t> (raw < 59 ? 59 : (raw > 69 ? 69 : raw));
        return map;
    }

    // About twelve raw values per step: raw 64 falls in 64..76 and gives 64, while only raw 127
    // gives 69.
    constexpr StepRun map1Runs[] { { 0, 12, 59 },   { 13, 25, 60 },   { 26, 37, 61 },   { 38, 50, 62 },
                                   { 51, 63, 63 },  { 64, 76, 64 },   { 77, 88, 65 },   { 89, 101, 66 },
                                   { 102, 113, 67 }, { 114, 126, 68 }, { 127, 127, 69 } };
    // The steps are narrow over 13..38, and every raw value from 39 up gives 69, so raw 30 gives
    // 65.
    constexpr StepRun map2Runs[] { { 0, 12, 59 },  { 13, 15, 60 }, { 16, 19, 61 }, { 20, 22, 62 },
                                   { 23, 25, 63 }, { 26, 28, 64 }, { 29, 30, 65 }, { 31, 33, 66 },
                                   { 34, 35, 67 }, { 36, 38, 68 }, { 39, 127, 69 } };
    // The steps are about six raw values wide below 32 and about nineteen wide from 32 up.
    constexpr StepRun map3Runs[] { { 0, 5, 59 },   { 6, 12, 60 },  { 13, 18, 61 },  { 19, 25, 62 },
                                   { 26, 31, 63 }, { 32, 50, 64 }, { 51, 69, 65 },  { 70, 88, 66 },
                                   { 89, 107, 67 }, { 108, 126, 68 }, { 127, 127, 69 } };
    constexpr StepRun map4Runs[] { { 0, 2, 59 },   { 3, 5, 60 },   { 6, 7, 61 },   { 8, 10, 62 },
                                   { 11, 13, 63 }, { 14, 20, 64 }, { 21, 27, 65 }, { 28, 35, 66 },
                                   { 36, 42, 67 }, { 43, 49, 68 }, { 50, 127, 69 } };
    constexpr StepRun map6Runs[] { { 0, 39, 59 },  { 40, 45, 60 }, { 46, 51, 61 }, { 52, 57, 62 },
                                   { 58, 63, 63 }, { 64, 70, 64 }, { 71, 77, 65 }, { 78, 85, 66 },
                                   { 86, 92, 67 }, { 93, 99, 68 }, { 100, 127, 69 } };
    constexpr StepRun map7Runs[] { { 0, 36, 59 },   { 37, 43, 60 },   { 44, 50, 61 },   { 51, 56, 62 },
                                   { 57, 63, 63 },  { 64, 76, 64 },   { 77, 88, 65 },   { 89, 101, 66 },
                                   { 102, 113, 67 }, { 114, 126, 68 }, { 127, 127, 69 } };
} // namespace

constexpr TimbreStepMap timbreStepMap1 = makeStepMap (map1Runs);
constexpr TimbreStepMap timbreStepMap2 = makeStepMap (map2Runs);
constexpr TimbreStepMap timbreStepMap3 = makeStepMap (map3Runs);
constexpr TimbreStepMap timbreStepMap4 = makeStepMap (map4Runs);
constexpr TimbreStepMap timbreStepMap5 = makeClampMap();
constexpr TimbreStepMap timbreStepMap6 = makeStepMap (map6Runs);
constexpr TimbreStepMap timbreStepMap7 = makeStepMap (map7Runs);
// Map 8 uses the same codes as map 3.
constexpr TimbreStepMap timbreStepMap8 = timbreStepMap3;

namespace
{
    /** Every raw value has a code in 59..69 and the codes never fall: the runs leave no gap. */
    constexpr bool isCompleteStepMap (const TimbreStepMap& map)
    {
        // Raw 0 is checked only against the range; each later raw value is also checked against
        // the one before it.
        for (std::size_t raw = 0; raw < map.size(); ++raw)
            if (map[raw] < 59 || map[raw] > 69 || (raw > 0 && map[raw] < map[raw - 1]))
                return false;
        return true;
    }

    // A run typed with a gap or a falling code stops the build here, instead of producing wrong
    // codes at run time.
    static_assert (isCompleteStepMap (timbreStepMap1) && isCompleteStepMap (timbreStepMap2)
                   && isCompleteStepMap (timbreStepMap3) && isCompleteStepMap (timbreStepMap4)
                   && isCompleteStepMap (timbreStepMap5) && isCompleteStepMap (timbreStepMap6)
                   && isCompleteStepMap (timbreStepMap7) && isCompleteStepMap (timbreStepMap8));
} // namespace

namespace
{
    /** One decoded byte of a range of timbre entries (0..17) and the map it goes through; a counter byte
        takes the map's code minus 59 (0..10). */
    struct DecodeRule
    {
        // firstEntry..lastEntry is inclusive, and byte is an index into the timbre's byte view.
        int firstEntry, lastEntry, byte;
        // Each rule points to one of the namespace-scope maps above, which exist for the whole run
        // of the program.
        const TimbreStepMap* map;
        bool counter;
    };

    // Electric pianos are entries 0..7 (0..6 tine and reed, 7 electric grand), acoustic pianos 8..15,
    // clavis 16..17.
    const DecodeRule decodeRules[] {
        { 0, 6, 17, &timbreStepMap1, false },   { 0, 6, 18, &timbreStepMap1, false },
        { 0, 6, 19, &timbreStepMap1, false },   { 0, 6, 20, &timbreStepMap1, false },
        { 0, 6, 21, &timbreStepMap1, false },   { 0, 6, 22, &timbreStepMap1, false },
        { 0, 6, 23, &timbreStepMap3, false },   { 0, 6, 24, &timbreStepMap4, false },
        { 0, 6, 29, &timbreStepMap1, true },

        { 7, 7, 19, &timbreStepMap2, false },   { 7, 7, 21, &timbreStepMap1, false },
        { 7, 7, 22, &timbreStepMap5, false },   { 7, 7, 24, &timbreStepMap4, false },
        { 7, 7, 29, &timbreStepMap1, true },

        { 8, 15, 19, &timbreStepMap2, false },  { 8, 15, 21, &timbreStepMap1, false },
        { 8, 15, 22, &timbreStepMap5, false },  { 8, 15, 23, &timbreStepMap6, false },
        { 8, 15, 24, &timbreStepMap4, false },  { 8, 15, 26, &timbreStepMap7, false },
        { 8, 15, 27, &timbreStepMap7, false },  { 8, 15, 28, &timbreStepMap1, false },
        { 8, 15, 29, &timbreStepMap1, false },

        { 16, 17, 17, &timbreStepMap1, false }, { 16, 17, 18, &timbreStepMap1, false },
        { 16, 17, 19, &timbreStepMap1, false }, { 16, 17, 20, &timbreStepMap8, false },
        { 16, 17, 21, &timbreStepMap3, false },
    };
} // namespace

void quantiseTimbre (TimbreData& timbre, int entry) noexcept
{
    // Each (entry, byte) pair appears in one rule only, so every byte is read before it is rewritten.
    for (const auto& rule : decodeRules)
    {
        // An entry outside 0..17 matches no rule and is left unchanged.
        if (entry < rule.firstEntry || entry > rule.lastEntry)
            continue;

        auto* byte = timbre.view().at (rule.byte);
        // A null from at(), or a byte past the map's end, skips the rule and leaves the byte as it
        // is, rather than reading outside the map.
        if (byte == nullptr || *byte >= rule.map->size())
            continue;

        // For a counter byte, raw 64 through map 1 gives code 64, which is stored as 5; a
        // non-counter byte stores 64 itself.
        const int code = (*rule.map)[*byte];
        *byte = static_cast<uint8_t> (rule.counter ? code - 59 : code);
    }
}

void quantiseTimbreValues (InstrumentData& data) noexcept
{
    // The entry number is the array index, so timbres[8] is decoded with the acoustic piano rules.
    for (int entry = 0; entry < TimbreGroups::numTimbres; ++entry)
        quantiseTimbre (data.timbres[entry], entry);
}

} // namespace kestova
