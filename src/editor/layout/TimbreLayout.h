#pragma once

// The TIMBRE page: the type buttons, the select lists on the strip, and every control of the timbre panels
// as one row: its panel, place, caption, the TimbreData byte it shows, and how its value is sent (the code
// table, or a curve message). The editor sets the controls up, refreshes and edits them from these rows;
// the artwork generator draws the captions of the panel pictures from the same rows. Plain constexpr data.

#include "FrameLayout.h"
#include "data/TimbreCodes.h"

#include <cstddef>
#include <cstdint>

namespace TimbreLayout
{
using FrameLayout::Point;
using kestova::TimbreCode;

//==============================================================================
// The type buttons on the TIMBRE column (radio group), with the section buttons' pictures, and the select
// lists on the strip, one per type: E.PIANO, A.PIANO, CLAVI, SOUND COLLECTION.

struct TypeRow
{
    const char* picturePrefix;
    int y;
    int section; // the program section whose timbre the type edits; -1: none
};

constexpr TypeRow types[] = {
    {"section.epiano", 228, 0},
    {"section.apiano", 280, 3},
    {"section.clavi", 332, 2},
    {"section.soundcollection", 384, -1},
};
constexpr int numTypes = 4;
constexpr int ePianoType = 0, aPianoType = 1, claviType = 2, soundCollectionType = 3;

/** The timbre group (0 electric piano, 1 acoustic piano, 2 clavi) each type edits; -1: none. */
constexpr int groupOfType (int type) { return type >= 0 && type < 3 ? type : -1; }

//==============================================================================
// Timbre panels with controls

enum class Panel : std::uint8_t
{
    tine,
    reed,
    grand,
    aPiano,
    resonance, // the A.PIANO panel's sub-panel
    clavi
};
constexpr int numPanels = 6;

constexpr const char* panelPictures[] = {"panel.timbre.tine",   "panel.timbre.reed", "panel.timbre.grand",
                                         "panel.timbre.apiano", "timbre.resonance",  "panel.timbre.clavi"};

constexpr const char* pictureOf (Panel panel) { return panelPictures[static_cast<std::size_t> (panel)]; }

/** The timbre group a panel edits. */
constexpr int groupOf (Panel panel)
{
    return panel == Panel::aPiano || panel == Panel::resonance ? 1 : (panel == Panel::clavi ? 2 : 0);
}

/** The model list at the head of each panel with controls (the resonance sub-panel has none). */
enum class ModelList : std::uint8_t
{
    tine,
    reed,
    grand,
    aPiano,
    clavi
};

struct ModelRow
{
    Panel panel;
    ModelList list;
    const char* caption;
};

constexpr Point modelComboPlace{178, 27};
constexpr int modelComboWidth = 225;

constexpr ModelRow models[] = {
    {Panel::tine, ModelList::tine, "E.Piano Model"}, {Panel::reed, ModelList::reed, "E.Piano Model"},
    {Panel::grand, ModelList::grand, "Model"},       {Panel::aPiano, ModelList::aPiano, "A.Piano Model"},
    {Panel::clavi, ModelList::clavi, "Clavi Model"},
};
constexpr int numModelComboBoxes = sizeof (models) / sizeof (models[0]);

/** The A.PIANO panel's cover over the Layer Level row, its RESONANCE switch and the sub-panel it shows. */
constexpr FrameLayout::Bounds layerCoverBounds{28, 408, 400, 60};
constexpr const char* layerCoverPicture = "timbre.layercover";
constexpr Point resonanceButtonPlace{660, 419};
constexpr const char* resonanceButtonPrefix = "action.resonance";
constexpr FrameLayout::Bounds resonanceBounds{430, 20, 410, 370};

/** What an edit of a field sends. */
enum class Send : std::uint8_t
{
    value,              // the timbre value of index byte - 16, through the row's code table
    pedalNoise,         // as value (table C), then index + 1 through table G
    electricPianoCurve, // the electric piano curve messages
    pianoCurve          // the acoustic piano curve messages
};

struct Row
{
    Panel panel;
    Point place;
    const char* caption;
    int byte;
    bool counter; // 0..10 shown as a number; otherwise a step code 59..69 shown as -5..+5
    TimbreCode code;
    Send send;
};

constexpr Row step (Panel panel, Point place, const char* caption, int byte, TimbreCode code = TimbreCode::linear,
                    Send send = Send::value)
{
    return {panel, place, caption, byte, false, code, send};
}

constexpr Row counter (Panel panel, Point place, const char* caption, int byte, Send send = Send::value)
{
    return {panel, place, caption, byte, true, TimbreCode::linear, send};
}

using P = Panel;
using C = TimbreCode;

/** In construction order: the tine, reed and electric grand panels, A.PIANO with its sub-panel, CLAVI. */
constexpr Row rows[] = {
    step (P::tine, {187, 116}, "Stretch Tuning", 23, C::stretch),
    step (P::tine, {187, 194}, "Hammer", 17),
    step (P::tine, {187, 272}, "Tine Position", 20),
    step (P::tine, {187, 350}, "Tone Bar Decay", 19),
    step (P::tine, {187, 428}, "Tone Bar Res.", 21),
    step (P::tine, {617, 194}, "Release Noise", 18),
    step (P::tine, {617, 272}, "Pedal Noise", 24, C::pedalNoise, Send::pedalNoise),
    step (P::tine, {617, 350}, "Natural Ribattuto", 22),
    counter (P::tine, {617, 428}, "Natural Detuning", 29),

    step (P::reed, {187, 116}, "Stretch Tuning", 23, C::stretch),
    step (P::reed, {187, 194}, "Hammer", 17),
    step (P::reed, {187, 272}, "Reed Position", 20),
    step (P::reed, {187, 350}, "Reed Decay", 19),
    step (P::reed, {617, 194}, "Release Noise", 18),
    step (P::reed, {617, 272}, "Pedal Noise", 24, C::pedalNoise, Send::pedalNoise),
    step (P::reed, {617, 350}, "Natural Ribattuto", 22),
    counter (P::reed, {617, 428}, "Natural Detuning", 29),

    step (P::grand, {187, 116}, "Stretch Tuning", 18, C::linear, Send::electricPianoCurve),
    step (P::grand, {187, 194}, "Release Time", 22, C::passThrough),
    step (P::grand, {187, 272}, "Release Noise", 21),
    step (P::grand, {187, 350}, "Pedal Noise", 24, C::pedalNoise, Send::pedalNoise),
    step (P::grand, {187, 428}, "Damper Res.", 19, C::damper),
    counter (P::grand, {617, 428}, "Natural Detuning", 29, Send::electricPianoCurve),

    step (P::aPiano, {187, 116}, "Stretch Tuning", 18, C::linear, Send::pianoCurve),
    step (P::aPiano, {187, 194}, "Release Time", 22, C::passThrough),
    step (P::aPiano, {187, 272}, "Release Noise", 21),
    step (P::aPiano, {187, 350}, "Pedal Noise", 24, C::pedalNoise, Send::pedalNoise),
    step (P::aPiano, {187, 428}, "Layer Level", 23, C::layer),
    step (P::resonance, {187, 18}, "Damper Res", 19, C::damper),
    step (P::resonance, {187, 96}, "String Res", 26, C::resonance),
    step (P::resonance, {187, 174}, "Duplex Scale", 27, C::resonance),
    step (P::resonance, {187, 252}, "SoundBoard Size", 28),
    step (P::resonance, {187, 330}, "Absorption", 29),

    step (P::clavi, {187, 116}, "Stretch Tuning", 21, C::stretch),
    step (P::clavi, {187, 194}, "Hammer", 17),
    step (P::clavi, {187, 272}, "Release Noise", 20, C::stretch),
    step (P::clavi, {187, 350}, "Pickup Position", 19),
    step (P::clavi, {187, 428}, "Dynamic", 18),
};
constexpr int numRows = sizeof (rows) / sizeof (rows[0]);

constexpr int firstValueIndexByte = 16; // a timbre value's index is its byte - 16
constexpr int pedalNoiseTailIndex = 9;  // the second pedal noise value
constexpr int counterMaximum = 10;
} // namespace TimbreLayout
