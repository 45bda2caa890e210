/*
 * Reads and writes the program, synth-preset and sequence files as byte blocks, and turns program
 * names into file names and back. Every reader keeps the same order: a size check against the
 * format, a copy into a zero-filled image the size of a whole file, the header checks, then a
 * check that the data bytes can travel to the instrument. Only after all of these does it
 * overwrite the caller's record. Program files also pass through upgradeProgram and
 * packProgramHighBits before that check, so it sees the current layout. Writers emit little-endian
 * 32-bit header words, then the record's raw bytes.
 */
#include "InstrumentFiles.h"

#include "Defaults.h"
#include "ProgramPacking.h"

#include <algorithm>
#include <cstring>

namespace kestova
{
namespace
{
    /** The characters a program name taken from a file name keeps. */
    constexpr const char* fileNameCharacters =
        " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-+!#$%&(.)_";

    uint32_t readLittleEndian32 (const uint8_t* bytes) noexcept
    {
        // bytes[0] is the lowest byte, so 05 00 00 00 reads as 5.
        return (uint32_t)bytes[0] | (uint32_t)bytes[1] << 8 | (uint32_t)bytes[2] << 16 | (uint32_t)bytes[3] << 24;
    }

    void writeLittleEndian32 (juce::MemoryBlock& block, uint32_t value)
    {
        // The low byte comes first: 64 is written as 40 00 00 00 in hex.
        const uint8_t bytes[4]{(uint8_t)value, (uint8_t)(value >> 8), (uint8_t)(value >> 16), (uint8_t)(value >> 24)};
        block.append (bytes, sizeof (bytes));
    }

    /** The first `count` bytes of the file, zero-filled beyond its end. */
    template <size_t count> void copyZeroFilled (uint8_t (&target)[count], const void* bytes, size_t size) noexcept
    {
        // Zeroing first makes a short file read as zero-filled. At most count bytes are copied, so
        // anything past a full file is ignored, and a null pointer leaves all zeros.
        std::fill (std::begin (target), std::end (target), uint8_t{0});
        if (bytes != nullptr)
            std::memcpy (target, bytes, std::min (size, count));
    }

    bool allSevenBit (const uint8_t* bytes, int count) noexcept
    {
        return std::all_of (bytes, bytes + count, [] (uint8_t byte) { return byte < 0x80; });
    }

    /** Every byte that travels as one data byte is 0..127: all but the name (replaced on loading), the
        seven 8-bit fields and the packing byte. */
    bool programFitsTheInstrument (const ProgramData& program) noexcept
    {
        for (int index = programNameLength; index < ProgramData::size; ++index)
        {
            // The packing byte and the listed 8-bit fields may hold any byte value, so they are
            // not tested.
            if (index == ProgramData::packingByte
                || std::find (std::begin (programHighBitBytes), std::end (programHighBitBytes), index)
                       != std::end (programHighBitBytes))
                continue;
            if (program.get (index) >= 0x80)
                return false;
        }
        return true;
    }

    void copyBytes (uint8_t* bytes, int to, int from, int count) noexcept
    {
        // memmove also copies correctly when source and target overlap.
        std::memmove (bytes + to, bytes + from, (size_t)count);
    }
} // namespace

//==============================================================================
juce::String fileText::confirmLoad (const juce::String& shownProgram)
{
    return "  Program: \"" + shownProgram + "\" will be lost.  Are you sure?  ";
}

juce::String fileText::storeSequence (int index)
{
    // Index 0 is shown as "User Seq 1".
    return "  User Seq " + juce::String (index + 1)
           + " will be permanently stored on the instrument. The changes will affect all programs in which the "
             "sequence was used.  Are you sure?  ";
}

juce::String fileText::confirmReplace (const juce::String& fileName)
{
    return "  The file \"" + fileName + "\" already exists.  Do you want to replace it?  ";
}

juce::String fileText::problem (FileProblem problem)
{
    switch (problem)
    {
    case FileProblem::notValid:
        return notValid;
    case FileProblem::corrupted:
        return corrupted;
    case FileProblem::versionNotSupported:
        return versionNotSupported;
    case FileProblem::none:
        break;
    }
    return {};
}

bool FileFormat::isExtensionOf (const juce::File& file) const
{
    return file.getFileExtension().equalsIgnoreCase (extension);
}

juce::File FileFormat::saveTarget (const juce::File& chosen) const { return chosen.withFileExtension (extension); }

//==============================================================================
juce::MemoryBlock ProgramFile::bytesOf (const ProgramData& program)
{
    juce::MemoryBlock block;
    writeLittleEndian32 (block, ProgramFile::magic);
    writeLittleEndian32 (block, ProgramFile::version);
    writeLittleEndian32 (block, ProgramFile::headerValue);

    ProgramData copy = program;
    // Only the copy is changed; the caller's program keeps its packing byte.
    copy.packing = 0; // the file holds the 8-bit bytes whole
    block.append (&copy, sizeof (copy));
    return block;
}

juce::MemoryBlock SynthPresetFile::bytesOf (const SynthPresetData& preset)
{
    juce::MemoryBlock block;
    writeLittleEndian32 (block, SynthPresetFile::magic);
    writeLittleEndian32 (block, SynthPresetFile::version);
    block.append (preset.bytes, sizeof (preset.bytes));
    return block;
}

juce::MemoryBlock SequenceFile::bytesOf (const SequenceData& sequence)
{
    return juce::MemoryBlock (sequence.bytes, sizeof (sequence.bytes));
}

//==============================================================================
FileProblem ProgramFile::read (const void* bytes, size_t byteCount, ProgramData& program)
{
    // ProgramFile accepts 0..10240 bytes, so even an empty file passes here. Its zero-filled image
    // then fails the magic check as corrupted.
    if (!format.acceptsSize ((int64_t)byteCount))
        return FileProblem::notValid;

    uint8_t image[ProgramFile::size];
    copyZeroFilled (image, bytes, byteCount);

    if (readLittleEndian32 (image) != ProgramFile::magic)
        return FileProblem::corrupted;

    const uint32_t fileVersion = readLittleEndian32 (image + 4);
    // Versions newer than this editor's are refused; older ones, including 0, go on to
    // upgradeProgram.
    if (fileVersion > version)
        return FileProblem::versionNotSupported;

    ProgramData loaded;
    std::memcpy (&loaded, image + headerSize, sizeof (loaded));
    upgradeProgram (loaded, fileVersion);
    // Unpacking happens after the upgrade and before the range check, so the check sees the bytes
    // the editor will show.
    packProgramHighBits (loaded.view().data(), false);

    if (!programFitsTheInstrument (loaded))
        return FileProblem::corrupted;

    // This is the only write to the caller's program, so every refusal above leaves it untouched.
    program = loaded;
    return FileProblem::none;
}

FileProblem SynthPresetFile::read (const void* bytes, size_t byteCount, SynthPresetData& preset)
{
    if (!format.acceptsSize ((int64_t)byteCount))
        return FileProblem::notValid;

    uint8_t image[SynthPresetFile::size];
    copyZeroFilled (image, bytes, byteCount);

    if (readLittleEndian32 (image) != SynthPresetFile::magic)
        return FileProblem::corrupted;
    // Unlike program files, only the exact version is read; there is no upgrade path.
    if (readLittleEndian32 (image + 4) != SynthPresetFile::version)
        return FileProblem::versionNotSupported;
    // Only the 64 sound bytes are checked; the header words may hold any value.
    if (!allSevenBit (image + SynthPresetFile::headerSize, SynthPresetData::size))
        return FileProblem::corrupted;

    std::memcpy (preset.bytes, image + SynthPresetFile::headerSize, sizeof (preset.bytes));
    return FileProblem::none;
}

FileProblem SequenceFile::read (const void* bytes, size_t byteCount, SequenceData& sequence)
{
    if (!format.acceptsSize ((int64_t)byteCount))
        return FileProblem::notValid;

    uint8_t image[SequenceFile::size];
    copyZeroFilled (image, bytes, byteCount);

    // A sequence has no header, so all 68 bytes must be below 0x80.
    if (!allSevenBit (image, SequenceFile::size))
        return FileProblem::corrupted;

    std::memcpy (sequence.bytes, image, sizeof (sequence.bytes));
    return FileProblem::none;
}

//==============================================================================
void upgradeProgram (ProgramData& program, uint32_t version) noexcept
{
    auto* bytes = program.view().data();

    // Versions 1 and 2 had seven key zones: zone 5 is inserted (zones 5 and 6 move up), spanning the whole
    // keyboard on the Lower side.
    if (version == 1 || version == 2)
    {
        // The moves run from the top down: zone bytes 48..49 go to 50..51 before 46..47 go to
        // 48..49. In the reverse order the second move would overwrite bytes the first had not yet
        // copied. 60 goes to 61 before 59 goes to 60 for the same reason.
        copyBytes (bytes, 50, 48, 2);
        copyBytes (bytes, 48, 46, 2);
        bytes[46] = 0;
        bytes[47] = 127;
        bytes[61] = bytes[60];
        bytes[60] = bytes[59];
        bytes[59] = 1;
    }

    // Versions before 4 had no SYNTH-8 sound of their own: SYNTH-8 Assign 4, its page and the default sound.
    if (version >= 1 && version <= 3)
    {
        // The version ranges overlap on purpose, so a version 1 file receives all three upgrade
        // steps in order.
        bytes[258] = 20;
        bytes[360] = 9;
        program.synthPreset = defaultSynthPreset;
    }

    // Before version 5 the SOUND COLLECTION blocks kept Alt. Keyb at block byte 19; it moves to 21 and the
    // parameter rows 4 and 5 start centred.
    if (version >= 1 && version <= 4)
    {
        // The two SOUND COLLECTION blocks lie 24 bytes apart. In each, byte 19 is copied to 21
        // before 19 is overwritten with 64.
        for (const int block : {(int)ProgramData::soundCollectionBlock, ProgramData::soundCollectionBlock + 24})
        {
            bytes[block + 21] = bytes[block + 19];
            bytes[block + 19] = 64;
            bytes[block + 20] = 64;
        }
    }
}

//==============================================================================
juce::String programNameFromFileName (const juce::File& file)
{
    // Up to the last dot of the name, even a leading one: a file named ".KXP" gives the empty name.
    const auto fileName = file.getFileName();
    // Example: "my.song.KXP" keeps "my.song", and a name without a dot is kept whole.
    const int lastDot = fileName.lastIndexOfChar ('.');
    // Characters are filtered before the cut, so dropped characters do not use up any of the 18.
    return (lastDot >= 0 ? fileName.substring (0, lastDot) : fileName)
        .retainCharacters (fileNameCharacters)
        .substring (0, ProgramFile::nameCharacters);
}

void setProgramName (ProgramData& program, const juce::String& name) noexcept
{
    // Zeroing all name bytes first pads a shorter name, so no characters of the old name are left
    // behind.
    std::fill (std::begin (program.nameChars), std::end (program.nameChars), uint8_t{0});
    const auto text = name.toRawUTF8();
    // The name is copied as UTF-8 bytes and stops at its terminator or after programNameLength
    // bytes.
    for (int i = 0; i < programNameLength && text[i] != 0; ++i)
        program.nameChars[i] = (uint8_t)text[i];
}

juce::String proposedFileName (const ProgramData& program)
{
    const juce::String allowed (fileNameCharacters);
    juce::String name;
    // Bytes of 0x80 and above are skipped before the lookup, so only the listed ASCII characters
    // survive.
    for (int i = 0; i < program.nameLength(); ++i)
        if (program.nameChars[i] < 0x80 && allowed.containsChar ((juce::juce_wchar)program.nameChars[i]))
            name += juce::String::charToString ((juce::juce_wchar)program.nameChars[i]);

    // A name of dots alone, such as "..", would name a directory entry instead of a file, so
    // nothing is proposed.
    return name.containsOnly (".") ? juce::String() : name;
}

} // namespace kestova
