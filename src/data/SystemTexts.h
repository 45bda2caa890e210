#pragma once

#include "SystemForm.h"

#include <juce_core/juce_core.h>

namespace kestova
{

/** The text of a SYSTEM setting's byte in a value label; empty for a byte outside its table. */
juce::String systemValueText (SystemForm form, int byte);

} // namespace kestova
