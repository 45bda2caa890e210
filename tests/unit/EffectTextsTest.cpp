// The effect units' value texts and typed values, without an editor: each form at its ends and at its
// table's boundaries, bytes a file may hold beyond the tables, and typed texts back to bytes.
#include "data/Conversions.h"
#include "data/EffectTexts.h"
#include "data/Records.h"

#include <gtest/gtest.h>

using namespace kestova;
using F = EffectForm;

TEST (EffectTexts, EachFormAtItsEndsAndBeyondItsTable)
{
    // free is value-initialised. synced sets only the first field, which switches rate and delay
    // to note values. In the Wah cases the second field picks the wah type, and a synced delay
    // prints the third field after its note value.
    const EffectContext free {}, synced { true, 0, 0 };
    struct Case { F form; int byte; EffectContext context; const char* text; };
    // Any byte past a form's table gives an empty text rather than a clamped value. Synced rate
    // bytes 0 and 7 both show "1/1" and byte 8 shows the next step, "1/2D", so several bytes share
    // one note value.
    const Case cases[] {
        { F::number, 0, free, "0" },                 { F::number, 127, free, "127" },
        { F::zeroToTen, 0, free, "0.0" },            { F::zeroToTen, 127, free, "10.0" },
        { F::zeroToTen, 128, free, "" },             { F::zeroToTen, 255, free, "" },
        { F::plusMinusFive, 0, free, "-5.0" },       { F::plusMinusFive, 127, free, "+5.0" },
        { F::plusMinusFive, 200, free, "" },
        { F::gain, 64, free, "0.0" },                { F::gain, 65, free, "+0.2" },
        { F::gain, 63, free, "-0.2" },               { F::gain, 0, free, "-12.8" },
        { F::gain, 127, free, "+12.6" },
        { F::rate, 0, free, "0.0" },                 { F::rate, 127, free, "10.0" },
        { F::rate, 0, synced, "1/1" },               { F::rate, 7, synced, "1/1" },
        { F::rate, 8, synced, "1/2D" },              { F::rate, 127, synced, "1/64" },
        { F::rate, 128, synced, "" },                { F::rate, 128, free, "" },
        { F::waveform, 0, free, "Triangle" },        { F::waveform, 5, free, "Wr200" },
        { F::waveform, 6, free, "" },
        { F::degrees, 0, free, "0 deg" },            { F::degrees, 127, free, "180 deg" },
        { F::degrees, 128, free, "" },
        { F::preDelay, 0, free, "1.0 ms" },          { F::preDelay, 127, free, "50.0 ms" },
        { F::preDelay, 128, free, "" },
        { F::frequency, 0, free, "16 Hz" },          { F::frequency, 127, free, "23600 Hz" },
        { F::frequency, 128, free, "" },
        { F::quality, 0, free, "0.5" },              { F::quality, 14, free, "8.0" },
        { F::quality, 15, free, "" },                { F::quality, 127, free, "" },
        { F::shortTime, 0, free, "0 ms" },           { F::shortTime, 127, free, "200 ms" },
        { F::longTime, 0, free, "25 ms" },           { F::longTime, 127, free, "2000 ms" },
        { F::longTime, 128, free, "" },
        { F::threshold, 127, free, "0 dB" },         { F::threshold, 0, free, "-127 dB" },
        { F::threshold, 79, free, "-48 dB" },
        { F::slowRpm, 0, free, "30.0 RPM" },         { F::slowRpm, 127, free, "60.0 RPM" },
        { F::slowRpm, 30, free, "37.2 RPM" },        { F::slowRpm, 128, free, "" },
        { F::fastRpm, 0, free, "360.0 RPM" },        { F::fastRpm, 127, free, "420.0 RPM" },
        { F::fastRpm, 255, free, "" },
        { F::slowFast, 0, free, "Slow" },            { F::slowFast, 1, free, "Fast" },
        { F::filterMode, 0, free, "LP" },            { F::filterMode, 2, free, "HP" },
        { F::filterMode, 3, free, "" },
        { F::ratio, 0, free, "1.5:1" },              { F::ratio, 7, free, "20:1" },
        { F::ratio, 8, free, "" },
        { F::sineSquare, 0, free, "" },              { F::sineSquare, 1, free, "Sine" },
        { F::sineSquare, 2, free, "Square" },        { F::sineSquare, 3, free, "" },
        { F::delayTime, 0, free, "1.50 s  40" },     { F::delayTime, 127, free, " 20 ms 750" },
        { F::delayTime, 128, free, "" },
        { F::delayTime, 24, { true, 0, 60 }, "1/2  60" },
        { F::delayTime, 127, { true, 0, 250 }, "1/64  250" },
        // The Wah's fourth row: Control a number, Auto a rate, Touch a sensitivity, others nothing.
        { F::wahSpeed, 100, { false, 0, 0 }, "100" },
        { F::wahSpeed, 72, { true, 1, 0 }, "1/8" },  { F::wahSpeed, 127, { false, 1, 0 }, "10.0" },
        { F::wahSpeed, 72, { true, 2, 0 }, "5.7" },  { F::wahSpeed, 72, { false, 3, 0 }, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (effectValueText (c.form, c.byte, c.context), juce::String (c.text))
            << (int) c.form << " byte " << c.byte;
}

TEST (EffectTexts, TypedTextsBackToBytes)
{
    const EffectContext free {}, synced { true, 0, 0 };
    struct Case { F form; const char* text; int minimum, maximum; EffectContext context; int expected; };
    // A typed value converts to a byte, then clamps to [minimum, maximum]: "300" as a number gives
    // 127, and a 20-digit string also saturates to 127 instead of overflowing. For gain, "-12.8"
    // maps to byte 0, which the bounds raise to 4. Text that matches no entry of a named or note
    // form gives -1; so do a synced delay time and a toggle.
    const Case cases[] {
        { F::number, "95", 0, 127, free, 95 },         { F::number, "300", 0, 127, free, 127 },
        { F::number, "99999999999999999999", 0, 127, free, 127 },
        { F::number, "-99999999999999999999", 0, 127, free, 0 },
        { F::zeroToTen, "5", 0, 127, free, 64 },       { F::zeroToTen, "inf", 0, 127, free, 0 },
        { F::plusMinusFive, "+2.8", 0, 127, free, 99 }, // the byte that shows "+2.8" again
        { F::gain, "-12.8", 4, 124, free, 4 },         { F::gain, "0", 4, 124, free, 64 },
        { F::gain, "+0.2", 4, 124, free, 65 },
        { F::rate, "2.5", 0, 127, free, 32 },          { F::rate, "1/8", 0, 127, synced, 72 },
        { F::rate, "1/64", 0, 127, synced, 120 },      { F::rate, "2/3", 0, 127, synced, -1 },
        { F::waveform, "square", 0, 5, free, 3 },      { F::waveform, "Pulse", 0, 5, free, -1 },
        { F::degrees, "90 deg", 0, 127, free, 64 },    { F::degrees, "500", 0, 127, free, 127 },
        { F::preDelay, "50", 0, 127, free, 127 },      { F::preDelay, "0", 0, 127, free, 0 },
        { F::frequency, "100", 84, 120, free, 84 },    // nearest entry, then the field's bounds
        { F::frequency, "16", 16, 56, free, 16 },      { F::frequency, "99999", 23, 108, free, 108 },
        { F::quality, "8", 0, 14, free, 14 },          { F::quality, "0.5", 0, 14, free, 0 },
        { F::shortTime, "200", 0, 127, free, 127 },    { F::longTime, "25", 0, 127, free, 0 },
        { F::threshold, "-20", 79, 127, free, 107 },   { F::threshold, "-100", 79, 127, free, 79 },
        { F::threshold, "5", 79, 127, free, 127 },
        { F::slowRpm, "60", 0, 127, free, 127 },       { F::fastRpm, "360", 0, 127, free, 0 },
        { F::slowFast, "fast", 0, 1, free, 1 },        { F::slowFast, "medium", 0, 1, free, -1 },
        { F::filterMode, "bp", 0, 2, free, 1 },        { F::ratio, "4:1", 0, 7, free, 3 },
        { F::sineSquare, "Sine", 1, 2, free, 1 },      { F::sineSquare, "square", 1, 2, free, 2 },
        { F::sineSquare, "Saw", 1, 2, free, -1 },
        { F::delayTime, "1/8", 0, 127, synced, -1 },   { F::toggle, "1", 0, 1, free, -1 },
        { F::wahSpeed, "1/8", 0, 127, { true, 1, 0 }, 72 },
        { F::wahSpeed, "2/3", 0, 127, { true, 1, 0 }, -1 },
        { F::wahSpeed, "500", 0, 127, { false, 0, 0 }, 127 },
        { F::wahSpeed, "5", 0, 127, { false, 2, 0 }, 64 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (typedEffectByte (c.form, c.text, c.minimum, c.maximum, c.context), c.expected)
            << (int) c.form << " '" << c.text << "'";
}

TEST (EffectTexts, WahRateTextOfWordsAndLongDigitStrings)
{
    // A word reads as no number (0), as a text without digits does; a long digit string never wraps
    // around to a small or negative value.
    struct Case { uint8_t wahType, sync; const char* text; int expected; };
    // Fields: wah type, sync byte, text and expected value. Under type 1, ".5" gives 6, and
    // "1e400", infinite once parsed, still clamps to 127. Under type 0, "4294967353" lies just
    // past the 32-bit unsigned range and still gives 1000000 rather than a wrapped value.
    const Case cases[] {
        { 1, 0, "inf", 0 },   { 1, 0, "-inf", 0 },  { 1, 0, "nan", 0 },   { 2, 0, "infinity", 0 },
        { 1, 0, ".5", 6 },    { 1, 0, "-.5", 0 },   { 1, 0, "1e400", 127 },
        { 0, 0, "4294967353", 1000000 }, { 0, 0, "99999999999999999999", 1000000 },
        { 0, 0, "-99999999999999999999", -1000000 }, { 0, 0, "inf", 0 },
    };
    for (const auto& c : cases)
    {
        // A zeroed unit, so only the effect type, wah type and sync bytes set below differ between
        // cases.
        FxData unit {};
        unit.bytes[FxData::effectType] = 4;
        unit.bytes[6] = c.wahType;
        unit.bytes[12] = c.sync;
        EXPECT_EQ (parseFxRateText (unit, c.text), c.expected) << int { c.wahType } << " '" << c.text << "'";
    }
}
