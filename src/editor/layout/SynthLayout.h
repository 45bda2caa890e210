#pragma once

// The SYNTH-8 sound's own controls: knobs, lamp switches, choice boxes, the OSC / ENV / LFO selector
// pairs with their overlays, the voice and noise buttons, the envelope drawings, the step grid with its
// row destinations and the preset and sequence buttons, each as one row: where it lies, its caption and
// the synth preset byte it shows. The rows the sound contents share (output, sends, switches) and the
// Assign choices are rows of ProgramLayout. The editor sets up, refreshes and edits the controls from
// these rows; the artwork generator draws their captions from the same rows. Plain constexpr data.

#include "FrameLayout.h"
#include "data/ValueForm.h"

#include <cstddef>
#include <cstdint>

namespace SynthLayout
{
using FrameLayout::Bounds;
using FrameLayout::Point;
using kestova::NameList;

/** The components the rows lie in: the content, or one of the overlays that cover a band's first set of
    controls with its second set. */
enum class Parent : std::uint8_t
{
    content,
    osc2Overlay,
    modEnvelopeOverlay,
    lfo2Overlay
};

constexpr const char* parentPictures[] = {"content.synth", "synth.overlay.osc2", "synth.overlay.modenv",
                                          "synth.overlay.lfo2"};

constexpr const char* pictureOf (Parent parent) { return parentPictures[static_cast<std::size_t> (parent)]; }

struct OverlayRow
{
    Parent parent;
    Bounds bounds; // in the content
};

constexpr OverlayRow overlays[] = {
    {Parent::osc2Overlay, {87, 702, 534, 87}},
    {Parent::modEnvelopeOverlay, {87, 886, 534, 87}},
    {Parent::lfo2Overlay, {87, 978, 763, 87}},
};

constexpr int contentHeight = 1160;      // while the ARP plays no user sequence: the grid is cut off
constexpr int userSequenceHeight = 1528; // the whole picture, the grid included

//==============================================================================
// Knobs

/** How a knob's value stands for its byte. */
enum class KnobRule : std::uint8_t
{
    plain,    // value = byte
    centred,  // value = byte - 64
    lfo1Rate, // a tempo division (byte >> 3) while LFO 1 Sync is on, else the byte
    lfo2Rate, // the same with LFO 2 Sync
    arpTempo  // a sync division (byte >> 3) while ARP Sync is on, else the byte as a tempo label
};

struct KnobRow
{
    Parent parent;
    Point place;
    const char* caption;
    int byte; // synth preset byte
    int minimum;
    int maximum;
    KnobRule rule;
};

constexpr int lfo1SyncByte = 23;
constexpr int lfo2SyncByte = 29;
constexpr int arpSyncByte = 49;

constexpr KnobRow knobRows[] = {
    {Parent::content, {229, 705}, "Coarse", 4, -24, 24, KnobRule::centred},
    {Parent::content, {309, 705}, "Fine", 5, -50, 50, KnobRule::centred},
    {Parent::content, {389, 705}, "Level", 6, 0, 127, KnobRule::plain},
    {Parent::osc2Overlay, {142, 3}, "Coarse", 8, -24, 24, KnobRule::centred},
    {Parent::osc2Overlay, {222, 3}, "Fine", 9, -50, 50, KnobRule::centred},
    {Parent::osc2Overlay, {302, 3}, "Level", 10, 0, 127, KnobRule::plain},
    {Parent::content, {229, 797}, "Cutoff", 13, 0, 127, KnobRule::plain},
    {Parent::content, {309, 797}, "Resonance", 14, 0, 127, KnobRule::plain},
    {Parent::content, {389, 797}, "Drive", 16, 0, 127, KnobRule::plain},
    {Parent::content, {469, 797}, "Keytrack", 17, -64, 63, KnobRule::centred},
    {Parent::content, {549, 797}, "Velocity", 51, 0, 127, KnobRule::plain},
    {Parent::content, {694, 797}, "Port. Time", 43, 0, 127, KnobRule::plain},
    {Parent::content, {774, 797}, "PB Range", 52, 1, 12, KnobRule::plain},
    {Parent::content, {229, 889}, "Attack", 35, 0, 127, KnobRule::plain},
    {Parent::content, {309, 889}, "Decay", 36, 0, 127, KnobRule::plain},
    {Parent::content, {389, 889}, "Sustain", 37, 0, 127, KnobRule::plain},
    {Parent::content, {469, 889}, "Release", 38, 0, 127, KnobRule::plain},
    {Parent::content, {549, 889}, "Velocity", 39, 0, 127, KnobRule::plain},
    {Parent::content, {694, 889}, "Noise Decay", 40, 0, 127, KnobRule::plain},
    {Parent::content, {774, 889}, "Noise Level", 11, 0, 127, KnobRule::plain},
    {Parent::modEnvelopeOverlay, {142, 3}, "Attack", 30, 0, 127, KnobRule::plain},
    {Parent::modEnvelopeOverlay, {222, 3}, "Decay", 31, 0, 127, KnobRule::plain},
    {Parent::modEnvelopeOverlay, {302, 3}, "Filter Amt", 32, -64, 63, KnobRule::centred},
    {Parent::modEnvelopeOverlay, {382, 3}, "Pitch Amt", 33, -64, 63, KnobRule::centred},
    {Parent::modEnvelopeOverlay, {462, 3}, "Velocity", 34, 0, 127, KnobRule::plain},
    {Parent::content, {229, 981}, "Rate", 20, 0, 127, KnobRule::lfo1Rate},
    {Parent::content, {309, 981}, "Delay", 22, 0, 127, KnobRule::plain},
    {Parent::content, {389, 981}, "Amount", 21, 0, 127, KnobRule::plain},
    {Parent::content, {469, 981}, "Modulation", 58, 0, 127, KnobRule::plain},
    {Parent::lfo2Overlay, {142, 3}, "Rate", 26, 0, 127, KnobRule::lfo2Rate},
    {Parent::lfo2Overlay, {222, 3}, "Delay", 28, 0, 127, KnobRule::plain},
    {Parent::lfo2Overlay, {302, 3}, "Amount", 27, 0, 127, KnobRule::plain},
    {Parent::lfo2Overlay, {382, 3}, "Modulation", 59, 0, 127, KnobRule::plain},
    {Parent::content, {309, 1073}, "Tempo", 46, 0, 127, KnobRule::arpTempo},
    {Parent::content, {774, 1073}, "Ring Level", 12, 0, 127, KnobRule::plain},
};
constexpr std::size_t numKnobs = sizeof (knobRows) / sizeof (knobRows[0]);

/** The envelope bytes each drawing follows. */
constexpr bool drawsAmpEnvelope (int byte) { return byte >= 35 && byte <= 38; }
constexpr bool drawsModEnvelope (int byte) { return byte == 30 || byte == 31; }

//==============================================================================
// Lamp switches and choice boxes

struct SwitchRow
{
    Parent parent;
    Point place;
    const char* caption;
    int byte;
};

constexpr SwitchRow switchRows[] = {
    {Parent::content, {478, 706}, "Keytrack", 53},
    {Parent::osc2Overlay, {391, 4}, "Keytrack", 54},
    {Parent::osc2Overlay, {471, 4}, "Sync", 2},
    {Parent::content, {558, 982}, "Sync", lfo1SyncByte},
    {Parent::lfo2Overlay, {471, 4}, "Sync", lfo2SyncByte},
    {Parent::content, {238, 1074}, "Arp On", 45},
    {Parent::content, {398, 1074}, "Hold", 47},
    {Parent::content, {478, 1074}, "Restart", 50},
    {Parent::content, {558, 1074}, "Sync", arpSyncByte},
};
constexpr std::size_t numSwitches = sizeof (switchRows) / sizeof (switchRows[0]);

struct ComboRow
{
    Parent parent;
    Point place;
    int width;
    const char* caption;
    int byte;
    NameList names;
};

constexpr int arpModeByte = 48;
constexpr int firstUserSequenceMode = 62; // ARP modes 62..69 play User Seq 1..8

constexpr ComboRow comboRows[] = {
    {Parent::content, {98, 719}, 115, "Shape", 3, NameList::oscillatorShape},
    {Parent::osc2Overlay, {11, 17}, 115, "Shape", 7, NameList::oscillatorShape},
    {Parent::content, {704, 719}, 130, "Unison", 60, NameList::unisonMode},
    {Parent::content, {98, 811}, 115, "Filter", 15, NameList::synthFilterType},
    {Parent::content, {98, 995}, 115, "Shape", 18, NameList::lfoShape},
    {Parent::content, {704, 995}, 130, "Destination", 19, NameList::modDestination},
    {Parent::lfo2Overlay, {11, 17}, 115, "Shape", 24, NameList::lfoShape},
    {Parent::lfo2Overlay, {617, 17}, 130, "Destination", 25, NameList::modDestination},
    {Parent::content, {98, 1087}, 115, "Arp Mode", arpModeByte, NameList::arpMode},
};
constexpr std::size_t numCombos = sizeof (comboRows) / sizeof (comboRows[0]);

//==============================================================================
// Buttons of one choice among a few: the selector pairs, voice mode and noise type, pitch destination

struct SelectorRow
{
    const char* picturePrefix; // + ".normal" / ".down"
    int y;
    int radioGroup;
};

constexpr int selectorX = 7;
constexpr SelectorRow selectorRows[] = {
    {"synth.select.osc1", 710, 7},   {"synth.select.osc2", 746, 7}, {"synth.select.ampenv", 894, 8},
    {"synth.select.modenv", 930, 8}, {"synth.select.lfo1", 986, 9}, {"synth.select.lfo2", 1022, 9},
};
constexpr std::size_t numSelectors = sizeof (selectorRows) / sizeof (selectorRows[0]);

struct ChoiceButtonRow
{
    const char* picturePrefix;
    Point place;
    int value; // the byte's value the button stands for
};

constexpr int voiceModeByte = 44;
constexpr int voiceModeRadioGroup = 11;
constexpr ChoiceButtonRow voiceModeRows[] = {
    {"synth.voice.poly", {632, 747}, 0},
    {"synth.voice.mono", {632, 766}, 1},
    {"synth.voice.legato", {632, 785}, 2},
};

constexpr int noiseTypeByte = 57;
constexpr int noiseTypeRadioGroup = 10;
constexpr ChoiceButtonRow noiseTypeRows[] = {
    {"synth.noise.white", {632, 931}, 0},
    {"synth.noise.pink", {632, 950}, 1},
};

constexpr int pitchDestinationByte = 56;
constexpr Point pitchDestinationPlace{442, 7}; // on the MOD ENV overlay, clear of the rings of the knobs either side
constexpr const char* pitchDestinationPictures[] = {"synth.pitchdest.osc12", "synth.pitchdest.osc1",
                                                    "synth.pitchdest.osc2"};

//==============================================================================
// Envelope drawings: the amplitude envelope in the content, the modulation envelope on its overlay

constexpr Point ampEnvelopeOrigin{112, 901};
constexpr Point modEnvelopeOrigin{25, 15};
constexpr float envelopeCornerRadius = 5.0f;
constexpr std::uint32_t envelopeColour = 0xFFCD8546;
constexpr float envelopeThickness = 3.0f;

//==============================================================================
// The step grid, its row destinations and buttons

constexpr int gridRows = 4;
constexpr int gridColumns = 16;
constexpr Point firstCellPlace{136, 1217};
constexpr int cellStepX = 44;
constexpr int cellStepY = 70;
constexpr int cellWidth = 41;
constexpr int cellHeight = 33;

constexpr Point cellPlace (int row, int column)
{
    return {firstCellPlace.x + cellStepX * column, firstCellPlace.y + cellStepY * row};
}

constexpr Point stepRowComboPlaces[] = {{10, 1288}, {10, 1358}, {10, 1428}};
constexpr int stepRowComboWidth = 115;

constexpr std::uint32_t runningStepColour = 0xFFBA6E23;
constexpr std::uint32_t stepCellTextColour = 0xFFF0F0F0;

struct ButtonRow
{
    const char* picturePrefix; // + ".normal" / ".down"
    Point place;
};

// In construction order: LOAD SEQ, SAVE SEQ, STORE SEQ (content); SAVE PRESET, LOAD PRESET (panel header).
constexpr ButtonRow sequenceButtonRows[] = {
    {"action.loadseq", {710, 1480}},
    {"action.saveseq", {600, 1480}},
    {"action.storeseq", {490, 1480}},
};
constexpr ButtonRow presetButtonRows[] = {
    {"synth.preset.save", {178, 28}},
    {"synth.preset.load", {275, 28}},
};

} // namespace SynthLayout
