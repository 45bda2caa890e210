#pragma once

#include <array>

/*  The SYNTH-8 sound's pure rules: the points of the envelope drawings, the step grid's codes (first-row
    notes and row destinations) and the synced rate knobs. No GUI; the editor's refreshers and edits use
    them, and tests check them without a window. */

namespace kestova
{

struct EnvelopePoint
{
    float x, y;
};

/** The five corners of an envelope drawing, before translation: start, peak, end of the decay, end of
    the sustain, end of the release. The drawing is 37 high; bytes outside 0..127 are clamped. */
using EnvelopePoints = std::array<EnvelopePoint, 5>;

EnvelopePoints ampEnvelopePoints (int attack, int decay, int sustain, int release) noexcept;

/** The modulation envelope: attack and decay; it falls back to 0 after the decay unless the decay is 127,
    which holds the level. */
EnvelopePoints modEnvelopePoints (int attack, int decay) noexcept;

//==============================================================================
// Step grid

/** Row destination codes by item of the step-row choice: 21 entries ("OFF" 127, "Velocity" 126, then
    synth parameter numbers - 19). */
constexpr int numStepRowDestinations = 21;
extern const std::array<int, numStepRowDestinations> stepRowDestinationCodes;

/** The item a row destination code selects, -1 for a code without an item. */
int stepRowItemOfCode (int code) noexcept;

/** The code an item stores, -1 for an item outside the list (no selection). */
int stepRowCodeOfItem (int item) noexcept;

/** First row: the cell value (index of the hold/rest names) of a stored note code, and back. */
int firstRowValueOfCode (int code) noexcept;
int firstRowCodeOfValue (int value) noexcept;

/** The user sequence 0..7 an ARP mode plays, -1 for the other modes (and codes past the last one). */
int userSequenceOfArpMode (int mode) noexcept;

//==============================================================================
// Synced rate knobs: while synced the knob runs over 16 divisions, one per 8 byte steps.

int rateKnobValue (int byte, bool synced) noexcept;
int rateByteOfKnobValue (int value, bool synced) noexcept;

} // namespace kestova
