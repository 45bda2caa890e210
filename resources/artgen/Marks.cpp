#include "Marks.h"

#include "editor/layout/FrameLayout.h"
#include "editor/layout/ProgramLayout.h"
#include "editor/layout/SongLayout.h"

#include <string_view>

namespace Marks
{
namespace
{
using C = Control;

// Effect panels: rows shared by every type, then each type's own controls (full form).
constexpr ControlCaption sharedEffectRows[] = {
    { "", C::combo, 168, 14, "FX Out Routing", 0 },
    { "", C::combo, 598, 14, "FX Config", 0 },
    { "", C::entry, 177, 102, "Reverb Send", 0 },
};

// Controls whose captions, frames or wells the pictures carry: picture, kind, place of the control in the
// picture, caption. The places are those of the page layouts: the section panel headers' come from the
// editor's frame layout; the pages' rows move to their layout tables as those arrive.
constexpr FrameLayout::Point soundCombo = FrameLayout::sectionComboPlace; // section panel headers
constexpr FrameLayout::Point presetCombo = FrameLayout::effectPresetComboPlace;

constexpr ControlCaption controls[] = {
    // SYNTH-8 content
    { "content.synth", C::combo, 168, 560, "Assign 1", 0 },
    { "content.synth", C::combo, 168, 638, "Assign 2", 0 },
    { "content.synth", C::combo, 598, 560, "Assign 3", 0 },
    { "content.synth", C::combo, 598, 638, "Assign 4", 0 },
    { "content.synth", C::synthCombo, 98, 719, "Shape", 115 },
    { "content.synth", C::knob, 229, 705, "Coarse", 0 },
    { "content.synth", C::knob, 309, 705, "Fine", 0 },
    { "content.synth", C::knob, 389, 705, "Level", 0 },
    { "content.synth", C::lampSwitch, 478, 706, "Keytrack", 0 },
    { "content.synth", C::synthCombo, 704, 719, "Unison", 130 },
    { "content.synth", C::synthCombo, 98, 811, "Filter", 115 },
    { "content.synth", C::knob, 229, 797, "Cutoff", 0 },
    { "content.synth", C::knob, 309, 797, "Resonance", 0 },
    { "content.synth", C::knob, 389, 797, "Drive", 0 },
    { "content.synth", C::knob, 469, 797, "Keytrack", 0 },
    { "content.synth", C::knob, 549, 797, "Velocity", 0 },
    { "content.synth", C::knob, 694, 797, "Port. Time", 0 },
    { "content.synth", C::knob, 774, 797, "PB Range", 0 },
    { "content.synth", C::knob, 229, 889, "Attack", 0 },
    { "content.synth", C::knob, 309, 889, "Decay", 0 },
    { "content.synth", C::knob, 389, 889, "Sustain", 0 },
    { "content.synth", C::knob, 469, 889, "Release", 0 },
    { "content.synth", C::knob, 549, 889, "Velocity", 0 },
    { "content.synth", C::knob, 694, 889, "Noise Decay", 0 },
    { "content.synth", C::knob, 774, 889, "Noise Level", 0 },
    { "content.synth", C::synthCombo, 98, 995, "Shape", 115 },
    { "content.synth", C::knob, 229, 981, "Rate", 0 },
    { "content.synth", C::knob, 309, 981, "Delay", 0 },
    { "content.synth", C::knob, 389, 981, "Amount", 0 },
    { "content.synth", C::knob, 469, 981, "Modulation", 0 },
    { "content.synth", C::lampSwitch, 558, 982, "Sync", 0 },
    { "content.synth", C::synthCombo, 704, 995, "Destination", 130 },
    { "content.synth", C::lampSwitch, 238, 1074, "Arp On", 0 },
    { "content.synth", C::knob, 309, 1073, "Tempo", 0 },
    { "content.synth", C::lampSwitch, 398, 1074, "Hold", 0 },
    { "content.synth", C::lampSwitch, 478, 1074, "Restart", 0 },
    { "content.synth", C::lampSwitch, 558, 1074, "Sync", 0 },
    { "content.synth", C::knob, 774, 1073, "Ring Level", 0 },
    { "content.synth", C::synthCombo, 98, 1087, "Arp Mode", 115 },
    { "content.synth", C::synthCombo, 10, 1288, "", 115 },
    { "content.synth", C::synthCombo, 10, 1358, "", 115 },
    { "content.synth", C::synthCombo, 10, 1428, "", 115 },

    // SYNTH-8 overlays
    { "synth.overlay.osc2", C::synthCombo, 11, 17, "Shape", 115 },
    { "synth.overlay.osc2", C::knob, 142, 3, "Coarse", 0 },
    { "synth.overlay.osc2", C::knob, 222, 3, "Fine", 0 },
    { "synth.overlay.osc2", C::knob, 302, 3, "Level", 0 },
    { "synth.overlay.osc2", C::lampSwitch, 391, 4, "Keytrack", 0 },
    { "synth.overlay.osc2", C::lampSwitch, 471, 4, "Sync", 0 },
    { "synth.overlay.modenv", C::knob, 142, 3, "Attack", 0 },
    { "synth.overlay.modenv", C::knob, 222, 3, "Decay", 0 },
    { "synth.overlay.modenv", C::knob, 302, 3, "Filter Amt", 0 },
    { "synth.overlay.modenv", C::knob, 382, 3, "Pitch Amt", 0 },
    { "synth.overlay.modenv", C::knob, 462, 3, "Velocity", 0 },
    { "synth.overlay.lfo2", C::synthCombo, 11, 17, "Shape", 115 },
    { "synth.overlay.lfo2", C::knob, 142, 3, "Rate", 0 },
    { "synth.overlay.lfo2", C::knob, 222, 3, "Delay", 0 },
    { "synth.overlay.lfo2", C::knob, 302, 3, "Amount", 0 },
    { "synth.overlay.lfo2", C::knob, 382, 3, "Modulation", 0 },
    { "synth.overlay.lfo2", C::lampSwitch, 471, 4, "Sync", 0 },
    { "synth.overlay.lfo2", C::synthCombo, 617, 17, "Destination", 130 },

    // REVERB panel header (its values are rows of the editor's PROGRAM layout)
    { "panel.reverb", C::combo, 178, 27, "Reverb Type", 0 },

    // Section panel headers: the sound choice box
    { "panel.epiano", C::combo, soundCombo.x, soundCombo.y, "Sound", 0 },
    { "panel.apiano", C::combo, soundCombo.x, soundCombo.y, "Sound", 0 },
    { "panel.clavi", C::combo, soundCombo.x, soundCombo.y, "Sound", 0 },
    { "panel.soundcollection", C::combo, soundCombo.x, soundCombo.y, "Sound", 0 },
    { "panel.external", C::combo, soundCombo.x, soundCombo.y, "Program", 0 },
    { "panel.effects", C::combo, soundCombo.x, soundCombo.y, "Effect Type", 0 },
    { "panel.effects", C::combo, presetCombo.x, presetCombo.y, "Preset", 0 },

    // TIMBRE panels
    { "panel.timbre.tine", C::combo, 178, 27, "E.Piano Model", 0 },
    { "panel.timbre.tine", C::entry, 187, 116, "Stretch Tuning", 0 },
    { "panel.timbre.tine", C::entry, 187, 194, "Hammer", 0 },
    { "panel.timbre.tine", C::entry, 187, 272, "Tine Position", 0 },
    { "panel.timbre.tine", C::entry, 187, 350, "Tone Bar Decay", 0 },
    { "panel.timbre.tine", C::entry, 187, 428, "Tone Bar Res.", 0 },
    { "panel.timbre.tine", C::entry, 617, 194, "Release Noise", 0 },
    { "panel.timbre.tine", C::entry, 617, 272, "Pedal Noise", 0 },
    { "panel.timbre.tine", C::entry, 617, 350, "Natural Ribattuto", 0 },
    { "panel.timbre.tine", C::entry, 617, 428, "Natural Detuning", 0 },
    { "panel.timbre.reed", C::combo, 178, 27, "E.Piano Model", 0 },
    { "panel.timbre.reed", C::entry, 187, 116, "Stretch Tuning", 0 },
    { "panel.timbre.reed", C::entry, 187, 194, "Hammer", 0 },
    { "panel.timbre.reed", C::entry, 187, 272, "Reed Position", 0 },
    { "panel.timbre.reed", C::entry, 187, 350, "Reed Decay", 0 },
    { "panel.timbre.reed", C::entry, 617, 194, "Release Noise", 0 },
    { "panel.timbre.reed", C::entry, 617, 272, "Pedal Noise", 0 },
    { "panel.timbre.reed", C::entry, 617, 350, "Natural Ribattuto", 0 },
    { "panel.timbre.reed", C::entry, 617, 428, "Natural Detuning", 0 },
    { "panel.timbre.grand", C::combo, 178, 27, "Model", 0 },
    { "panel.timbre.grand", C::entry, 187, 116, "Stretch Tuning", 0 },
    { "panel.timbre.grand", C::entry, 187, 194, "Release Time", 0 },
    { "panel.timbre.grand", C::entry, 187, 272, "Release Noise", 0 },
    { "panel.timbre.grand", C::entry, 187, 350, "Pedal Noise", 0 },
    { "panel.timbre.grand", C::entry, 187, 428, "Damper Res.", 0 },
    { "panel.timbre.grand", C::entry, 617, 428, "Natural Detuning", 0 },
    { "panel.timbre.apiano", C::combo, 178, 27, "A.Piano Model", 0 },
    { "panel.timbre.apiano", C::entry, 187, 116, "Stretch Tuning", 0 },
    { "panel.timbre.apiano", C::entry, 187, 194, "Release Time", 0 },
    { "panel.timbre.apiano", C::entry, 187, 272, "Release Noise", 0 },
    { "panel.timbre.apiano", C::entry, 187, 350, "Pedal Noise", 0 },
    { "panel.timbre.apiano", C::entry, 187, 428, "Layer Level", 0 },
    { "timbre.resonance", C::entry, 187, 18, "Damper Res", 0 },
    { "timbre.resonance", C::entry, 187, 96, "String Res", 0 },
    { "timbre.resonance", C::entry, 187, 174, "Duplex Scale", 0 },
    { "timbre.resonance", C::entry, 187, 252, "SoundBoard Size", 0 },
    { "timbre.resonance", C::entry, 187, 330, "Absorption", 0 },
    { "panel.timbre.clavi", C::combo, 178, 27, "Clavi Model", 0 },
    { "panel.timbre.clavi", C::entry, 187, 116, "Stretch Tuning", 0 },
    { "panel.timbre.clavi", C::entry, 187, 194, "Hammer", 0 },
    { "panel.timbre.clavi", C::entry, 187, 272, "Release Noise", 0 },
    { "panel.timbre.clavi", C::entry, 187, 350, "Pickup Position", 0 },
    { "panel.timbre.clavi", C::entry, 187, 428, "Dynamic", 0 },

    // Effect panels, full form
    { "effect.tremolo", C::combo, 168, 170, "Mod. Type", 0 },
    { "effect.tremolo", C::entry, 177, 258, "LFO Depth", 0 },
    { "effect.tremolo", C::entry, 177, 336, "LFO Speed", 0 },
    { "effect.tremolo", C::entry, 177, 414, "LFO Wave", 0 },
    { "effect.tremolo", C::entry, 607, 180, "L/R Phase", 0 },
    { "effect.tremolo", C::onOff, 597, 94, "Sync", 0 },
    { "effect.tremolo", C::entry, 607, 258, "EQ Low Gain", 0 },
    { "effect.tremolo", C::entry, 607, 336, "EQ High Gain", 0 },
    { "effect.chorus", C::combo, 168, 170, "Chorus Type", 0 },
    { "effect.chorus", C::entry, 177, 258, "LFO Depth", 0 },
    { "effect.chorus", C::entry, 177, 336, "LFO Speed", 0 },
    { "effect.chorus", C::entry, 177, 414, "Pre Delay", 0 },
    { "effect.chorus", C::entry, 607, 180, "L/R Phase", 0 },
    { "effect.chorus", C::onOff, 597, 94, "Sync", 0 },
    { "effect.chorus", C::entry, 607, 258, "EQ Low Gain", 0 },
    { "effect.chorus", C::entry, 607, 336, "EQ High Gain", 0 },
    { "effect.chorus", C::entry, 607, 414, "Dry/Wet", 0 },
    { "effect.flanger", C::combo, 168, 170, "Flanger Type", 0 },
    { "effect.flanger", C::entry, 177, 258, "LFO Depth", 0 },
    { "effect.flanger", C::entry, 177, 336, "LFO Speed", 0 },
    { "effect.flanger", C::entry, 177, 414, "Feedback", 0 },
    { "effect.flanger", C::entry, 177, 492, "Pre Delay", 0 },
    { "effect.flanger", C::entry, 607, 180, "L/R Phase", 0 },
    { "effect.flanger", C::onOff, 597, 94, "Sync", 0 },
    { "effect.flanger", C::entry, 607, 258, "EQ Low Gain", 0 },
    { "effect.flanger", C::entry, 607, 336, "EQ High Gain", 0 },
    { "effect.flanger", C::entry, 607, 414, "Dry/Wet", 0 },
    { "effect.phaser", C::combo, 168, 170, "Phaser Type", 0 },
    { "effect.phaser", C::entry, 177, 258, "LFO Depth", 0 },
    { "effect.phaser", C::entry, 177, 336, "LFO Speed", 0 },
    { "effect.phaser", C::entry, 177, 414, "Feedback", 0 },
    { "effect.phaser", C::entry, 177, 492, "Manual", 0 },
    { "effect.phaser", C::entry, 607, 180, "L/R Phase", 0 },
    { "effect.phaser", C::onOff, 597, 94, "Sync", 0 },
    { "effect.phaser", C::entry, 607, 258, "EQ Low Gain", 0 },
    { "effect.phaser", C::entry, 607, 336, "EQ High Gain", 0 },
    { "effect.phaser", C::entry, 607, 414, "Dry/Wet", 0 },
    { "effect.wah", C::combo, 168, 170, "Wah Type", 0 },
    { "effect.wah", C::entry, 177, 258, "Bottom", 0 },
    { "effect.wah", C::entry, 177, 336, "Top", 0 },
    { "effect.wah", C::entry, 177, 414, "Resonance", 0 },
    { "effect.wah", C::entry, 607, 180, "Filter Type", 0 },
    { "effect.wah", C::entry, 607, 414, "LFO Speed", 0 },
    { "effect.wah", C::onOff, 597, 94, "Sync", 0 },
    { "effect.wah", C::entry, 607, 258, "EQ Low Gain", 0 },
    { "effect.wah", C::entry, 607, 336, "EQ High Gain", 0 },
    { "effect.amp", C::combo, 168, 170, "Amp Type", 0 },
    { "effect.amp", C::entry, 177, 258, "Drive", 0 },
    { "effect.amp", C::entry, 177, 336, "Output Level", 0 },
    { "effect.amp", C::entry, 607, 102, "Bass", 0 },
    { "effect.amp", C::entry, 607, 180, "Middle", 0 },
    { "effect.amp", C::entry, 607, 258, "Treble", 0 },
    { "effect.delay", C::combo, 168, 170, "Delay Type", 0 },
    { "effect.delay", C::entry, 177, 258, "Time", 0 },
    { "effect.delay", C::entry, 177, 336, "Feedback", 0 },
    { "effect.delay", C::entry, 177, 414, "Dry/Wet", 0 },
    { "effect.delay", C::entry, 607, 180, "High Damp", 0 },
    { "effect.delay", C::onOff, 597, 94, "Sync", 0 },
    { "effect.delay", C::entry, 607, 258, "EQ Low Gain", 0 },
    { "effect.delay", C::entry, 607, 336, "EQ High Gain", 0 },
    { "effect.peq3", C::entry, 177, 180, "Low Gain", 0 },
    { "effect.peq3", C::entry, 177, 258, "Mid Gain", 0 },
    { "effect.peq3", C::entry, 177, 336, "High Gain", 0 },
    { "effect.peq3", C::entry, 607, 102, "Mid Q", 0 },
    { "effect.peq3", C::entry, 607, 180, "Low Freq", 0 },
    { "effect.peq3", C::entry, 607, 258, "Mid Freq", 0 },
    { "effect.peq3", C::entry, 607, 336, "High Freq", 0 },
    { "effect.peq5", C::entry, 177, 180, "Low Gain", 0 },
    { "effect.peq5", C::entry, 177, 258, "Low Freq", 0 },
    { "effect.peq5", C::entry, 177, 336, "High Gain", 0 },
    { "effect.peq5", C::entry, 177, 414, "High Freq", 0 },
    { "effect.peq5", C::entry, 607, 102, "Mid1 Gain", 0 },
    { "effect.peq5", C::entry, 607, 180, "Mid1 Freq", 0 },
    { "effect.peq5", C::entry, 607, 258, "Mid1 Q", 0 },
    { "effect.peq5", C::entry, 607, 336, "Mid2 Gain", 0 },
    { "effect.peq5", C::entry, 607, 414, "Mid2 Freq", 0 },
    { "effect.peq5", C::entry, 607, 492, "Mid2 Q", 0 },
    { "effect.peq5", C::entry, 607, 570, "Mid3 Gain", 0 },
    { "effect.peq5", C::entry, 607, 648, "Mid3 Freq", 0 },
    { "effect.peq5", C::entry, 607, 726, "Mid3 Q", 0 },
    { "effect.geq5", C::entry, 177, 180, "EQ1 Gain", 0 },
    { "effect.geq5", C::entry, 177, 258, "EQ2 Gain", 0 },
    { "effect.geq5", C::entry, 607, 102, "EQ3 Gain", 0 },
    { "effect.geq5", C::entry, 607, 180, "EQ4 Gain", 0 },
    { "effect.geq5", C::entry, 607, 258, "EQ5 Gain", 0 },
    { "effect.comp", C::entry, 177, 180, "Threshold", 0 },
    { "effect.comp", C::entry, 177, 258, "Ratio", 0 },
    { "effect.comp", C::entry, 177, 336, "Output Level", 0 },
    { "effect.comp", C::entry, 607, 102, "Attack", 0 },
    { "effect.comp", C::entry, 607, 180, "Release", 0 },
    { "effect.comp", C::entry, 607, 258, "EQ Low Gain", 0 },
    { "effect.comp", C::entry, 607, 336, "EQ High Gain", 0 },
    { "effect.rotary", C::onOff, 597, 250, "Brake", 0 },
    { "effect.rotary", C::entry, 607, 180, "Speed", 0 },
    { "effect.rotary", C::entry, 177, 180, "Drive", 0 },
    { "effect.rotary", C::entry, 177, 258, "D/H Balance", 0 },
    { "effect.rotary", C::entry, 177, 336, "Drum Slow", 0 },
    { "effect.rotary", C::entry, 177, 414, "Drum Fast", 0 },
    { "effect.rotary", C::entry, 177, 492, "Drum Rise/Fall", 0 },
    { "effect.rotary", C::entry, 607, 336, "Horn Slow", 0 },
    { "effect.rotary", C::entry, 607, 414, "Horn Fast", 0 },
    { "effect.rotary", C::entry, 177, 570, "Horn Rise/Fall", 0 },
    { "effect.rotary", C::entry, 607, 492, "EQ Low Gain", 0 },
    { "effect.rotary", C::entry, 607, 570, "EQ High Gain", 0 },
    { "effect.ringmod", C::combo, 168, 170, "Rate Control", 0 },
    { "effect.ringmod", C::entry, 177, 258, "Frequency", 0 },
    { "effect.ringmod", C::entry, 177, 336, "LFO Depth", 0 },
    { "effect.ringmod", C::entry, 177, 414, "LFO Speed", 0 },
    { "effect.ringmod", C::entry, 177, 492, "LFO Wave", 0 },
    { "effect.ringmod", C::entry, 607, 180, "L/R Phase", 0 },
    { "effect.ringmod", C::onOff, 597, 94, "Sync", 0 },
    { "effect.ringmod", C::entry, 607, 258, "EQ Low Gain", 0 },
    { "effect.ringmod", C::entry, 607, 336, "EQ High Gain", 0 },
    { "effect.ringmod", C::entry, 607, 414, "Dry/Wet", 0 },

    // Effect panels, short form: the second-row switch where the type has one
    { "effect.tremolo.short", C::onOff, 597, 94, "Sync", 0 },
    { "effect.chorus.short", C::onOff, 597, 94, "Sync", 0 },
    { "effect.flanger.short", C::onOff, 597, 94, "Sync", 0 },
    { "effect.phaser.short", C::onOff, 597, 94, "Sync", 0 },
    { "effect.wah.short", C::onOff, 597, 94, "Sync", 0 },
    { "effect.delay.short", C::onOff, 597, 94, "Sync", 0 },
    { "effect.rotary.short", C::onOff, 597, 94, "Brake", 0 },
    { "effect.ringmod.short", C::onOff, 597, 94, "Sync", 0 },

    // SYSTEM content
    { "system.content", C::systemValue, 180, 70, "Transpose", 140 },
    { "system.content", C::systemValue, 180, 130, "Fine Tuning", 140 },
    { "system.content", C::systemCombo, 176, 182, "Velocity Curve", 274 },
    { "system.content", C::systemValue, 180, 250, "Fixed Velocity", 140 },
    { "system.content", C::systemCombo, 626, 62, "Filter Type", 214 },
    { "system.content", C::systemValue, 630, 130, "Low Freq", 80 },
    { "system.content", C::systemCombo, 890, 122, "Q", 80 },
    { "system.content", C::systemValue, 630, 190, "Mid Freq", 80 },
    { "system.content", C::systemCombo, 890, 182, "Q", 80 },
    { "system.content", C::systemValue, 630, 250, "High Freq", 80 },
    { "system.content", C::systemCombo, 890, 242, "Q", 80 },
    { "system.content", C::systemCombo, 176, 372, "Control Port", 274 },
    { "system.content", C::systemValue, 180, 440, "Global Channel", 140 },
    { "system.content", C::systemCombo, 176, 492, "Multi Channels", 274 },
    { "system.content", C::systemValue, 180, 560, "Alt. Keyb Ch", 140 },
    { "system.content", C::systemCombo, 176, 612, "Local Control", 274 },
    { "system.content", C::systemCombo, 176, 672, "Tx/Rx Program", 274 },
    { "system.content", C::systemCombo, 176, 732, "Tx/Rx CC", 274 },
    { "system.content", C::systemCombo, 176, 792, "Soft Thru", 274 },
    { "system.content", C::systemCombo, 626, 372, "Sustain Type", 142 },
    { "system.content", C::systemCombo, 860, 372, "Polarity", 110 },
    { "system.content", C::systemCombo, 626, 432, "Prog +/- Type", 142 },
    { "system.content", C::systemCombo, 860, 432, "Polarity", 110 },
    { "system.content", C::systemCombo, 626, 492, "FS1 Polarity", 142 },
    { "system.content", C::systemCombo, 626, 552, "FS2 Polarity", 142 },
    { "system.content", C::systemCombo, 626, 612, "FC1 Type", 142 },
    { "system.content", C::systemCombo, 626, 672, "FC2 Type", 142 },
};

using R = juce::Rectangle<int>;

void add (std::vector<Mark>& marks, Kind kind, R area, const char* text = "")
{
    marks.push_back ({ kind, area, juce::String::fromUTF8 (text) });
}

bool hasCaption (const char* caption) { return caption != nullptr && caption[0] != 0; }

void addSectionPanelHeader (std::vector<Mark>& marks, bool volume, bool viewport)
{
    if (volume)
    {
        const auto slider = FrameLayout::volumeSliderBounds;
        const auto track = FrameLayout::volumeSliderTrack;
        const auto entry = FrameLayout::volumeEntryBounds;
        add (marks, Kind::smallCaption, { slider.x, slider.y - 23, slider.width, 18 }, "Volume");
        add (marks, Kind::track, { slider.x + track.x, slider.y + track.y, track.width, track.height });
        add (marks, Kind::well, { entry.x - 6, entry.y - 3, entry.width + 12, entry.height + 6 });
    }

    if (viewport)
    {
        const auto view = FrameLayout::sectionViewportBounds;
        add (marks, Kind::recess, { view.x, view.y, view.width, view.height });
    }
}

void addEffectPanel (std::vector<Mark>& marks, const juce::String& pairCaption)
{
    for (const auto& row : sharedEffectRows)
        addControl (marks, row);

    if (pairCaption.isNotEmpty())
    {
        const auto left = pairCaption.upToFirstOccurrenceOf ("|", false, false);
        const auto right = pairCaption.fromFirstOccurrenceOf ("|", false, false);
        addControl (marks, { "", C::entry, 177, 180, left.toRawUTF8(), 0 });
        addControl (marks, { "", C::entry, 607, 180, right.toRawUTF8(), 0 });
    }
}

/** The mark kind of a PROGRAM layout row's control. */
Control controlOf (ProgramLayout::Kind kind)
{
    switch (kind)
    {
        case ProgramLayout::Kind::onOff: return C::onOff;
        case ProgramLayout::Kind::rocker: return C::rocker;
        case ProgramLayout::Kind::combo: return C::combo;
        case ProgramLayout::Kind::nameDisplay: return C::nameDisplay;
        case ProgramLayout::Kind::numberEntry:
        case ProgramLayout::Kind::decimalEntry:
        case ProgramLayout::Kind::textEntry:
        case ProgramLayout::Kind::noteEntry: break;
    }
    return C::entry;
}

/** The PROGRAM panels' controls, from the editor's layout rows, and the destination names beside the
    controller switches of the sound contents (EXTERNAL has no Alt. Keyb row). */
void addProgramRows (std::vector<Mark>& marks, std::string_view id)
{
    // The KEY RANGE sub-panels place their captions themselves (addKeyRangeSubPanel).
    if (id == ProgramLayout::zoneRangePanelPicture || id == ProgramLayout::splitPanelPicture)
        return;

    for (const auto& row : ProgramLayout::rows)
        if (id == ProgramLayout::pictureOf (row.parent))
            addControl (marks, { ProgramLayout::pictureOf (row.parent), controlOf (row.kind), row.place.x,
                                 row.place.y, row.caption, 0 });

    const bool external = id == "content.external";
    if (id == "content.epiano" || id == "content.apiano" || id == "content.clavi"
        || id == "content.soundcollection" || id == "content.synth" || external)
    {
        const auto count = external ? ProgramLayout::numExternalPedalDestLabels : ProgramLayout::numPedalDestLabels;
        for (std::size_t i = 0; i < count; ++i)
        {
            const auto place = ProgramLayout::pedalDestLabelRows[i].place;
            addControl (marks, { "", C::nameDisplay, place.x, place.y, "", 0 });
        }
    }

    // SYNTH-8 content: the rows the sound contents share (its own rows are in the controls table).
    if (id == "content.synth")
        for (const auto& row : ProgramLayout::soundRows)
            addControl (marks, { "content.synth", controlOf (row.kind), row.place.x, row.place.y, row.caption, 0 });
}

void addKeyRangeRow (std::vector<Mark>& marks, std::string_view id, const juce::String& caption)
{
    for (const auto& row : ProgramLayout::keyRangeRows)
    {
        if (id != row.picture)
            continue;

        const auto left = caption.upToFirstOccurrenceOf ("|", false, false);
        const auto right = caption.fromFirstOccurrenceOf ("|", false, false);
        for (int s = 0; s < row.numStrips; ++s)
        {
            const int y = row.stripY[s];
            const int captionY = row.numStrips == 1 ? y - 1 : y;
            add (marks, Kind::caption, { 16, captionY, 100, 32 }, (s == 0 ? left : right).toRawUTF8());
            add (marks, Kind::recess, { ProgramLayout::keyRangeStripX - 2, y - 2, ProgramLayout::keyRangeStripWidth + 4,
                                        ProgramLayout::keyRangeStripHeight + 4 });
        }
    }
}

void addKeyRangeSubPanel (std::vector<Mark>& marks, std::string_view id, const juce::String& caption)
{
    // Captions at fixed places in the sub-panel; the wells behind the entries come from the layout rows.
    const auto left = caption.upToFirstOccurrenceOf ("|", false, false);
    const auto right = caption.fromFirstOccurrenceOf ("|", false, false);
    bool first = true;
    for (const auto& row : ProgramLayout::rows)
    {
        if (id != ProgramLayout::pictureOf (row.parent))
            continue;
        add (marks, Kind::caption, { row.place.x - 119, row.place.y - 5, 110, 31 },
             (first ? left : right).toRawUTF8());
        add (marks, Kind::well, { row.place.x - 6, row.place.y - 3, 88, 27 });
        first = false;
    }
}

void addSynthContent (std::vector<Mark>& marks)
{
    add (marks, Kind::smallCaption, { 628, 727, 60, 16 }, "Voice");
    add (marks, Kind::heading, { 10, 782, 830, 12 }, "");
    add (marks, Kind::caption, { 10, 811, 86, 35 }, "FILTER");
    add (marks, Kind::heading, { 10, 874, 830, 12 }, "");
    add (marks, Kind::well, { 104, 893, 103, 53 });
    add (marks, Kind::smallCaption, { 628, 911, 60, 16 }, "Noise");
    add (marks, Kind::heading, { 10, 966, 830, 12 }, "");
    add (marks, Kind::heading, { 10, 1058, 830, 12 }, "");
    add (marks, Kind::caption, { 10, 1087, 86, 35 }, "ARP");
    add (marks, Kind::heading, { 10, 1162, 830, 26 }, "USER SEQUENCE");
    add (marks, Kind::smallCaption, { 10, 1217, 115, 33 }, "Pitch");

    for (int column = 0; column < 16; ++column)
        add (marks, Kind::smallCaption, { 136 + 44 * column, 1196, 41, 18 },
             juce::String (column + 1).toRawUTF8());

    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 16; ++column)
            add (marks, Kind::well, { 136 + 44 * column - 1, 1217 + 70 * row - 1, 43, 35 });
}

void addModEnvelopeOverlay (std::vector<Mark>& marks) { add (marks, Kind::well, { 17, 7, 103, 53 }); }

void addSystemContent (std::vector<Mark>& marks)
{
    add (marks, Kind::heading, { 16, 14, 440, 30 }, "KEYBOARD");
    add (marks, Kind::heading, { 466, 14, 490, 30 }, "EQUALIZER");
    add (marks, Kind::heading, { 16, 326, 440, 30 }, "MIDI SETTINGS");
    add (marks, Kind::heading, { 466, 326, 490, 30 }, "PEDAL SETUP");
}

void addConfirmPanel (std::vector<Mark>& marks, std::string_view id)
{
    const bool program = id == "confirm.storeprogram";
    const bool song = id == "confirm.storesong";

    if (program || song)
    {
        add (marks, Kind::caption, { 24, 81, 120, 36 }, "NAME:");
        add (marks, Kind::lightField, { 147, 79, 238, 40 });

        if (song)
        {
            add (marks, Kind::caption, { 24, 139, 120, 44 }, "LIST:");
            add (marks, Kind::combo, { 149, 139, 290, 44 });
            add (marks, Kind::caption, { 24, 194, 120, 44 }, "LOCATION:");
            add (marks, Kind::combo, { 149, 194, 290, 44 });
        }
        else
        {
            add (marks, Kind::caption, { 24, 154, 120, 44 }, "LOCATION:");
            add (marks, Kind::combo, { 149, 154, 290, 44 });
        }
    }
}

void addPage (std::vector<Mark>& marks, std::string_view id)
{
    using namespace SongLayout;
    const auto rect = [] (FrameLayout::Bounds b) { return juce::Rectangle<int> { b.x, b.y, b.width, b.height }; };

    if (id == "page.songlist")
    {
        add (marks, Kind::title, { 24, 24, 160, 44 }, "SONG LIST");
        add (marks, Kind::combo, rect (bankComboBounds (leftListX)));
        add (marks, Kind::lightField, rect (listBounds (leftListX)));
        add (marks, Kind::lightField, { partButtonX, 24, 426, 50 });
        add (marks, Kind::smallCaption, { partButtonX, partButtonPlace (numSongParts).y - 12, 426, 18 }, "PARTS 1 - 4");
    }
    else if (id == "page.songedit")
    {
        add (marks, Kind::title, { 24, 24, 160, 44 }, "EDIT LIST");
        add (marks, Kind::smallCaption, { leftListX, 4, bankComboWidth, 18 }, "Edited list");
        add (marks, Kind::combo, rect (bankComboBounds (leftListX)));
        add (marks, Kind::lightField, rect (listBounds (leftListX)));
        add (marks, Kind::smallCaption, { rightListX, 4, bankComboWidth, 18 }, "Source list: drag songs to the left");
        add (marks, Kind::combo, rect (bankComboBounds (rightListX)));
        add (marks, Kind::lightField, rect (listBounds (rightListX)));
    }
    else if (id == "page.system")
    {
        add (marks, Kind::recess, { 18, 24, 987, 533 });
        add (marks, Kind::title, { 24, 578, 400, 44 }, "SYSTEM SETTINGS");
    }
}
} // namespace

void addControl (std::vector<Mark>& marks, const ControlCaption& c)
{
    const int x = c.x, y = c.y;
    const bool captioned = hasCaption (c.caption);

    switch (c.control)
    {
        case C::entry:
            add (marks, Kind::well, { x - 6, y - 3, 88, 27 });
            if (captioned)
                add (marks, Kind::caption, { x - 145, y - 5, 125, 31 }, c.caption);
            break;

        case C::combo:
            add (marks, Kind::combo, { x, y, 225, 40 });
            if (captioned && y == 27) // in a panel's header: caption above the box
                add (marks, Kind::smallCaption, { x, y - 22, 225, 18 }, c.caption);
            else if (captioned)
                add (marks, Kind::caption, { x - 136, y, 124, 40 }, c.caption);
            break;

        case C::nameCombo: add (marks, Kind::combo, { x, y, 290, 44 }); break;

        case C::onOff:
            if (captioned)
                add (marks, Kind::caption, { x - 135, y, 123, 38 }, c.caption);
            break;

        case C::nameDisplay: add (marks, Kind::well, { x - 4, y - 3, 128, 27 }); break;

        case C::knob:
            if (captioned)
                add (marks, Kind::smallCaption, { x - 9, y + 60, 80, 16 }, c.caption);
            break;

        case C::lampSwitch:
            if (captioned)
                add (marks, Kind::smallCaption, { x - 18, y + 61, 80, 16 }, c.caption);
            break;

        case C::synthCombo:
            add (marks, Kind::plainBox, { x, y, c.width, 35 });
            if (captioned)
                add (marks, Kind::smallCaption, { x, y + 36, c.width, 16 }, c.caption);
            break;

        case C::systemValue:
            add (marks, Kind::lightField, { x - 8, y - 6, c.width + 12, 35 });
            if (captioned)
                add (marks, Kind::caption, { x - 160, y - 6, 150, 35 }, c.caption);
            break;

        case C::systemCombo:
            add (marks, Kind::lightCombo, { x, y, c.width, 40 });
            if (captioned && x > 800) // second box of a row: a short caption just left of it
            {
                const int captionWidth = c.width > 100 ? 80 : 36;
                add (marks, Kind::caption, { x - captionWidth - 4, y, captionWidth, 40 }, c.caption);
            }
            else if (captioned)
                add (marks, Kind::caption, { x - 156, y, 150, 40 }, c.caption);
            break;

        case C::rocker:
            if (captioned)
                add (marks, Kind::smallCaption, { x - 9, y + 139, 100, 16 }, c.caption);
            break;
    }
}

std::vector<Mark> forPicture (const ArtworkManifest::Picture& picture)
{
    std::vector<Mark> marks;
    const std::string_view id (picture.id);
    const auto caption = juce::String::fromUTF8 (picture.caption);

    // Section panels: header controls and the viewport frame
    const bool soundPanel = id == "panel.epiano" || id == "panel.apiano" || id == "panel.clavi"
                            || id == "panel.soundcollection" || id == "panel.external";
    if (soundPanel || id == "panel.synth")
        addSectionPanelHeader (marks, true, true);
    if (id == "panel.effects")
        addSectionPanelHeader (marks, false, true);

    // PROGRAM panels and contents: the editor's layout rows
    addProgramRows (marks, id);

    if (id == "content.synth")
        addSynthContent (marks);
    if (id == "synth.overlay.modenv")
        addModEnvelopeOverlay (marks);
    if (id == "system.content")
        addSystemContent (marks);

    const juce::String name (id.data(), id.size());
    if (name.startsWith ("effect.") && ! name.startsWith ("effect.preset") && ! name.contains ("caption")
        && ! name.contains ("cover"))
        addEffectPanel (marks, name.endsWith (".short") ? caption : juce::String());

    if (name.startsWith ("keyrange.row."))
        addKeyRangeRow (marks, id, caption);
    if (name == "keyrange.zone" || name == "keyrange.split")
        addKeyRangeSubPanel (marks, id, caption);

    if (name.startsWith ("confirm."))
        addConfirmPanel (marks, id);
    if (name.startsWith ("page."))
        addPage (marks, id);

    for (const auto& control : controls)
        if (id == control.picture)
            addControl (marks, control);

    return marks;
}
} // namespace Marks
