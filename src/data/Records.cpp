/*
 * Builds the tables that map section and system parameters to record bytes, and the accessors that
 * check indices before use. Offset rows are built at compile time from runs of consecutive bytes.
 * The SYNTH-8 row takes parameters 0..18 from a run and the rest by inverting the preset byte
 * table. ProgramData::parameterByte checks a parameter against sectionParameterCount, reads its
 * offset and resolves it in either the section block or the synth preset. sectionParameterOfByte
 * searches the same rows in reverse. Indices outside a table give nullptr, 0, -1 or false.
 */
#include "Records.h"

#include <algorithm>

#include <array>

namespace kestova
{

namespace
{
    using OffsetRow = SectionOffsetTable::value_type;

    /** A run of parameters that address consecutive bytes: parameters first..last -> firstByte.. */
    struct OffsetRun
    {
        // Inclusive parameter range first..last, mapped to bytes firstByte onward.
        int first, last, firstByte;
    };

    template <size_t N>
    constexpr OffsetRow rowFromRuns (const OffsetRun (&runs)[N])
    {
        // Entries that no run covers stay 0.
        OffsetRow row {};
        for (const auto& run : runs)
            for (int p = run.first; p <= run.last; ++p)
                row[(size_t) p] = (uint8_t) (run.firstByte + p - run.first);
        return row;
    }

    // The section-5 parameter of each SynthPresetData byte (-1: no parameter).
    constexpr std::array<int8_t, SynthPresetData::size> presetParameters {
        -1, -1, 29, 19, 20, 21, 22, 24, 25, 26, 27, 64, 63, 30, 31, 32, //  0..15
        33, 34, 47, 50, 48, 49, 52, 53, 54, 57, 55, 56, 59, 60, 41, 42, // 16..31
        43, 44, 45, 36, 37, 38, 39, 40, 65, -1, -1, 62, 61, 69, 70, 71, // 32..47
        72, 73, 74, 35, 68, 23, 28, -1, 46, 66, 51, 58, 67, -1, -1, -1  // 48..63
    };

    // Inverts presetParameters. Each preset byte whose parameter is 19 or more becomes that
    // parameter's entry, and entries 0..18 keep the run's block bytes.
    constexpr OffsetRow synthRow()
    {
        OffsetRow row = rowFromRuns ({ OffsetRun { 0, 18, 0 } });
        for (size_t byte = 0; byte < presetParameters.size(); ++byte)
            if (presetParameters[byte] >= synthPresetParameterBase)
                row[(size_t) presetParameters[byte]] = (uint8_t) byte;
        return row;
    }

    // E.PIANO example: parameters 0..7 are bytes 0..7, parameter 8 is byte 26, and parameters
    // 9..26 are bytes 8..25 (26 + 8 - 9 = 25).
    constexpr OffsetRow ePianoRow = rowFromRuns ({ OffsetRun { 0, 7, 0 }, OffsetRun { 8, 8, 26 }, OffsetRun { 9, 26, 8 } });
    constexpr OffsetRow soundCollectionRow = rowFromRuns ({ OffsetRun { 0, 8, 0 }, OffsetRun { 9, 9, 21 }, OffsetRun { 10, 21, 9 } });
    constexpr OffsetRow claviRow = rowFromRuns ({ OffsetRun { 0, 7, 0 }, OffsetRun { 8, 8, 23 }, OffsetRun { 9, 23, 8 } });
    constexpr OffsetRow aPianoRow = rowFromRuns ({ OffsetRun { 0, 7, 0 }, OffsetRun { 8, 8, 17 }, OffsetRun { 9, 17, 8 } });
    constexpr OffsetRow externalRow = rowFromRuns ({ OffsetRun { 0, 20, 0 } });

    // Sections 6 and 7 are the second SOUND COLLECTION and EXTERNAL units, and they reuse the rows
    // of sections 1 and 4.
    constexpr SectionOffsetTable offsetRows {
        ePianoRow, soundCollectionRow, claviRow, aPianoRow, externalRow, synthRow(), soundCollectionRow, externalRow
    };

    constexpr int blockSizes[numSections] = { 28, 24, 28, 20, 24, 56, 24, 24 };
    // The second units start 24 bytes, one unit's block, after the first.
    constexpr int blockStarts[numSections] = { ProgramData::ePianoBlock,           ProgramData::soundCollectionBlock,
                                               ProgramData::claviBlock,            ProgramData::aPianoBlock,
                                               ProgramData::externalBlock,         ProgramData::synthBlock,
                                               ProgramData::soundCollectionBlock + 24, ProgramData::externalBlock + 24 };

    bool isSection (int sectionNumber) noexcept { return sectionNumber >= 0 && sectionNumber < numSections; }

    // Stops at capacity, so a name that fills all its bytes gives capacity.
    int zeroTerminatedLength (const uint8_t* chars, int capacity) noexcept
    {
        int length = 0;
        while (length < capacity && chars[length] != 0)
            ++length;
        return length;
    }
} // namespace

// Exports the compile-time table through the array declared in the header.
const SectionOffsetTable parameterOffsets = offsetRows;

// Indexed by system parameter, not in byte order. Parameters 21 and 22 both address byte 20, and
// parameters 38 and 39 address none.
const std::array<uint8_t, numSystemParameters> systemValueOffsets { 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                                    10, 11, 13, 12, 47, 14, 15, 16, 17, 18,
                                                                    19, 20, 20, 21, 22, 23, 25, 26, 37, 38,
                                                                    39, 46, 40, 41, 42, 45, 43, 44,
                                                                    noSystemByte, noSystemByte };

const std::array<int8_t, SynthPresetData::size> synthPresetParameters = presetParameters;

int sectionBlockSize (int sectionNumber) noexcept
{
    return isSection (sectionNumber) ? blockSizes[sectionNumber] : 0;
}

//==============================================================================
ByteView ProgramData::section (int sectionNumber) noexcept
{
    if (! isSection (sectionNumber))
        return {};
    // Section 5 gives only the 56-byte synth block; its preset lies in synthPreset from byte 368.
    return { view().at (blockStarts[sectionNumber]), blockSizes[sectionNumber] };
}

uint8_t* ProgramData::parameterByte (int sectionNumber, int parameter) noexcept
{
    // A number past its row's last entry addresses nothing: the row's zero tail is no parameter, and reading
    // it would write the section's timbre or unit choice in byte 0.
    if (! isSection (sectionNumber) || parameter < 0 || parameter >= sectionParameterCount (sectionNumber))
        return nullptr;

    // The offset counts from the start of the section's block, or from the start of the preset for
    // SYNTH-8 parameters 19 and up.
    const int byte = parameterOffsets[(size_t) sectionNumber][(size_t) parameter];

    // Example: section 5, parameter 29 has offset 2 (presetParameters[2] is 29), so it addresses
    // program byte 368 + 2 = 370.
    if (sectionNumber == synthSection && parameter >= synthPresetParameterBase)
        return synthPreset.view().at (byte);

    return section (sectionNumber).at (byte);
}

uint8_t* ProgramData::zoneLowNote (int zone) noexcept
{
    // Low and high notes interleave from byte 36, so zone 3's low note is byte 42 and its high
    // note is byte 43.
    return zone >= 0 && zone < numKeyZones ? view().at (firstZoneLowNote + 2 * zone) : nullptr;
}

uint8_t* ProgramData::zoneHighNote (int zone) noexcept
{
    return zone >= 0 && zone < numKeyZones ? view().at (firstZoneHighNote + 2 * zone) : nullptr;
}

uint8_t* ProgramData::zoneSide (int zone) noexcept
{
    // Sides take one byte per zone, so zone 3 is byte 57.
    return zone >= 0 && zone < numKeyZones ? view().at (firstZoneSide + zone) : nullptr;
}

int ProgramData::nameLength() const noexcept { return zeroTerminatedLength (nameChars, programNameLength); }

//==============================================================================
int SongEntry::partProgram (int part) const noexcept
{
    if (part < 0 || part >= numParts)
        return 0;
    // The shift binds before the |, so the high byte is moved first. Bytes 0x05 and 0x01 give 261.
    return parts[2 * part] | parts[2 * part + 1] << 8;
}

bool SongEntry::setPartProgram (int part, int program) noexcept
{
    if (part < 0 || part >= numParts)
        return false;
    // Only the low 16 bits are stored; 0x12345 stores 0x45 and 0x23.
    parts[2 * part] = (uint8_t) (program & 0xff);
    parts[2 * part + 1] = (uint8_t) ((program >> 8) & 0xff);
    return true;
}

int SongEntry::nameLength() const noexcept { return zeroTerminatedLength (nameChars, songNameLength); }

//==============================================================================
uint8_t* SequenceData::step (int row, int stepIndex) noexcept
{
    if (row < 0 || row >= numRows || stepIndex < 0 || stepIndex >= stepsPerRow)
        return nullptr;
    // Steps follow the four leading bytes row by row, so row 2, step 3 is byte 4 + 32 + 3 = 39.
    return &bytes[firstStepByte + stepsPerRow * row + stepIndex];
}

uint8_t* SequenceData::destination (int row) noexcept
{
    // Row 0 has no destination; rows 1..3 use bytes 1..3.
    return row >= 1 && row < numRows ? &bytes[row] : nullptr;
}

//==============================================================================
uint8_t* SystemData::parameterByte (int parameter) noexcept
{
    // Both the table range and the noSystemByte marker are checked before the offset is used.
    if (parameter < 0 || parameter >= numSystemParameters || systemValueOffsets[(size_t) parameter] == noSystemByte)
        return nullptr;
    return view().at (systemValueOffsets[(size_t) parameter]);
}

//==============================================================================
int sectionParameterCount (int sectionNumber) noexcept
{
    // Parameters addressed per section. Parameters past these counts read the zero tail of the
    // row.
    constexpr int counts[numSections] = { 27, 22, 24, 18, 21, 75, 22, 21 };
    return sectionNumber >= 0 && sectionNumber < numSections ? counts[sectionNumber] : 0;
}

int sectionParameterOfByte (int sectionNumber, int byte) noexcept
{
    // For SYNTH-8, only parameters below 19 are searched, because the higher ones hold preset
    // offsets, not block offsets.
    const int count = std::min (sectionParameterCount (sectionNumber),
                                sectionNumber == synthSection ? synthPresetParameterBase : numSectionParameters);
    // The first matching parameter wins; a byte that no parameter addresses gives -1.
    for (int parameter = 0; parameter < count; ++parameter)
        if (parameterOffsets[(size_t) sectionNumber][(size_t) parameter] == byte)
            return parameter;
    return -1;
}

} // namespace kestova
