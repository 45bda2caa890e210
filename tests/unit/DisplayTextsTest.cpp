/*
 * Checks the display text formatters and the fixed lookup tables. fixedDecimalText rounds half
 * away from zero and gives an empty text for non-finite input. signedNumberText, offsetText and
 * gainText put a '+' only on values above zero, and firmwareReleaseText splits a number into a
 * whole part and a two-digit fraction. The table tests pin sizes and chosen entries, the
 * near-mirror symmetry of the ±5 table, fixed entry widths, and an empty string for any index
 * outside a table.
 */
#include "data/DisplayTexts.h"
#include "data/TextTables.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kestova;

TEST (DisplayTexts, OneDecimalRoundsHalfAwayFromZero)
{
    struct Case { double value; int decimals; const char* text; };
    // 0.25 is exactly halfway at one decimal and rounds away from zero to 0.3, and -0.25 to -0.3.
    // -0.04 rounds to zero and shows no minus sign. 9.96 carries into a new digit, giving "10.0".
    const Case cases[] {
        { 0.25, 1, "0.3" },   // JUCE's own formatting gives "0.2" here
        { -0.25, 1, "-0.3" }, { 0.24, 1, "0.2" },  { 9.96, 1, "10.0" }, { 0.0, 1, "0.0" },
        { -0.04, 1, "0.0" },  { 12.6, 1, "12.6" }, { -12.8, 1, "-12.8" }, { 2.5, 0, "3" },
        { -3.0, 0, "-3" },    { 0.0, 0, "0" },     { 1.125, 2, "1.13" }, { 427.47, 1, "427.5" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (fixedDecimalText (c.value, c.decimals), juce::String (c.text)) << c.value;

    // NaN and infinity give an empty text rather than a number.
    EXPECT_EQ (fixedDecimalText (NAN, 1), juce::String());
    EXPECT_EQ (fixedDecimalText (INFINITY, 1), juce::String());
}

TEST (DisplayTexts, SignedNumbers)
{
    struct Case { float value; int decimals; const char* text; };
    // Zero gets no sign in either precision; positive values get a '+'.
    const Case cases[] { { 0.0f, 0, "0" }, { -3.0f, 0, "-3" }, { 1.2f, 1, "+1.2" }, { 63.0f, 0, "+63" },
                         { -64.0f, 0, "-64" }, { 0.0f, 1, "0.0" } };
    for (const auto& c : cases)
        EXPECT_EQ (signedNumberText (c.value, c.decimals), juce::String (c.text)) << c.value;
}

TEST (DisplayTexts, OffsetGainAndThresholdForms)
{
    // Shows byte − 64 with a sign, so 64 is the zero point and the range runs from -64 to +63.
    EXPECT_EQ (offsetText (0), "-64");
    EXPECT_EQ (offsetText (63), "-1");
    EXPECT_EQ (offsetText (64), "0");
    EXPECT_EQ (offsetText (65), "+1");
    EXPECT_EQ (offsetText (127), "+63");

    // Every gain byte shows (byte - 64) * 0.2 exactly: the tenths are (byte - 64) * 2.
    for (int byte = 0; byte < 128; ++byte)
    {
        // Integer tenths avoid floating error in the expectation: byte 0 gives -128 tenths
        // ("-12.8"), byte 127 gives 126 ("+12.6"), and byte 64 gives "0.0" with no sign.
        const int tenths = (byte - 64) * 2;
        juce::String expected = tenths > 0 ? "+" : (tenths < 0 ? "-" : "");
        expected << std::abs (tenths) / 10 << "." << std::abs (tenths) % 10;
        EXPECT_EQ (gainText (byte), expected) << byte;
    }

    // Shows byte − 127 in decibels.
    EXPECT_EQ (thresholdText (0), "-127 dB");
    EXPECT_EQ (thresholdText (127), "0 dB");
}

TEST (DisplayTexts, FirmwareReleaseKeepsItsFullWidth)
{
    EXPECT_EQ (firmwareReleaseText (110), "rel. 1.10");
    EXPECT_EQ (firmwareReleaseText (109), "rel. 1.09");
    EXPECT_EQ (firmwareReleaseText (260), "rel. 2.60");
    // The fraction keeps two digits while the whole part widens: 1000 gives "10.00".
    EXPECT_EQ (firmwareReleaseText (1000), "rel. 10.00");
    EXPECT_EQ (firmwareReleaseText (0), "rel. 0.00");
    // Both noFirmwareRelease and the all-ones value give an empty text.
    EXPECT_EQ (firmwareReleaseText (noFirmwareRelease), juce::String());
    EXPECT_EQ (firmwareReleaseText (static_cast<uint32_t> (-1)), juce::String());
}

TEST (DisplayTexts, ModelNameByModelId)
{
    EXPECT_EQ (modelNameText (0), std::optional<juce::String> ("Unknown"));
    EXPECT_EQ (modelNameText (1), std::optional<juce::String> ("Solenne-W"));
    EXPECT_EQ (modelNameText (4), std::optional<juce::String> ("Brevis"));
    EXPECT_EQ (modelNameText (5), std::optional<juce::String> ("Unknown"));
    // -1 yields a present but empty name, while ids from 6 up yield no value at all, so a caller
    // can tell the two cases apart.
    EXPECT_EQ (modelNameText (-1), std::optional<juce::String> (juce::String()));
    EXPECT_EQ (modelNameText (6), std::nullopt);
    EXPECT_EQ (modelNameText (255), std::nullopt);
}

TEST (TextTables, SizesAndEntries)
{
    // The three 128-entry tables cover every 7-bit byte; fine tuning has 101 entries, one per step
    // from -50 to +50.
    EXPECT_EQ (zeroToTenTexts.size(), 128);
    EXPECT_EQ (plusMinusFiveTexts.size(), 128);
    EXPECT_EQ (fineTuningTexts.size(), 101);
    EXPECT_EQ (delayTimeTexts.size(), 128);

    struct Case { const juce::StringArray* table; int index; const char* text; };
    // The chosen entries include places where neighbouring indices share a text: zeroToTen 2 and 3
    // both show "0.2", plusMinusFive 2–4 all show "-4.8", and 63 and 64 both show "0.0".
    const Case cases[] {
        { &zeroToTenTexts, 0, "0.0" },       { &zeroToTenTexts, 1, "0.1" },        { &zeroToTenTexts, 2, "0.2" },
        { &zeroToTenTexts, 3, "0.2" },       { &zeroToTenTexts, 4, "0.3" },        { &zeroToTenTexts, 64, "5.0" },
        { &zeroToTenTexts, 126, "9.9" },     { &zeroToTenTexts, 127, "10.0" },
        { &plusMinusFiveTexts, 0, "-5.0" },  { &plusMinusFiveTexts, 1, "-4.9" },   { &plusMinusFiveTexts, 2, "-4.8" },
        { &plusMinusFiveTexts, 3, "-4.8" },  { &plusMinusFiveTexts, 4, "-4.8" },   { &plusMinusFiveTexts, 5, "-4.6" },
        { &plusMinusFiveTexts, 62, "-0.1" }, { &plusMinusFiveTexts, 63, "0.0" },   { &plusMinusFiveTexts, 64, "0.0" },
        { &plusMinusFiveTexts, 65, "+0.1" }, { &plusMinusFiveTexts, 126, "+4.9" }, { &plusMinusFiveTexts, 127, "+5.0" },
        { &fineTuningTexts, 0, "-50  427.5 Hz" }, { &fineTuningTexts, 49, " -1  439.7 Hz" },
        { &fineTuningTexts, 50, "  0  440.0 Hz" }, { &fineTuningTexts, 51, " +1  440.3 Hz" },
        { &fineTuningTexts, 100, "+50  452.9 Hz" }, { &fineTuningTexts, 25, "-25  433.7 Hz" },
        { &fineTuningTexts, 75, "+25  446.4 Hz" },
        { &delayTimeTexts, 0, "1.50 s  40" },   { &delayTimeTexts, 10, "1.00 s  60" },
        { &delayTimeTexts, 11, "950 ms  63" },  { &delayTimeTexts, 70, "380 ms 158" },
        { &delayTimeTexts, 71, "375 ms  80" },  { &delayTimeTexts, 127, " 20 ms 750" },
    };
    for (const auto& c : cases)
        EXPECT_EQ ((*c.table)[c.index], juce::String (c.text)) << c.index << " " << c.text;
}

TEST (TextTables, PlusMinusFiveIsSymmetricExceptItsListedEntry)
{
    // (i - 63.5) and (63.5 - (127 - i)) are equal: entry i mirrors entry 127 - i with the opposite sign.
    auto mirrored = [] (const juce::String& text)
    {
        // Swaps a leading sign and leaves an unsigned text such as "0.0" unchanged.
        if (text.startsWithChar ('+'))
            return "-" + text.substring (1);
        if (text.startsWithChar ('-'))
            return "+" + text.substring (1);
        return text;
    };
    for (int i = 0; i < 128; ++i)
    {
        if (i == 4 || i == 123) // entry 4 shows "-4.8", its mirror 123 "+4.7"
            continue;
        EXPECT_EQ (plusMinusFiveTexts[i], mirrored (plusMinusFiveTexts[127 - i])) << i;
    }
    EXPECT_EQ (plusMinusFiveTexts[123], "+4.7");
}

TEST (TextTables, EntriesHaveTheirFixedWidths)
{
    // The fine-tuning and delay texts have exact widths of 13 and 10 characters, so their columns
    // line up; the two 0–10 and ±5 tables stay within 4 characters.
    for (const auto& text : fineTuningTexts)
        EXPECT_EQ (text.length(), 13) << text;
    for (const auto& text : delayTimeTexts)
        EXPECT_EQ (text.length(), 10) << text;
    for (const auto& text : zeroToTenTexts)
        EXPECT_LE (text.length(), 4) << text;
    for (const auto& text : plusMinusFiveTexts)
        EXPECT_LE (text.length(), 4) << text;
}

TEST (TextTables, LookupsOutsideGiveAnEmptyText)
{
    EXPECT_EQ (zeroToTenTexts[128], juce::String());
    EXPECT_EQ (plusMinusFiveTexts[255], juce::String());
    EXPECT_EQ (delayTimeTexts[200], juce::String());
    // The fine-tuning byte holds 14..114; entry byte - 14 of a byte outside is empty.
    EXPECT_EQ (fineTuningTexts[13 - 14], juce::String());
    // 13 − 14 is -1 and 115 − 14 is 101, one past each end of the 101 entries.
    EXPECT_EQ (fineTuningTexts[115 - 14], juce::String());
}
