#pragma once

// The EFFECTS section: its 13 effect panels (one per effect type, and for the type "Others" one per module)
// with every control as one row (panel, kind, place, caption, the unit's byte and how it is shown, bounds,
// the sync byte of a rate), the three controls every panel shares, and each panel's short form. The editor
// sets the controls up, refreshes them, applies received changes and edits their bytes from these rows; the
// artwork generator draws the panels' captions and wells from the same rows. Plain constexpr data.

#include "FrameLayout.h"
#include "data/EffectForm.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace EffectsLayout
{
using FrameLayout::Point;

//==============================================================================
/** The effect panels, by panel index (the effect type for types 0..6, 7 + module for "Others"). */
enum Panel : int
{
    tremolo = 0,
    chorus,
    flanger,
    phaser,
    wah,
    amp,
    delay,
    peq3,
    peq5,
    geq5,
    comp,
    rotary,
    ringMod,
    numPanels
};

constexpr int othersType = 7;
constexpr int numModules = 6;

/** The panel that shows an effect type (and module, for "Others"); -1 for bytes that name none. */
constexpr int panelOf (int type, int module)
{
    if (type >= 0 && type < othersType)
        return type;
    if (type == othersType && module >= 0 && module < numModules)
        return othersType + module;
    return -1;
}

/** The preset lists of the panels (Amp has none). */
enum class Presets : std::uint8_t
{
    none,
    tremolo,
    chorus,
    flanger,
    phaser,
    wah,
    delay,
    peq3,
    peq5,
    geq5,
    comp,
    rotary,
    ringMod
};

struct PanelRow
{
    const char* picture;      // full form
    const char* shortPicture; // preset form: the shared rows and one pair of values; nullptr: none
    int height;               // of the full form
    Presets presets;
};

constexpr int shortHeight = 224;

constexpr PanelRow panels[numPanels] = {
    {"effect.tremolo", "effect.tremolo.short", 458, Presets::tremolo},
    {"effect.chorus", "effect.chorus.short", 458, Presets::chorus},
    {"effect.flanger", "effect.flanger.short", 536, Presets::flanger},
    {"effect.phaser", "effect.phaser.short", 536, Presets::phaser},
    {"effect.wah", "effect.wah.short", 458, Presets::wah},
    {"effect.amp", nullptr, 380, Presets::none},
    {"effect.delay", "effect.delay.short", 458, Presets::delay},
    {"effect.peq3", "effect.peq3.short", 380, Presets::peq3},
    {"effect.peq5", "effect.peq5.short", 770, Presets::peq5},
    {"effect.geq5", "effect.geq5.short", 302, Presets::geq5},
    {"effect.comp", "effect.comp.short", 380, Presets::comp},
    {"effect.rotary", "effect.rotary.short", 614, Presets::rotary},
    {"effect.ringmod", "effect.ringmod.short", 536, Presets::ringMod},
};

/** The preset combo of a panel: effectPresetComboBoxes holds one per panel but Amp, in panel order; -1: none. */
constexpr int presetComboOf (int panel)
{
    return panel < 0 || panel >= numPanels || panel == amp ? -1 : panel < amp ? panel : panel - 1;
}

constexpr Point presetPlaceholderPlace{526, 20};
constexpr const char* presetPlaceholderPicture = "effect.preset.placeholder";

//==============================================================================
/** What a row's control is. Entries and the Delay time carry a - and + pair at the usual offsets. */
enum class Kind : std::uint8_t
{
    onOff,       // 92 x 38 switch
    numberEntry, // value entries, 76 x 21
    decimalEntry,
    textEntry,
    valueLabel, // shown value without typing (the Delay time), 88 x 21
    combo       // 225 x 40 choice box
};

constexpr bool hasStepPair (Kind kind) { return kind != Kind::onOff && kind != Kind::combo; }

constexpr FrameLayout::EntryKind entryKindOf (Kind kind)
{
    return kind == Kind::decimalEntry ? FrameLayout::EntryKind::decimal
           : kind == Kind::textEntry  ? FrameLayout::EntryKind::text
                                      : FrameLayout::EntryKind::number;
}

using Form = kestova::EffectForm;
using Names = kestova::EffectNames;

/** Where a control sits in the short (preset) form. */
enum class Short : std::uint8_t
{
    hidden, // hidden in the short form
    keep,   // stays where it is (the second-row switch)
    left,   // the pair's left value, at (177, 180)
    right   // the pair's right value, at (607, 180)
};

struct Row
{
    int panel = 0;
    Kind kind = Kind::onOff;
    Point place{0, 0};
    const char* caption = "";
    int byte = 0;
    Form form = Form::toggle;
    Names names = Names::none;
    int minimum = 0;
    int maximum = 127;
    int syncByte = -1; // the rate's sync byte: while set, the pair steps by 8 on the tempo divisions
    Short shortForm = Short::hidden;
    int width = 0; // entries drawn wider than usual (0: the usual width), placed 7 pixels further left
};

constexpr Point shortLeftPlace{177, 180};
constexpr Point shortRightPlace{607, 180};
constexpr Point syncSwitchPlace{597, 94};
constexpr int delayTimeWidth = 88;
constexpr int delayTimeLeftShift = 8; // the Delay time label stands 8 pixels left of the entry place

//==============================================================================
// Row factories

constexpr Row row (int panel, Kind kind, Point place, const char* caption, int byte, Form form, int minimum = 0,
                   int maximum = 127)
{
    Row r;
    r.panel = panel;
    r.kind = kind;
    r.place = place;
    r.caption = caption;
    r.byte = byte;
    r.form = form;
    r.minimum = minimum;
    r.maximum = maximum;
    return r;
}

constexpr Row combo (int panel, Point place, const char* caption, int byte, Names names)
{
    Row r = row (panel, Kind::combo, place, caption, byte, Form::comboItem);
    r.names = names;
    return r;
}

constexpr Row onOff (int panel, Point place, const char* caption, int byte)
{
    return row (panel, Kind::onOff, place, caption, byte, Form::toggle, 0, 1);
}

constexpr Row gain (int panel, Point place, const char* caption, int byte)
{
    return row (panel, Kind::decimalEntry, place, caption, byte, Form::gain, 4, 124);
}

constexpr Row tenths (int panel, Kind kind, Point place, const char* caption, int byte)
{
    return row (panel, kind, place, caption, byte, Form::zeroToTen);
}

constexpr Row synced (Row r, int syncByte)
{
    r.syncByte = syncByte;
    return r;
}

constexpr Row inShort (Row r, Short where)
{
    r.shortForm = where;
    return r;
}

constexpr Row widened (Row r, int width)
{
    r.width = width;
    return r;
}

constexpr Row rate (int panel, Point place, const char* caption, int byte, int syncByte)
{
    return synced (row (panel, Kind::textEntry, place, caption, byte, Form::rate), syncByte);
}

constexpr Row sync (int panel, int byte) { return inShort (onOff (panel, syncSwitchPlace, "Sync", byte), Short::keep); }

//==============================================================================
// The controls every panel shares: moved into the panel shown.

constexpr Row sharedRows[] = {
    combo (-1, {168, 14}, "FX Out Routing", 2, Names::none),
    combo (-1, {598, 14}, "FX Config", 1, Names::none),
    row (-1, Kind::numberEntry, {177, 102}, "Reverb Send", 3, Form::number),
};

//==============================================================================
// Each panel's rows, in construction order

using K = Kind;
using F = Form;
using S = Short;

constexpr Row panelRows[] = {
    // Tremolo
    combo (tremolo, {168, 170}, "Mod. Type", 6, Names::tremoloMode),
    inShort (tenths (tremolo, K::decimalEntry, {177, 258}, "LFO Depth", 7), S::left),
    inShort (rate (tremolo, {177, 336}, "LFO Speed", 8, 11), S::right),
    row (tremolo, K::textEntry, {177, 414}, "LFO Wave", 9, F::waveform, 0, 5),
    row (tremolo, K::textEntry, {607, 180}, "L/R Phase", 10, F::degrees),
    sync (tremolo, 11),
    gain (tremolo, {607, 258}, "EQ Low Gain", 12),
    gain (tremolo, {607, 336}, "EQ High Gain", 13),

    // Chorus
    combo (chorus, {168, 170}, "Chorus Type", 6, Names::chorusType),
    tenths (chorus, K::decimalEntry, {177, 258}, "LFO Depth", 7),
    inShort (rate (chorus, {177, 336}, "LFO Speed", 8, 11), S::right),
    row (chorus, K::decimalEntry, {177, 414}, "Pre Delay", 9, F::preDelay),
    row (chorus, K::textEntry, {607, 180}, "L/R Phase", 10, F::degrees),
    sync (chorus, 11),
    gain (chorus, {607, 258}, "EQ Low Gain", 12),
    gain (chorus, {607, 336}, "EQ High Gain", 13),
    inShort (tenths (chorus, K::decimalEntry, {607, 414}, "Dry/Wet", 14), S::left),

    // Flanger
    combo (flanger, {168, 170}, "Flanger Type", 6, Names::flangerType),
    tenths (flanger, K::decimalEntry, {177, 258}, "LFO Depth", 7),
    inShort (rate (flanger, {177, 336}, "LFO Speed", 8, 12), S::right),
    row (flanger, K::decimalEntry, {177, 414}, "Feedback", 9, F::plusMinusFive),
    row (flanger, K::decimalEntry, {177, 492}, "Pre Delay", 10, F::preDelay),
    row (flanger, K::textEntry, {607, 180}, "L/R Phase", 11, F::degrees),
    sync (flanger, 12),
    gain (flanger, {607, 258}, "EQ Low Gain", 13),
    gain (flanger, {607, 336}, "EQ High Gain", 14),
    inShort (tenths (flanger, K::decimalEntry, {607, 414}, "Dry/Wet", 15), S::left),

    // Phaser
    combo (phaser, {168, 170}, "Phaser Type", 6, Names::phaserStage),
    tenths (phaser, K::decimalEntry, {177, 258}, "LFO Depth", 7),
    inShort (rate (phaser, {177, 336}, "LFO Speed", 8, 12), S::right),
    inShort (tenths (phaser, K::decimalEntry, {177, 414}, "Feedback", 9), S::left),
    tenths (phaser, K::decimalEntry, {177, 492}, "Manual", 10),
    row (phaser, K::textEntry, {607, 180}, "L/R Phase", 11, F::degrees),
    sync (phaser, 12),
    gain (phaser, {607, 258}, "EQ Low Gain", 13),
    gain (phaser, {607, 336}, "EQ High Gain", 14),
    tenths (phaser, K::decimalEntry, {607, 414}, "Dry/Wet", 15),

    // Wah
    combo (wah, {168, 170}, "Wah Type", 6, Names::wahMode),
    tenths (wah, K::decimalEntry, {177, 258}, "Bottom", 7),
    tenths (wah, K::decimalEntry, {177, 336}, "Top", 8),
    inShort (tenths (wah, K::decimalEntry, {177, 414}, "Resonance", 9), S::left),
    row (wah, K::textEntry, {607, 180}, "Filter Type", 10, F::filterMode, 0, 2),
    inShort (synced (row (wah, K::textEntry, {607, 414}, "LFO Speed", 11, F::wahSpeed), 12), S::right),
    sync (wah, 12),
    gain (wah, {607, 258}, "EQ Low Gain", 13),
    gain (wah, {607, 336}, "EQ High Gain", 14),

    // Amp (no short form)
    combo (amp, {168, 170}, "Amp Type", 6, Names::ampModel),
    tenths (amp, K::decimalEntry, {177, 258}, "Drive", 7),
    row (amp, K::numberEntry, {177, 336}, "Output Level", 8, F::number),
    gain (amp, {607, 102}, "Bass", 9),
    gain (amp, {607, 180}, "Middle", 10),
    gain (amp, {607, 258}, "Treble", 11),

    // Delay
    combo (delay, {168, 170}, "Delay Type", 6, Names::delayType),
    inShort (synced (row (delay, K::valueLabel, {177, 258}, "Time", 7, F::delayTime), 10), S::right),
    tenths (delay, K::decimalEntry, {177, 336}, "Feedback", 8),
    inShort (tenths (delay, K::decimalEntry, {177, 414}, "Dry/Wet", 13), S::left),
    tenths (delay, K::decimalEntry, {607, 180}, "High Damp", 9),
    sync (delay, 10),
    gain (delay, {607, 258}, "EQ Low Gain", 11),
    gain (delay, {607, 336}, "EQ High Gain", 12),

    // PEQ3
    gain (peq3, {177, 180}, "Low Gain", 8),
    inShort (gain (peq3, {177, 258}, "Mid Gain", 10), S::left),
    gain (peq3, {177, 336}, "High Gain", 13),
    row (peq3, K::decimalEntry, {607, 102}, "Mid Q", 11, F::quality, 0, 14),
    row (peq3, K::textEntry, {607, 180}, "Low Freq", 7, F::frequency, 16, 56),
    inShort (row (peq3, K::textEntry, {607, 258}, "Mid Freq", 9, F::frequency, 23, 108), S::right),
    row (peq3, K::textEntry, {607, 336}, "High Freq", 12, F::frequency, 84, 120),

    // PEQ5
    gain (peq5, {177, 180}, "Low Gain", 8),
    row (peq5, K::textEntry, {177, 258}, "Low Freq", 7, F::frequency, 16, 56),
    gain (peq5, {177, 336}, "High Gain", 19),
    row (peq5, K::textEntry, {177, 414}, "High Freq", 18, F::frequency, 84, 120),
    inShort (gain (peq5, {607, 102}, "Mid1 Gain", 10), S::left),
    inShort (row (peq5, K::textEntry, {607, 180}, "Mid1 Freq", 9, F::frequency, 23, 108), S::right),
    row (peq5, K::decimalEntry, {607, 258}, "Mid1 Q", 11, F::quality, 0, 14),
    gain (peq5, {607, 336}, "Mid2 Gain", 13),
    row (peq5, K::textEntry, {607, 414}, "Mid2 Freq", 12, F::frequency, 23, 108),
    row (peq5, K::decimalEntry, {607, 492}, "Mid2 Q", 14, F::quality, 0, 14),
    gain (peq5, {607, 570}, "Mid3 Gain", 16),
    row (peq5, K::textEntry, {607, 648}, "Mid3 Freq", 15, F::frequency, 23, 108),
    row (peq5, K::decimalEntry, {607, 726}, "Mid3 Q", 17, F::quality, 0, 14),

    // GEQ5
    gain (geq5, {177, 180}, "EQ1 Gain", 7),
    inShort (gain (geq5, {177, 258}, "EQ2 Gain", 8), S::left),
    gain (geq5, {607, 102}, "EQ3 Gain", 9),
    inShort (gain (geq5, {607, 180}, "EQ4 Gain", 10), S::right),
    gain (geq5, {607, 258}, "EQ5 Gain", 11),

    // Comp
    inShort (row (comp, K::numberEntry, {177, 180}, "Threshold", 7, F::threshold, 79, 127), S::left),
    row (comp, K::textEntry, {177, 258}, "Ratio", 8, F::ratio, 0, 7),
    inShort (row (comp, K::numberEntry, {177, 336}, "Output Level", 11, F::number), S::right),
    row (comp, K::textEntry, {607, 102}, "Attack", 9, F::shortTime),
    row (comp, K::textEntry, {607, 180}, "Release", 10, F::longTime),
    gain (comp, {607, 258}, "EQ Low Gain", 12),
    gain (comp, {607, 336}, "EQ High Gain", 13),

    // Rotary: the Brake switch moves up to the second row in the short form
    inShort (onOff (rotary, {597, 250}, "Brake", 7), S::keep),
    inShort (row (rotary, K::textEntry, {607, 180}, "Speed", 8, F::slowFast, 0, 1), S::right),
    inShort (tenths (rotary, K::decimalEntry, {177, 180}, "Drive", 9), S::left),
    tenths (rotary, K::decimalEntry, {177, 258}, "D/H Balance", 10),
    widened (row (rotary, K::textEntry, {177, 336}, "Drum Slow", 11, F::slowRpm), 86),
    widened (row (rotary, K::textEntry, {177, 414}, "Drum Fast", 12, F::fastRpm), 86),
    tenths (rotary, K::decimalEntry, {177, 492}, "Drum Rise/Fall", 13),
    widened (row (rotary, K::textEntry, {607, 336}, "Horn Slow", 14, F::slowRpm), 86),
    widened (row (rotary, K::textEntry, {607, 414}, "Horn Fast", 15, F::fastRpm), 86),
    tenths (rotary, K::decimalEntry, {177, 570}, "Horn Rise/Fall", 16),
    gain (rotary, {607, 492}, "EQ Low Gain", 17),
    gain (rotary, {607, 570}, "EQ High Gain", 18),

    // Ring Mod: Frequency and LFO Speed share the pair's right place (by the rate control)
    combo (ringMod, {168, 170}, "Rate Control", 7, Names::ringModControl),
    inShort (tenths (ringMod, K::decimalEntry, {177, 258}, "Frequency", 8), S::right),
    tenths (ringMod, K::textEntry, {177, 336}, "LFO Depth", 9),
    inShort (rate (ringMod, {177, 414}, "LFO Speed", 10, 13), S::right),
    row (ringMod, K::textEntry, {177, 492}, "LFO Wave", 11, F::sineSquare, 1, 2),
    row (ringMod, K::decimalEntry, {607, 180}, "L/R Phase", 12, F::degrees),
    sync (ringMod, 13),
    gain (ringMod, {607, 258}, "EQ Low Gain", 14),
    gain (ringMod, {607, 336}, "EQ High Gain", 15),
    inShort (tenths (ringMod, K::decimalEntry, {607, 414}, "Dry/Wet", 16), S::left),
};

constexpr std::size_t numRows = sizeof (panelRows) / sizeof (panelRows[0]);

//==============================================================================
// Members and lookups: each row's control is the next of its class (switches, labels with their -/+ pair,
// combos), in row order.

enum class ControlClass : std::uint8_t
{
    button,
    label,
    comboBox
};

constexpr ControlClass classOf (Kind kind)
{
    return kind == Kind::onOff   ? ControlClass::button
           : kind == Kind::combo ? ControlClass::comboBox
                                 : ControlClass::label;
}

constexpr int countOf (ControlClass c)
{
    int n = 0;
    for (const auto& r : panelRows)
        n += classOf (r.kind) == c ? 1 : 0;
    return n;
}

constexpr int slotOf (std::size_t rowIndex)
{
    int n = 0;
    for (std::size_t i = 0; i < rowIndex && i < numRows; ++i)
        n += classOf (panelRows[i].kind) == classOf (panelRows[rowIndex].kind) ? 1 : 0;
    return n;
}

/** The index of the row of a panel that shows a byte, or -1. */
constexpr int rowOf (int panel, int byte)
{
    for (std::size_t i = 0; i < numRows; ++i)
        if (panelRows[i].panel == panel && panelRows[i].byte == byte)
            return (int)i;
    return -1;
}

/** The Wah's and Ring Mod's caption covers and the Tremolo's wave cover. */
constexpr FrameLayout::Bounds tremoloCoverBounds{0, 390, 425, 78};
constexpr const char* tremoloCoverPicture = "effect.tremolo.cover";
constexpr Point wahCaptionFullPlace{430, 390};
constexpr Point wahCaptionShortPlace{430, 156};
constexpr int captionCoverWidth = 160;
constexpr int captionCoverHeight = 68;
constexpr FrameLayout::Bounds wahSyncCoverBounds{462, 90, 130, 45};
constexpr const char* wahSyncCoverPicture = "effect.wah.synccover";
constexpr const char* wahCaptionPictures[] = {"effect.wah.caption.control", "", "effect.wah.caption.sensitivity"};
constexpr Point ringModCaptionPlace{430, 156};
constexpr const char* ringModCaptionPictures[] = {"", "effect.ringmod.caption.lfospeed",
                                                  "effect.ringmod.caption.freqlfospeed"};

} // namespace EffectsLayout
