#pragma once

// Places of the window frame: the header, the PROGRAM and TIMBRE strips and columns, the section panels'
// shared frame, the full-width pages and the confirmation panels, with the picture ids they show.
// Plain constexpr data without dependencies, so that the editor and the artwork generator (which draws
// the frames and captions around these places) read one table.

#include <cstddef>
#include <cstdint>

namespace FrameLayout
{
struct Point
{
    int x, y;
};

struct Bounds
{
    int x, y, width, height;
};

//==============================================================================
// Header (children of the editor, visible)

constexpr Bounds headerBounds{0, 0, 1024, 78};
constexpr const char* headerPicture = "header.background";

/** The five page tabs (radio group 1) and the connect tab, left to right, in construction order. The
    three state pictures are the prefix followed by ".normal", ".over" and ".down". */
struct TabRow
{
    const char* picturePrefix;
    int x;
};

constexpr TabRow tabs[] = {
    {"tab.live", 242},   {"tab.song", 346},   {"tab.program", 450},
    {"tab.timbre", 554}, {"tab.system", 658}, {"tab.connect", 762},
};
constexpr std::size_t numTabs = sizeof (tabs) / sizeof (tabs[0]);
constexpr std::size_t connectTabIndex = 5;
constexpr int pageTabRadioGroup = 1;

constexpr Bounds connectionLedBounds{975, 11, 35, 18};
constexpr const char* connectionLedOffPicture = "indicator.off";
constexpr const char* connectionLedOnPicture = "indicator.on";

constexpr Bounds modelLabelBounds{872, 36, 140, 16};
constexpr Bounds firmwareLabelBounds{872, 53, 140, 16};
constexpr std::uint32_t modelTextColour = 0xFFF0F0F0;
constexpr std::uint32_t firmwareTextColour = 0xFFA0A0A0;
constexpr float headerFontHeight = 16.0f;

//==============================================================================
// PROGRAM and TIMBRE strips and columns (children of the editor, hidden)

constexpr Bounds stripBounds{0, 78, 1024, 71};
constexpr Bounds columnBounds{0, 149, 134, 566};
constexpr const char* programStripPicture = "strip.program";
constexpr const char* timbreStripPicture = "strip.timbre";
constexpr const char* columnPicture = "column";

/** The name list on a strip (the program list, the timbre select lists). */
constexpr Point stripComboPlace{134, 14};
constexpr int stripComboWidth = 290;
constexpr int stripComboHeight = 44;

/** Action buttons on a strip; pictures prefix + ".normal" / ".down". */
struct StripButtonRow
{
    const char* picturePrefix;
    int x, y;
};

constexpr StripButtonRow programStripButtons[] = {
    {"action.store", 465, 18}, // programStoreButton
    {"action.save", 555, 18},  // programSaveButton
    {"action.load", 645, 18},  // programLoadButton
};
constexpr StripButtonRow timbreStoreButtonRow{"action.store", 465, 18};

/** A section button of the PROGRAM column, at (4, y), with its lamps at (6, lampY). The sound sections'
    y is where the constructor puts them; the section layout moves them to the instrument's order. */
struct SectionButtonRow
{
    const char* picturePrefix;
    int y;
    int numLamps;
    int lampY[2];
    bool visibleAtStart;
};

constexpr SectionButtonRow sectionButtons[] = {
    {"section.common", 20, 0, {0, 0}, true},      {"section.keyrange", 72, 0, {0, 0}, true},
    {"section.epiano", 228, 1, {18, 0}, false},   {"section.apiano", 280, 1, {18, 0}, false},
    {"section.clavi", 332, 1, {18, 0}, false},    {"section.soundcollection", 384, 2, {8, 27}, false},
    {"section.external", 436, 2, {8, 27}, false}, {"section.synth", 488, 1, {18, 0}, false},
    {"section.effects", 124, 2, {8, 27}, true},   {"section.reverb", 176, 1, {18, 0}, true},
};
constexpr std::size_t numSectionButtons = sizeof (sectionButtons) / sizeof (sectionButtons[0]);

constexpr std::size_t countSectionLeds()
{
    std::size_t n = 0;
    for (const auto& row : sectionButtons)
        n += (std::size_t)row.numLamps;
    return n;
}
constexpr std::size_t numSectionLeds = countSectionLeds();

constexpr int columnButtonX = 4;
constexpr int sectionLedX = 6;
constexpr int sectionButtonRadioGroup = 2;
constexpr int timbreTypeButtonRadioGroup = 6;

/** Unit 1 / unit 2 of SOUND COLLECTION, EXTERNAL and EFFECTS (children of the editor, hidden). */
struct UnitButtonRow
{
    const char* picturePrefix;
    int x;
};

constexpr UnitButtonRow unitButtons[] = {{"unit.1", 841}, {"unit.2", 934}};
constexpr int unitButtonY = 117;
constexpr int unitButtonRadioGroup = 3;

//==============================================================================
// Section and timbre panels (children of the editor, hidden) and the sound sections' shared frame

constexpr Bounds pagePanelBounds{134, 149, 890, 566};
constexpr Point sectionEnablePlace{18, 26};
constexpr Point sectionComboPlace{178, 27};
constexpr Point effectPresetComboPlace{608, 27};
constexpr Bounds volumeSliderBounds{533, 29, 250, 40};
constexpr Bounds volumeSliderTrack{9, 12, 228, 12};
constexpr Bounds volumeEntryBounds{786, 37, 60, 21};
constexpr Bounds sectionViewportBounds{10, 92, 867, 458};
constexpr int contentWidth = 850;
constexpr int viewportScrollBarThickness = 10;
constexpr std::uint32_t scrollBarThumbColour = 0xFFDDDDDD;

/** Which header controls a PROGRAM section panel carries. */
enum class SectionCombo : std::uint8_t
{
    none,       // COMMON, KEY RANGE, SYNTH-8
    parameter,  // a sound list from a name table
    soundList,  // SOUND COLLECTION: filled from the received module versions
    effectType, // EFFECTS: type list with a submenu, and the preset lists
    reverbType  // REVERB: a submenu per type
};

/** The PROGRAM section panels in construction order. contentHeight 0: no scrolled content. */
struct SectionPanelRow
{
    const char* panelPicture;
    bool enableSwitch;
    SectionCombo combo;
    bool volume;
    const char* contentPicture;
    int contentHeight;
};

constexpr SectionPanelRow sectionPanels[] = {
    {"panel.common", false, SectionCombo::none, false, nullptr, 0},
    {"panel.keyrange", false, SectionCombo::none, false, nullptr, 0},
    {"panel.epiano", true, SectionCombo::parameter, true, "content.epiano", 926},
    {"panel.apiano", true, SectionCombo::parameter, true, "content.apiano", 614},
    {"panel.clavi", true, SectionCombo::parameter, true, "content.clavi", 770},
    {"panel.soundcollection", true, SectionCombo::soundList, true, "content.soundcollection", 692},
    {"panel.external", true, SectionCombo::parameter, true, "content.external", 692},
    {"panel.synth", true, SectionCombo::none, true, "content.synth", 1160},
    {"panel.effects", true, SectionCombo::effectType, false, nullptr, 0},
    {"panel.reverb", true, SectionCombo::reverbType, false, nullptr, 0},
};
constexpr std::size_t numSectionPanels = sizeof (sectionPanels) / sizeof (sectionPanels[0]);

/** The TIMBRE panels, in construction order. */
constexpr const char* timbrePanelPictures[] = {
    "panel.timbre.empty",           "panel.timbre.tine",   "panel.timbre.reed",
    "panel.timbre.grand",           "panel.timbre.apiano", "panel.timbre.clavi",
    "panel.timbre.soundcollection",
};
constexpr std::size_t numTimbrePanels = sizeof (timbrePanelPictures) / sizeof (timbrePanelPictures[0]);

//==============================================================================
// Full-width pages and confirmation panels (children of the editor, hidden)

constexpr Bounds fullPageBounds{0, 78, 1024, 637};
constexpr Bounds confirmPanelBounds{272, 197, 480, 320};

//==============================================================================
// Value entries and their -/+ pair

constexpr int entryWidth = 76;
constexpr int entryHeight = 21;
constexpr int nameDisplayWidth = 120;
constexpr Point decrementOffset{96, -8};
constexpr Point incrementOffset{157, -8};
constexpr float entryFontHeight = 21.0f;

/** The typed-input kinds of the value entries: what the open editor accepts. */
enum class EntryKind : std::uint8_t
{
    number,
    decimal,
    text,
    note,
    volume
};

struct EntryKindRow
{
    EntryKind kind;
    int maxLength;
    const char* allowedCharacters;
    bool upperCase;
};

constexpr EntryKindRow entryKinds[] = {
    {EntryKind::number, 4, "0123456789-+", false},
    {EntryKind::decimal, 5, "0123456789-+.", false},
    {EntryKind::text, 8, " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-+!#$%&(.)_:/", false},
    {EntryKind::note, 4, "CDEFGAB0123456789-#", true},
    {EntryKind::volume, 4, "0123456789-+", false},
};

constexpr const EntryKindRow& entryKindRow (EntryKind kind) { return entryKinds[static_cast<std::size_t> (kind)]; }
} // namespace FrameLayout
