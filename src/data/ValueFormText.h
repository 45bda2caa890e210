#pragma once

#include "ValueForm.h"

#include <juce_core/juce_core.h>

namespace kestova
{

/** The name list a NameList names (an empty list for none). */
const juce::StringArray& nameList (NameList list) noexcept;

/** The text a value entry shows for a stored byte of one of the text forms. Every table lookup is bounded:
    a byte outside its table (a file may hold up to 255) gives an empty text. The forms that depend on other
    bytes or select a combo item (masterTempo, tremoloSpeed, parameterCaption, comboItem, routingItem,
    toggle) have no text of their own here and give an empty text. */
juce::String valueText (ValueForm form, int byte, NameList names = NameList::none);

/** The master tempo's text: "----" while the clock is external (clock byte non-zero), else the tempo. */
juce::String masterTempoText (int clockByte, int tempoByte);

/** The E.PIANO tremolo speed: a tempo division (byte >> 3) while synced, else 0..10. */
juce::String tremoloSpeedText (int syncByte, int speedByte);

/** The item index a combo of the given form selects for a byte (-1: none). */
int comboIndexOf (ValueForm form, int byte) noexcept;

} // namespace kestova
