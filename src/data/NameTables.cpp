/*
 * Defines every list that is written out entry by entry, plus two pointer tables: one groups the
 * sound lists by SOUND COLLECTION category and the other groups the reverb sub-type lists by
 * reverb type. Callers reach a group through those tables directly, or through
 * soundNamesOfCategory and reverbSubtypeNamesOf. Those two functions check the index and hand back
 * one shared empty list when it falls outside the group. An entry's position is the value it
 * names, so reordering or inserting entries changes what each stored value is shown as.
 */
#include "NameTables.h"

// The lists given entry by entry. Built during static initialisation; nothing changes them afterwards.

namespace kestova
{

//==============================================================================
// Program, sections and MIDI

const juce::StringArray outputRoutingNames { "Main L-R", "FX1", "FX2", "FX1+FX2", "Aux1 Mono", "Aux2 Mono",
    "Aux1-2" };
// Holds entries 0, 4, 5 and 6 of outputRoutingNames, without the FX1/FX2 routings, so the same
// stored value names a different routing in the two lists: index 1 is "FX1" there and "Aux1 Mono"
// here.
const juce::StringArray auxOutputNames { "Main L-R", "Aux1 Mono", "Aux2 Mono", "Aux1-2" };
const juce::StringArray midiUsbNames { "MIDI", "USB" };
const juce::StringArray pedalFunctionNames { "OFF", "Sostenuto", "Soft", "FX1 ON", "FX1 Tap", "FX2 ON", "FX2 Tap",
    "Rev ON", "Module ON" };
const juce::StringArray controllerTargetNames { "OFF", "Expression", "Modulation", "Aftertouch", "FX1 Amount",
    "FX1 Rate", "FX2 Amount", "FX2 Rate", "Rev Dry/Wet", "Module Par1", "Module Par2", "Master Tempo" };
const juce::StringArray internalExternalNames { "Internal", "External" };
const juce::StringArray parallelSerialNames { "Parallel", "Serial" };
const juce::StringArray offOnNames { "OFF", "ON" };
// The index is the model id. Ids 0, 3 and 5 all read "Unknown", and any id of 6 or more gets an
// empty string from operator[] rather than "Unknown".
const juce::StringArray modelNames { "Unknown", "Solenne-W", "Solenne", "Unknown", "Brevis", "Unknown" };

//==============================================================================
// Timbres and sounds

const juce::StringArray electricPianoSoundNames { "Rhod 1", "Rhod 2", "Rhod 3", "Rhod 4", "Rhod 5", "Wurli 1",
    "Wurli 2", "E.Grand" };
const juce::StringArray pianoSoundNames { "Piano 1", "Piano 2", "Piano 3", "Piano 4", "Piano 5", "Piano 6",
    "Piano 7", "Piano 8" };
const juce::StringArray claviSoundNames { "Clavi 1", "Clavi 2" };
// Each entry is the matching electricPianoSoundNames entry with its 1-based position in front, so
// entry 5 is "6 - Wurli 1". The two lists have to be edited together to stay in step.
const juce::StringArray numberedElectricPianoNames { "1 - Rhod 1", "2 - Rhod 2", "3 - Rhod 3", "4 - Rhod 4",
    "5 - Rhod 5", "6 - Wurli 1", "7 - Wurli 2", "8 - E.Grand" };
// Built by the same numbering rule over pianoSoundNames, so entry k reads "k+1 - Piano k+1".
const juce::StringArray numberedPianoNames { "1 - Piano 1", "2 - Piano 2", "3 - Piano 3", "4 - Piano 4",
    "5 - Piano 5", "6 - Piano 6", "7 - Piano 7", "8 - Piano 8" };
const juce::StringArray numberedClaviNames { "1 - Clavi 1", "2 - Clavi 2" };
// Unlike the other numbered lists, this one has no plain counterpart in this file, and its entries
// use the "A.Piano" spelling rather than "Piano".
const juce::StringArray numberedAcousticPianoNames { "1 - A.Piano 1", "2 - A.Piano 2" };
const juce::StringArray rhodesModelNames { "Rd-MKI", "Rd-Rust", "Rd-MKII", "Rd-1974", "Rd-ExtraTine", "Rd-MKV",
    "Rd-MKI-Bright-A", "Rd-MKI-Bright-B" };
const juce::StringArray wurliModelNames { "Wr-200", "Wr-1968", "Wr-1982" };
const juce::StringArray electricGrandModelNames { "EGrand-80" };
// Because only a leading part of this list may be shown, an entry's position must not move;
// inserting a model earlier would renumber every model after it.
const juce::StringArray pianoModelNames { "US-Grand", "US-Stage", "German Grand", "US-Studio", "JP-Grand",
    "German Concert", "JP-Studio", "Honky-Tonk", "Piano & Choir", "Piano & Strings", "Piano & Warmpad",
    "Piano & Resopad", "Piano & Analogpad", "JP-Concert", "American Grand", "JP-Upright", "JP-Stage" };
const juce::StringArray claviModelNames { "Cl-D6", "Cl-E7" };
// The order must match categorySoundTables below: soundCategoryNames[k] labels the list at
// categorySoundTables[k], so k = 5 pairs "Organ" with organSoundNames.
const juce::StringArray soundCategoryNames { "Pad", "Strings", "Choir", "Brass", "Keys", "Organ", "Bass", "Others" };
const juce::StringArray padSoundNames { "Warm Pad", "Reso Pad", "Square Pad", "Poly Pad", "Sweep Pad", "Decay Pad",
    "DSS Pad", "DSS Octa Pad", "DSS Smooth", "LFO Pad", "Slow ResoPad" };
const juce::StringArray stringsSoundNames { "Str Ensemble", "Dyna Strings", "Octa Strings", "Med Ensemble",
    "Pizzicato", "Trio Concert", "Str Machine 1", "Str Machine 2", "Analog Strings", "PWM Strings", "PWM Decay",
    "Hybrid Strings", "Mello Strings", "Mello Flutes" };
const juce::StringArray choirSoundNames { "Choir Oohs", "Soft Aahs", "Choir Aahs", "Gregorian", "Boys Aahs",
    "Gospel Aahs", "Gospel Uuhs", "Gospel Dooh", "Gospel Bah", "Soul Uuhs", "Soul Mmh" };
const juce::StringArray brassSoundNames { "Big Band", "Brass Band", "Brass Falls", "Soul Horns", "Vintage Horns",
    "Brass Section", "Soft Horns", "Sax Section", "Symph Brass", "Mellow Horns", "French Horns", "SynBrass '82",
    "SynBrass '84", "OB Brass", "OB Smooth", "PWM Brass", "Fat Brass", "Super Brass" };
const juce::StringArray keysSoundNames { "Grand Piano", "Bright Piano", "House Piano", "Electric Grand",
    "Digital '80", "Mark 73", "Wurli 140B", "DX Memories", "Full Tines", "Crystal EP", "Harpsichord", "Clavinet",
    "Velo Duck", "Accordion", "Bandoneon", "Musette" };
const juce::StringArray organSoundNames { "Jazz Organ", "Even Bars", "Bright Organ", "Full Bars", "Gospel Organ",
    "Lower Man", "Combo Org 1", "Combo Org 2", "Transistor", "Bourdon 8'", "Principal 8'", "Voce Umana",
    "Principal 8'+4'", "Plenum 8'", "Plenum 16'", "B3 Control", "B3 Perc II", "B3 Perc III" };
const juce::StringArray bassSoundNames { "Acoustic Bass", "Fingered Bass", "Picked Bass", "Fretless Bass",
    "Sting Bass", "Slap Bass", "Synth Bass 1", "Synth Bass 2", "Synth Bass 3", "Synth Bass 4", "Synth Bass 5",
    "Synth Bass 6", "Synth Bass 7", "DX Bass", "Dark Spike" };
// With numSoundCategories fixed at 8, a further category would need its own list here, an entry in
// categorySoundTables and a larger constant.
const juce::StringArray otherSoundNames { "Nylon Guitar", "Ac. Guitar", "Steel Guitar", "12 Strings", "Jazz Guitar",
    "Clean Guitar", "Neck Pickup", "Muted Guitar", "Vibes", "Marimba", "Xylophone", "Steel Drum", "Celesta", "Bells",
    "Wood Bells", "Glockenspiel", "TriangLead", "Mr Zorvel", "Mr Quenby", "Lucky Man", "Saw Lead", "Easy Lead",
    "Gullead", "Fat Duck", "Super Lead" };
const juce::StringArray soundParameterNames { "Filter Cutoff", "Attack Time", "Decay Time", "Release Time",
    "Release Noise", "Efx Send", "Efx Depth", "Efx Rate", "Percussion", "Rotary Speed", "Rotary", "High Bars",
    "Vibrato Depth", "Drawbars Low", "Drawbars Mid", "Drawbars Hi", "Filter Reso", "Port. Time", "Eq Low Gain",
    "Eq High Gain" };
// Holds the same thirteen entries in the same order as ampModelNames below; the two are separate
// objects, so a change to one does not reach the other.
const juce::StringArray ampModelNames2 { "Suit76", "Wr200", "Sweet", "Vintage", "'59 Clean", "Twin", "Small",
    "Twin Punch", "Lo-Fi", "Punch Stack", "Fuzz Drive", "Bass Stack", "Sub Bass" };
// Entries 4 and 5 reuse the first two amp model names, so index 4 reads "Suit76", as ampModelNames
// does at index 0.
const juce::StringArray waveformNames { "Triangle", "Sine", "Saw", "Square", "Suit76", "Wr200" };

//==============================================================================
// Effects and reverb

const juce::StringArray tremoloPresetNames { "Custom", "Stage Tremolo", "Opto Tremolo", "1960s Tremolo",
    "Light Tremolo", "Wide Tremolo", "Stereo Pan", "Slicer Tremolo", "Psych Tremolo", "1970s Vibrato", "Modern VB-Z",
    "1960s Vibrato", "Light Vibrato", "Ghost Vibrato", "Baloon Vibrato" };
// As in tremoloPresetNames and every other preset list in this section, index 0 is "Custom" and
// the named presets start at 1, so stored value 1 here is "Stage Chorus".
const juce::StringArray chorusPresetNames { "Custom", "Stage Chorus", "1970s Chorus", "St. Slow Chorus",
    "Stereo Chorus", "Modern CH-Z", "Light Chorus", "Wide Chorus", "Dream Chorus" };
const juce::StringArray flangerPresetNames { "Custom", "Stage Flanger", "Stress-me I", "Stress-me II",
    "Gentle Flanger", "Color Flanger", "Dyn Flanger" };
const juce::StringArray phaserPresetNames { "Custom", "Stage Phaser", "PH90", "Modern Phaser", "Deep Phaser",
    "PH Deluxe", "Spread Phaser" };
const juce::StringArray wahPresetNames { "Custom", "Cry Wah", "Gun Wah", "UK Wah", "Drop Wah", "AutoWah-1",
    "AutoWah-2", "AutoWah-3", "AutoWah-4", "Stage T-Wah", "Q-Wah", "LT-Wah" };
const juce::StringArray delayPresetNames { "Custom", "Short Tail", "Long Tail", "Neverending", "Ping Pong",
    "One Shot", "Double Shot" };
const juce::StringArray peq3PresetNames { "Custom", "Mid Boost", "Mid Scoop", "More Mids", "Bass Eq", "Ultra Bass" };
const juce::StringArray peq5PresetNames { "Custom", "Bright Eq", "Dark Eq", "AGuit Eq", "Piano Eq", "Funky Eq" };
const juce::StringArray geq5PresetNames { "Custom", "V-Mid", "Hi Smooth", "Bass Cut", "Huge Bass", "Light Eq" };
const juce::StringArray compressorPresetNames { "Custom", "Generic", "Gentle", "Acoustic", "Precise", "LeadGtr",
    "Punchy", "Loud", "Brute" };
const juce::StringArray rotaryPresetNames { "Custom", "Clean", "Jazz", "Blues", "Rock", "Horn Mic", "Basic",
    "Fat Drum" };
const juce::StringArray ringModPresetNames { "Custom", "Classic", "Soft", "Waving", "Wake Up", "Overdrive",
    "Electro", "Pulsing" };
const juce::StringArray tremoloModeNames { "Tremolo", "Vibrato" };
const juce::StringArray chorusTypeNames { "Chorus1", "Chorus2", "Chorus3", "Chorus4" };
const juce::StringArray flangerTypeNames { "Flanger1", "Flanger2" };
// The index is not the stage count: index 0 is 4 stages and index 3 is 12.
const juce::StringArray phaserStageNames { "4-Stage", "6-Stage", "8-Stage", "12-Stage" };
const juce::StringArray wahModeNames { "Control", "Auto", "Touch" };
const juce::StringArray filterModeNames { "LP", "BP", "HP" };
const juce::StringArray ringModControlNames { "Frequency", "LFO Speed", "Freq + LFO Speed" };
const juce::StringArray sineSquareNames { "Sine", "Square" };
const juce::StringArray ampModelNames { "Suit76", "Wr200", "Sweet", "Vintage", "'59 Clean", "Twin", "Small",
    "Twin Punch", "Lo-Fi", "Punch Stack", "Fuzz Drive", "Bass Stack", "Sub Bass" };
const juce::StringArray delayTypeNames { "Mono Delay", "Stereo Delay", "PingPong" };
const juce::StringArray moduleTypeNames { "PEQ3", "PEQ5", "GEQ5", "Comp", "Rotary", "Ring Mod" };
const juce::StringArray slowFastNames { "Slow", "Fast" };
// Index 0 is the 1.5:1 ratio and the steps are uneven, so the ratio cannot be computed from the
// index; for example, index 4 is 6:1.
const juce::StringArray ratioNames { "1.5:1", "2:1", "3:1", "4:1", "6:1", "8:1", "10:1", "20:1" };
// The order must match reverbSubtypeTables: reverbTypeNames[t] labels the list at
// reverbSubtypeTables[t].
const juce::StringArray reverbTypeNames { "Room", "Hall", "Stage", "Plate", "Spring", "Tape" };
// The sub-type lists differ in length (Hall has three entries, the rest two), so a sub-type index
// valid for one type can be out of range for another and read as an empty string.
const juce::StringArray roomReverbNames { "Small Room", "Large Room" };
const juce::StringArray hallReverbNames { "Small Hall", "Medium Hall", "Large Hall" };
const juce::StringArray stageReverbNames { "Stage1", "Stage2" };
const juce::StringArray plateReverbNames { "Medium Plate", "Large Plate" };
const juce::StringArray springReverbNames { "Spring 1", "Spring 2" };
const juce::StringArray tapeReverbNames { "Tape 1", "Tape 2" };

//==============================================================================
// System

const juce::StringArray velocityCurveNames { "Hard 2", "Hard 1", "Normal", "Soft 1", "Soft 2", "Fixed" };
const juce::StringArray eqShapeNames { "Shelving", "Peaking" };
// These are labels only, and their spacing is uneven (0.1 to 0.5 apart), so a Q value cannot be
// scaled linearly from the index; index 3 is "1.0".
const juce::StringArray halfToFourNames { "0.5", "0.6", "0.8", "1.0", "1.2", "1.5", "2.0", "2.5", "3.0", "3.5",
    "4.0" };
// Uses the reverse order of midiUsbNames: value 0 means USB here but MIDI there.
const juce::StringArray usbMidiNames { "USB", "MIDI" };
const juce::StringArray midiRoutingNames { "OFF", "MIDI In > MIDI Out", "MIDI In > USB", "USB > MIDI Out" };
const juce::StringArray damperModeNames { "Half-Damper", "Switch", "Triple" };
const juce::StringArray polarityNames { "Normal", "Inverted" };
const juce::StringArray autoTypeNames { "Auto", "Type1", "Type2" };
const juce::StringArray autoOpenClosedNames { "Auto", "Open", "Closed" };
const juce::StringArray typeOneTwoNames { "Type 1", "Type 2" };

//==============================================================================
// SYNTH-8

const juce::StringArray oscillatorShapeNames { "Sawtooth", "Alt Saw 1", "Alt Saw 2", "Fat Saw 1", "Fat Saw 2",
    "Triangle", "Alt Tri 1", "Alt Tri 2", "Fat Tri 1", "Fat Tri 2", "Pulse", "Pulse 60", "Pulse 80", "Pulse 95",
    "Fat Pulse 1", "Fat Pulse 2" };
const juce::StringArray synthFilterTypeNames { "LP 12dB", "LP 24dB", "BP 6dB", "BP 12dB", "HP 12dB", "HP 24dB",
    "Notch 6dB", "Notch 12dB" };
// Index 0 is OFF, so the shapes proper run from 1 (Triangle) to 9 (Step Random).
const juce::StringArray lfoShapeNames { "OFF", "Triangle", "Sine", "Sawtooth", "Rev Saw", "Square", "Vintage Sine",
    "Parabola", "Random", "Step Random" };
const juce::StringArray modDestinationNames { "Osc 1+2 Pitch", "Osc 1 Pitch", "Osc 2 Pitch", "Noise Level",
    "Filter Cutoff", "Amp Level", "Pulse Width" };
// After OFF, the entries come in groups of three per voice count (Det1, Det2, LR), so index 1 + 3g
// + m gives group g and variant m; for example, index 5 is Unison4 Det2.
const juce::StringArray unisonModeNames { "OFF", "Unison2 Det1", "Unison2 Det2", "Unison2 LR", "Unison4 Det1",
    "Unison4 Det2", "Unison4 LR", "Unison8 Det1", "Unison8 Det2", "Unison8 LR" };
const juce::StringArray modSourceNames { "OFF", "Velocity", "Osc1 Level", "Osc2 Level", "Ring Level", "Noise Level",
    "Filter Cutoff", "Filter Reso", "Filter Drive", "Amp Attack", "Amp Decay", "Amp Sustain", "Amp Release",
    "Mod Attack", "Mod Decay", "Mod Filter Amt", "Mod Pitch Amt", "LFO1 Rate", "LFO1 Amount", "LFO2 Rate",
    "LFO2 Amount" };
// With entry = value >> 3, each entry covers eight stored values. Value 40 gives entry 5, "1/2T",
// and any value from 128 up gives index 16 or more and so an empty string.
const juce::StringArray tempoDivisionNames { "1/1", "1/2D", "1/1T", "1/2", "1/4D", "1/2T", "1/4", "1/8D", "1/4T",
    "1/8", "1/16D", "1/8T", "1/16", "1/16T", "1/32", "1/64" };
// Uses the same shift as tempoDivisionNames but a different order that includes the "S" entries,
// so the same value names a different division: value 40 gives entry 5, "1/4D", here.
const juce::StringArray syncDivisionNames { "1/2", "1/2T", "1/4", "1/4T", "1/4S", "1/4D", "1/8", "1/8T", "1/8S",
    "1/8D", "1/16", "1/16T", "1/16S", "1/16D", "1/32", "1/64" };

// SYNTH-8 parameter names: entry i names section-5 parameter 19 + i.
const juce::StringArray synthParameterNames { "Osc1 Shape", "Osc1 Coarse", "Osc1 Fine", "Osc1 Level",
    "Osc1 Keytrack", "Osc2 Shape", "Osc2 Coarse", "Osc2 Fine", "Osc2 Level", "Osc2 Keytrack", "Osc2 Sync",
    "Filter Cutoff", "Filter Reso", "Filter Type", "Filter Drive", "Filter Keytrack", "Filter Vel. Amt",
    "Amp Attack", "Amp Decay", "Amp Sustain", "Amp Release", "Amp Vel. Amt", "Mod Attack", "Mod Decay",
    "Mod Filter Amt", "Mod Pitch Amt", "Mod Vel. Amt", "Mod Pitch Dest", "LFO1 Shape", "LFO1 Rate", "LFO1 Amount",
    "LFO1 Dest", "LFO1 Modulation", "LFO1 Delay", "LFO1 Sync", "LFO2 Shape", "LFO2 Rate", "LFO2 Amount", "LFO2 Dest",
    "LFO2 Modulation", "LFO2 Delay", "LFO2 Sync", "Voice Mode", "Port Time", "Ring Level", "Noise Level",
    "Noise Decay", "Noise Type", "Unison Mode", "P.Bend Range", "ARP On/Off", "ARP Tempo", "ARP Hold", "ARP Mode",
    "ARP Sync", "ARP Restart" };

//==============================================================================
const juce::StringArray* const categorySoundTables[numSoundCategories] {
    &padSoundNames, &stringsSoundNames, &choirSoundNames, &brassSoundNames,
    &keysSoundNames, &organSoundNames, &bassSoundNames, &otherSoundNames
};

// Stores only the addresses of the lists, which are fixed before any list is built. The lists
// themselves are built during dynamic initialisation, so an entry is only meaningful to read
// through once that has run.
const juce::StringArray* const reverbSubtypeTables[numReverbTypes] {
    &roomReverbNames, &hallReverbNames, &stageReverbNames, &plateReverbNames, &springReverbNames, &tapeReverbNames
};

namespace
{
    // One shared empty list, returned for any out-of-range index. It has static storage, so the
    // returned reference stays valid, and its operator[] gives an empty string for every index.
    const juce::StringArray noNames;
}

const juce::StringArray& soundNamesOfCategory (int category) noexcept
{
    // Rejects negative values too, so category -1 and category 8 both give noNames, while category
    // 3 gives brassSoundNames. Only a comparison and a pointer read happen, which keeps noexcept
    // true.
    return category >= 0 && category < numSoundCategories ? *categorySoundTables[category] : noNames;
}

const juce::StringArray& reverbSubtypeNamesOf (int reverbType) noexcept
{
    // Applies the same check over reverbSubtypeTables: reverbType 5 gives tapeReverbNames, and -1
    // or anything from 6 up gives noNames.
    return reverbType >= 0 && reverbType < numReverbTypes ? *reverbSubtypeTables[reverbType] : noNames;
}

} // namespace kestova
