#pragma once

#include "Records.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>

/*  The editor's three file kinds, as pure readers and writers over bytes:
    - program files (".KXP"): magic "AGIF", a 32-bit version (5; 1..4 are upgraded when read), a 32-bit 64,
      then the 432-byte program; a shorter file reads as if zero-filled, a file over 10,240 bytes is refused;
    - synth-preset files (".KXSP"): magic " FPS", version 1, the 64-byte SYNTH-8 sound; exactly 72 bytes;
    - sequence files (".seq"): the 68 bytes of a step sequence, no header.
    All numbers are little-endian. Besides the format's own checks, a file whose data bytes could not travel
    to the instrument unchanged (a byte over 127 outside the program's 8-bit fields) is refused as corrupted:
    the instrument would receive other values than the editor shows. */

namespace kestova
{

enum class FileKind
{
    program,
    synthPreset,
    sequence
};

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

    /** The message of a refused file; empty for none. */
    juce::String problem (FileProblem problem);
} // namespace fileText

/** How each kind is offered in the file dialogs. */
struct FileFormat
{
    const char* extension; // with its dot, compared without regard to case
    const char* pattern;
    const char* openTitle;
    const char* saveTitle;
};

const FileFormat& fileFormat (FileKind kind) noexcept;

/** The file's extension (from its last dot after the last separator) equals the kind's, ignoring case. */
bool hasExtensionOf (FileKind kind, const juce::File& file);

/** The size check done before reading: exactly 72 or 68 bytes, at most 10,240 for a program. */
bool isAcceptedSize (FileKind kind, int64_t size) noexcept;

//==============================================================================
namespace programFile
{
    constexpr uint32_t magic = 0x46494741; // "AGIF"
    constexpr uint32_t version = 5;
    constexpr uint32_t headerValue = 64; // written, never checked
    constexpr int headerSize = 12;
    constexpr int size = headerSize + ProgramData::size;
    constexpr int64_t maximumSize = 10240;
    constexpr int nameCharacters = 18; // of a name taken from a file name
} // namespace programFile

namespace synthPresetFile
{
    constexpr uint32_t magic = 0x53504620; // " FPS"
    constexpr uint32_t version = 1;
    constexpr int headerSize = 8;
    constexpr int size = headerSize + SynthPresetData::size;
} // namespace synthPresetFile

/** The whole file as written: header and the program with its packing byte 0 (444 bytes). */
juce::MemoryBlock programFileBytes (const ProgramData& program);

/** Header and the program's SYNTH-8 sound (72 bytes). */
juce::MemoryBlock synthPresetFileBytes (const SynthPresetData& preset);

/** The sequence's 68 bytes. */
juce::MemoryBlock sequenceFileBytes (const SequenceData& sequence);

/** Checks a program file's bytes and, when they pass, gives the program they hold: upgraded from an older
    version, its 8-bit bytes unpacked, the name as stored in the file. program is untouched on a refusal. */
FileProblem readProgramFile (const void* bytes, size_t size, ProgramData& program);

/** Checks a synth-preset file's bytes; on success preset holds its sound. */
FileProblem readSynthPresetFile (const void* bytes, size_t size, SynthPresetData& preset);

/** Checks a sequence file's bytes; on success sequence holds them. */
FileProblem readSequenceFile (const void* bytes, size_t size, SequenceData& sequence);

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
