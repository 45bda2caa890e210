/*
 * Builds three display text tables during static initialisation from formulas, and defines the
 * delay-time table as literal text. Each table is indexed by the stored byte, except the
 * fine-tuning table, which is indexed by cents + 50. The generated tables format their numbers
 * with fixedDecimalText to one decimal place.
 */
#include "TextTables.h"

#include "DisplayTexts.h"

#include <cmath>

namespace kestova
{
namespace
{
    juce::StringArray makeZeroToTenTexts()
    {
        juce::StringArray texts;
        // Byte 127 gives "10.0" and byte 64 gives "5.0", since 640 / 127 is about 5.04.
        for (int i = 0; i < 128; ++i)
            texts.add (fixedDecimalText (i * 10.0 / 127.0, 1));
        return texts;
    }

    juce::StringArray makePlusMinusFiveTexts()
    {
        juce::StringArray texts;
        for (int i = 0; i < 128; ++i)
        {
            // The centre 63.5 falls between two bytes, so no byte gives exactly zero: byte 0 gives
            // -5.0, byte 127 gives +5.0 and byte 64 about +0.04.
            const double value = (i - 63.5) * 10.0 / 127.0;
            const auto number = fixedDecimalText (value, 1);
            // A plus sign is added only to values above zero.
            texts.add (value > 0 && number != "0.0" ? "+" + number : number); // 63 and 64 are both "0.0"
        }
        texts.set (4, "-4.8"); // the instrument shows -4.8 here; the formula gives -4.7
        return texts;
    }

    juce::StringArray makeFineTuningTexts()
    {
        juce::StringArray texts;
        // This makes 101 entries. The frequency is 440 Hz shifted by cents / 1200 octaves, so +50
        // gives about 452.9 Hz.
        for (int cents = -50; cents <= 50; ++cents)
        {
            // The cents are padded to three characters so that "  0", " +5" and "-50" line up.
            const auto signedCents = cents > 0 ? "+" + juce::String (cents) : juce::String (cents);
            const double hz = 440.0 * std::pow (2.0, cents / 1200.0);
            texts.add (signedCents.paddedLeft (' ', 3) + "  " + fixedDecimalText (hz, 1) + " Hz");
        }
        return texts;
    }
} // namespace

// These namespace-scope tables are filled once during static initialisation and never change
// afterwards.
const juce::StringArray zeroToTenTexts = makeZeroToTenTexts();
const juce::StringArray plusMinusFiveTexts = makePlusMinusFiveTexts();
const juce::StringArray fineTuningTexts = makeFineTuningTexts();

// The time as seconds with two decimals or whole milliseconds, then the tempo at which it is a note value.
const juce::StringArray delayTimeTexts {
    "1.50 s  40", "1.43 s  42", "1.36 s  44", "1.30 s  46", "1.25 s  48", "1.20 s  50", "1.15 s  52", "1.11 s  54",
    "1.07 s  56", "1.03 s  58", "1.00 s  60", "950 ms  63", "910 ms  66", "870 ms  69", "830 ms  72", "790 ms  76",
    "750 ms  80", "730 ms  82", "710 ms  84", "700 ms  86", "680 ms  88", "670 ms  90", "650 ms  92", "640 ms  94",
    "625 ms  96", "610 ms  98", "600 ms 100", "590 ms 102", "580 ms 104", "565 ms 106", "555 ms 108", "545 ms 110",
    "540 ms 111", "535 ms 112", "530 ms 113", "525 ms 114", "520 ms 115", "516 ms 116", "512 ms 117", "508 ms 118",
    "504 ms 119", "500 ms 120", "496 ms 121", "492 ms 122", "488 ms 123", "484 ms 124", "480 ms 125", "476 ms 126",
    "472 ms 127", "468 ms 128", "465 ms 129", "462 ms 130", "458 ms 131", "455 ms 132", "451 ms 133", "448 ms 134",
    "444 ms 135", "441 ms 136", "438 ms 137", "435 ms 138", "432 ms 139", "429 ms 140", "423 ms 142", "417 ms 144",
    "411 ms 146", "405 ms 148", "400 ms 150", "395 ms 152", "390 ms 154", "385 ms 156", "380 ms 158", "375 ms  80",
    "366 ms  82", "357 ms  84", "349 ms  86", "341 ms  88", "333 ms  90", "326 ms  92", "319 ms  94", "313 ms  96",
    "306 ms  98", "300 ms 100", "288 ms 104", "278 ms 108", "268 ms 112", "259 ms 116", "250 ms 120", "238 ms 126",
    "227 ms 132", "217 ms 138", "197 ms 152", "188 ms  80", "179 ms  84", "170 ms  88", "163 ms  92", "156 ms  96",
    "150 ms 100", "144 ms 104", "139 ms 108", "134 ms 112", "129 ms 116", "125 ms 120", "119 ms 126", "114 ms 132",
    "109 ms 138", "104 ms 144", " 99 ms 152", " 94 ms 160", " 83 ms 181", " 75 ms 200", " 68 ms 221", " 63 ms 238",
    " 58 ms 259", " 54 ms 278", " 50 ms 300", " 47 ms 320", " 44 ms 340", " 42 ms 360", " 39 ms 380", " 38 ms 400",
    " 34 ms 440", " 31 ms 480", " 30 ms 500", " 28 ms 540", " 26 ms 580", " 24 ms 620", " 22 ms 680", " 20 ms 750"
};

} // namespace kestova
