/*
 * Computes the corners of the envelope drawings from bytes clamped to 0..127. Also converts
 * step-grid codes, ARP modes and rate-knob values between their stored and displayed forms. Each
 * function is a pure mapping: an input out of range is clamped or gives a fallback of -1 or 0.
 */
#include "SynthValues.h"

#include <algorithm>

namespace kestova
{

namespace
{
    // With attack 127 the start point reaches x 0, because 127 steps span the full peak offset of
    // 21.75.
    constexpr float segment = 21.75f / 127.0f;  // attack, decay and release widths per step
    constexpr float levelStep = 37.0f / 127.0f; // sustain height per step
    constexpr float height = 37.0f;
    constexpr float peakX = 21.75f;
    constexpr float sustainEndX = 65.25f;

    int byteOf (int value) noexcept { return std::clamp (value, 0, 127); }

    // y grows downwards: the peak sits at 0, the bottom at height 37, and level is the sustain's
    // y. Attack is drawn leftwards from the fixed peak, so attack 0 starts at the peak itself.
    EnvelopePoints pointsOf (int attack, int decay, float level, int release) noexcept
    {
        return {{
            {peakX - segment * (float)attack, height},
            {peakX, 0.0f},
            {peakX + segment * (float)decay, level},
            {sustainEndX, level},
            {sustainEndX + segment * (float)release, height},
        }};
    }
} // namespace

EnvelopePoints ampEnvelopePoints (int attack, int decay, int sustain, int release) noexcept
{
    // Sustain 127 draws the level at the top (0) and sustain 0 at the bottom (37); sustain 64
    // gives 37 * 63 / 127, about 18.4.
    return pointsOf (byteOf (attack), byteOf (decay), levelStep * (float)(127 - byteOf (sustain)), byteOf (release));
}

EnvelopePoints modEnvelopePoints (int attack, int decay) noexcept
{
    const int d = byteOf (decay);
    // The decay also sets the release width. With decay 127 the level stays at y 0, the peak; any
    // other decay returns to the bottom at 37.
    return pointsOf (byteOf (attack), d, d < 127 ? height : 0.0f, d);
}

//==============================================================================
const std::array<int, numStepRowDestinations> stepRowDestinationCodes{127, 126, 3,  8,  44, 45, 11, 12, 14, 17, 18,
                                                                      19,  20,  22, 23, 24, 25, 29, 30, 36, 37};

int stepRowItemOfCode (int code) noexcept
{
    // Two older codes name the same destinations as the filter's cutoff and resonance.
    if (code == 47)
        return 6;
    if (code == 48)
        return 7;
    const auto found = std::find (stepRowDestinationCodes.begin(), stepRowDestinationCodes.end(), code);
    // Codes 47 and 48 select items 6 and 7, which store 11 and 12, so reading and writing back
    // replaces the older codes.
    return found == stepRowDestinationCodes.end() ? -1 : (int)(found - stepRowDestinationCodes.begin());
}

int stepRowCodeOfItem (int item) noexcept
{
    return item >= 0 && item < numStepRowDestinations ? stepRowDestinationCodes[(size_t)item] : -1;
}

int firstRowValueOfCode (int code) noexcept
{
    // Codes 3 and 4 both give value 3, and value 3 is written back as code 4, so a stored 3 never
    // survives an edit.
    if (code >= 0 && code <= 3)
        return code;
    if (code >= 4 && code <= 124)
        return code - 1;
    return 0;
}

int firstRowCodeOfValue (int value) noexcept
{
    if (value >= 0 && value <= 2)
        return value;
    if (value >= 3 && value <= 123)
        return value + 1;
    return 0;
}

int userSequenceOfArpMode (int mode) noexcept
{
    constexpr int firstUserMode = 62, numUserSequences = 8;
    // Modes 62..69 give sequences 0..7; mode 65 gives 3.
    return mode >= firstUserMode && mode < firstUserMode + numUserSequences ? mode - firstUserMode : -1;
}

// When synced, byte 100 gives knob 12, and knob 12 writes back byte 96, so the byte snaps to a
// multiple of 8.
int rateKnobValue (int byte, bool synced) noexcept { return synced ? byteOf (byte) >> 3 : byteOf (byte); }

int rateByteOfKnobValue (int value, bool synced) noexcept
{
    return synced ? std::clamp (value, 0, 15) * 8 : byteOf (value);
}

} // namespace kestova
