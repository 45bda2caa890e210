#pragma once

#include "Records.h"

#include <juce_core/juce_core.h>

namespace kestova
{

/** Everything the instrument holds that the editor mirrors: the blocks a full dump fills and the single
    messages update. The editor keeps one (MainComponent::data) and the simulated instrument another. */
struct InstrumentData
{
    static constexpr int numSectionTypes = 6;
    static constexpr uint8_t absentSection = 127;
    static constexpr int numModules = 3;

    SystemData systemData {};
    ProgramData editProgram {};
    TimbreData timbres[TimbreGroups::numTimbres] {};
    SongEntry songs[SongDirectory::numBanks][SongDirectory::songsPerBank] {};
    SequenceData userSequences[numUserSequences] {};
    SequenceData editSequence {};

    /** Sound-section types present on the instrument in display order; absentSection where none. */
    uint8_t sectionOrder[numSectionTypes] {};

    /** Module versions, major * 100 + minor. */
    uint16_t moduleVersions[numModules] {};

    /** The names of the instrument's 256 programs by program number. */
    juce::StringArray programNames;

    /** Bounded accessors: nullptr for an index outside its table. */
    TimbreData* timbre (int group, int index) noexcept
    {
        const int entry = TimbreGroups::entry (group, index);
        return entry >= 0 ? &timbres[entry] : nullptr;
    }

    SongEntry* song (int bank, int slot) noexcept
    {
        if (bank < 0 || bank >= SongDirectory::numBanks || slot < 0 || slot >= SongDirectory::songsPerBank)
            return nullptr;
        return &songs[bank][slot];
    }

    SequenceData* userSequence (int index) noexcept
    {
        return index >= 0 && index < numUserSequences ? &userSequences[index] : nullptr;
    }
};

} // namespace kestova
