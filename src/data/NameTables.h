#pragma once

#include <juce_core/juce_core.h>

/*  The fixed lists of names the editor shows for stored choices: note names, timbres, sounds, effect
    presets and types, reverb types, pedal functions, tempo labels and the others.

    Each list is a program-wide constant built once during static initialisation and never changed. An
    entry's index is the stored value it names unless its comment says otherwise (for example value - 1).
    Reading an entry by index is always bounded: juce::StringArray's operator[] gives an empty string for an
    index outside the list, which is what every display of a stored byte relies on (a byte from a file may
    be anything up to 255). */

namespace kestova
{

//==============================================================================
// Lists built by a rule

extern const juce::StringArray midiNoteNames;       // 128: "C-1" .. "G9"
extern const juce::StringArray midiChannelNames;    // 32: "MIDI 1" .. "MIDI 16", "USB 1" .. "USB 16"
extern const juce::StringArray holdRestStepNames;   // 124: "END", "H", "R", "-60" .. "0" .. "+60"
extern const juce::StringArray signedStepNames;     // 128: "END", "-127", "-124" .. "-2", "0", "+2" .. "+124", "+127"
extern const juce::StringArray defaultProgramNames; // 256: "EMPTY"
extern const juce::StringArray arpModeNames;        // 70: patterns, "Step Seq 1" .. "50", "User Seq 1" .. "8"
extern const juce::StringArray tempoLabels;         // 128: tempos, with the x2 / x4 / x8 mark on a second line (UTF-8)
extern const juce::StringArray gmProgramNames;      // 129: "OFF", "001  A.Piano" .. "128  Gunshot"
extern const juce::StringArray controlChangeNames;  // 121: "OFF", "000  Bank MSB" .. "119  Undefined"

// 56: entry i names SYNTH-8 parameter 19 + i; also the code of the step-row destinations and Assign 1..4
extern const juce::StringArray synthParameterNames;

//==============================================================================
// Lists given in full (the count and what the entries name)

// Program, sections and MIDI
extern const juce::StringArray outputRoutingNames; // 7: output routing of the sound sections (stored value - 1)
extern const juce::StringArray auxOutputNames; // 4: FX out routing of an effect unit (stored value - 1)
extern const juce::StringArray midiUsbNames; // 2: output port of an EXTERNAL unit
extern const juce::StringArray pedalFunctionNames; // 9: FS1 and FS2 destinations
extern const juce::StringArray controllerTargetNames; // 12: FC1, FC2 and mod wheel destinations
extern const juce::StringArray internalExternalNames; // 2: master clock
extern const juce::StringArray parallelSerialNames; // 2: FX config
extern const juce::StringArray offOnNames; // 2: SYSTEM on/off combos
extern const juce::StringArray modelNames; // 6: the instrument model by its model id (header label)

// Timbres and sounds
extern const juce::StringArray electricPianoSoundNames; // 8: the eight electric piano timbres
extern const juce::StringArray pianoSoundNames; // 8: the eight acoustic piano timbres
extern const juce::StringArray claviSoundNames; // 2: the two clavi timbres
extern const juce::StringArray numberedElectricPianoNames; // 8: timbre choice with numbers, electric piano
extern const juce::StringArray numberedPianoNames; // 8: timbre choice with numbers, acoustic piano
extern const juce::StringArray numberedClaviNames; // 2: timbre choice with numbers, clavi
extern const juce::StringArray numberedAcousticPianoNames; // 2: a two-entry acoustic piano choice
extern const juce::StringArray rhodesModelNames; // 8: models of electric piano timbres 0..4 (tine)
extern const juce::StringArray wurliModelNames; // 3: models of electric piano timbres 5..6 (reed)
extern const juce::StringArray electricGrandModelNames; // 1: model of electric piano timbre 7
extern const juce::StringArray pianoModelNames; // 17: acoustic piano models (the first 13, 15 or 17 by module version)
extern const juce::StringArray claviModelNames; // 2: clavi models
extern const juce::StringArray soundCategoryNames; // 8: SOUND COLLECTION categories
extern const juce::StringArray padSoundNames; // 11: category 0 sounds
extern const juce::StringArray stringsSoundNames; // 14: category 1 sounds
extern const juce::StringArray choirSoundNames; // 11: category 2 sounds
extern const juce::StringArray brassSoundNames; // 18: category 3 sounds
extern const juce::StringArray keysSoundNames; // 16: category 4 sounds
extern const juce::StringArray organSoundNames; // 18: category 5 sounds
extern const juce::StringArray bassSoundNames; // 15: category 6 sounds
extern const juce::StringArray otherSoundNames; // 25: category 7 sounds
extern const juce::StringArray soundParameterNames; // 20: captions of the five SOUND COLLECTION parameter rows
extern const juce::StringArray ampModelNames2; // 13: E.PIANO section amp model
extern const juce::StringArray waveformNames; // 6: modulation waves (E.PIANO tremolo, effect LFOs)

// Effects and reverb
extern const juce::StringArray tremoloPresetNames; // 15: Tremolo presets
extern const juce::StringArray chorusPresetNames; // 9: Chorus presets
extern const juce::StringArray flangerPresetNames; // 7: Flanger presets
extern const juce::StringArray phaserPresetNames; // 7: Phaser presets
extern const juce::StringArray wahPresetNames; // 12: Wah presets
extern const juce::StringArray delayPresetNames; // 7: Delay presets
extern const juce::StringArray peq3PresetNames; // 6: PEQ3 presets
extern const juce::StringArray peq5PresetNames; // 6: PEQ5 presets
extern const juce::StringArray geq5PresetNames; // 6: GEQ5 presets
extern const juce::StringArray compressorPresetNames; // 9: Comp presets
extern const juce::StringArray rotaryPresetNames; // 8: Rotary presets
extern const juce::StringArray ringModPresetNames; // 8: Ring Mod presets
extern const juce::StringArray tremoloModeNames; // 2: Tremolo mod. type
extern const juce::StringArray chorusTypeNames; // 4: chorus type
extern const juce::StringArray flangerTypeNames; // 2: flanger type
extern const juce::StringArray phaserStageNames; // 4: phaser type
extern const juce::StringArray wahModeNames; // 3: wah type
extern const juce::StringArray filterModeNames; // 3: wah filter type
extern const juce::StringArray ringModControlNames; // 3: Ring Mod rate control
extern const juce::StringArray sineSquareNames; // 2: Ring Mod LFO wave (stored value - 1)
extern const juce::StringArray ampModelNames; // 13: Amp effect amp type
extern const juce::StringArray delayTypeNames; // 3: delay type
extern const juce::StringArray moduleTypeNames; // 6: module of effect type Others
extern const juce::StringArray slowFastNames; // 2: Rotary speed
extern const juce::StringArray ratioNames; // 8: Comp ratio
extern const juce::StringArray reverbTypeNames; // 6: reverb types
extern const juce::StringArray roomReverbNames; // 2: sub-types of Room
extern const juce::StringArray hallReverbNames; // 3: sub-types of Hall
extern const juce::StringArray stageReverbNames; // 2: sub-types of Stage
extern const juce::StringArray plateReverbNames; // 2: sub-types of Plate
extern const juce::StringArray springReverbNames; // 2: sub-types of Spring
extern const juce::StringArray tapeReverbNames; // 2: sub-types of Tape

// System
extern const juce::StringArray velocityCurveNames; // 6: velocity curve
extern const juce::StringArray eqShapeNames; // 2: EQ filter type
extern const juce::StringArray halfToFourNames; // 11: EQ Q values
extern const juce::StringArray usbMidiNames; // 2: control port
extern const juce::StringArray midiRoutingNames; // 4: soft thru
extern const juce::StringArray damperModeNames; // 3: sustain pedal type
extern const juce::StringArray polarityNames; // 2: pedal polarities
extern const juce::StringArray autoTypeNames; // 3: sustain polarity items for type Half-Damper
extern const juce::StringArray autoOpenClosedNames; // 3: sustain polarity items for type Switch, and other pedal combos
extern const juce::StringArray typeOneTwoNames; // 2: FC1 and FC2 types

// SYNTH-8
extern const juce::StringArray oscillatorShapeNames; // 16: OSC 1 and OSC 2 shapes
extern const juce::StringArray synthFilterTypeNames; // 8: filter type
extern const juce::StringArray lfoShapeNames; // 10: LFO shapes
extern const juce::StringArray modDestinationNames; // 7: LFO destinations
extern const juce::StringArray unisonModeNames; // 10: unison mode
extern const juce::StringArray modSourceNames; // 21: step-row destinations of the step sequence (combo items)
extern const juce::StringArray tempoDivisionNames; // 16: synced rates (LFOs, effect speeds, delay time), value >> 3
extern const juce::StringArray syncDivisionNames; // 16: synced ARP tempo: entry = value >> 3

//==============================================================================
/** Sound list of each SOUND COLLECTION category, in the order of soundCategoryNames. */
constexpr int numSoundCategories = 8;
extern const juce::StringArray* const categorySoundTables[numSoundCategories];

/** Sub-type list of each reverb type, in the order of reverbTypeNames. */
constexpr int numReverbTypes = 6;
extern const juce::StringArray* const reverbSubtypeTables[numReverbTypes];

/** Bounded access to the two groupings: an empty list for a category or type outside them. */
const juce::StringArray& soundNamesOfCategory (int category) noexcept;
const juce::StringArray& reverbSubtypeNamesOf (int reverbType) noexcept;

} // namespace kestova
