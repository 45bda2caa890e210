#pragma once

#include "EffectForm.h"

#include <juce_core/juce_core.h>

/*  The texts of an effect unit's bytes with their units (" ms", " dB", " Hz", " RPM", " deg", tempo
    divisions), and typed texts back to bytes. Every table lookup is bounded: a byte outside its table (a
    file may hold up to 255, the Q table has 15 entries) gives an empty text. */

namespace kestova
{

/** The other bytes a text depends on: the field's sync byte, the Wah's type, the program's master tempo. */
struct EffectContext
{
    bool synced = false;
    int wahType = 0;
    int masterTempo = 0;
};

/** The name list of an effect combo (an empty list for none). */
const juce::StringArray& effectNameList (EffectNames names) noexcept;

/** The text a control shows for a byte; empty for the forms without a text (toggle, comboItem) and for a
    Wah type (wahSpeed) outside Control, Auto and Touch. */
juce::String effectValueText (EffectForm form, int byte, const EffectContext& context = {});

/** The byte a typed text stores, within minimum..maximum, or -1 when the text names nothing (a name or a
    tempo division not found, a Wah rate below 0, a form that is not typed). */
int typedEffectByte (EffectForm form, const juce::String& text, int minimum, int maximum,
                     const EffectContext& context = {});

} // namespace kestova
