#pragma once

#include "InstrumentData.h"

#include <array>

/*  The data the editor shows and edits until the instrument has sent its own. defaultProgramNames (256 x
    "EMPTY") is one of the name lists (NameTables.h). */

namespace kestova
{

/** The default program: name "EMPTY", split point 60, tempo 120, every section off at volume 100, FX1 a
    Tremolo and FX2 a Flanger (both off), reverb Hall, and the default synth sound. */
extern const ProgramData defaultProgram;

/** The default SYNTH-8 sound: bytes 368..431 of defaultProgram. Also fills in old program files. */
extern const SynthPresetData defaultSynthPreset;

/** 18 timbres, all 0 but their voicing bytes at 64 (electric pianos 17..25, acoustic pianos 17..29,
    clavis 17..21). */
extern const std::array<TimbreData, TimbreGroups::numTimbres> defaultTimbres;

extern const SystemData defaultSystemData;

/** Leading bytes 0x7D, 0x7F, 0x7F, 0x7F (all rows OFF), every step 0x40. */
extern const SequenceData defaultSequence;

/** 40 songs named "Init Song" with the part programs 0, 1, 2, 3. */
extern const std::array<SongEntry, SongDirectory::songsPerBank> defaultSongBank;

/** The sound-section types in their default display order. */
extern const std::array<uint8_t, InstrumentData::numSectionTypes> defaultSectionOrder;

/** Fills every data block with its default: all ten song banks (the edited list, bank 9, included so that
    nothing reads undefined bytes), the program names, the program, the timbres, the system data, the
    edited and the eight user sequences and the section order. */
void applyDefaultData (InstrumentData& data);

/** The data part of the start state: the E.PIANO, A.PIANO and CLAVI timbre numbers of the edited program
    and the module versions go to 0. */
void resetDataState (InstrumentData& data) noexcept;

} // namespace kestova
