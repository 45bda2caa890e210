#include "SoundParameters.h"

#include "NameTables.h"

#include <vector>

namespace kestova
{
namespace
{
    /** A run of sounds sharing one row: the row and how many sounds in a row use it. */
    struct Run
    {
        SoundParameterRow row;
        int count;
    };

    using Rows = std::vector<SoundParameterRow>;

    Rows expand (std::initializer_list<Run> runs)
    {
        Rows rows;
        for (const auto& run : runs)
            rows.insert (rows.end(), (size_t) run.count, run.row);
        return rows;
    }

    // soundParameterNames: 0 Filter Cutoff, 1 Attack Time, 2 Decay Time, 3 Release Time, 4 Release Noise,
    // 5 Efx Send, 6 Efx Depth, 7 Efx Rate, 8 Percussion, 9 Rotary Speed, 10 Rotary, 11 High Bars,
    // 12 Vibrato Depth, 13 Drawbars Low, 14 Drawbars Mid, 15 Drawbars Hi, 16 Filter Reso, 17 Port. Time,
    // 18 Eq Low Gain, 19 Eq High Gain.
    constexpr SoundParameterRow attackReso {0, 1, 3, 18, 16}; // cutoff, attack, release, EQ low, resonance
    constexpr SoundParameterRow attackEq {0, 1, 3, 18, 19}; // cutoff, attack, release, EQ low, EQ high
    constexpr SoundParameterRow decayEq {0, 2, 3, 18, 19}; // cutoff, decay, release, EQ low, EQ high
    constexpr SoundParameterRow decayReso {0, 2, 3, 18, 16};

    const Rows& mapOf (int category)
    {
        static const Rows maps[] = {
            expand ({{attackReso, 11}}),
            expand ({{attackEq, 4}, {decayEq, 1}, {attackEq, 1}, {attackReso, 4}, {decayReso, 1}, {attackReso, 3}}),
            expand ({{attackEq, 11}}),
            expand ({{attackEq, 11}, {attackReso, 7}}),
            expand ({{{1, 2, 3, 18, 19}, 2},
                     {attackEq, 1},
                     {{1, 3, 5, 18, 19}, 1},
                     {{0, 3, 5, 18, 19}, 1},
                     {{0, 7, 6, 18, 19}, 2},
                     {attackReso, 3},
                     {attackEq, 1},
                     {attackReso, 2},
                     {attackEq, 3}}),
            expand ({{{8, 9, 10, 18, 19}, 6},
                     {{11, 3, 12, 18, 19}, 2},
                     {{0, 3, 12, 18, 19}, 1},
                     {attackEq, 6},
                     {{13, 14, 15, 18, 19}, 1},
                     {{8, 14, 15, 18, 19}, 2}}),
            expand ({{{1, 3, 5, 18, 19}, 1}, {{0, 3, 4, 18, 19}, 1}, {attackEq, 4}, {attackReso, 9}}),
            expand ({{attackEq, 4},
                     {{0, 3, 5, 18, 19}, 3},
                     {decayEq, 3},
                     {attackEq, 2},
                     {decayEq, 4},
                     {{0, 16, 17, 1, 3}, 9}}),
        };
        static const Rows none;
        return category >= 0 && category < numSoundCategories ? maps[category] : none;
    }
} // namespace

int fullSoundCount (int category) noexcept { return (int) mapOf (category).size(); }

const SoundParameterRow* soundParameterRow (int category, int sound) noexcept
{
    const auto& rows = mapOf (category);
    return sound >= 0 && sound < (int) rows.size() ? &rows[(size_t) sound] : nullptr;
}

juce::String soundParameterCaption (int category, int sound, int row)
{
    const auto* parameters = soundParameterRow (category, sound);
    if (parameters == nullptr || row < 0 || row >= numSoundParameterRows)
        return {};
    return soundParameterNames[(*parameters)[(size_t) row]];
}

} // namespace kestova
