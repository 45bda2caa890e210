/*
 * Checks the name tables for their sizes, their text form and sample entries. One table of 93
 * lists drives the size and text checks. Each entry in it carries the list's expected size and a
 * name used to label failures. The entry checks use list, index and text triples, so one loop can
 * serve lists of any kind. Other tests pin the tempo labels' second-line marks, the empty text
 * returned by out-of-range lookups, and the category and reverb lookups that map an index to one
 * of the sound or subtype lists.
 */
#include "data/NameTables.h"

#include <gtest/gtest.h>

using namespace kestova;

namespace
{
// Pairs a list with the printable name and the size it is checked against; the name only labels
// failure messages.
struct NamedList
{
    const char* name;
    const juce::StringArray* list;
    int size;
};

// Stringises the identifier for the failure label and takes the address of the list with the same
// name, so an entry cannot carry one list's name while pointing at another list.
#define LIST(name, size) NamedList { #name, &name, size }

// The sizes are the counts each list must hold; for example, midiChannelNames is 32 because it
// holds 16 MIDI and 16 USB channels, as RuleBuiltEntries shows.
const NamedList allLists[] {
        LIST (midiNoteNames, 128), LIST (midiChannelNames, 32), LIST (holdRestStepNames, 124),
        LIST (signedStepNames, 128), LIST (defaultProgramNames, 256), LIST (arpModeNames, 70),
        LIST (tempoLabels, 128), LIST (gmProgramNames, 129), LIST (controlChangeNames, 121),
        LIST (synthParameterNames, 56), LIST (outputRoutingNames, 7), LIST (auxOutputNames, 4),
        LIST (midiUsbNames, 2), LIST (pedalFunctionNames, 9), LIST (controllerTargetNames, 12),
        LIST (internalExternalNames, 2), LIST (parallelSerialNames, 2), LIST (offOnNames, 2), LIST (modelNames, 6),
        LIST (electricPianoSoundNames, 8), LIST (pianoSoundNames, 8), LIST (claviSoundNames, 2),
        LIST (numberedElectricPianoNames, 8), LIST (numberedPianoNames, 8), LIST (numberedClaviNames, 2),
        LIST (numberedAcousticPianoNames, 2), LIST (rhodesModelNames, 8), LIST (wurliModelNames, 3),
        LIST (electricGrandModelNames, 1), LIST (pianoModelNames, 17), LIST (claviModelNames, 2),
        LIST (soundCategoryNames, 8), LIST (padSoundNames, 11), LIST (stringsSoundNames, 14),
        LIST (choirSoundNames, 11), LIST (brassSoundNames, 18), LIST (keysSoundNames, 16),
        LIST (organSoundNames, 18), LIST (bassSoundNames, 15), LIST (otherSoundNames, 25),
        LIST (soundParameterNames, 20), LIST (ampModelNames2, 13), LIST (waveformNames, 6),
        LIST (tremoloPresetNames, 15), LIST (chorusPresetNames, 9), LIST (flangerPresetNames, 7),
        LIST (phaserPresetNames, 7), LIST (wahPresetNames, 12), LIST (delayPresetNames, 7),
        LIST (peq3PresetNames, 6), LIST (peq5PresetNames, 6), LIST (geq5PresetNames, 6),
        LIST (compressorPresetNames, 9), LIST (rotaryPresetNames, 8), LIST (ringModPresetNames, 8),
        LIST (tremoloModeNames, 2), LIST (chorusTypeNames, 4), LIST (flangerTypeNames, 2),
        LIST (phaserStageNames, 4), LIST (wahModeNames, 3), LIST (filterModeNames, 3), LIST (ringModControlNames, 3),
        LIST (sineSquareNames, 2), LIST (ampModelNames, 13), LIST (delayTypeNames, 3), LIST (moduleTypeNames, 6),
        LIST (slowFastNames, 2), LIST (ratioNames, 8), LIST (reverbTypeNames, 6), LIST (roomReverbNames, 2),
        LIST (hallReverbNames, 3), LIST (stageReverbNames, 2), LIST (plateReverbNames, 2),
        LIST (springReverbNames, 2), LIST (tapeReverbNames, 2), LIST (velocityCurveNames, 6), LIST (eqShapeNames, 2),
        LIST (halfToFourNames, 11), LIST (usbMidiNames, 2), LIST (midiRoutingNames, 4), LIST (damperModeNames, 3),
        LIST (polarityNames, 2), LIST (autoTypeNames, 3), LIST (autoOpenClosedNames, 3), LIST (typeOneTwoNames, 2),
        LIST (oscillatorShapeNames, 16), LIST (synthFilterTypeNames, 8), LIST (lfoShapeNames, 10),
        LIST (modDestinationNames, 7), LIST (unisonModeNames, 10), LIST (modSourceNames, 21),
        LIST (tempoDivisionNames, 16), LIST (syncDivisionNames, 16),
};

#undef LIST

// One expected entry: the list, the position in it and the exact text. Both the rule-built test
// and the given-in-full test use it.
struct Entry
{
    const juce::StringArray* list;
    int index;
    const char* text;
};
} // namespace

TEST (NameTables, EveryListHasItsSize)
{
    // Pins the table's length, so a list added to or dropped from allLists fails here until this
    // count is updated too.
    EXPECT_EQ (std::size (allLists), 93u);
    for (const auto& l : allLists)
        EXPECT_EQ (l.list->size(), l.size) << l.name;
}

TEST (NameTables, EveryEntryIsPlainTextExceptTheTempoMarks)
{
    for (const auto& l : allLists)
    {
        for (const auto& entry : *l.list)
        {
            // Every entry must be non-empty and have no leading or trailing whitespace; trim only
            // looks at the ends, so the newline inside a tempo label still passes.
            EXPECT_FALSE (entry.isEmpty()) << l.name;
            EXPECT_EQ (entry, entry.trim()) << l.name;
            // Only the tempo labels skip the ASCII check, because they carry non-ASCII marks; 1000
            // is the most bytes the check will read.
            if (l.list != &tempoLabels)
            {
                EXPECT_TRUE (juce::CharPointer_ASCII::isValidString (entry.toRawUTF8(), 1000)) << l.name;
            }
        }
    }
}

// Samples each generated list at its ends and where its rule changes. Note names follow octave =
// index / 12 - 1, so index 61 gives 5 - 1 = 4 with remainder 1, which is C#4. Hold/rest steps put
// END, H and R at 0..2 and then hold index - 63, so 3 is -60 and 123 is +60. Arp modes hold 12
// named modes at 0..11, then Step Seq 1..50 at 12..61 and User Seq 1..8 at 62..69, which makes 70
// in all.
TEST (NameTables, RuleBuiltEntries)
{
    // Signed steps put END at 0, -127 and +127 at the two ends, 0 at 64 and ±2 right beside it. GM
    // programs and control changes put OFF at 0. A GM entry's number equals its index (1 is 001),
    // while a control change's number is index - 1 (65 is 064). Tempo labels rise by 2 from 40,
    // reaching 140 at index 50, then by 4, reaching 156 at index 54.
    const Entry cases[] {
        { &midiNoteNames, 0, "C-1" },         { &midiNoteNames, 1, "C#-1" },       { &midiNoteNames, 11, "B-1" },
        { &midiNoteNames, 12, "C0" },         { &midiNoteNames, 60, "C4" },        { &midiNoteNames, 61, "C#4" },
        { &midiNoteNames, 127, "G9" },
        { &midiChannelNames, 0, "MIDI 1" },   { &midiChannelNames, 15, "MIDI 16" },
        { &midiChannelNames, 16, "USB 1" },   { &midiChannelNames, 31, "USB 16" },
        { &holdRestStepNames, 0, "END" },     { &holdRestStepNames, 1, "H" },      { &holdRestStepNames, 2, "R" },
        { &holdRestStepNames, 3, "-60" },     { &holdRestStepNames, 62, "-1" },    { &holdRestStepNames, 63, "0" },
        { &holdRestStepNames, 64, "+1" },     { &holdRestStepNames, 123, "+60" },
        { &signedStepNames, 0, "END" },       { &signedStepNames, 1, "-127" },     { &signedStepNames, 2, "-124" },
        { &signedStepNames, 63, "-2" },       { &signedStepNames, 64, "0" },       { &signedStepNames, 65, "+2" },
        { &signedStepNames, 126, "+124" },    { &signedStepNames, 127, "+127" },
        { &defaultProgramNames, 0, "EMPTY" }, { &defaultProgramNames, 255, "EMPTY" },
        { &arpModeNames, 0, "Up" },           { &arpModeNames, 3, "Random" },      { &arpModeNames, 4, "Up 2" },
        { &arpModeNames, 6, "Up+Down 2" },    { &arpModeNames, 11, "Random 3" },   { &arpModeNames, 12, "Step Seq 1" },
        { &arpModeNames, 61, "Step Seq 50" }, { &arpModeNames, 62, "User Seq 1" },
        { &arpModeNames, 69, "User Seq 8" },
        { &tempoLabels, 0, "40" },            { &tempoLabels, 50, "140" },         { &tempoLabels, 51, "144" },
        { &tempoLabels, 54, "156" },
        { &gmProgramNames, 0, "OFF" },        { &gmProgramNames, 1, "001  A.Piano" },
        { &gmProgramNames, 35, "035  Pick Bass" }, { &gmProgramNames, 128, "128  Gunshot" },
        { &controlChangeNames, 0, "OFF" },    { &controlChangeNames, 1, "000  Bank MSB" },
        { &controlChangeNames, 65, "064  Sustain Pedal" }, { &controlChangeNames, 104, "103  Undefined" },
        { &controlChangeNames, 120, "119  Undefined" },
        { &synthParameterNames, 0, "Osc1 Shape" }, { &synthParameterNames, 55, "ARP Restart" },
    };
    // Streaming the expected text makes a failure name the entry that broke, since one loop covers
    // every list.
    for (const auto& c : cases)
        EXPECT_EQ ((*c.list)[c.index], juce::String (c.text)) << c.text;
}

// Labels from index 55 onward reuse tempo numbers with a mark on a second line; the test samples
// three groups, 55..89, 90..109 and 110..127, each with its own mark string built below.
TEST (NameTables, TempoLabelsCarryTheirMarkOnASecondLine)
{
    // The mark is a newline followed by raw UTF-8 bytes; wrapping them in CharPointer_UTF8 makes
    // juce::String read them as UTF-8 rather than as single bytes.
    const juce::String twice (juce::CharPointer_UTF8 ("\n\xcb\x9f\xc2\xb2"));
    const juce::String fourTimes (juce::CharPointer_UTF8 ("\n\xcb\x9f\xe2\x81\xb4"));
    const juce::String eightTimes (juce::CharPointer_UTF8 ("\n\xcb\x9f\xe2\x81\xb8"));

    EXPECT_EQ (tempoLabels[55], "80" + twice);
    EXPECT_EQ (tempoLabels[85], "140" + twice);
    EXPECT_EQ (tempoLabels[86], "144" + twice);
    EXPECT_EQ (tempoLabels[89], "156" + twice);
    EXPECT_EQ (tempoLabels[90], "80" + fourTimes);
    EXPECT_EQ (tempoLabels[109], "156" + fourTimes);
    EXPECT_EQ (tempoLabels[110], "80" + eightTimes);
    EXPECT_EQ (tempoLabels[127], "148" + eightTimes);

    // The marks are the code points U+02DF and a superscript, as UTF-8.
    EXPECT_EQ (tempoLabels[127].getLastCharacter(), (juce::juce_wchar) 0x2078);
    // Position 3 is the first mark character, because '8', '0' and the newline fill positions 0..2
    // of label 55.
    EXPECT_EQ (tempoLabels[55][3], (juce::juce_wchar) 0x02DF);
}

TEST (NameTables, ListsGivenInFullKeepTheirOrder)
{
    const Entry cases[] {
        { &outputRoutingNames, 0, "Main L-R" },     { &outputRoutingNames, 6, "Aux1-2" },
        { &modelNames, 1, "Solenne-W" },            { &modelNames, 4, "Brevis" },
        { &rhodesModelNames, 7, "Rd-MKI-Bright-B" }, { &pianoModelNames, 16, "JP-Stage" },
        { &otherSoundNames, 24, "Super Lead" },     { &organSoundNames, 9, "Bourdon 8'" },
        { &brassSoundNames, 11, "SynBrass '82" },   { &tremoloPresetNames, 14, "Baloon Vibrato" },
        { &ratioNames, 7, "20:1" },                 { &halfToFourNames, 3, "1.0" },
        { &midiRoutingNames, 3, "USB > MIDI Out" }, { &modSourceNames, 20, "LFO2 Amount" },
        { &tempoDivisionNames, 9, "1/8" },          { &syncDivisionNames, 15, "1/64" },
        { &ampModelNames2, 4, "'59 Clean" },        { &controllerTargetNames, 11, "Master Tempo" },
    };
    for (const auto& c : cases)
        EXPECT_EQ ((*c.list)[c.index], juce::String (c.text)) << c.text;
}

// Pins that lookups one past the end, below zero and far past the end return an empty String
// instead of failing.
TEST (NameTables, LookupsOutsideAListGiveAnEmptyText)
{
    // modelNames holds 6 entries, so index 6 is one past its end.
    EXPECT_EQ (modelNames[6], juce::String());
    EXPECT_EQ (modelNames[-1], juce::String());
    EXPECT_EQ (midiNoteNames[200], juce::String()); // a byte from a file can exceed 127
    EXPECT_EQ (outputRoutingNames[7], juce::String()); // stored routing 8, one past the list
}

// Each category index maps to its sound list both through the categorySoundTables array and
// through soundNamesOfCategory. Each reverb type maps to its subtype list the same way.
TEST (NameTables, CategoryAndReverbGroupings)
{
    const juce::StringArray* sounds[] { &padSoundNames,  &stringsSoundNames, &choirSoundNames, &brassSoundNames,
                                        &keysSoundNames, &organSoundNames,   &bassSoundNames,  &otherSoundNames };
    // The ASSERT stops the test before the loop if the constant and the name list's size disagree,
    // so neither array is indexed past its end.
    ASSERT_EQ (soundCategoryNames.size(), numSoundCategories);
    for (int k = 0; k < numSoundCategories; ++k)
    {
        // Comparing pointers checks that it is the very same list, not just one with equal
        // contents.
        EXPECT_EQ (categorySoundTables[k], sounds[k]) << k;
        EXPECT_EQ (&soundNamesOfCategory (k), sounds[k]) << k;
    }

    const juce::StringArray* subtypes[] { &roomReverbNames,  &hallReverbNames,   &stageReverbNames,
                                          &plateReverbNames, &springReverbNames, &tapeReverbNames };
    ASSERT_EQ (reverbTypeNames.size(), numReverbTypes);
    for (int k = 0; k < numReverbTypes; ++k)
    {
        EXPECT_EQ (reverbSubtypeTables[k], subtypes[k]) << k;
        EXPECT_EQ (&reverbSubtypeNamesOf (k), subtypes[k]) << k;
    }

    // Out-of-range indices, including 8 (one past the eight categories) and the byte values 127
    // and 255, must give an empty list from both lookups.
    for (int outside : { -1, 8, 127, 255 })
    {
        EXPECT_TRUE (soundNamesOfCategory (outside).isEmpty()) << outside;
        EXPECT_TRUE (reverbSubtypeNamesOf (outside).isEmpty()) << outside;
    }
}
