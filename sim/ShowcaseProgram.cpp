#include "ShowcaseProgram.h"

#include "SimulatedInstrument.h"
#include "data/Defaults.h"
#include "data/EffectTexts.h"
#include "editor/layout/EffectsLayout.h"

#include <cstring>
#include <vector>

namespace kestova
{

namespace
{
    /** A run of program bytes from a first byte. */
    struct Run
    {
        int first;
        std::vector<int> values;
    };

    // clang-format off
    const Run runs[] = {
        // Common: split on at E4, FS1/FS2/FC1/FC2/M.Wheel destinations, external clock (the tempo, 96 bpm,
        // shows in FX1's synced delay time).
        {20, {1, 64, 3, 5, 2, 7, 4, 1, 96}},
        // Zones 0..7 low/high, then their sides: all Lower.
        {36, {21, 60, 36, 96, 48, 84, 24, 72, 30, 108, 40, 100, 50, 90, 60, 80}},
        {54, {1, 1, 1, 1, 1, 1, 1, 1}},
        // E.PIANO: timbre 3, on, volume 90, output 2, send 40, detune +6, shift -12, velocity +4, pitch bend,
        // mod wheel, no sustain, FS1, FS2, FC1, FC2, tremolo on, intensity, speed (synced), wave, sync, stereo,
        // amp on, model 6, drive, bass, treble, Alt. Keyb.
        {68, {3, 1, 90, 2, 40, 70, 52, 68, 1, 1, 0, 1, 1, 1, 1, 1, 80, 40, 3, 1, 1, 1, 6, 100, 20, 110, 1}},
        // A.PIANO: timbre 5, on, volume 70, output 3, send 30, detune -4, shift +12, velocity -2, switches,
        // dynamic, brilliance, Alt. Keyb.
        {96, {5, 1, 70, 3, 30, 60, 76, 62, 1, 1, 0, 1, 1, 1, 1, 100, 30, 1}},
        // CLAVI: timbre 1, on, volume 110, output 4, send 20, detune +2, shift +5, velocity +2, switches, the
        // seven BRILLIANT .. MUTE switches, mute value, Alt. Keyb.
        {116, {1, 1, 110, 4, 20, 66, 69, 66, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 50, 1}},
        // SOUND COLLECTION unit 1: Organ sound 7, on, volume 85, output 5, send 50, detune -6, shift +7,
        // velocity +2, switches, the five parameter values, Alt. Keyb.
        {144, {5, 7, 1, 85, 5, 50, 58, 71, 66, 1, 1, 0, 1, 1, 1, 1, 10, 20, 30, 40, 50, 1}},
        // SOUND COLLECTION unit 2: Others sound 20.
        {168, {7, 20, 1, 95, 6, 60, 62, 57, 60, 1, 1, 0, 1, 1, 1, 1, 11, 22, 33, 44, 55, 1}},
        // EXTERNAL unit 1: on, volume 77, USB, channel 10, shift -4, bank LSB 4, bank MSB 127 (stored 128, an
        // 8-bit byte), program 41, switches, three controllers and their values.
        {192, {1, 77, 1, 9, 60, 5, 128, 41, 1, 1, 0, 1, 1, 1, 1, 8, 100, 12, 90, 75, 3}},
        {216, {1, 66, 1, 15, 70, 1, 2, 128, 1, 1, 0, 1, 1, 1, 1, 2, 50, 3, 60, 4, 70}},
        // SYNTH-8: on, volume 75, output 7, send 55, detune +8, shift -24, velocity -3, Alt. Keyb, switches,
        // Assign 1..4.
        {240, {1, 75, 7, 55, 72, 40, 61, 1, 1, 1, 0, 1, 1, 1, 1, 3, 8, 29, 44}},
        // REVERB: on, Plate, its first sub-type, time, damp, EQ low, EQ high, dry/wet.
        {344, {1, 3, 0, 100, 30, 80, 40, 90}},
        // The second units shown first: FX2, SOUND COLLECTION 2, EXTERNAL 2.
        {356, {1, 1, 1}},
        // The SYNTH-8 sound from its byte 2: OSC 2 sync; OSC 1 shape, coarse +12, fine -10, level; OSC 2
        // shape, coarse -7, fine +7, level; noise and ring levels; FILTER cutoff, reso, type, drive,
        // keytrack +32; LFO 1 shape, destination, rate (synced), amount, delay, sync; LFO 2 the same;
        // MOD ENV attack, decay, filter -> +24, pitch -> -12, velocity; AMP ENV attack, decay, sustain,
        // release, velocity; noise decay; two bytes kept; port time, LEGATO, ARP on, tempo (synced), hold,
        // User Seq 2, sync, restart; filter velocity, PB range; both keytracks off; one byte kept; pitch
        // destination OSC 2, pink noise, LFO 1 and 2 modulation, unison mode.
        {ProgramData::synthPresetBlock + 2,
         {1, 5, 76, 54, 110, 9, 57, 71, 90, 30, 45, 84, 40, 3, 25, 96, 4, 2, 77, 60, 20, 1, 7, 3, 50, 35, 15, 1,
          25, 90, 88, 52, 100, 10, 60, 90, 45, 80, 70, 0, 50, 30, 2, 1, 40, 1, 63, 1, 1, 90, 7, 0, 0, 64, 2, 1,
          70, 40, 4}},
    };
    // clang-format on

    int maximumOf (const EffectsLayout::Row& row)
    {
        return row.kind == EffectsLayout::Kind::combo ? effectNameList (row.names).size() - 1 : row.maximum;
    }

    /** An effect unit showing `panel` whose every shown field differs from `defaults` (the preset aside). */
    FxData showcaseEffectUnit (const FxData& defaults, int panel, int preset, int config)
    {
        auto fx = effectUnitFor (panel, preset);
        fx.bytes[FxData::config] = (uint8_t) config;

        for (const auto& row : EffectsLayout::panelRows)
        {
            auto& byte = fx.bytes[row.byte];
            if (row.panel == panel && byte == defaults.bytes[row.byte])
                byte = (uint8_t) (byte < maximumOf (row) ? byte + 1 : byte - 1);
        }
        return fx;
    }
} // namespace

ProgramData showcaseProgram()
{
    ProgramData program = defaultProgram;
    std::memset (program.nameChars, 0, programNameLength);
    std::memcpy (program.nameChars, "Showcase Program", 16);

    for (const auto& run : runs)
        for (size_t i = 0; i < run.values.size(); ++i)
            program.set (run.first + (int) i, (uint8_t) run.values[i]);

    // FX1: a Delay preset in Serial (its routing and reverb send then show "----"); FX2: a Rotary of its own.
    program.fx[0] = showcaseEffectUnit (defaultProgram.fx[0], EffectsLayout::delay, 2, 1);
    program.fx[1] = showcaseEffectUnit (defaultProgram.fx[1], EffectsLayout::rotary, 0, 1);
    return program;
}

} // namespace kestova
