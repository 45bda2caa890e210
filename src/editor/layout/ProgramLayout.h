#pragma once

// The PROGRAM page's section panels: every control of the COMMON, KEY RANGE, E.PIANO, A.PIANO, CLAVI,
// SOUND COLLECTION, EXTERNAL and REVERB panels, and the shared rows and Assign choices of SYNTH-8 (whose
// sound has its own layout, SynthLayout.h), as one row: its parent, kind, place and caption, and the
// field it shows (where its byte lies and how the byte is shown). The editor sets the controls up, refreshes
// them and edits their fields from these rows; the artwork generator draws the captions and frames of the
// panel pictures from the same rows. Plain constexpr data without dependencies on the editor.

#include "FrameLayout.h"
#include "data/ValueForm.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace ProgramLayout
{
using FrameLayout::Point;
using kestova::NameList;
using kestova::ValueForm;

//==============================================================================
/** The components the rows lie in, each showing one picture. */
enum class Parent : std::uint8_t
{
    commonPanel,
    zoneRangePanel,
    splitPanel,
    ePianoContent,
    aPianoContent,
    claviContent,
    soundCollectionContent,
    externalContent,
    reverbPanel,
    synthContent
};

constexpr const char* parentPictures[] = {
    "panel.common",   "keyrange.zone",           "keyrange.split",   "content.epiano", "content.apiano",
    "content.clavi",  "content.soundcollection", "content.external", "panel.reverb",   "content.synth",
};
constexpr std::size_t numParents = sizeof (parentPictures) / sizeof (parentPictures[0]);

constexpr const char* pictureOf (Parent parent) { return parentPictures[static_cast<std::size_t> (parent)]; }

/** What a row's control is. Entries carry a - and + button at the usual offsets. */
enum class Kind : std::uint8_t
{
    onOff,        // 92 x 38 switch
    rocker,       // 82 x 137 rocker switch
    numberEntry,  // value entries, 76 x 21, with -/+
    decimalEntry,
    textEntry,
    noteEntry,
    combo,        // 225 x 40 choice box
    nameDisplay   // 120 x 21 read-only name
};

constexpr bool isEntry (Kind kind)
{
    return kind == Kind::numberEntry || kind == Kind::decimalEntry || kind == Kind::textEntry
           || kind == Kind::noteEntry;
}

constexpr FrameLayout::EntryKind entryKindOf (Kind kind)
{
    return kind == Kind::decimalEntry ? FrameLayout::EntryKind::decimal
           : kind == Kind::textEntry  ? FrameLayout::EntryKind::text
           : kind == Kind::noteEntry  ? FrameLayout::EntryKind::note
                                      : FrameLayout::EntryKind::number;
}

/** Where a row's byte lies. */
enum class Scope : std::uint8_t
{
    program, // program byte `byte`
    section, // byte `byte` of the block of the section the parent shows (the shown unit's, for the
             // SOUND COLLECTION and EXTERNAL contents)
    zone     // program byte `byte` + stride x the selected key zone; nothing while no zone is selected
};

/** The member array that holds a row's control; a row's index in it is its position among the rows of
    its group. */
enum class Group : std::uint8_t
{
    splitModeButton,
    splitPointLabel,
    masterClockComboBox,
    masterTempoLabel,
    pedalDestComboBoxes,
    zoneLowLabel,
    zoneHighLabel,
    splitPanelPointLabel,
    zoneSideLabel,
    ePianoSwitches,
    ePianoLabels,
    ePianoComboBoxes,
    aPianoSwitches,
    aPianoLabels,
    aPianoComboBoxes,
    claviSwitches,
    claviRockerSwitches,
    claviLabels,
    claviComboBoxes,
    soundCollectionSwitches,
    soundCollectionLabels,
    soundCollectionComboBoxes,
    soundParameterLabels,
    externalSwitches,
    externalLabels,
    externalComboBoxes,
    reverbValueLabels,
    synthSwitches,
    synthLabels,
    synthComboBoxes
};

/** How a - / + pair steps its byte. */
enum class StepRule : std::uint8_t
{
    normal,           // by 1 within the bounds
    coarseWhenSynced, // by 8 (to multiples of 8) while the E.PIANO tremolo is synced, else by 1
    zoneLow,          // + does nothing while the low note equals the high note
    zoneHigh,         // - does nothing while the high note equals the low note
    reversed          // - steps up, + steps down (the split side: - selects Lower)
};

struct Row
{
    Parent parent = Parent::commonPanel;
    Group group = Group::splitModeButton;
    Kind kind = Kind::onOff;
    Point place{0, 0};
    const char* caption = "";
    Scope scope = Scope::program;
    int byte = 0;
    int zoneStride = 0;
    ValueForm form = ValueForm::toggle;
    NameList names = NameList::none;
    int minimum = 0; // bounds of the -/+ steps and of typed values
    int maximum = 127;
    StepRule step = StepRule::normal;
    bool ownStepPlaces = false; // the -/+ pair at the places below instead of the entry's offsets
    Point decrementPlace{0, 0};
    Point incrementPlace{0, 0};
};

/** The bounds a field of a form has unless its row gives others. */
constexpr Row withFormBounds (Row row)
{
    switch (row.form)
    {
        case ValueForm::toggle:
        case ValueForm::lowerUpper: row.maximum = 1; break;
        case ValueForm::gain:
            row.minimum = 4;
            row.maximum = 124;
            break;
        case ValueForm::channel: row.maximum = 15; break;
        case ValueForm::bankSelect: row.maximum = 128; break;
        case ValueForm::masterTempo:
            row.minimum = 25;
            row.maximum = 250;
            break;
        case ValueForm::number:
        case ValueForm::offset:
        case ValueForm::zeroToTen:
        case ValueForm::plusMinusFive:
        case ValueForm::note:
        case ValueForm::name:
        case ValueForm::comboItem:
        case ValueForm::routingItem:
        case ValueForm::tremoloSpeed:
        case ValueForm::parameterCaption: break;
    }
    return row;
}

constexpr Row bounded (Row row, int minimum, int maximum)
{
    row.minimum = minimum;
    row.maximum = maximum;
    return row;
}

constexpr Row stepped (Row row, StepRule rule)
{
    row.step = rule;
    return row;
}

/** An entry whose - and + buttons stand at places of their own. */
constexpr Row stepsAt (Row row, Point decrement, Point increment)
{
    row.ownStepPlaces = true;
    row.decrementPlace = decrement;
    row.incrementPlace = increment;
    return row;
}

/** Where an entry's - and + buttons stand: their own places, or the entry's place plus the usual offsets. */
constexpr Point decrementPlaceOf (const Row& row)
{
    return row.ownStepPlaces ? row.decrementPlace
                             : Point{row.place.x + FrameLayout::decrementOffset.x,
                                     row.place.y + FrameLayout::decrementOffset.y};
}

constexpr Point incrementPlaceOf (const Row& row)
{
    return row.ownStepPlaces ? row.incrementPlace
                             : Point{row.place.x + FrameLayout::incrementOffset.x,
                                     row.place.y + FrameLayout::incrementOffset.y};
}

//==============================================================================
// Places shared by the sound-section contents

constexpr Point outputPlace{168, 14};
constexpr Point valueRowPlaces[] = {{177, 102}, {177, 180}, {177, 258}, {177, 336}};
constexpr Point sustainPlace{167, 406};
constexpr Point controllerSwitchPlaces[] = {{597, 16},  {597, 94},  {597, 172}, {597, 250},
                                            {597, 328}, {597, 406}, {597, 484}};

/** The rows every sound content of E.PIANO, A.PIANO, CLAVI, SOUND COLLECTION and SYNTH-8 has, with the
    block byte of each (in that order). */
struct SoundRow
{
    Kind kind;
    Point place;
    const char* caption;
    int bytes[5];
    ValueForm form;
    NameList names;
    int minimum = 0;
    int maximum = 127;
};

constexpr SoundRow soundRows[] = {
    {Kind::combo, outputPlace, "Output", {3, 3, 3, 4, 2}, ValueForm::routingItem, NameList::outputRouting},
    {Kind::numberEntry, valueRowPlaces[0], "Reverb Send", {4, 4, 4, 5, 3}, ValueForm::number, NameList::none},
    {Kind::numberEntry, valueRowPlaces[1], "Detune", {5, 5, 5, 6, 4}, ValueForm::offset, NameList::none, 14, 114},
    {Kind::numberEntry, valueRowPlaces[2], "Note Shift", {6, 6, 6, 7, 5}, ValueForm::offset, NameList::none, 16, 112},
    {Kind::numberEntry, valueRowPlaces[3], "Velocity Sens", {7, 7, 7, 8, 6}, ValueForm::offset, NameList::none, 59,
     69},
    {Kind::onOff, sustainPlace, "Sustain Pedal", {10, 10, 10, 11, 10}, ValueForm::toggle, NameList::none, 0, 1},
    {Kind::onOff, controllerSwitchPlaces[0], "Pitch Bend", {8, 8, 8, 9, 8}, ValueForm::toggle, NameList::none, 0, 1},
    {Kind::onOff, controllerSwitchPlaces[1], "Mod Wheel", {9, 9, 9, 10, 9}, ValueForm::toggle, NameList::none, 0, 1},
    {Kind::onOff, controllerSwitchPlaces[2], "Foot Switch 1", {11, 11, 11, 12, 11}, ValueForm::toggle, NameList::none,
     0, 1},
    {Kind::onOff, controllerSwitchPlaces[3], "Foot Switch 2", {12, 12, 12, 13, 12}, ValueForm::toggle, NameList::none,
     0, 1},
    {Kind::onOff, controllerSwitchPlaces[4], "Foot Control 1", {13, 13, 13, 14, 13}, ValueForm::toggle,
     NameList::none, 0, 1},
    {Kind::onOff, controllerSwitchPlaces[5], "Foot Control 2", {14, 14, 14, 15, 14}, ValueForm::toggle,
     NameList::none, 0, 1},
    {Kind::onOff, controllerSwitchPlaces[6], "Alt. Keyb", {26, 17, 23, 21, 7}, ValueForm::toggle, NameList::none, 0,
     1},
};

/** The read-only names beside the controller switches: the destinations chosen on the COMMON panel (their
    fields are the COMMON rows of pedalDestComboBoxes, in the same order) and the Alt. Keyb channel, which the
    SYSTEM page writes. One set of labels, moved into the sound section shown; EXTERNAL takes the first five.
    In member order FS1, FS2, FC1, FC2, M.Wheel, Alt. Keyb. */
constexpr Point pedalDestLabelPlaces[] = {{707, 180}, {707, 258}, {707, 336}, {707, 414}, {707, 102}, {707, 492}};
constexpr std::size_t numPedalDestLabels = sizeof (pedalDestLabelPlaces) / sizeof (pedalDestLabelPlaces[0]);
constexpr std::size_t numExternalPedalDestLabels = 5;

//==============================================================================
// Row factories

constexpr Row programRow (Parent parent, Group group, Kind kind, Point place, const char* caption, int byte,
                          ValueForm form, NameList names = NameList::none)
{
    return withFormBounds ({parent, group, kind, place, caption, Scope::program, byte, 0, form, names});
}

constexpr Row sectionRow (Parent parent, Group group, Kind kind, Point place, const char* caption, int byte,
                          ValueForm form, NameList names = NameList::none)
{
    return withFormBounds ({parent, group, kind, place, caption, Scope::section, byte, 0, form, names});
}

constexpr Row zoneRow (Parent parent, Group group, Kind kind, Point place, const char* caption, int byte, int stride,
                       ValueForm form)
{
    return withFormBounds ({parent, group, kind, place, caption, Scope::zone, byte, stride, form, NameList::none});
}

//==============================================================================
// Each panel's own rows

constexpr Row commonPanelRows[] = {
    programRow (Parent::commonPanel, Group::splitModeButton, Kind::onOff, {177, 29}, "Split Mode", 20,
                ValueForm::toggle),
    programRow (Parent::commonPanel, Group::splitPointLabel, Kind::noteEntry, {187, 116}, "Split Point", 21,
                ValueForm::note),
    programRow (Parent::commonPanel, Group::masterClockComboBox, Kind::combo, {178, 184}, "Master Clock", 27,
                ValueForm::comboItem, NameList::internalExternal),
    programRow (Parent::commonPanel, Group::masterTempoLabel, Kind::numberEntry, {187, 272}, "Master Tempo", 28,
                ValueForm::masterTempo),
    programRow (Parent::commonPanel, Group::pedalDestComboBoxes, Kind::combo, {608, 28}, "FS1 Function", 22,
                ValueForm::comboItem, NameList::pedalFunction),
    programRow (Parent::commonPanel, Group::pedalDestComboBoxes, Kind::combo, {608, 106}, "FS2 Function", 23,
                ValueForm::comboItem, NameList::pedalFunction),
    programRow (Parent::commonPanel, Group::pedalDestComboBoxes, Kind::combo, {608, 184}, "FC1 Function", 24,
                ValueForm::comboItem, NameList::controllerTarget),
    programRow (Parent::commonPanel, Group::pedalDestComboBoxes, Kind::combo, {608, 262}, "FC2 Function", 25,
                ValueForm::comboItem, NameList::controllerTarget),
    programRow (Parent::commonPanel, Group::pedalDestComboBoxes, Kind::combo, {608, 340}, "Mod Wheel", 26,
                ValueForm::comboItem, NameList::controllerTarget),
};

// The sub-panels' -/+ pairs stand 4 pixels further right than the usual offsets, at the same height.
constexpr Row keyRangeSubPanelRows[] = {
    stepsAt (stepped (zoneRow (Parent::zoneRangePanel, Group::zoneLowLabel, Kind::noteEntry, {139, 33}, "Low Key",
                               36, 2, ValueForm::note),
                      StepRule::zoneLow),
             {239, 25}, {300, 25}),
    stepsAt (stepped (zoneRow (Parent::zoneRangePanel, Group::zoneHighLabel, Kind::noteEntry, {489, 33}, "High Key",
                               37, 2, ValueForm::note),
                      StepRule::zoneHigh),
             {589, 25}, {650, 25}),
    stepsAt (programRow (Parent::splitPanel, Group::splitPanelPointLabel, Kind::noteEntry, {139, 33}, "Split Point",
                         21, ValueForm::note),
             {239, 25}, {300, 25}),
    stepsAt (stepped (zoneRow (Parent::splitPanel, Group::zoneSideLabel, Kind::textEntry, {489, 33}, "Zone Side", 54,
                               1, ValueForm::lowerUpper),
                      StepRule::reversed),
             {589, 25}, {650, 25}),
};

constexpr Row ePianoRows[] = {
    sectionRow (Parent::ePianoContent, Group::ePianoSwitches, Kind::onOff, {167, 484}, "Tremolo", 15,
                ValueForm::toggle),
    sectionRow (Parent::ePianoContent, Group::ePianoLabels, Kind::decimalEntry, {177, 570}, "Trem Intensity", 16,
                ValueForm::zeroToTen),
    stepped (sectionRow (Parent::ePianoContent, Group::ePianoLabels, Kind::textEntry, {177, 648}, "Trem Speed", 17,
                         ValueForm::tremoloSpeed),
             StepRule::coarseWhenSynced),
    bounded (sectionRow (Parent::ePianoContent, Group::ePianoLabels, Kind::textEntry, {177, 726}, "Trem Wave", 18,
                         ValueForm::name, NameList::waveform),
             0, 5),
    sectionRow (Parent::ePianoContent, Group::ePianoSwitches, Kind::onOff, {167, 796}, "Trem Sync", 19,
                ValueForm::toggle),
    sectionRow (Parent::ePianoContent, Group::ePianoSwitches, Kind::onOff, {167, 874}, "Trem Stereo", 20,
                ValueForm::toggle),
    sectionRow (Parent::ePianoContent, Group::ePianoSwitches, Kind::onOff, {597, 562}, "Amp", 21, ValueForm::toggle),
    sectionRow (Parent::ePianoContent, Group::ePianoComboBoxes, Kind::combo, {598, 638}, "Amp Model", 22,
                ValueForm::comboItem, NameList::ampModel),
    sectionRow (Parent::ePianoContent, Group::ePianoLabels, Kind::decimalEntry, {607, 726}, "Amp Drive", 23,
                ValueForm::zeroToTen),
    sectionRow (Parent::ePianoContent, Group::ePianoLabels, Kind::decimalEntry, {607, 804}, "Bass Gain", 24,
                ValueForm::plusMinusFive),
    sectionRow (Parent::ePianoContent, Group::ePianoLabels, Kind::decimalEntry, {607, 882}, "Treble Gain", 25,
                ValueForm::plusMinusFive),
};

constexpr Row aPianoRows[] = {
    sectionRow (Parent::aPianoContent, Group::aPianoLabels, Kind::decimalEntry, {177, 492}, "Dynamic", 15,
                ValueForm::plusMinusFive),
    sectionRow (Parent::aPianoContent, Group::aPianoLabels, Kind::decimalEntry, {177, 570}, "Brilliance", 16,
                ValueForm::plusMinusFive),
};

constexpr Row claviRows[] = {
    sectionRow (Parent::claviContent, Group::claviRockerSwitches, Kind::rocker, {27, 588}, "BRILLIANT", 15,
                ValueForm::toggle),
    sectionRow (Parent::claviContent, Group::claviRockerSwitches, Kind::rocker, {117, 588}, "TREBLE", 16,
                ValueForm::toggle),
    sectionRow (Parent::claviContent, Group::claviRockerSwitches, Kind::rocker, {207, 588}, "MEDIUM", 17,
                ValueForm::toggle),
    sectionRow (Parent::claviContent, Group::claviRockerSwitches, Kind::rocker, {297, 588}, "SOFT", 18,
                ValueForm::toggle),
    sectionRow (Parent::claviContent, Group::claviRockerSwitches, Kind::rocker, {387, 588}, "C/D", 19,
                ValueForm::toggle),
    sectionRow (Parent::claviContent, Group::claviRockerSwitches, Kind::rocker, {477, 588}, "A/B", 20,
                ValueForm::toggle),
    sectionRow (Parent::claviContent, Group::claviSwitches, Kind::onOff, {597, 591}, "Mute", 21, ValueForm::toggle),
    bounded (sectionRow (Parent::claviContent, Group::claviLabels, Kind::numberEntry, {607, 682}, "Mute Value", 22,
                         ValueForm::number),
             30, 127),
};

/** The five sound parameter rows (KNOB 1..3, PAR 4, PAR 5): bytes 16..20, captions by the unit's sound. */
constexpr Point soundParameterValuePlaces[] = {{177, 492}, {177, 570}, {177, 648}, {607, 570}, {607, 648}};
constexpr Point soundParameterCaptionPlaces[] = {{25, 492}, {25, 570}, {25, 648}, {455, 570}, {455, 648}};
constexpr int numSoundParameters = 5;
constexpr int firstSoundParameterByte = 16;

constexpr Row externalRows[] = {
    sectionRow (Parent::externalContent, Group::externalComboBoxes, Kind::combo, outputPlace, "MIDI Port", 2,
                ValueForm::comboItem, NameList::midiUsb),
    sectionRow (Parent::externalContent, Group::externalLabels, Kind::numberEntry, valueRowPlaces[0], "MIDI Channel",
                3, ValueForm::channel),
    bounded (sectionRow (Parent::externalContent, Group::externalLabels, Kind::numberEntry, valueRowPlaces[1],
                         "Note Shift", 4, ValueForm::offset),
             16, 112),
    sectionRow (Parent::externalContent, Group::externalLabels, Kind::numberEntry, valueRowPlaces[2], "Bank MSB", 6,
                ValueForm::bankSelect),
    sectionRow (Parent::externalContent, Group::externalLabels, Kind::numberEntry, valueRowPlaces[3], "Bank LSB", 5,
                ValueForm::bankSelect),
    sectionRow (Parent::externalContent, Group::externalSwitches, Kind::onOff, sustainPlace, "Sustain Pedal", 10,
                ValueForm::toggle),
    sectionRow (Parent::externalContent, Group::externalSwitches, Kind::onOff, controllerSwitchPlaces[0],
                "Pitch Bend", 8, ValueForm::toggle),
    sectionRow (Parent::externalContent, Group::externalSwitches, Kind::onOff, controllerSwitchPlaces[1],
                "Mod Wheel", 9, ValueForm::toggle),
    sectionRow (Parent::externalContent, Group::externalSwitches, Kind::onOff, controllerSwitchPlaces[2],
                "Foot Switch 1", 11, ValueForm::toggle),
    sectionRow (Parent::externalContent, Group::externalSwitches, Kind::onOff, controllerSwitchPlaces[3],
                "Foot Switch 2", 12, ValueForm::toggle),
    sectionRow (Parent::externalContent, Group::externalSwitches, Kind::onOff, controllerSwitchPlaces[4],
                "Foot Control 1", 13, ValueForm::toggle),
    sectionRow (Parent::externalContent, Group::externalSwitches, Kind::onOff, controllerSwitchPlaces[5],
                "Foot Control 2", 14, ValueForm::toggle),
    sectionRow (Parent::externalContent, Group::externalComboBoxes, Kind::combo, {168, 482}, "CC 1 Number", 15,
                ValueForm::comboItem, NameList::controlChange),
    sectionRow (Parent::externalContent, Group::externalComboBoxes, Kind::combo, {168, 560}, "CC 2 Number", 17,
                ValueForm::comboItem, NameList::controlChange),
    sectionRow (Parent::externalContent, Group::externalComboBoxes, Kind::combo, {168, 638}, "CC 3 Number", 19,
                ValueForm::comboItem, NameList::controlChange),
    sectionRow (Parent::externalContent, Group::externalLabels, Kind::numberEntry, {607, 492}, "CC 1 Value", 16,
                ValueForm::number),
    sectionRow (Parent::externalContent, Group::externalLabels, Kind::numberEntry, {607, 570}, "CC 2 Value", 18,
                ValueForm::number),
    sectionRow (Parent::externalContent, Group::externalLabels, Kind::numberEntry, {607, 648}, "CC 3 Value", 20,
                ValueForm::number),
};

/** SYNTH-8: the four Assign choices (synth parameter names) below the shared rows. */
constexpr Row synthAssignRows[] = {
    sectionRow (Parent::synthContent, Group::synthComboBoxes, Kind::combo, {168, 560}, "Assign 1", 15,
                ValueForm::comboItem, NameList::synthParameter),
    sectionRow (Parent::synthContent, Group::synthComboBoxes, Kind::combo, {168, 638}, "Assign 2", 16,
                ValueForm::comboItem, NameList::synthParameter),
    sectionRow (Parent::synthContent, Group::synthComboBoxes, Kind::combo, {598, 560}, "Assign 3", 17,
                ValueForm::comboItem, NameList::synthParameter),
    sectionRow (Parent::synthContent, Group::synthComboBoxes, Kind::combo, {598, 638}, "Assign 4", 18,
                ValueForm::comboItem, NameList::synthParameter),
};

/** REVERB: the five values (reverbValueLabels, in member order); the switch and type list are the panel
    header's. */
constexpr Row reverbRows[] = {
    programRow (Parent::reverbPanel, Group::reverbValueLabels, Kind::decimalEntry, {187, 116}, "Reverb Time", 347,
                ValueForm::zeroToTen),
    programRow (Parent::reverbPanel, Group::reverbValueLabels, Kind::decimalEntry, {187, 194}, "High Damp", 348,
                ValueForm::zeroToTen),
    programRow (Parent::reverbPanel, Group::reverbValueLabels, Kind::decimalEntry, {187, 272}, "Dry/Wet", 351,
                ValueForm::zeroToTen),
    programRow (Parent::reverbPanel, Group::reverbValueLabels, Kind::decimalEntry, {617, 116}, "EQ Low Gain", 349,
                ValueForm::gain),
    programRow (Parent::reverbPanel, Group::reverbValueLabels, Kind::decimalEntry, {617, 194}, "EQ High Gain", 350,
                ValueForm::gain),
};

//==============================================================================
// The whole table, in construction order: COMMON, the KEY RANGE sub-panels, E.PIANO, A.PIANO, CLAVI,
// SOUND COLLECTION, EXTERNAL, REVERB, SYNTH-8. Each sound content starts with the shared rows.

/** The sound contents that carry the shared rows, with the groups their controls go to. */
struct SoundContent
{
    Parent parent;
    Group switches, labels, comboBoxes;
};

constexpr SoundContent soundContents[] = {
    {Parent::ePianoContent, Group::ePianoSwitches, Group::ePianoLabels, Group::ePianoComboBoxes},
    {Parent::aPianoContent, Group::aPianoSwitches, Group::aPianoLabels, Group::aPianoComboBoxes},
    {Parent::claviContent, Group::claviSwitches, Group::claviLabels, Group::claviComboBoxes},
    {Parent::soundCollectionContent, Group::soundCollectionSwitches, Group::soundCollectionLabels,
     Group::soundCollectionComboBoxes},
    {Parent::synthContent, Group::synthSwitches, Group::synthLabels, Group::synthComboBoxes},
};

constexpr std::size_t capacity = 192;

struct RowTable
{
    std::array<Row, capacity> rows{};
    std::size_t size = 0;

    constexpr const Row* begin() const { return rows.data(); }
    constexpr const Row* end() const { return rows.data() + size; }
    constexpr const Row& operator[] (std::size_t i) const { return rows[i]; }

    template <std::size_t N>
    constexpr void append (const Row (&more)[N])
    {
        for (const auto& row : more)
            rows[size++] = row;
    }
};

constexpr Row soundRowIn (const SoundContent& content, std::size_t contentIndex, const SoundRow& row)
{
    const auto group = row.kind == Kind::onOff ? content.switches
                       : row.kind == Kind::combo ? content.comboBoxes
                                                 : content.labels;
    return bounded (sectionRow (content.parent, group, row.kind, row.place, row.caption, row.bytes[contentIndex],
                                row.form, row.names),
                    row.minimum, row.maximum);
}

constexpr RowTable buildRows()
{
    RowTable table;
    table.append (commonPanelRows);
    table.append (keyRangeSubPanelRows);

    // SYNTH-8 comes last, so the rows of the other contents keep their places in the table.
    for (std::size_t c = 0; c + 1 < sizeof (soundContents) / sizeof (soundContents[0]); ++c)
    {
        for (const auto& row : soundRows)
            table.rows[table.size++] = soundRowIn (soundContents[c], c, row);

        const auto parent = soundContents[c].parent;
        if (parent == Parent::ePianoContent)
            table.append (ePianoRows);
        else if (parent == Parent::aPianoContent)
            table.append (aPianoRows);
        else if (parent == Parent::claviContent)
            table.append (claviRows);
        else if (parent == Parent::soundCollectionContent)
            for (int i = 0; i < numSoundParameters; ++i)
            {
                table.rows[table.size++] = sectionRow (Parent::soundCollectionContent, Group::soundCollectionLabels,
                                                       Kind::numberEntry, soundParameterValuePlaces[i], "",
                                                       firstSoundParameterByte + i, ValueForm::number);
                table.rows[table.size++] = sectionRow (Parent::soundCollectionContent, Group::soundParameterLabels,
                                                       Kind::nameDisplay, soundParameterCaptionPlaces[i], "",
                                                       firstSoundParameterByte + i, ValueForm::parameterCaption);
            }
    }

    table.append (externalRows);
    table.append (reverbRows);

    constexpr std::size_t synth = sizeof (soundContents) / sizeof (soundContents[0]) - 1;
    for (const auto& row : soundRows)
        table.rows[table.size++] = soundRowIn (soundContents[synth], synth, row);
    table.append (synthAssignRows);
    return table;
}

constexpr RowTable rows = buildRows();
static_assert (rows.size < capacity, "raise the row table's capacity");

//==============================================================================
// Counting and lookups over the table

constexpr int countOf (Group group)
{
    int n = 0;
    for (const auto& row : rows)
        n += row.group == group ? 1 : 0;
    return n;
}

/** The row's index among the rows of its group: its control's index in the group's member array. */
constexpr int slotOf (std::size_t rowIndex)
{
    int n = 0;
    for (std::size_t i = 0; i < rowIndex; ++i)
        n += rows[i].group == rows[rowIndex].group ? 1 : 0;
    return n;
}

/** Entries carry a - and + pair: the pair's index is the row's position among the entry rows. */
constexpr int numSteppedRows()
{
    int n = 0;
    for (const auto& row : rows)
        n += isEntry (row.kind) ? 1 : 0;
    return n;
}

constexpr int steppedSlotOf (std::size_t rowIndex)
{
    int n = 0;
    for (std::size_t i = 0; i < rowIndex; ++i)
        n += isEntry (rows[i].kind) ? 1 : 0;
    return n;
}

/** Both slots of every row, worked out once at compile time: the editor looks them up on every refresh. */
struct RowSlots
{
    std::array<int, capacity> inGroup{};
    std::array<int, capacity> stepped{};
};

constexpr RowSlots buildRowSlots()
{
    RowSlots slots;
    for (std::size_t i = 0; i < rows.size; ++i)
    {
        slots.inGroup[i] = slotOf (i);
        slots.stepped[i] = steppedSlotOf (i);
    }
    return slots;
}

constexpr RowSlots rowSlots = buildRowSlots();

constexpr int countOf (Parent parent, Kind kind)
{
    int n = 0;
    for (const auto& row : rows)
        n += row.parent == parent && row.kind == kind ? 1 : 0;
    return n;
}

//==============================================================================
// Sections: what each section number's header fields are and where the section is shown

/** Per section number (0 E.PIANO, 1 SOUND COLLECTION 1, 2 CLAVI, 3 A.PIANO, 4 EXTERNAL 1, 5 SYNTH-8,
    6 SOUND COLLECTION 2, 7 EXTERNAL 2): its panel among the panels with a header (E.PIANO, A.PIANO, CLAVI,
    SOUND COLLECTION, EXTERNAL, SYNTH-8: the order of sectionEnableButtons and sectionVolumeSliders), its
    lamp among the section lamps, its unit, and the block bytes of its header fields (-1: none). */
struct SectionHeader
{
    int panel;
    int lamp;
    int unit;
    int enableByte;
    int volumeByte;
    int outputByte;
    int timbreByte;  // the sound list's byte (the category for SOUND COLLECTION, the program for EXTERNAL)
    int soundByte;   // SOUND COLLECTION: the sound within the category
    bool hasContent; // the content shows rows of the section block
    Parent content;
};

constexpr SectionHeader sectionHeaders[] = {
    {0, 0, 0, 1, 2, 3, 0, -1, true, Parent::ePianoContent},
    {3, 3, 0, 2, 3, 4, 0, 1, true, Parent::soundCollectionContent},
    {2, 2, 0, 1, 2, 3, 0, -1, true, Parent::claviContent},
    {1, 1, 0, 1, 2, 3, 0, -1, true, Parent::aPianoContent},
    {4, 5, 0, 0, 1, 2, 7, -1, true, Parent::externalContent},
    {5, 7, 0, 0, 1, 2, -1, -1, true, Parent::synthContent},
    {3, 4, 1, 2, 3, 4, 0, 1, true, Parent::soundCollectionContent},
    {4, 6, 1, 0, 1, 2, 7, -1, true, Parent::externalContent},
};
static_assert (sizeof (sectionHeaders) / sizeof (sectionHeaders[0]) == 8);

constexpr bool isSectionNumber (int section) { return section >= 0 && section < 8; }
constexpr bool isExternalSection (int section) { return section == 4 || section == 7; }
constexpr bool isSoundCollectionSection (int section) { return section == 1 || section == 6; }

/** The lamps after the sections': FX1, FX2 and REVERB. */
constexpr int fx1Lamp = 8;
constexpr int reverbLamp = 10;
constexpr int reverbEnableButton = 7; // in sectionEnableButtons: E.PIANO .. SYNTH-8, EFFECTS, REVERB

//==============================================================================
// KEY RANGE panel: the split switch, one row picture per sound section with its zone strips, and the two
// sub-panels (low/high key of the selected zone, or split point and side in split mode) at one place.

constexpr Point keyRangeSplitModePlace{32, 27};
constexpr const char* keyRangeSplitModeOffPicture = "switch.split.off";
constexpr const char* keyRangeSplitModeOnPicture = "switch.split.on";

struct KeyRangeRowPlace
{
    const char* picture;
    int y;           // the constructor's place; the section layout re-places rows by section order
    int numStrips;   // 1 or 2 (the two units)
    int zones[2];    // zone (= section) numbers of the strips
    int stripY[2];
};

constexpr KeyRangeRowPlace keyRangeRows[] = {
    {"keyrange.row.epiano", 89, 1, {0, 0}, {22, 0}},
    {"keyrange.row.apiano", 167, 1, {3, 0}, {22, 0}},
    {"keyrange.row.clavi", 245, 1, {2, 0}, {22, 0}},
    {"keyrange.row.soundcollection", 323, 2, {1, 6}, {5, 39}},
    {"keyrange.row.external", 401, 2, {4, 7}, {5, 39}},
    {"keyrange.row.synth", 245, 1, {5, 0}, {22, 0}},
};
constexpr std::size_t numKeyRangeRows = sizeof (keyRangeRows) / sizeof (keyRangeRows[0]);
constexpr int keyRangeRowX = 10;
constexpr int keyRangeRowWidth = 866;
constexpr int keyRangeRowHeight = 74;
constexpr int keyRangeRowStep = 78; // between rows laid out by section order, from the first row's y
constexpr int keyRangeStripX = 122;
constexpr int keyRangeStripWidth = 706; // 88 keys x 8 + 2
constexpr int keyRangeStripHeight = 32;

constexpr FrameLayout::Bounds keyRangeSubPanelBounds{128, 2, 715, 87};
constexpr const char* zoneRangePanelPicture = "keyrange.zone";
constexpr const char* splitPanelPicture = "keyrange.split";

/** The KEY RANGE row showing a section (by section type of the instrument's order: 0 E.PIANO,
    1 SOUND COLLECTION, 2 CLAVI, 3 A.PIANO, 4 EXTERNAL, 5 SYNTH-8), -1 for other types. */
constexpr int keyRangeRowOfSectionType (int type)
{
    return type == 0 ? 0 : type == 1 ? 3 : type == 2 ? 2 : type == 3 ? 1 : type == 4 ? 4 : type == 5 ? 5 : -1;
}

} // namespace ProgramLayout
