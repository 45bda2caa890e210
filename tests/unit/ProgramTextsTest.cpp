// The pure helpers behind the PROGRAM page: the text of a stored byte per display form (bounded lookups),
// program names and list texts, the SOUND COLLECTION parameter captions and the section layout.
#include "data/ProgramNames.h"
#include "data/SectionLayout.h"
#include "data/SoundParameters.h"
#include "data/ValueFormText.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace kestova;

// Each case pairs a display form and name list with a stored byte and the exact text `valueText`
// must return. Adding a form or moving a boundary needs a row here; a failure prints the form as
// its integer and the byte.
TEST (ValueFormText, EachFormShowsItsBoundaryBytes)
{
    struct Case
    {
        ValueForm form;
        // Consulted only by the name form. With `NameList::none` that form yields empty text even
        // for byte 0.
        NameList names;
        // An int rather than a byte type, so the cases can reach 128 to 255 and check what happens
        // past the end of a table.
        int byte;
        // The empty string marks both bytes past a table and forms that have no text of their own.
        const char* text;
    };

    // 8-bit fields (bank select, master tempo) may hold 128 and beyond; table forms end at 127 and show an
    // empty text past their table.
    const Case cases[] = {
        {ValueForm::number, NameList::none, 0, "0"},
        {ValueForm::number, NameList::none, 127, "127"},
        {ValueForm::number, NameList::none, 128, "128"},
        {ValueForm::offset, NameList::none, 64, "0"},
        {ValueForm::offset, NameList::none, 76, "+12"},
        {ValueForm::offset, NameList::none, 52, "-12"},
        {ValueForm::offset, NameList::none, 0, "-64"},
        {ValueForm::offset, NameList::none, 127, "+63"},
        {ValueForm::zeroToTen, NameList::none, 0, "0.0"},
        {ValueForm::zeroToTen, NameList::none, 64, "5.0"},
        {ValueForm::zeroToTen, NameList::none, 127, "10.0"},
        {ValueForm::zeroToTen, NameList::none, 128, ""},
        {ValueForm::zeroToTen, NameList::none, 255, ""},
        {ValueForm::plusMinusFive, NameList::none, 0, "-5.0"},
        {ValueForm::plusMinusFive, NameList::none, 63, "0.0"},
        {ValueForm::plusMinusFive, NameList::none, 64, "0.0"},
        {ValueForm::plusMinusFive, NameList::none, 127, "+5.0"},
        {ValueForm::plusMinusFive, NameList::none, 128, ""},
        {ValueForm::gain, NameList::none, 64, "0.0"},
        {ValueForm::gain, NameList::none, 65, "+0.2"},
        {ValueForm::gain, NameList::none, 0, "-12.8"},
        {ValueForm::gain, NameList::none, 127, "+12.6"},
        {ValueForm::note, NameList::none, 0, "C-1"},
        {ValueForm::note, NameList::none, 60, "C4"},
        {ValueForm::note, NameList::none, 127, "G9"},
        {ValueForm::note, NameList::none, 128, ""},
        {ValueForm::note, NameList::none, 255, ""},
        {ValueForm::channel, NameList::none, 0, "1"},
        {ValueForm::channel, NameList::none, 15, "16"},
        {ValueForm::bankSelect, NameList::none, 0, "OFF"},
        {ValueForm::bankSelect, NameList::none, 1, "0"},
        {ValueForm::bankSelect, NameList::none, 127, "126"},
        {ValueForm::bankSelect, NameList::none, 128, "127"},
        {ValueForm::name, NameList::waveform, 0, "Triangle"},
        {ValueForm::name, NameList::waveform, 5, "Wr200"},
        {ValueForm::name, NameList::waveform, 6, ""},
        {ValueForm::name, NameList::waveform, 128, ""},
        {ValueForm::name, NameList::none, 0, ""},
        {ValueForm::lowerUpper, NameList::none, 1, "Lower"},
        {ValueForm::lowerUpper, NameList::none, 0, "Upper"},
        {ValueForm::lowerUpper, NameList::none, 2, "Upper"},
        {ValueForm::lowerUpper, NameList::none, 127, "Upper"},
        // Forms without a text of their own
        {ValueForm::toggle, NameList::none, 1, ""},
        {ValueForm::comboItem, NameList::pedalFunction, 1, ""},
        {ValueForm::routingItem, NameList::outputRouting, 1, ""},
        {ValueForm::masterTempo, NameList::none, 120, ""},
        {ValueForm::tremoloSpeed, NameList::none, 10, ""},
        {ValueForm::parameterCaption, NameList::none, 0, ""},
    };

    // Worked numbers from the table: offset shows byte minus 64 (76 gives +12, 0 gives -64). Gain
    // steps 0.2 from 64 (65 gives +0.2, 0 gives -12.8, 127 gives +12.6). Note 60 is C4, so 127 is
    // octave 127/12-1 = 9 and step 127%12 = 7, G9. Channel is byte plus one. Bank select is OFF at
    // 0, else byte minus one (128 gives 127). plusMinusFive shows 0.0 for both 63 and 64.
    // lowerUpper shows Lower only for 1.
    for (const auto& c : cases)
        EXPECT_EQ (valueText (c.form, c.byte, c.names), juce::String (c.text))
            << "form " << (int)c.form << ", byte " << c.byte;
}

// These texts need a second stored byte besides the value itself, so they have their own functions
// rather than a `valueText` form.
TEST (ValueFormText, TextsThatDependOnASecondByte)
{
    // Master tempo: "----" for any external clock, else the 8-bit tempo.
    EXPECT_EQ (masterTempoText (0, 120), "120");
    // 250 is beyond 127: the tempo is read as a full 8-bit byte, unlike the table forms.
    EXPECT_EQ (masterTempoText (0, 250), "250");
    // The first argument is the clock source. Any nonzero value, as the 5 below shows, counts as
    // external.
    EXPECT_EQ (masterTempoText (1, 120), "----");
    EXPECT_EQ (masterTempoText (5, 25), "----");

    // Tremolo speed: 0..10 unsynced; synced a tempo division (byte >> 3).
    EXPECT_EQ (tremoloSpeedText (0, 0), "0.0");
    // Unsynced speed uses the same 0..127 to 0.0..10.0 scale as zeroToTen, including the empty
    // text at 128.
    EXPECT_EQ (tremoloSpeedText (0, 127), "10.0");
    EXPECT_EQ (tremoloSpeedText (0, 128), "");
    // Synced: byte >> 3 picks the division. 0..7 give index 0 "1/1", 8 gives index 1 "1/2D", and
    // 127 gives index 15 "1/64".
    EXPECT_EQ (tremoloSpeedText (1, 0), "1/1");
    EXPECT_EQ (tremoloSpeedText (1, 7), "1/1");
    EXPECT_EQ (tremoloSpeedText (1, 8), "1/2D");
    EXPECT_EQ (tremoloSpeedText (1, 127), "1/64");
    // 128 >> 3 is 16, one past the last division, so the text is empty rather than reading beyond
    // the table.
    EXPECT_EQ (tremoloSpeedText (1, 128), "");
    EXPECT_EQ (tremoloSpeedText (1, 255), "");
}

// `comboIndexOf` turns a stored byte into the item index to select, with -1 meaning no selection.
TEST (ValueFormText, ComboIndexOfAByte)
{
    EXPECT_EQ (comboIndexOf (ValueForm::comboItem, 0), 0);
    // A comboItem byte is used as the index directly.
    EXPECT_EQ (comboIndexOf (ValueForm::comboItem, 8), 8);
    EXPECT_EQ (comboIndexOf (ValueForm::routingItem, 0), -1); // routing 0 selects nothing
    EXPECT_EQ (comboIndexOf (ValueForm::routingItem, 1), 0);
    // A routing byte is shifted down by one: 7 selects item 6, which NameListsByName shows is
    // "Aux1-2".
    EXPECT_EQ (comboIndexOf (ValueForm::routingItem, 7), 6);
    // Forms that are not shown in a combo box never select an item.
    EXPECT_EQ (comboIndexOf (ValueForm::toggle, 1), -1);
    EXPECT_EQ (comboIndexOf (ValueForm::number, 3), -1);
}

// Spot checks of `nameList`; the indices match the combo-index rules above (routing item 0 is
// "Main L-R").
TEST (ValueFormText, NameListsByName)
{
    EXPECT_EQ (nameList (NameList::none).size(), 0);
    EXPECT_EQ (nameList (NameList::pedalFunction)[8], "Module ON");
    EXPECT_EQ (nameList (NameList::controllerTarget)[11], "Master Tempo");
    EXPECT_EQ (nameList (NameList::internalExternal)[1], "External");
    EXPECT_EQ (nameList (NameList::outputRouting)[0], "Main L-R");
    EXPECT_EQ (nameList (NameList::outputRouting)[6], "Aux1-2");
    EXPECT_EQ (nameList (NameList::midiUsb)[1], "USB");
    EXPECT_EQ (nameList (NameList::ampModel)[12], "Sub Bass");
    EXPECT_EQ (nameList (NameList::waveform).size(), 6);
    EXPECT_EQ (nameList (NameList::controlChange)[0], "OFF");
    // "OFF" occupies index 0, and the count includes it.
    EXPECT_EQ (nameList (NameList::controlChange).size(), 121);
}

//==============================================================================
TEST (ProgramNames, NameOfTheEditedProgram)
{
    // A value-initialised program has a zero first name character, so the name is empty.
    ProgramData program{};
    EXPECT_EQ (programNameOf (program), "");

    // Only 11 characters are copied with no terminator. The name still ends there because the rest
    // of the field is still zero from the initialisation.
    std::memcpy (program.nameChars, "Grand Stage", 11);
    EXPECT_EQ (programNameOf (program), "Grand Stage");

    // All twenty characters in use: no terminating zero, the name is exactly those twenty.
    std::memcpy (program.nameChars, "ABCDEFGHIJKLMNOPQRST", 20);
    // Proves the reader stops at twenty characters instead of searching for a zero past the field.
    program.common[0] = 'X'; // the byte after the field
    EXPECT_EQ (programNameOf (program), "ABCDEFGHIJKLMNOPQRST");

    // Up to the first zero; 8-bit characters keep their code.
    program.nameChars[3] = 0xE9;
    // Index 4 still holds 'E', so the name is "ABC", the 0xE9 character, then "E".
    program.nameChars[5] = 0;
    EXPECT_EQ (programNameOf (program), juce::String ("ABC") + juce::String::charToString (0xE9) + "E");
}

TEST (ProgramNames, ListTextsAndBankCaptions)
{
    // One entry per program, so every valid index has a name.
    juce::StringArray names;
    for (int p = 0; p < numPrograms; ++p)
        names.add ("EMPTY");
    names.set (17, "Rhodes");

    // Letter is program / 16 and number is program % 16 + 1, in two digits. 17 gives 1 and 1,
    // "B02"; 37 gives 2 and 5, "C06"; 255 gives 15 and 15, "P16".
    EXPECT_EQ (programNumberText (0), "A01");
    EXPECT_EQ (programNumberText (17), "B02");
    EXPECT_EQ (programNumberText (37), "C06");
    EXPECT_EQ (programNumberText (255), "P16");
    // Indices outside the programs give empty text rather than a wrapped or clamped number.
    EXPECT_EQ (programNumberText (-1), "");
    EXPECT_EQ (programNumberText (256), "");

    // An item is the number text, two spaces, then the name from the list.
    EXPECT_EQ (programItemText (0, names), "A01  EMPTY");
    EXPECT_EQ (programItemText (17, names), "B02  Rhodes");
    EXPECT_EQ (programItemText (255, names), "P16  EMPTY");
    EXPECT_EQ (programItemText (3, juce::StringArray{}), "A04  "); // a name outside the list is empty

    // Bank b shows its first and last program, b*16 and b*16+15, as number texts.
    EXPECT_EQ (programBankCaption (0), "Program  A01 - A16");
    EXPECT_EQ (programBankCaption (15), "Program  P01 - P16");
}

//==============================================================================
TEST (SoundParameters, CountsPerCategory)
{
    // Full sound counts for categories 0 to 7, in order.
    const int counts[] = {11, 14, 11, 18, 16, 18, 15, 25};
    for (int category = 0; category < 8; ++category)
    {
        EXPECT_EQ (fullSoundCount (category), counts[category]) << category;
        // The last sound of each category has a row and the one just past it does not, so the
        // count and the row table agree.
        EXPECT_NE (soundParameterRow (category, counts[category] - 1), nullptr);
        EXPECT_EQ (soundParameterRow (category, counts[category]), nullptr);
        // Every row of every sound has a caption, so none of the page's caption slots stays blank
        // for a valid sound.
        for (int sound = 0; sound < counts[category]; ++sound)
            for (int row = 0; row < numSoundParameterRows; ++row)
                EXPECT_FALSE (soundParameterCaption (category, sound, row).isEmpty()) << category << "/" << sound;
    }
    // Categories outside 0..7 report no sounds rather than failing.
    EXPECT_EQ (fullSoundCount (-1), 0);
    EXPECT_EQ (fullSoundCount (8), 0);
}

// Cases sit at the first and last sound of each run sharing a row, so a shifted run boundary shows
// up here.
TEST (SoundParameters, RowsAtTheEdgesOfEachRun)
{
    struct Case
    {
        int category, sound;
        // Five numbers compared as a whole through the row type's equality.
        SoundParameterRow row;
    };

    const Case cases[] = {
        {0, 0, {0, 1, 3, 18, 16}},    {0, 10, {0, 1, 3, 18, 16}}, {1, 3, {0, 1, 3, 18, 19}},
        {1, 4, {0, 2, 3, 18, 19}},    {1, 5, {0, 1, 3, 18, 19}},  {1, 6, {0, 1, 3, 18, 16}},
        {1, 9, {0, 1, 3, 18, 16}},    {1, 10, {0, 2, 3, 18, 16}}, {1, 11, {0, 1, 3, 18, 16}},
        {1, 13, {0, 1, 3, 18, 16}},   {2, 10, {0, 1, 3, 18, 19}}, {3, 10, {0, 1, 3, 18, 19}},
        {3, 11, {0, 1, 3, 18, 16}},   {3, 17, {0, 1, 3, 18, 16}}, {4, 1, {1, 2, 3, 18, 19}},
        {4, 2, {0, 1, 3, 18, 19}},    {4, 3, {1, 3, 5, 18, 19}},  {4, 4, {0, 3, 5, 18, 19}},
        {4, 5, {0, 7, 6, 18, 19}},    {4, 6, {0, 7, 6, 18, 19}},  {4, 7, {0, 1, 3, 18, 16}},
        {4, 10, {0, 1, 3, 18, 19}},   {4, 11, {0, 1, 3, 18, 16}}, {4, 13, {0, 1, 3, 18, 19}},
        {4, 15, {0, 1, 3, 18, 19}},   {5, 5, {8, 9, 10, 18, 19}}, {5, 6, {11, 3, 12, 18, 19}},
        {5, 8, {0, 3, 12, 18, 19}},   {5, 9, {0, 1, 3, 18, 19}},  {5, 15, {13, 14, 15, 18, 19}},
        {5, 17, {8, 14, 15, 18, 19}}, {6, 0, {1, 3, 5, 18, 19}},  {6, 1, {0, 3, 4, 18, 19}},
        {6, 5, {0, 1, 3, 18, 19}},    {6, 6, {0, 1, 3, 18, 16}},  {6, 14, {0, 1, 3, 18, 16}},
        {7, 3, {0, 1, 3, 18, 19}},    {7, 4, {0, 3, 5, 18, 19}},  {7, 7, {0, 2, 3, 18, 19}},
        {7, 10, {0, 1, 3, 18, 19}},   {7, 12, {0, 2, 3, 18, 19}}, {7, 15, {0, 2, 3, 18, 19}},
        {7, 16, {0, 16, 17, 1, 3}},   {7, 24, {0, 16, 17, 1, 3}},
    };

    for (const auto& c : cases)
    {
        const auto* row = soundParameterRow (c.category, c.sound);
        // ASSERT stops this iteration before a null row would be dereferenced.
        ASSERT_NE (row, nullptr) << c.category << "/" << c.sound;
        EXPECT_EQ (*row, c.row) << c.category << "/" << c.sound;
    }
}

// Captions are looked up by category, sound and row. Each index is checked for range on its own
// below.
TEST (SoundParameters, CaptionsAndTheirBounds)
{
    // Rows 0 and 4 are the first and last of a sound's five.
    EXPECT_EQ (soundParameterCaption (0, 0, 0), "Filter Cutoff");
    EXPECT_EQ (soundParameterCaption (0, 0, 4), "Filter Reso");
    EXPECT_EQ (soundParameterCaption (5, 0, 2), "Rotary");
    EXPECT_EQ (soundParameterCaption (7, 24, 2), "Port. Time");

    EXPECT_EQ (soundParameterCaption (1, 14, 0), ""); // beyond Strings' 14 sounds
    EXPECT_EQ (soundParameterCaption (8, 0, 0), "");
    EXPECT_EQ (soundParameterCaption (-1, 0, 0), "");
    EXPECT_EQ (soundParameterCaption (0, -1, 0), "");
    // Row 5 is one past `numSoundParameterRows`, as the CountsPerCategory loop bound shows.
    EXPECT_EQ (soundParameterCaption (0, 0, 5), "");
    EXPECT_EQ (soundParameterCaption (0, 0, -1), "");
    // Both indices far out of range at once still give empty text.
    EXPECT_EQ (soundParameterCaption (127, 127, 0), "");
}

//==============================================================================
TEST (SectionLayout, RowsAndColumnsFollowTheInstrumentsOrder)
{
    struct Case
    {
        const char* name;
        // Section types in the instrument's order. 127 marks an empty slot and is skipped.
        uint8_t order[6];
        // Type, row and column for each placed section, in placement order.
        std::vector<SectionPlacement> placements;
        bool hasTimbreSection;
        int mixerOffset;
    };

    // Rows follow placement order. Columns add `mixerColumnsOf` of each earlier type. Default: 0
    // at 0, 1 at 1 (two columns), 2 at 3, 3 at 4, 4 at 5 (two), 5 at 7, eight columns, (7-8)*40 =
    // -40. Type 4 is appended when absent and not repeated when present. An unknown type 9 still
    // takes one row and one column.
    const Case cases[] = {
        {"0 3 2 1 5: EXTERNAL added last",
         {0, 3, 2, 1, 5, 127},
         {{0, 0, 0}, {3, 1, 1}, {2, 2, 2}, {1, 3, 3}, {5, 4, 5}, {4, 5, 6}},
         true,
         -40},
        {"default order",
         {0, 1, 2, 3, 4, 5},
         {{0, 0, 0}, {1, 1, 1}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {5, 5, 7}},
         true,
         -40},
        {"E.PIANO alone", {0, 127, 127, 127, 127, 127}, {{0, 0, 0}, {4, 1, 1}}, true, 160},
        {"SOUND COLLECTION alone: no timbre section", {127, 1, 127, 127, 127, 127}, {{1, 0, 0}, {4, 1, 2}}, false, 120},
        {"nothing reported", {127, 127, 127, 127, 127, 127}, {{4, 0, 0}}, false, 200},
        {"EXTERNAL first is not placed twice", {4, 0, 127, 127, 127, 127}, {{4, 0, 0}, {0, 1, 2}}, true, 160},
        {"an unknown type takes a row and a column",
         {9, 2, 127, 127, 127, 127},
         {{9, 0, 0}, {2, 1, 1}, {4, 2, 2}},
         true,
         120},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto layout = layOutSections (c.order, 6);
        // The size is asserted first, because the loop below indexes both vectors by the expected
        // count.
        ASSERT_EQ (layout.placements.size(), c.placements.size());
        for (size_t i = 0; i < c.placements.size(); ++i)
        {
            EXPECT_EQ (layout.placements[i].type, c.placements[i].type) << i;
            EXPECT_EQ (layout.placements[i].row, c.placements[i].row) << i;
            EXPECT_EQ (layout.placements[i].column, c.placements[i].column) << i;
        }
        // One row per placed section.
        EXPECT_EQ (layout.rows, (int)c.placements.size());
        EXPECT_EQ (layout.hasTimbreSection, c.hasTimbreSection);
        EXPECT_EQ (layout.mixerOffset, c.mixerOffset);
        // Ties the offset to the column total for every case, independent of the listed numbers.
        EXPECT_EQ (layout.mixerOffset, (7 - layout.columns) * 40);
    }

    // Types 1 and 4 take two mixer columns; 0 and 5 take one.
    EXPECT_EQ (mixerColumnsOf (1), 2);
    EXPECT_EQ (mixerColumnsOf (4), 2);
    EXPECT_EQ (mixerColumnsOf (0), 1);
    EXPECT_EQ (mixerColumnsOf (5), 1);
}
