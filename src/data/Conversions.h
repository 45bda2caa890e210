#pragma once

#include "Records.h"

#include <juce_core/juce_core.h>

#include <cstdint>

/*  Typed values and step buttons back to stored bytes: clamps, the -/+ steps and the formulas that turn a
    typed number into a byte. All arithmetic is done in int (or double), so nothing wraps around. */

namespace kestova
{

/** minimum if value < minimum, else the smaller of value and maximum. */
int clampValue (int value, int minimum, int maximum) noexcept;

/** value + delta, kept within minimum..maximum: 0 - 1 stays at the lower bound instead of wrapping to 255. */
void stepByte (uint8_t& value, int8_t delta, uint8_t minimum, uint8_t maximum) noexcept;

/** For bytes shown as a division list entry (value >> 3): the value rounded down to a multiple of 8, plus
    delta (-8 or +8), kept within 0..127. */
void stepByteCoarse (uint8_t& value, int8_t delta) noexcept;

int clampZeroToTen (int value) noexcept;

/** A typed offset -5..+5 as its step code 59..69 (offset + 64, clamped). */
int centredByteFromOffset (int offset) noexcept;

/** Typed decibels -12.8..+12.6 to a gain byte: (int) (dB / 0.2 + 64.5) in double precision, truncated toward
    zero, clamped to 4..124. A NaN counts as 0 dB. */
int byteFromPlusMinusTwelve (float decibels) noexcept;

/** A typed 0..10 value to a byte: (int) (value * 12.7 + 0.5) in single precision, truncated toward zero,
    clamped to 0..127. A NaN counts as 0. */
int byteFromZeroToTen (float value) noexcept;

/** Typed LFO speed of a Wah unit, by its wah type (FxData byte 6) and sync (byte 12):
    Control (0): the text's leading integer (typedInteger: bounded, never wrapping); Auto (1) synced: the
    tempo division named by the text (ignoring case) times 8, or -8 for a text that names none; Auto
    unsynced and Touch (2): byteFromZeroToTen of the text's number (typedNumber: 0 for a text that does not
    start with one, such as "inf"). Types the Wah never takes (3 and above) read the leading integer, as
    Control does. */
int parseFxRateText (const FxData& unit, const juce::String& text);

} // namespace kestova
