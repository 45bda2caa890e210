#pragma once

#include "data/Records.h"

namespace kestova
{

/** A program for looking at the PROGRAM page: every field a control of the page shows holds a valid value
    other than the default program's, the SYNTH-8 sound and both effect units included. The one exception
    is FX2's preset, which stays "Custom" so that FX2's panel shows all its rows; FX1 has a preset and shows
    the short form. Its name is "Showcase Program". */
ProgramData showcaseProgram();

} // namespace kestova
