// The program, synth-preset and sequence file formats: every check, the upgrades of old program files,
// the names taken from file names, and writing then reading giving back the same bytes.
#include "data/InstrumentFiles.h"
#include "SameBytes.h"
#include "data/Defaults.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace kestova;

namespace
{
using Bytes = std::vector<uint8_t>;

// Stores value little-endian in bytes at to at+3, so 5 becomes 05 00 00 00, the form of the
// version field in the file headers below.
void put32 (Bytes& bytes, size_t at, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = (uint8_t)(value >> (8 * i));
}

// Copies the block's bytes into a vector so whole files can be compared and single bytes patched
// by index.
Bytes toBytes (const juce::MemoryBlock& block)
{
    const auto* first = static_cast<const uint8_t*> (block.getData());
    return Bytes (first, first + block.getSize());
}

/** A program whose every byte differs from its neighbours (7-bit where the instrument needs it). */
ProgramData patternedProgram()
{
    // Starts from the default, so the name keeps its default characters and only bytes after it
    // get the pattern. Byte i becomes (i*7+3) & 0x7F; for byte 197 that is 1382 & 127 = 102.
    ProgramData program = defaultProgram;
    for (int i = programNameLength; i < ProgramData::size; ++i)
        program.set (i, (uint8_t)((i * 7 + 3) & 0x7F));
    program.set (28, 200); // an 8-bit field keeps its high bit
    // A program holding packing 0x55 is still written with a 0 packing byte (see the packing
    // test), so starting at 0 lets a read-back program match this one.
    program.packing = 0;
    return program;
}

// Writes the program, then overwrites bytes 4 to 7 (the version), giving a file of any version
// from the same data.
Bytes programFileOf (const ProgramData& program, uint32_t version)
{
    auto bytes = toBytes (ProgramFile::bytesOf (program));
    put32 (bytes, 4, version);
    return bytes;
}

using Reader = FileProblem (*) (const Bytes&, InstrumentData&);

// These three adapters share the one Reader signature so a single case table can mix formats. Each
// reads into the part of InstrumentData its format fills.
FileProblem readProgram (const Bytes& bytes, InstrumentData& data)
{
    return ProgramFile::read (bytes.data(), bytes.size(), data.editProgram);
}

FileProblem readSynthPreset (const Bytes& bytes, InstrumentData& data)
{
    return SynthPresetFile::read (bytes.data(), bytes.size(), data.editProgram.synthPreset);
}

FileProblem readSequence (const Bytes& bytes, InstrumentData& data)
{
    return SequenceFile::read (bytes.data(), bytes.size(), data.editSequence);
}

struct FileCase
{
    const char* what;
    Reader read;
    Bytes bytes;
    FileProblem expected;
};

// Each case takes one good file and changes one thing, so the refusal comes from that change
// alone.
std::vector<FileCase> defectiveFiles()
{
    const auto program = toBytes (ProgramFile::bytesOf (patternedProgram()));
    const auto preset = toBytes (SynthPresetFile::bytesOf (defaultSynthPreset));
    const auto sequence = toBytes (SequenceFile::bytesOf (defaultSequence));

    // The helpers take the file by value, so each case gets its own changed copy and the good
    // files stay intact.
    auto with = [] (Bytes bytes, size_t at, uint8_t value)
    {
        bytes[at] = value;
        return bytes;
    };
    auto versioned = [] (Bytes bytes, uint32_t version)
    {
        put32 (bytes, 4, version);
        return bytes;
    };
    auto resized = [] (Bytes bytes, size_t size)
    {
        bytes.resize (size, 0);
        return bytes;
    };

    // Program data starts after a 12-byte header, so 12 + 100 is data byte 100. Program files may
    // be short, but 3 bytes (less than the magic) or more than 10,240 are refused. Presets must be
    // exactly 72 bytes and sequences exactly 68, so one byte either side is refused. For programs,
    // version 6 and the largest 32-bit value are refused; presets refuse versions 0 and 2.
    return {
        {"program shorter than its magic", readProgram, resized (program, 3), FileProblem::corrupted},
        {"program longer than 10,240 bytes", readProgram, resized (program, 10241), FileProblem::notValid},
        {"program with a wrong magic", readProgram, with (program, 0, 'X'), FileProblem::corrupted},
        {"program of version 6", readProgram, versioned (program, 6), FileProblem::versionNotSupported},
        {"program of version 0xFFFFFFFF", readProgram, versioned (program, 0xFFFFFFFFu),
         FileProblem::versionNotSupported},
        {"program with a data byte over 127", readProgram, with (program, 12 + 100, 0x80), FileProblem::corrupted},
        {"empty program file", readProgram, {}, FileProblem::corrupted},
        {"synth preset of 71 bytes", readSynthPreset, resized (preset, 71), FileProblem::notValid},
        {"synth preset of 73 bytes", readSynthPreset, resized (preset, 73), FileProblem::notValid},
        {"synth preset with a wrong magic", readSynthPreset, with (preset, 3, 0), FileProblem::corrupted},
        {"synth preset of version 2", readSynthPreset, versioned (preset, 2), FileProblem::versionNotSupported},
        {"synth preset of version 0", readSynthPreset, versioned (preset, 0), FileProblem::versionNotSupported},
        {"synth preset with a byte over 127", readSynthPreset, with (preset, 71, 0xFF), FileProblem::corrupted},
        {"sequence of 67 bytes", readSequence, resized (sequence, 67), FileProblem::notValid},
        {"sequence of 69 bytes", readSequence, resized (sequence, 69), FileProblem::notValid},
        {"sequence with a byte over 127", readSequence, with (sequence, 10, 0x90), FileProblem::corrupted},
    };
}
} // namespace

TEST (InstrumentFiles, EachDefectIsRefusedWithItsReasonAndChangesNothing)
{
    for (const auto& file : defectiveFiles())
    {
        SCOPED_TRACE (file.what);
        InstrumentData data;
        applyDefaultData (data);
        // Takes a full copy before reading. Comparing program and sequence afterwards shows a
        // refused file changes neither, including the synth preset held inside the program.
        const auto before = data;

        EXPECT_EQ (file.read (file.bytes, data), file.expected);
        EXPECT_TRUE (sameBytes (data.editProgram, before.editProgram));
        EXPECT_TRUE (sameBytes (data.editSequence, before.editSequence));
    }
}

TEST (InstrumentFiles, RefusalsHaveTheirExactTexts)
{
    EXPECT_EQ (fileText::problem (FileProblem::notValid), "  The selected file is not valid.  ");
    EXPECT_EQ (fileText::problem (FileProblem::corrupted), "  The selected file is corrupted.  ");
    EXPECT_EQ (fileText::problem (FileProblem::versionNotSupported), "  This file version is not supported.  ");
    EXPECT_EQ (fileText::problem (FileProblem::none), "");
    EXPECT_EQ (fileText::confirmLoad ("EMPTY"), "  Program: \"EMPTY\" will be lost.  Are you sure?  ");
    // Every text is padded with two spaces at each end, and sequence index 2 is shown one higher,
    // as User Seq 3.
    EXPECT_EQ (fileText::storeSequence (2),
               "  User Seq 3 will be permanently stored on the instrument. The changes "
               "will affect all programs in which the sequence was used.  Are you sure?  ");
}

TEST (InstrumentFiles, WritingThenReadingGivesBackTheSameBytes)
{
    const auto program = patternedProgram();
    const auto programFile = toBytes (ProgramFile::bytesOf (program));
    ASSERT_EQ (programFile.size(), 444u);
    EXPECT_EQ (Bytes (programFile.begin(), programFile.begin() + 12),
               (Bytes{0x41, 0x47, 0x49, 0x46, 5, 0, 0, 0, 64, 0, 0, 0}));
    ProgramData programRead{};
    ASSERT_EQ (ProgramFile::read (programFile.data(), programFile.size(), programRead), FileProblem::none);
    EXPECT_TRUE (sameBytes (programRead, program));
    // Writing what was read gives the identical 444-byte file, so reading loses no byte.
    EXPECT_EQ (toBytes (ProgramFile::bytesOf (programRead)), programFile);

    SynthPresetData preset = defaultSynthPreset;
    // The last preset byte is set to 0x7F, the largest value the over-127 check lets through, to
    // show it survives the round trip.
    preset.bytes[63] = 0x7F;
    const auto presetFile = toBytes (SynthPresetFile::bytesOf (preset));
    // 72 bytes is an 8-byte header plus 64 preset bytes, so the last preset byte sits at file
    // offset 71.
    ASSERT_EQ (presetFile.size(), 72u);
    EXPECT_EQ (Bytes (presetFile.begin(), presetFile.begin() + 8), (Bytes{0x20, 0x46, 0x50, 0x53, 1, 0, 0, 0}));
    SynthPresetData presetRead{};
    ASSERT_EQ (SynthPresetFile::read (presetFile.data(), presetFile.size(), presetRead), FileProblem::none);
    EXPECT_EQ (toBytes (SynthPresetFile::bytesOf (presetRead)), presetFile);

    const auto sequenceFile = toBytes (SequenceFile::bytesOf (defaultSequence));
    ASSERT_EQ (sequenceFile.size(), 68u);
    SequenceData sequenceRead{};
    ASSERT_EQ (SequenceFile::read (sequenceFile.data(), sequenceFile.size(), sequenceRead), FileProblem::none);
    EXPECT_EQ (toBytes (SequenceFile::bytesOf (sequenceRead)), sequenceFile);
}

TEST (InstrumentFiles, ProgramFilesWriteThePackingByteAsZeroAndUnpackWhatTheyHold)
{
    auto program = patternedProgram();
    program.packing = 0x55;
    EXPECT_EQ (programFileOf (program, 5)[12 + ProgramData::packingByte], 0);

    // A file whose packing byte marks byte 197 (bit 1) adds 128 to it.
    auto file = programFileOf (patternedProgram(), 5);
    file[12 + ProgramData::packingByte] = 0x02;
    ProgramData read{};
    ASSERT_EQ (ProgramFile::read (file.data(), file.size(), read), FileProblem::none);
    // Byte 197 of the pattern is 102, so it reads back as 102 + 128 = 230.
    EXPECT_EQ (read.get (197), patternedProgram().get (197) + 128);
}

TEST (InstrumentFiles, ShortProgramFilesReadAsZeroFilledAndTheLimitIsInclusive)
{
    auto file = programFileOf (patternedProgram(), 5);
    // A 100-byte file keeps 88 data bytes after the 12-byte header. Every byte from data byte 88
    // on reads as 0, replacing the defaults that read held before.
    file.resize (100);
    ProgramData read = defaultProgram;
    ASSERT_EQ (ProgramFile::read (file.data(), file.size(), read), FileProblem::none);
    for (int i = 0; i < ProgramData::size; ++i)
        ASSERT_EQ (read.get (i), i < 88 ? patternedProgram().get (i) : 0) << "byte " << i;

    // Zero padding up to exactly 10,240 bytes is still accepted.
    file.resize (10240, 0);
    EXPECT_EQ (ProgramFile::read (file.data(), file.size(), read), FileProblem::none);
}

TEST (InstrumentFiles, OldProgramVersionsAreUpgradedStepByStep)
{
    const auto original = patternedProgram();
    auto byteOf = [&original] (int index) { return original.get (index); };

    struct Expected
    {
        uint32_t version;
        bool zoneInserted, synthAdded, rowsMoved;
    };

    // Versions 0 and 5 read unchanged. Versions 1 and 2 go through all three upgrades, 3 through
    // the last two, and 4 only through the row move.
    for (const auto& expected :
         {Expected{0, false, false, false}, Expected{1, true, true, true}, Expected{2, true, true, true},
          Expected{3, false, true, true}, Expected{4, false, false, true}, Expected{5, false, false, false}})
    {
        SCOPED_TRACE (expected.version);
        const auto file = programFileOf (original, expected.version);
        ProgramData read{};
        ASSERT_EQ (ProgramFile::read (file.data(), file.size(), read), FileProblem::none);

        // The three upgrades touch separate bytes and take their values from the original, so they
        // can be applied to want in any order.
        auto want = original;
        if (expected.zoneInserted)
        {
            // Zone insert: bytes 46 to 49 move up two places with 0 and 127 written in front of
            // them, and bytes 59 and 60 move up one with 1 in front.
            want.set (50, byteOf (48));
            want.set (51, byteOf (49));
            want.set (48, byteOf (46));
            want.set (49, byteOf (47));
            want.set (46, 0);
            want.set (47, 127);
            want.set (61, byteOf (60));
            want.set (60, byteOf (59));
            want.set (59, 1);
        }
        if (expected.synthAdded)
        {
            // Synth addition: bytes 258 and 360 become 20 and 9, and the preset becomes the
            // default.
            want.set (258, 20);
            want.set (360, 9);
            want.synthPreset = defaultSynthPreset;
        }
        if (expected.rowsMoved)
        {
            // Row move: bytes 163 and 187 each move up two places, and the two bytes they leave
            // become 64.
            want.set (165, byteOf (163));
            want.set (163, 64);
            want.set (164, 64);
            want.set (189, byteOf (187));
            want.set (187, 64);
            want.set (188, 64);
        }

        for (int i = 0; i < ProgramData::size; ++i)
            EXPECT_EQ (read.get (i), want.get (i)) << "byte " << i;
    }
}

TEST (InstrumentFiles, ExtensionsAndSizesAreCheckedBeforeReading)
{
    // Extensions match case-insensitively on the last dot of the file name. A file named just .KXP
    // counts, but a .bak suffix, no dot, or a .KXP directory higher in the path does not.
    EXPECT_TRUE (ProgramFile::format.isExtensionOf (juce::File ("/tmp/my piano.kxp")));
    EXPECT_TRUE (SynthPresetFile::format.isExtensionOf (juce::File ("/tmp/a.KxSp")));
    EXPECT_TRUE (SequenceFile::format.isExtensionOf (juce::File ("/tmp/a.SEQ")));
    EXPECT_TRUE (ProgramFile::format.isExtensionOf (juce::File ("/tmp/.KXP")));
    EXPECT_FALSE (ProgramFile::format.isExtensionOf (juce::File ("/tmp/a.KXP.bak")));
    EXPECT_FALSE (ProgramFile::format.isExtensionOf (juce::File ("/tmp/KXP")));
    EXPECT_FALSE (ProgramFile::format.isExtensionOf (juce::File ("/tmp/x.KXP/name")));

    // Of the sizes tried, program files take anything up to 10,240 including 0, presets only 72
    // and sequences only 68.
    EXPECT_TRUE (ProgramFile::format.acceptsSize (0));
    EXPECT_TRUE (ProgramFile::format.acceptsSize (10240));
    EXPECT_FALSE (ProgramFile::format.acceptsSize (10241));
    EXPECT_TRUE (SynthPresetFile::format.acceptsSize (72));
    EXPECT_FALSE (SynthPresetFile::format.acceptsSize (444));
    EXPECT_TRUE (SequenceFile::format.acceptsSize (68));
    EXPECT_FALSE (SequenceFile::format.acceptsSize (0));
}

TEST (InstrumentFiles, ProgramNamesComeFromFileNamesAndFileNamesFromProgramNames)
{
    // The extension is dropped and the name is cut to 18 characters. Non-ASCII bytes, commas and
    // apostrophes vanish, while spaces, parentheses and inner dots stay, and only the last path
    // part counts.
    const std::pair<const char*, const char*> names[]{
        {"/tmp/my piano.kxp", "my piano"},
        {"/tmp/ABCDEFGHIJKLMNOPQRSTUVWXY.KXP", "ABCDEFGHIJKLMNOPQR"},
        {"/tmp/Caf\xc3\xa9, l'\xc3\xa9t\xc3\xa9 (1).KXP", "Caf lt (1)"},
        {"/tmp/v1.2.KXP", "v1.2"},
        {"/tmp/noextension", "noextension"},
        {"/tmp/.KXP", ""},
        {"/tmp/..KXP", "."},
        {"/tmp/dir.d/name", "name"},
    };
    for (auto [path, name] : names)
        EXPECT_EQ (programNameFromFileName (juce::File (juce::String::fromUTF8 (path))), name) << path;

    ProgramData program = defaultProgram;
    // Filling the name with 0x7F first shows that setProgramName zeroes every character after the
    // 8 it writes.
    std::memset (program.nameChars, 0x7F, sizeof (program.nameChars));
    setProgramName (program, "my piano");
    EXPECT_EQ (juce::String ((const char*)program.nameChars, 8), "my piano");
    for (int i = 8; i < programNameLength; ++i)
        EXPECT_EQ (program.nameChars[i], 0);

    // The default program proposes EMPTY. Slashes and colons are removed from the proposal, and a
    // name of just .. proposes an empty name.
    EXPECT_EQ (proposedFileName (defaultProgram), "EMPTY");
    setProgramName (program, "../a/b:c");
    EXPECT_EQ (proposedFileName (program), "..abc");
    setProgramName (program, "..");
    EXPECT_EQ (proposedFileName (program), "");
}
