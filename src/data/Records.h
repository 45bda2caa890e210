#pragma once

#include "ByteView.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

/*  The instrument's data, byte for byte as the instrument stores it and as its SysEx messages and the
    program, synth-preset and sequence files carry it. Every record is a plain aggregate of bytes: no
    padding, alignment 1, copied whole with a byte copy. Multi-byte integers are little-endian; fields the
    editor does not use are kept and transferred unchanged.

    Index rule: every accessor taking an index (section, zone, unit, part, row, step, parameter) checks it
    against its table; an index outside addresses nothing (an invalid ByteView, or a read of 0 and a write
    that does nothing). */

namespace kestova
{

/** Section numbers: the instrument's addresses of the eight section blocks, also the key-zone numbers. */
enum SectionNumber : int
{
    ePianoSection = 0,
    soundCollection1Section = 1,
    claviSection = 2,
    aPianoSection = 3,
    external1Section = 4,
    synthSection = 5,
    soundCollection2Section = 6,
    external2Section = 7
};

constexpr int numSections = 8;
constexpr int numSectionParameters = 75;
constexpr int numSystemParameters = 40;
constexpr int numKeyZones = 8;
constexpr int numFxUnits = 2;
constexpr int numPrograms = 256;
constexpr int programNameLength = 20;
constexpr int songNameLength = 20;

//==============================================================================
/** One effect unit (program bytes 296 and 320). */
struct FxData
{
    enum Byte : int
    {
        unitOn = 0,
        config = 1,       // 0 Parallel, 1 Serial (read on FX1 only)
        outRouting = 2,   // 1-based
        reverbSend = 3,
        effectType = 4,   // 0 Tremolo .. 7 Others
        preset = 5,       // 0 = Custom
        firstTypeParameter = 6
    };

    static constexpr int size = 24;
    uint8_t bytes[size];

    ByteView view() noexcept { return { bytes, size }; }
    uint8_t get (int index) const noexcept { return index >= 0 && index < size ? bytes[index] : uint8_t { 0 }; }
};

//==============================================================================
/** The SYNTH-8 sound: the last 64 bytes of a program, the body of a synth preset file. */
struct SynthPresetData
{
    static constexpr int size = 64;
    uint8_t bytes[size];

    ByteView view() noexcept { return { bytes, size }; }
    uint8_t get (int index) const noexcept { return index >= 0 && index < size ? bytes[index] : uint8_t { 0 }; }
};

//==============================================================================
/** The 432-byte program record. */
struct ProgramData
{
    static constexpr int size = 432;

    /** Byte offsets of the common settings and of the blocks. */
    enum Byte : int
    {
        name = 0,
        splitMode = 20,
        splitPoint = 21,
        fs1Destination = 22,
        fs2Destination = 23,
        fc1Destination = 24,
        fc2Destination = 25,
        modWheelDestination = 26,
        masterClock = 27,
        masterTempo = 28,        // 8-bit
        firstZoneLowNote = 36,   // + 2z
        firstZoneHighNote = 37,  // + 2z
        firstZoneSide = 54,      // + z; 1 Lower, other values Upper
        ePianoBlock = 68,
        aPianoBlock = 96,
        claviBlock = 116,
        soundCollectionBlock = 144, // + 24 * unit
        externalBlock = 192,        // + 24 * unit
        synthBlock = 240,
        fxBlock = 296,              // + 24 * unit
        reverbBlock = 344,
        pageSelections = 356,       // 356 FX unit shown, 357 SOUND COLLECTION unit, 358 EXTERNAL unit
        packingByte = 367,
        synthPresetBlock = 368
    };

    /** Reverb bytes, as offsets from reverbBlock. */
    enum ReverbByte : int
    {
        reverbOn = 0,
        reverbType = 1,
        reverbSubType = 2,
        reverbTime = 3,
        reverbHighDamp = 4,
        reverbEqLowGain = 5,
        reverbEqHighGain = 6,
        reverbDryWet = 7
    };

    /** The program byte of a reverb value. */
    static constexpr int reverbByte (ReverbByte offset) noexcept { return (int) reverbBlock + (int) offset; }

    uint8_t nameChars[programNameLength];
    uint8_t common[48];
    uint8_t ePiano[28];
    uint8_t aPiano[20];
    uint8_t clavi[28];
    uint8_t soundCollection[2][24];
    uint8_t external[2][24];
    uint8_t synth[56];
    FxData fx[numFxUnits];
    uint8_t reverb[12];
    uint8_t selections[11];
    uint8_t packing;
    SynthPresetData synthPreset;

    /** The whole record as bytes 0..431. */
    ByteView view() noexcept { return { reinterpret_cast<uint8_t*> (this), size }; }
    uint8_t get (int index) const noexcept
    {
        return index >= 0 && index < size ? reinterpret_cast<const uint8_t*> (this)[index] : uint8_t { 0 };
    }
    bool set (int index, uint8_t value) noexcept { return view().set (index, value); }

    /** The block of a section number 0..7 (section 5: the SYNTH-8 block, without its preset). */
    ByteView section (int sectionNumber) noexcept;

    /** The byte that a section parameter addresses, or nullptr for an index outside the tables. */
    uint8_t* parameterByte (int sectionNumber, int parameter) noexcept;

    /** Effect unit 0 or 1, or nullptr. */
    FxData* fxUnit (int unit) noexcept { return unit >= 0 && unit < numFxUnits ? &fx[unit] : nullptr; }

    /** Key zone z (0..7): low note, high note and split side. Out-of-range zones address nothing. */
    uint8_t* zoneLowNote (int zone) noexcept;
    uint8_t* zoneHighNote (int zone) noexcept;
    uint8_t* zoneSide (int zone) noexcept;

    /** The 20 name characters, up to the first zero. */
    int nameLength() const noexcept;
};

//==============================================================================
/** One timbre of the instrument's electric piano, acoustic piano or clavi groups. */
struct TimbreData
{
    static constexpr int size = 32;
    static constexpr int modelByte = 16;
    static constexpr int firstVoicingByte = 17;
    static constexpr int lastVoicingByte = 29;

    uint8_t bytes[size];

    ByteView view() noexcept { return { bytes, size }; }
    uint8_t get (int index) const noexcept { return index >= 0 && index < size ? bytes[index] : uint8_t { 0 }; }
};

/** The three timbre groups and where their entries lie in MainComponent::timbres. */
struct TimbreGroups
{
    static constexpr int numGroups = 3;
    static constexpr int numTimbres = 18;

    /** Entries per group: 8 electric pianos, 8 acoustic pianos, 2 clavis. */
    static constexpr int groupSize (int group) noexcept { return group == 0 || group == 1 ? 8 : (group == 2 ? 2 : 0); }
    static constexpr int firstEntry (int group) noexcept { return group == 0 ? 0 : (group == 1 ? 8 : (group == 2 ? 16 : -1)); }

    /** The entry 0..17 of a timbre, or -1 when the group or index lies outside the tables. */
    static constexpr int entry (int group, int index) noexcept
    {
        return index >= 0 && index < groupSize (group) ? firstEntry (group) + index : -1;
    }
};

//==============================================================================
/** One song of the song directory. */
struct SongEntry
{
    static constexpr int size = 28;
    static constexpr int numParts = 4;

    uint8_t nameChars[songNameLength];
    uint8_t parts[numParts * 2]; // 16-bit little-endian program numbers

    ByteView view() noexcept { return { reinterpret_cast<uint8_t*> (this), size }; }

    /** Part 0..3's program number; 0 for a part outside the song. */
    int partProgram (int part) const noexcept;

    /** Sets part 0..3's program number (kept to 16 bits); false and no change for a part outside. */
    bool setPartProgram (int part, int program) noexcept;

    int nameLength() const noexcept;
};

/** The song directory: banks 0..8 hold the instrument's song banks, bank 9 is the song list being edited. */
struct SongDirectory
{
    static constexpr int numBanks = 10;
    static constexpr int songsPerBank = 40;
    static constexpr int editBank = 9;

    /** Banks the instrument holds (the edited list is the editor\'s own). */
    static constexpr bool isInstrumentBank (int bank) noexcept { return bank >= 0 && bank < editBank; }
};

//==============================================================================
/** A step sequence: four rows of 16 steps. */
struct SequenceData
{
    static constexpr int size = 68;
    static constexpr int numRows = 4;
    static constexpr int stepsPerRow = 16;
    static constexpr int firstStepByte = 4;

    uint8_t bytes[size];

    ByteView view() noexcept { return { bytes, size }; }

    /** Byte of step s (0..15) of row r (0..3), or nullptr. */
    uint8_t* step (int row, int stepIndex) noexcept;

    /** Destination byte of row 1..3 (rows 2..4 as the instrument counts), or nullptr. */
    uint8_t* destination (int row) noexcept;
};

constexpr int numUserSequences = 8;

//==============================================================================
/** The instrument's global settings. */
struct SystemData
{
    static constexpr int size = 52;
    static constexpr int numValueBytes = 48;

    uint8_t values[numValueBytes];
    uint8_t extra[4]; // 32-bit value carried through unchanged

    ByteView view() noexcept { return { reinterpret_cast<uint8_t*> (this), size }; }
    uint8_t get (int index) const noexcept
    {
        return index >= 0 && index < size ? reinterpret_cast<const uint8_t*> (this)[index] : uint8_t { 0 };
    }

    /** The byte a system parameter addresses, or nullptr for a parameter outside the table or one that
        addresses no byte. */
    uint8_t* parameterByte (int parameter) noexcept;
};

//==============================================================================
/** Byte offsets of section parameters: one row of 75 per section number. For section 5, parameters from
    19 on address the SynthPresetData (see synthPresetParameterBase). */
using SectionOffsetTable = std::array<std::array<uint8_t, numSectionParameters>, numSections>;
extern const SectionOffsetTable parameterOffsets;

/** Section-5 parameters from this number on address SynthPresetData bytes. */
constexpr int synthPresetParameterBase = 19;

/** The entry of systemValueOffsets for a parameter that addresses no byte (38 and 39). */
constexpr uint8_t noSystemByte = 0xFF;

/** Byte of SystemData that each system parameter addresses, or noSystemByte. */
extern const std::array<uint8_t, numSystemParameters> systemValueOffsets;

/** The section-5 parameter number of each SynthPresetData byte, or -1 for bytes no parameter addresses. */
extern const std::array<int8_t, SynthPresetData::size> synthPresetParameters;

/** Size in bytes of the block of section 0..7 (0 for numbers outside). */
int sectionBlockSize (int sectionNumber) noexcept;

/** How many parameters a section's messages address (the rest of its offset row addresses nothing); 0 for
    numbers outside 0..7. */
int sectionParameterCount (int sectionNumber) noexcept;

/** The parameter of a section that addresses a block byte (bytes below the SYNTH-8 preset for section 5),
    or -1 when none does. */
int sectionParameterOfByte (int sectionNumber, int byte) noexcept;

//==============================================================================
/** Program numbers: bank << 4 | slot, 16 banks of 16. */
struct ProgramNumber
{
    static constexpr bool isValid (int program) noexcept { return program >= 0 && program < numPrograms; }
    static constexpr int bank (int program) noexcept { return program >> 4; }
    static constexpr int slot (int program) noexcept { return program & 15; }
    static constexpr int make (int bank, int slot) noexcept { return (bank & 15) << 4 | (slot & 15); }
};

//==============================================================================
static_assert (std::is_trivially_copyable_v<ProgramData> && std::is_standard_layout_v<ProgramData>);
static_assert (sizeof (FxData) == 24 && sizeof (SynthPresetData) == 64);
static_assert (sizeof (ProgramData) == 432);
static_assert (offsetof (ProgramData, ePiano) == ProgramData::ePianoBlock);
static_assert (offsetof (ProgramData, aPiano) == ProgramData::aPianoBlock);
static_assert (offsetof (ProgramData, clavi) == ProgramData::claviBlock);
static_assert (offsetof (ProgramData, soundCollection) == ProgramData::soundCollectionBlock);
static_assert (offsetof (ProgramData, external) == ProgramData::externalBlock);
static_assert (offsetof (ProgramData, synth) == ProgramData::synthBlock);
static_assert (offsetof (ProgramData, fx) == ProgramData::fxBlock);
static_assert (offsetof (ProgramData, reverb) == ProgramData::reverbBlock);
static_assert (offsetof (ProgramData, selections) == ProgramData::pageSelections);
static_assert (offsetof (ProgramData, packing) == ProgramData::packingByte);
static_assert (offsetof (ProgramData, synthPreset) == ProgramData::synthPresetBlock);
static_assert (sizeof (TimbreData) == 32 && sizeof (SongEntry) == 28);
static_assert (sizeof (SequenceData) == 68 && sizeof (SystemData) == 52);

} // namespace kestova
