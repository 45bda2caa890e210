/*
 * Checks the byte layout of the instrument's records: the size of each record, where each program
 * section's block starts, and how parameter numbers map through the offset tables to program and
 * system bytes. Each test builds a zero-filled record and compares pointer differences from its
 * first byte against fixed offsets, so a changed field or offset table shows up as a wrong number.
 * Every accessor is also driven past its range, where it must give nullptr, zero or false instead
 * of a stray byte. Song parts, names, sequences and program numbers are checked through their own
 * small helpers.
 */
#include "data/InstrumentData.h"

#include <gtest/gtest.h>

using namespace kestova;

// A field added, removed or resized, or padding the compiler inserts, changes these sizes and
// fails here; byte-for-byte comparisons of whole records depend on them too.
TEST (Records, SizesMatchTheInstrumentsLayout)
{
    EXPECT_EQ (sizeof (ProgramData), 432u);
    EXPECT_EQ (sizeof (FxData), 24u);
    EXPECT_EQ (sizeof (SynthPresetData), 64u);
    EXPECT_EQ (sizeof (TimbreData), 32u);
    EXPECT_EQ (sizeof (SongEntry), 28u);
    EXPECT_EQ (sizeof (SequenceData), 68u);
    EXPECT_EQ (sizeof (SystemData), 52u);
}

TEST (Records, SectionBlocksStartWhereTheProgramPutsThem)
{
    struct Case { int section, firstByte, size; };
    // The blocks are contiguous but not in section order: section 0 runs 68..95, then 3 (96..115),
    // 2 (116..143), 1 (144..167), 6 (168..191), 4 (192..215), 7 (216..239) and 5 (240..295).
    const Case cases[] = { { 0, 68, 28 },  { 1, 144, 24 }, { 2, 116, 28 }, { 3, 96, 20 },
                           { 4, 192, 24 }, { 5, 240, 56 }, { 6, 168, 24 }, { 7, 216, 24 } };
    ProgramData program {};
    auto* first = program.view().data();
    for (const auto& c : cases)
    {
        const auto block = program.section (c.section);
        EXPECT_EQ (block.data() - first, c.firstByte) << "section " << c.section;
        EXPECT_EQ (block.size(), c.size) << "section " << c.section;
    }
    // Section numbers outside 0..7 give a block that is not valid, rather than one at a wrong
    // place.
    EXPECT_FALSE (program.section (-1).isValid());
    EXPECT_FALSE (program.section (8).isValid());
}

TEST (Records, ParameterNumbersAddressTheirBytes)
{
    // section, parameter, expected program byte
    struct Case { int section, parameter, programByte; };
    // Parameter 8 of sections 0, 2 and 3 addresses the last byte of its block and later parameters
    // shift back by one: in section 0, parameter 8 is 68 + 26 = 94 and parameter 9 is 68 + 8 = 76.
    // In section 5, parameters 0..18 address bytes 240..258 in order, and from 19 on they address
    // SynthPresetData bytes from 368 in a scattered order, so 19 is 371 and 29 is 370.
    const Case cases[] = {
        { 0, 0, 68 },      { 0, 7, 75 },       { 0, 8, 68 + 26 },  { 0, 9, 68 + 8 },  { 0, 26, 68 + 25 },
        { 2, 8, 116 + 23 }, { 2, 9, 116 + 8 }, { 2, 23, 116 + 22 },
        { 3, 8, 96 + 17 },  { 3, 9, 96 + 8 },  { 3, 17, 96 + 16 },
        { 5, 0, 240 },     { 5, 18, 258 },
        { 5, 19, 368 + 3 }, { 5, 29, 368 + 2 }, { 5, 35, 368 + 51 }, { 5, 46, 368 + 56 }, { 5, 74, 368 + 50 },
        { 6, 9, 168 + 21 }, { 7, 20, 216 + 20 },
    };
    ProgramData program {};
    auto* first = program.view().data();
    for (const auto& c : cases)
    {
        auto* byte = program.parameterByte (c.section, c.parameter);
        // ASSERT_NE ends the test at the first null, so the subtraction on the next line never
        // uses one.
        ASSERT_NE (byte, nullptr) << c.section << "/" << c.parameter;
        EXPECT_EQ (byte - first, c.programByte) << c.section << "/" << c.parameter;
    }
}

TEST (Records, ParameterIndicesOutsideTheTablesAddressNothing)
{
    // The cases cover section numbers out of range, parameters negative or beyond 74, and
    // parameters just past a row's length: section 0 has 27 entries, section 3 has 18 and section
    // 7 has 21.
    ProgramData program {};
    // Past a row's last entry (its zero tail) addresses nothing either: byte 0 is the section's timbre or unit.
    for (auto [section, parameter] : { std::pair { -1, 0 }, { 8, 0 }, { 255, 3 }, { 0, 75 }, { 5, 75 }, { 0, -1 },
                                       { 0, 27 }, { 0, 74 }, { 3, 18 }, { 7, 21 }, { 7, 30 } })
        EXPECT_EQ (program.parameterByte (section, parameter), nullptr) << section << "/" << parameter;

    // 38 and 39 are in the table but address no byte: a lookup must not land on byte 0.
    SystemData system {};
    for (int parameter : { -1, 38, 39, 40 })
        EXPECT_EQ (system.parameterByte (parameter), nullptr) << parameter;
}

TEST (Records, ParameterOffsetRowsForSectionsZeroTwoThreeAndFive)
{
    // Each row gives, for each parameter number, the offset inside its section's block; the row's
    // largest offset, its length minus one, sits at position 8 in all three rows.
    const std::vector<int> ePiano = { 0, 1, 2, 3, 4, 5, 6, 7, 26, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25 };
    const std::vector<int> clavi = { 0, 1, 2, 3, 4, 5, 6, 7, 23, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22 };
    const std::vector<int> aPiano = { 0, 1, 2, 3, 4, 5, 6, 7, 17, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
    const std::pair<int, const std::vector<int>*> rows[] = { { 0, &ePiano }, { 2, &clavi }, { 3, &aPiano } };

    // Positions past a row's length must hold 0 all the way up to numSectionParameters.
    for (auto [section, row] : rows)
        for (int p = 0; p < numSectionParameters; ++p)
            EXPECT_EQ (parameterOffsets[(size_t) section][(size_t) p], p < (int) row->size() ? (*row)[(size_t) p] : 0)
                << "section " << section << " parameter " << p;

    // Section 5: 0..18 the SYNTH-8 block, 19..74 each SynthPresetData byte exactly once.
    for (int p = 0; p < synthPresetParameterBase; ++p)
        EXPECT_EQ (parameterOffsets[5][(size_t) p], p);
    // synthPresetParameters must invert the section 5 row: each preset byte a parameter names maps
    // back to that parameter. Collecting the bytes in a set shows that no two parameters share
    // one, since 75 - 19 = 56 parameters must give 56 distinct bytes.
    std::set<int> presetBytes;
    for (int p = synthPresetParameterBase; p < numSectionParameters; ++p)
    {
        const int byte = parameterOffsets[5][(size_t) p];
        EXPECT_EQ (synthPresetParameters[(size_t) byte], p);
        presetBytes.insert (byte);
    }
    EXPECT_EQ (presetBytes.size(), 56u);
}

TEST (Records, SystemParametersTwentyOneAndTwentyTwoShareByteTwenty)
{
    SystemData system {};
    *system.parameterByte (21) = 1;
    *system.parameterByte (22) = 2;
    // Parameters 21 and 22 write the same byte, so the later write wins: 1 is stored, then
    // overwritten by 2.
    EXPECT_EQ (system.values[20], 2);
    // Parameter numbers do not follow byte order: parameter 14 addresses byte 47, while parameter
    // 12 addresses byte 13.
    EXPECT_EQ (system.parameterByte (14) - system.values, 47);
    EXPECT_EQ (system.parameterByte (12) - system.values, 13);
}

TEST (Records, KeyZonesAndPageSelections)
{
    ProgramData program {};
    auto* first = program.view().data();
    // Valid zones are 0..7, and indices 8 and -1 give nullptr.
    EXPECT_EQ (program.zoneLowNote (0) - first, 36);
    EXPECT_EQ (program.zoneHighNote (7) - first, 51);
    EXPECT_EQ (program.zoneSide (7) - first, 61);
    EXPECT_EQ (program.zoneLowNote (8), nullptr);
    EXPECT_EQ (program.zoneSide (-1), nullptr);
    // Only FX units 0 and 1 exist. Byte 432, one past the 432-byte record, reads as 0 and refuses
    // a write.
    EXPECT_EQ (program.fxUnit (1)->bytes - first, 320);
    EXPECT_EQ (program.fxUnit (2), nullptr);
    EXPECT_EQ (program.get (432), 0);
    EXPECT_FALSE (program.set (432, 1));
}

TEST (Records, NamesThatFillTheirFieldHaveNoTerminator)
{
    ProgramData program {};
    // A name that fills all 20 characters has no terminating zero, so nameLength must stop at the
    // end of the field.
    std::memcpy (program.nameChars, "ABCDEFGHIJKLMNOPQRST", 20);
    program.common[0] = 1; // the byte after the name is not part of it
    EXPECT_EQ (program.nameLength(), 20);

    SongEntry song {};
    // A shorter name ends at the first zero of the zero-filled record, so "Init Song" gives 9.
    std::memcpy (song.nameChars, "Init Song", 9);
    EXPECT_EQ (song.nameLength(), 9);
}

TEST (Records, SongPartsAreLittleEndianSixteenBitWords)
{
    SongEntry song {};
    EXPECT_TRUE (song.setPartProgram (3, 255));
    // 0x1234 is stored low byte first, so parts[0] is 0x34 and parts[1] is 0x12. Parts are 0..3:
    // part 4 is refused and part -1 reads as 0.
    EXPECT_TRUE (song.setPartProgram (0, 0x1234));
    EXPECT_EQ (song.partProgram (3), 255);
    EXPECT_EQ (song.parts[0], 0x34);
    EXPECT_EQ (song.parts[1], 0x12);
    EXPECT_FALSE (song.setPartProgram (4, 1));
    EXPECT_EQ (song.partProgram (-1), 0);
}

TEST (Records, InstrumentDataAccessorsAreBounded)
{
    auto data = std::make_unique<InstrumentData>();
    // Timbres are addressed by bank and index in one flat array. Banks 0 and 1 hold 8 each, so
    // bank 1, index 0 is timbres[8] and bank 2, index 1 is timbres[17]. Bank 2 holds only two, so
    // its index 2 is already nullptr.
    EXPECT_EQ (data->timbre (0, 7), &data->timbres[7]);
    EXPECT_EQ (data->timbre (1, 0), &data->timbres[8]);
    EXPECT_EQ (data->timbre (2, 1), &data->timbres[17]);
    EXPECT_EQ (data->timbre (2, 2), nullptr);
    EXPECT_EQ (data->timbre (3, 0), nullptr);
    // Songs form 10 banks of 40, so bank 10 or slot 40 gives nullptr; user sequence 8 is out of
    // range.
    EXPECT_EQ (data->song (9, 39), &data->songs[9][39]);
    EXPECT_EQ (data->song (10, 0), nullptr);
    EXPECT_EQ (data->song (0, 40), nullptr);
    EXPECT_EQ (data->userSequence (8), nullptr);

    SequenceData& sequence = data->editSequence;
    // Step (3, 15) is byte 67, the last byte of the 68-byte record. Destinations count from 1,
    // with destination 1 at byte 1, and destination 0 gives nullptr.
    EXPECT_EQ (sequence.step (3, 15) - sequence.bytes, 67);
    EXPECT_EQ (sequence.step (4, 0), nullptr);
    EXPECT_EQ (sequence.destination (1) - sequence.bytes, 1);
    EXPECT_EQ (sequence.destination (0), nullptr);
}

TEST (Records, ProgramNumbersSplitIntoBankAndSlot)
{
    // The bank is the high nibble and the slot the low one: 0xA7 is bank 10, slot 7, and make (15,
    // 15) is 255. 256 no longer fits in a byte.
    EXPECT_EQ (ProgramNumber::bank (0xA7), 10);
    EXPECT_EQ (ProgramNumber::slot (0xA7), 7);
    EXPECT_EQ (ProgramNumber::make (15, 15), 255);
    EXPECT_FALSE (ProgramNumber::isValid (256));
}
