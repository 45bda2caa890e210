#pragma once

#include "editor/layout/SystemLayout.h"

#include <juce_core/juce_core.h>

namespace SystemNames
{
/** The name table of a SYSTEM combo row's list (empty for none). */
const juce::StringArray& of (SystemLayout::Names names);
} // namespace SystemNames
