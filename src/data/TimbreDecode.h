#pragma once

#include "InstrumentData.h"

#include <array>
#include <cstdint>

/*  The full dump carries the timbres' voicing bytes as raw values 0..127, while the editor edits them as
    step codes: 59..69 for the steps -5..+5 around 64, and 0..10 for the electric pianos' counter byte. The
    eight step maps turn a raw value into its code. */

namespace kestova
{

using TimbreStepMap = std::array<uint8_t, 128>;

extern const TimbreStepMap timbreStepMap1;
extern const TimbreStepMap timbreStepMap2;
extern const TimbreStepMap timbreStepMap3;
extern const TimbreStepMap timbreStepMap4;
extern const TimbreStepMap timbreStepMap5;
extern const TimbreStepMap timbreStepMap6;
extern const TimbreStepMap timbreStepMap7;
extern const TimbreStepMap timbreStepMap8;

/** Rewrites the voicing bytes of one timbre, entry 0..17 (electric pianos, acoustic pianos, clavis), from
    raw values to step codes, each byte once, from the value it held before the call. Bytes not decoded,
    bytes above 127 (which no map covers) and entries outside 0..17 are kept. The receiver decodes each
    timbre block as it arrives: running it again would map the codes a second time. */
void quantiseTimbre (TimbreData& timbre, int entry) noexcept;

/** quantiseTimbre over all 18 timbres. */
void quantiseTimbreValues (InstrumentData& data) noexcept;

} // namespace kestova
