// The SYNTH-8 sound's pure rules: envelope corners at the ends of each byte, step-row destination codes and
// items both ways, first-row note codes, synced rate knobs and the user sequence of an ARP mode.
#include "data/SynthValues.h"
#include "data/NameTables.h"

#include <gtest/gtest.h>

using namespace kestova;

namespace
{
// Length along x of one step of an envelope byte: a full 127 spans 21.75, so attack 64 puts the
// first point at 21.75 - 64 * k ≈ 10.79 and release 100 ends at 65.25 + 100 * k ≈ 82.38.
constexpr float k = 21.75f / 127.0f;

// Compares point by point within 1e-4, which absorbs the float rounding of k, and tags a failure
// with the case name and the point's index.
void expectPoints (const EnvelopePoints& actual, const EnvelopePoints& expected, const char* name)
{
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_NEAR (actual[i].x, expected[i].x, 1e-4f) << name << " point " << i;
        EXPECT_NEAR (actual[i].y, expected[i].y, 1e-4f) << name << " point " << i;
    }
}
} // namespace

TEST (SynthValues, AmpEnvelopeCornersAtTheEndsOfEachByte)
{
    const struct
    {
        const char* name;
        int attack, decay, sustain, release;
        // Five points: the attack's start on the bottom (y 37), the peak at x 21.75 on the top (y
        // 0), the decay's end at the sustain level, the sustain's end at x 65.25 and the release's
        // end back on the bottom. The sustain's y is 37 * (127 - sustain) / 127, so sustain 64
        // gives 37 * 63 / 127 ≈ 18.35.
        EnvelopePoints expected;
    } cases[] = {
        {"all zero", 0, 0, 0, 0, {{{21.75f, 37}, {21.75f, 0}, {21.75f, 37}, {65.25f, 37}, {65.25f, 37}}}},
        {"attack 127 starts at 0", 127, 0, 0, 0, {{{0, 37}, {21.75f, 0}, {21.75f, 37}, {65.25f, 37}, {65.25f, 37}}}},
        {"decay 127 ends at the sustain's start",
         0,
         127,
         0,
         0,
         {{{21.75f, 37}, {21.75f, 0}, {43.5f, 37}, {65.25f, 37}, {65.25f, 37}}}},
        {"sustain 127 is at the top",
         0,
         0,
         127,
         0,
         {{{21.75f, 37}, {21.75f, 0}, {21.75f, 0}, {65.25f, 0}, {65.25f, 37}}}},
        {"release 127 ends 21.75 on",
         0,
         0,
         0,
         127,
         {{{21.75f, 37}, {21.75f, 0}, {21.75f, 37}, {65.25f, 37}, {87.0f, 37}}}},
        {"middle values",
         64,
         10,
         64,
         100,
         {{{21.75f - 64 * k, 37},
           {21.75f, 0},
           {21.75f + 10 * k, 37.0f * 63 / 127},
           {65.25f, 37.0f * 63 / 127},
           {65.25f + 100 * k, 37}}}},
        {"bytes past 127 (from a file) draw as 127",
         200,
         255,
         128,
         130,
         {{{0, 37}, {21.75f, 0}, {43.5f, 0}, {65.25f, 0}, {87.0f, 37}}}},
    };
    // All four bytes go in at once; the last case shows 200 and 255 drawn as 127, sustain 128 at
    // the top and release 130 ending at 87.
    for (const auto& c : cases)
        expectPoints (ampEnvelopePoints (c.attack, c.decay, c.sustain, c.release), c.expected, c.name);
}

TEST (SynthValues, ModEnvelopeHoldsOnlyAtFullDecay)
{
    const struct
    {
        const char* name;
        int attack, decay;
        // The mod envelope uses decay as its release too: below 127 the decay's end drops to the
        // bottom and the release corner sits decay * k past 65.25, while 127 holds the top until
        // 65.25 and then falls a full 21.75 to 87.
        EnvelopePoints expected;
    } cases[] = {
        {"zero", 0, 0, {{{21.75f, 37}, {21.75f, 0}, {21.75f, 37}, {65.25f, 37}, {65.25f, 37}}}},
        {"decay 126 falls back to the bottom",
         127,
         126,
         {{{0, 37}, {21.75f, 0}, {21.75f + 126 * k, 37}, {65.25f, 37}, {65.25f + 126 * k, 37}}}},
        {"decay 127 holds the top", 0, 127, {{{21.75f, 37}, {21.75f, 0}, {43.5f, 0}, {65.25f, 0}, {87.0f, 37}}}},
    };
    for (const auto& c : cases)
        expectPoints (modEnvelopePoints (c.attack, c.decay), c.expected, c.name);
}

TEST (SynthValues, StepRowDestinationsBothWays)
{
    // Code -> item, as the row's choice shows it; the names are the choice's items.
    const struct
    {
        // code is the stored byte, item the index in the choice, -1 for a code with no item; codes
        // 47 and 48 show the same items as 11 and 12.
        int code, item;
        const char* name;
    } shown[] = {
        {127, 0, "OFF"},
        {126, 1, "Velocity"},
        {3, 2, "Osc1 Level"},
        {8, 3, "Osc2 Level"},
        {44, 4, "Ring Level"},
        {45, 5, "Noise Level"},
        {11, 6, "Filter Cutoff"},
        {47, 6, "Filter Cutoff"},
        {12, 7, "Filter Reso"},
        {48, 7, "Filter Reso"},
        {14, 8, "Filter Drive"},
        {17, 9, "Amp Attack"},
        {18, 10, "Amp Decay"},
        {19, 11, "Amp Sustain"},
        {20, 12, "Amp Release"},
        {22, 13, "Mod Attack"},
        {23, 14, "Mod Decay"},
        {24, 15, "Mod Filter Amt"},
        {25, 16, "Mod Pitch Amt"},
        {29, 17, "LFO1 Rate"},
        {30, 18, "LFO1 Amount"},
        {36, 19, "LFO2 Rate"},
        {37, 20, "LFO2 Amount"},
        {5, -1, ""},
        {0, -1, ""},
        {125, -1, ""},
        {-1, -1, ""},
        {255, -1, ""},
    };
    for (const auto& c : shown)
    {
        EXPECT_EQ (stepRowItemOfCode (c.code), c.item) << c.code;
        // For item -1, modSourceNames[-1] yields an empty juce::String, which is why the codes
        // without an item carry "" as their name.
        EXPECT_EQ (modSourceNames[c.item], juce::String (c.name)) << c.code;
    }

    // Item -> code, as a choice stores it: every item names the code that shows it again; the aliases 47
    // and 48 are never stored by a choice.
    for (int item = 0; item < modSourceNames.size(); ++item)
    {
        const int code = stepRowCodeOfItem (item);
        // Every item's stored code must decode back to the same item.
        EXPECT_EQ (stepRowItemOfCode (code), item);
        EXPECT_NE (code, 47);
        EXPECT_NE (code, 48);
    }
    EXPECT_EQ (modSourceNames.size(), numStepRowDestinations);
    EXPECT_EQ (stepRowCodeOfItem (-1), -1); // no selection
    // Item 21 is one past the last item 20, so it has no code.
    EXPECT_EQ (stepRowCodeOfItem (21), -1);
}

TEST (SynthValues, FirstRowNotesBothWays)
{
    const struct
    {
        // Codes 3 and 4 both show value 3 ("-60"); from 4 on the value is code - 1 up to 124
        // ("+60"), and 125..127 show END like 0.
        int code, value;
        const char* shown;
    } cases[] = {
        {0, 0, "END"}, {1, 1, "H"},   {2, 2, "R"},       {3, 3, "-60"},   {4, 3, "-60"},
        {5, 4, "-59"}, {64, 63, "0"}, {124, 123, "+60"}, {125, 0, "END"}, {127, 0, "END"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (firstRowValueOfCode (c.code), c.value) << c.code;
        EXPECT_EQ (holdRestStepNames[c.value], juce::String (c.shown)) << c.code;
    }

    // Values back to codes: a value shows the code it stores.
    const struct
    {
        // Because code 3 is an alias, value 3 stores code 4 and each value v from 3 to 123 stores
        // v + 1; values outside 0..123 store 0 (END).
        int value, code;
    } stored[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {63, 64}, {123, 124}, {124, 0}, {127, 0}, {-1, 0}};
    for (const auto& c : stored)
        EXPECT_EQ (firstRowCodeOfValue (c.value), c.code) << c.value;
    for (int value = 0; value <= 123; ++value)
        EXPECT_EQ (firstRowValueOfCode (firstRowCodeOfValue (value)), value);
}

TEST (SynthValues, RateKnobsInBothSyncStates)
{
    const struct
    {
        bool synced;
        // Unsynced the knob is the byte itself; synced it is byte / 8 capped at 15 and stored back
        // as knob * 8, so 77 gives 9 and 72, and 127 or 255 give 15 and 120.
        int byte, knob, storedBack;
    } cases[] = {
        {false, 0, 0, 0},  {false, 77, 77, 77}, {false, 127, 127, 127}, {true, 0, 0, 0},
        {true, 77, 9, 72}, {true, 72, 9, 72},   {true, 127, 15, 120},   {true, 255, 15, 120},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (rateKnobValue (c.byte, c.synced), c.knob) << c.byte << (c.synced ? " synced" : "");
        EXPECT_EQ (rateByteOfKnobValue (c.knob, c.synced), c.storedBack) << c.byte << (c.synced ? " synced" : "");
    }
    // Both name lists match the 16 synced knob values 0..15.
    EXPECT_EQ (tempoDivisionNames.size(), 16);
    EXPECT_EQ (syncDivisionNames.size(), 16);
}

TEST (SynthValues, UserSequenceOfArpMode)
{
    const struct
    {
        // Modes 62..69 pick user sequences 0..7; every other mode, including bytes past 127, gives
        // -1.
        int mode, sequence;
    } cases[] = {{0, -1}, {61, -1}, {62, 0}, {69, 7}, {70, -1}, {127, -1}, {255, -1}};
    for (const auto& c : cases)
        EXPECT_EQ (userSequenceOfArpMode (c.mode), c.sequence) << c.mode;
    EXPECT_EQ (arpModeNames[62], "User Seq 1");
    EXPECT_EQ (arpModeNames[69], "User Seq 8");
}
