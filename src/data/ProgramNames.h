#pragma once

#include "Records.h"

#include <juce_core/juce_core.h>

/*  Texts that name programs: the edited program's own name, the program lists' items and their bank
    submenus. Program p is bank p >> 4 (shown 'A' .. 'P') and position p & 15 (shown 01 .. 16). */

namespace kestova
{

/** The program's name: its 8-bit characters up to the first zero, at most 20. */
juce::String programNameOf (const ProgramData& program);

/** "A01" .. "P16" for programs 0..255; empty outside. */
juce::String programNumberText (int program);

/** A program list item: the program's number, two blanks and its name (names[program], empty outside). */
juce::String programItemText (int program, const juce::StringArray& names);

/** The submenu caption of bank 0..15: "Program  A01 - A16". */
juce::String programBankCaption (int bank);

} // namespace kestova
