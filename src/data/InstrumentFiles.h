#pragma once

#include "Records.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>

/*  The editor's three file formats, as pure readers and writers over bytes:
    - ProgramFile (".KXP"): magic "AGIF", a 32-bit version (5; 1..4 are upgraded when read), a 32-bit 64,
      then the 432-byte program; a shorter file reads as if zero-filled, a file over 10,240 bytes is refused;
    - SynthPresetFile (".KXSP"): magic " FPS", version 1, the 64-byte SYNTH-8 sound; exactly 72 bytes;
    - SequenceFile (".seq"): the 68 bytes of a step sequence, no header.
    All numbers are little-endian. Besides the format's own checks, a file whose data bytes could not travel
    to the instrument unchanged (a byte over 127 outside the program's 8-bit fields) is refused as corrupted:
    the instrument would receive other values than the editor shows. */

namespace kestova
{

/** Why a file was refused; none when it was read. */
enum class FileProblem
{
    none,
    notValid,
    corrupted,
    versionNotSupported
};

/** What the file commands show: the texts of their dialogs and messages. */
namespace fileText
{
    constexpr const char* messageTitle = "Kestova";
    constexpr const char* okButton = "OK";
    constexpr int okCode = 1;
    constexpr const char* notValid = "  The selected file is not valid.  ";
    constexpr const char* corrupted = "  The selected file is corrupted.  ";
    constexpr const char* versionNotSupported = "  This file version is not supported.  ";
    constexpr const char* couldNotBeSaved = "  The file could not be saved.  ";

    constexpr const char* confirmLoadTitle = "Confirm File Load";
    constexpr const char* storeSequenceTitle = "Store User Sequence";
    constexpr const char* yesButton = "Yes";
    constexpr int yesCode = 0;
    constexpr const char* noButton = "No";
    constexpr int noCode = 1;

    /** The question before a program file replaces the program shown (its name as the strip shows it). */
    juce::String confirmLoad (const juce::String& shownProgram);

    /** The question before user sequence index (0..7) is stored, shown counted from 1. */
    juce::String storeSequence (int index);

    /** The question before a save replaces an existing file under a name other than the one chosen. */
    juce::String confirmReplace (const juce::String& fileName);

    /** The message of a refused file; empty for none. */
    juce::String problem (FileProblem problem);
} // namespace fileText

/** How a file format is offered in the file dialogs and which files it accepts before reading them. */
struct FileFormat
{
    const char* extension; // with its dot, compared without regard to case
    const char* pattern;
    const char* openTitle;
    const char* saveTitle;
    int64_t minimumSize, maximumSize; // accepted file sizes, inclusive

    /** The file's extension (from its last dot after the last separator) equals this one, ignoring case. */
    bool isExtensionOf (const juce::File& file) const;

    bool acceptsSize (int64_t size) const noexcept { return size >= minimumSize && size <= maximumSize; }

    /** The file a save writes: the chosen file with its extension replaced by (or given) this one. */
    juce::File saveTarget (const juce::File& chosen) const;
};

//==============================================================================
/** A whole program: header, then the 432-byte program with its packing byte written as 0 (444 bytes). */
struct ProgramFile
{
    static constexpr uint32_t magic = 0x46494741; // "AGIF"
    static constexpr uint32_t version = 5;
    static constexpr uint32_t headerValue = 64; // written, never checked
    static constexpr int headerSize = 12;
    static constexpr int size = headerSize + ProgramData::size;
    static constexpr int64_t maximumSize = 10240;
    static constexpr int nameCharacters = 18; // of a name taken from a file name
    static constexpr FileFormat format{".KXP", "*.KXP", "Open Program File", "Save Program File", 0, maximumSize};

    /** The whole file as written. */
    static juce::MemoryBlock bytesOf (const ProgramData& program);

    /** Checks the file's bytes and, when they pass, gives the program they hold: upgraded from an older
        version, its 8-bit bytes unpacked, the name as stored in the file. program is untouched on a refusal. */
    static FileProblem read (const void* bytes, size_t byteCount, ProgramData& program);
};

/** The SYNTH-8 sound alone: header and the program's 64 preset bytes (72 bytes). */
struct SynthPresetFile
{
    static constexpr uint32_t magic = 0x53504620; // " FPS"
    static constexpr uint32_t version = 1;
    static constexpr int headerSize = 8;
    static constexpr int size = headerSize + SynthPresetData::size;
    static constexpr FileFormat format{".KXSP", "*.KXSP", "Open Synth Preset File", "Save Synth Preset File",
                                       size,    size};

    static juce::MemoryBlock bytesOf (const SynthPresetData& preset);

    /** Checks the file's bytes; on success preset holds its sound. */
    static FileProblem read (const void* bytes, size_t byteCount, SynthPresetData& preset);
};

/** One step sequence: its 68 bytes, no header. */
struct SequenceFile
{
    static constexpr int size = SequenceData::size;
    static constexpr FileFormat format{".seq", "*.seq", "Open Sequence File", "Save Sequence File", size, size};

    static juce::MemoryBlock bytesOf (const SequenceData& sequence);

    /** Checks the file's bytes; on success sequence holds them. */
    static FileProblem read (const void* bytes, size_t byteCount, SequenceData& sequence);
};

/** Upgrades a program of an older file version (1..4) to the current layout in place; versions 0 and 5
    are left as they are. */
void upgradeProgram (ProgramData& program, uint32_t version) noexcept;

/** The name a program gets from the file it was loaded from: the file name without its extension, kept
    to the characters a program name allows, then cut to 18 characters. */
juce::String programNameFromFileName (const juce::File& file);

/** Writes name into the program's 20 name bytes, zero-padded. */
void setProgramName (ProgramData& program, const juce::String& name) noexcept;

/** The program's name as a file name to propose: allowed characters only and never a path of its own
    (a name of dots alone proposes nothing). */
juce::String proposedFileName (const ProgramData& program);

} // namespace kestova
