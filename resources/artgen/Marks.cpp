/*
 * Builds, for one artwork picture, a list of marks: the areas of its controls, plus the captions,
 * wells, recesses, headings and fields drawn around them. The places come from the editor's layout
 * tables and a few fixed coordinates. forPicture picks builders by the picture's id, and most
 * builders also filter layout rows by that id themselves. addControl turns one control description
 * into control areas that share a fresh owner number, and tags that control's caption marks with
 * the same owner. captionsUnderControls then scans the finished list and reports every caption
 * that overlaps a control of a different owner.
 */
#include "Marks.h"

#include "editor/layout/EffectsLayout.h"
#include "editor/layout/FrameLayout.h"
#include "editor/layout/ProgramLayout.h"
#include "editor/layout/SystemLayout.h"
#include "editor/layout/TimbreLayout.h"
#include "editor/layout/SynthLayout.h"
#include "editor/layout/SongLayout.h"

#include <string_view>

namespace Marks
{
namespace
{
using C = Control;

constexpr int stepButtonWidth = 48, stepButtonHeight = 38; // the - and + buttons beside an entry

// Controls whose captions, frames or wells the pictures carry: picture, kind, place of the control in the
// picture, caption. The places are those of the page layouts: the section panel headers' come from the
// editor's frame layout; the pages' rows move to their layout tables as those arrive.
constexpr FrameLayout::Point soundCombo = FrameLayout::sectionComboPlace; // section panel headers
constexpr FrameLayout::Point presetCombo = FrameLayout::effectPresetComboPlace;

// Fields are picture, control kind, x, y, caption and width. forPicture applies these entries
// last, after all layout-driven marks, to the picture named in each entry. A combo at y 27 takes
// addControl's header branch, which puts a small caption above the box rather than to its left.
// The two panel.effects entries become two separate controls.
constexpr ControlCaption controls[] = {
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


};

using R = juce::Rectangle<int>;

// A mark added here keeps owner 0 unless one is passed. addControlAreas numbers controls from 1,
// so an owner-0 caption is checked by captionsUnderControls against every control in the picture.
void add (std::vector<Mark>& marks, Kind kind, R area, const char* text = "", int owner = 0)
{
    marks.push_back ({ kind, area, juce::String::fromUTF8 (text), owner });
}

/** Controls whose caption does not fit beside them and lies above them instead: picture and place. */
struct CaptionAbove
{
    const char* picture;
    int x, y;
};

// A control is listed here only by its exact picture and place. If the control moves in its layout
// without this table being updated, its caption falls back to the side placement in addControl.
constexpr CaptionAbove captionsAbove[] = {
    // CLAVI: the sixth rocker fills the room left of the mute switch and the mute value
    { "content.clavi", 597, 591 },
    { "content.clavi", 607, 682 },
};

// Linear search that needs picture, x and y to match exactly. Controls built with an empty
// picture, such as the shared effect rows, match no entry here.
bool hasCaptionAbove (const ControlCaption& c)
{
    for (const auto& above : captionsAbove)
        if (std::string_view (above.picture) == c.picture && above.x == c.x && above.y == c.y)
            return true;
    return false;
}

// Gives the readable kind used in control mark texts and in the overlap report. combo, nameCombo
// and systemCombo all read "choice box". A value outside the listed cases falls through to
// "control".
const char* nameOf (Control control)
{
    switch (control)
    {
        case C::entry: return "entry";
        case C::combo:
        case C::nameCombo: return "choice box";
        case C::onOff: return "switch";
        case C::nameDisplay: return "name display";
        case C::knob: return "knob";
        case C::lampSwitch: return "lamp switch";
        case C::synthCombo: return "synth choice box";
        case C::systemValue: return "value";
        case C::systemCombo: return "choice box";
        case C::rocker: return "rocker";
    }
    return "control";
}

/** A control mark for each part of a control (an entry and its - and + buttons), numbered after the
    picture's last control. */
int addControlAreas (std::vector<Mark>& marks, const juce::String& name, std::initializer_list<R> areas)
{
    // The new owner is one more than the highest owner so far, and at least 1. For example, marks
    // with owners 0, 1 and 3 give owner 4. All given areas share this owner, so an entry and its
    // buttons count as one control.
    int owner = 1;
    for (const auto& mark : marks)
        owner = juce::jmax (owner, mark.owner + 1);
    for (const auto& area : areas)
        marks.push_back ({ Kind::control, area, name, owner });
    return owner;
}

// Formats an area as "(x, y, w x h)" for the overlap report. For example, a rectangle at 10, 20
// sized 30 by 40 gives "(10, 20, 30 x 40)".
juce::String describe (R area)
{
    return "(" + juce::String (area.getX()) + ", " + juce::String (area.getY()) + ", " + juce::String (area.getWidth())
           + " x " + juce::String (area.getHeight()) + ")";
}

// A null or empty caption means the control is uncaptioned, so no caption mark is added for it.
bool hasCaption (const char* caption) { return caption != nullptr && caption[0] != 0; }

// The on/off switch is always added. The volume slider with its entry, and the viewport recess,
// are added only when asked for.
void addSectionPanelHeader (std::vector<Mark>& marks, bool volume, bool viewport)
{
    const auto enable = FrameLayout::sectionEnablePlace;
    addControlAreas (marks, "on/off switch", { { enable.x, enable.y, 92, 38 } });

    if (volume)
    {
        const auto slider = FrameLayout::volumeSliderBounds;
        const auto track = FrameLayout::volumeSliderTrack;
        const auto entry = FrameLayout::volumeEntryBounds;
        addControlAreas (marks, "volume entry", { { entry.x, entry.y, entry.width, entry.height } });
        const int owner = addControlAreas (marks, "volume slider", { { slider.x, slider.y, slider.width, slider.height } });
        // The caption is owned by the slider, so it is not reported against the slider. It sits 23
        // px above the slider's top and, being 18 px tall, ends 5 px above it.
        add (marks, Kind::smallCaption, { slider.x, slider.y - 23, slider.width, 18 }, "Volume", owner);
        add (marks, Kind::track, { slider.x + track.x, slider.y + track.y, track.width, track.height });
        // The well extends 6 px left and right of the entry and 3 px above and below it.
        add (marks, Kind::well, { entry.x - 6, entry.y - 3, entry.width + 12, entry.height + 6 });
    }

    if (viewport)
    {
        const auto view = FrameLayout::sectionViewportBounds;
        add (marks, Kind::recess, { view.x, view.y, view.width, view.height });
    }
}

/** The mark kind of an EFFECTS layout row's control. */
Control controlOf (EffectsLayout::Kind kind)
{
    switch (kind)
    {
        case EffectsLayout::Kind::onOff: return C::onOff;
        case EffectsLayout::Kind::combo: return C::combo;
        case EffectsLayout::Kind::numberEntry:
        case EffectsLayout::Kind::decimalEntry:
        case EffectsLayout::Kind::textEntry:
        case EffectsLayout::Kind::valueLabel: break;
    }
    return C::entry;
}

// Shared rows and the pair entries carry an empty picture, so none of them is matched by
// captionsAbove. pairCaption "A|B" gives an entry captioned A at x 177 and one captioned B at x
// 607, both at y 180. Without a '|', the whole text goes left and the right entry is left
// uncaptioned.
void addEffectPanel (std::vector<Mark>& marks, const juce::String& pairCaption)
{
    for (const auto& row : EffectsLayout::sharedRows)
        addControl (marks, { "", controlOf (row.kind), row.place.x, row.place.y, row.caption, 0 });

    if (pairCaption.isNotEmpty())
    {
        const auto left = pairCaption.upToFirstOccurrenceOf ("|", false, false);
        const auto right = pairCaption.fromFirstOccurrenceOf ("|", false, false);
        addControl (marks, { "", C::entry, 177, 180, left.toRawUTF8(), 0 });
        addControl (marks, { "", C::entry, 607, 180, right.toRawUTF8(), 0 });
    }
}

/** The effect panels' own controls, from the editor's layout rows: every row on the full form, the
    second-row switch on the short form (the pair's captions are the short picture's own). */
void addEffectRows (std::vector<Mark>& marks, std::string_view id)
{
    // A panel is used when the id names either its full picture or its short picture. On the full
    // form every row of the panel is added at its own place. On the short form only rows marked
    // keep are added, and each of them is placed at syncSwitchPlace.
    for (const auto& panel : EffectsLayout::panels)
    {
        const bool full = id == panel.picture;
        const bool shortForm = panel.shortPicture != nullptr && id == panel.shortPicture;
        if (! full && ! shortForm)
            continue;

        // The panel's index is its position in the panels array, found from the reference the
        // range loop yields. Rows point to their panel by this index.
        const int index = (int) (&panel - EffectsLayout::panels);
        for (const auto& row : EffectsLayout::panelRows)
        {
            if (row.panel != index)
                continue;
            if (full)
                addControl (marks, { panel.picture, controlOf (row.kind), row.place.x, row.place.y, row.caption, 0 });
            else if (row.shortForm == EffectsLayout::Short::keep)
                addControl (marks, { panel.shortPicture, controlOf (row.kind), EffectsLayout::syncSwitchPlace.x,
                                     EffectsLayout::syncSwitchPlace.y, row.caption, 0 });
        }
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

    // Each layout row whose parent's picture is this id becomes one control, kind mapped by
    // controlOf.
    for (const auto& row : ProgramLayout::rows)
        if (id == ProgramLayout::pictureOf (row.parent))
            addControl (marks, { ProgramLayout::pictureOf (row.parent), controlOf (row.kind), row.place.x,
                                 row.place.y, row.caption, 0 });

    const bool external = id == "content.external";
    if (id == "content.epiano" || id == "content.apiano" || id == "content.clavi"
        || id == "content.soundcollection" || id == "content.synth" || external)
    {
        // Precondition: the chosen count must not exceed the number of entries in
        // pedalDestLabelPlaces, since the loop indexes that array directly.
        const auto count = external ? ProgramLayout::numExternalPedalDestLabels : ProgramLayout::numPedalDestLabels;
        for (std::size_t i = 0; i < count; ++i)
        {
            const auto place = ProgramLayout::pedalDestLabelPlaces[i];
            // These destination names are uncaptioned name displays with an empty picture. Each
            // gets a control area and a well behind it.
            addControl (marks, { "", C::nameDisplay, place.x, place.y, "", 0 });
        }
    }

}

/** The SYNTH-8 sound's own controls in the content and its overlays, from the editor's synth layout rows. */
void addSynthRows (std::vector<Mark>& marks, std::string_view id)
{
    // Knob, lamp-switch and combo rows are matched to the id through their parent picture. Only
    // combos carry a width from the row.
    for (const auto& row : SynthLayout::knobRows)
        if (id == SynthLayout::pictureOf (row.parent))
            addControl (marks, { SynthLayout::pictureOf (row.parent), C::knob, row.place.x, row.place.y, row.caption, 0 });
    for (const auto& row : SynthLayout::switchRows)
        if (id == SynthLayout::pictureOf (row.parent))
            addControl (marks,
                        { SynthLayout::pictureOf (row.parent), C::lampSwitch, row.place.x, row.place.y, row.caption, 0 });
    for (const auto& row : SynthLayout::comboRows)
        if (id == SynthLayout::pictureOf (row.parent))
            addControl (marks, { SynthLayout::pictureOf (row.parent), C::synthCombo, row.place.x, row.place.y,
                                 row.caption, row.width });
    // The step-row combos exist only in the content picture, and all of them share one fixed
    // width.
    if (id == SynthLayout::pictureOf (SynthLayout::Parent::content))
        for (const auto place : SynthLayout::stepRowComboPlaces)
            addControl (marks, { "content.synth", C::synthCombo, place.x, place.y, "", SynthLayout::stepRowComboWidth });
}

// For each strip of a matching row, strip 0 takes the text before the first '|' and every later
// strip takes the text after it. A single-strip row lifts its caption 1 px. The recess extends 2
// px beyond the strip on every side.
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

// The first matching row gets the left caption and every later row the right one. Each caption
// starts 119 px left of its entry. Only captions and wells are added here, no control areas, so
// the overlap check has no controls to test them against.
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

// Each selector and button is added as its own control with a fixed size. This lets the fixed
// captions below be checked against them.
void addSynthContent (std::vector<Mark>& marks)
{
    // the buttons the constructor places itself, so that no caption lies under them
    for (const auto& selector : SynthLayout::selectorRows)
        addControlAreas (marks, juce::String ("selector ") + selector.picturePrefix,
                         { { SynthLayout::selectorX, selector.y, 76, 36 } });
    for (const auto& button : SynthLayout::voiceModeRows)
        addControlAreas (marks, juce::String ("button ") + button.picturePrefix,
                         { { button.place.x, button.place.y, 52, 20 } });
    for (const auto& button : SynthLayout::noiseTypeRows)
        addControlAreas (marks, juce::String ("button ") + button.picturePrefix,
                         { { button.place.x, button.place.y, 52, 20 } });
    for (const auto& button : SynthLayout::sequenceButtonRows)
        addControlAreas (marks, juce::String ("button ") + button.picturePrefix,
                         { { button.place.x, button.place.y, 96, 38 } });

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

    // Column numbers 1 to 16 sit 44 px apart. For example, column index 15 gives x = 136 + 660 =
    // 796 and the label "16".
    for (int column = 0; column < 16; ++column)
        add (marks, Kind::smallCaption, { 136 + 44 * column, 1196, 41, 18 },
             juce::String (column + 1).toRawUTF8());

    // There are four rows of 16 wells, with rows 70 px apart. Each well starts 1 px up and left of
    // its cell and is 43 by 35. For example, row 3, column 15 gives x 795 and y 1426.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 16; ++column)
            add (marks, Kind::well, { 136 + 44 * column - 1, 1217 + 70 * row - 1, 43, 35 });
}

void addModEnvelopeOverlay (std::vector<Mark>& marks)
{
    add (marks, Kind::well, { 17, 7, 103, 53 });
    const auto place = SynthLayout::pitchDestinationPlace;
    addControlAreas (marks, "pitch destination button", { { place.x, place.y, 22, 21 } });
}

/** The TIMBRE panels' model lists and value entries, from the editor's layout rows. */
void addTimbreRows (std::vector<Mark>& marks, std::string_view id)
{
    // Every model of a matching panel is given a combo at the single modelComboPlace, with the
    // model's caption.
    for (const auto& model : TimbreLayout::models)
        if (id == TimbreLayout::pictureOf (model.panel))
            addControl (marks, { TimbreLayout::pictureOf (model.panel), C::combo, TimbreLayout::modelComboPlace.x,
                                 TimbreLayout::modelComboPlace.y, model.caption, 0 });
    for (const auto& row : TimbreLayout::rows)
        if (id == TimbreLayout::pictureOf (row.panel))
            addControl (marks, { TimbreLayout::pictureOf (row.panel), C::entry, row.place.x, row.place.y, row.caption, 0 });
}

// Four headings in two columns: x 16 on the left and x 466 on the right, at y 14 and y 326.
void addSystemContent (std::vector<Mark>& marks)
{
    add (marks, Kind::heading, { 16, 14, 440, 30 }, "KEYBOARD");
    add (marks, Kind::heading, { 466, 14, 490, 30 }, "EQUALIZER");
    add (marks, Kind::heading, { 16, 326, 440, 30 }, "MIDI SETTINGS");
    add (marks, Kind::heading, { 466, 326, 490, 30 }, "PEDAL SETUP");

    // The settings' fields and captions, from the editor's layout rows.
    for (const auto& row : SystemLayout::rows)
        addControl (marks, { SystemLayout::contentPicture,
                             row.kind == SystemLayout::Kind::value ? C::systemValue : C::systemCombo, row.place.x,
                             row.place.y, row.caption, row.width });
}

// Only the store-program and store-song confirmations get marks; any other confirm id adds
// nothing. Both get a name field. The song version adds list and location rows at y 139 and 194,
// and the program version only a location row at y 154.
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
    // Converts the layout's Bounds into a JUCE rectangle, so layout-computed areas can be passed
    // to add.
    const auto rect = [] (FrameLayout::Bounds b) { return juce::Rectangle<int> { b.x, b.y, b.width, b.height }; };

    // Three page ids are handled; any other page id adds nothing.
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

// The mark text is the kind name, followed by the quoted caption when there is one, e.g. knob
// "Cutoff". This text is what the overlap report names.
void addControl (std::vector<Mark>& marks, const ControlCaption& c)
{
    const int x = c.x, y = c.y;
    const bool captioned = hasCaption (c.caption);
    const auto name = juce::String (nameOf (c.control))
                      + (captioned ? " \"" + juce::String::fromUTF8 (c.caption) + "\"" : juce::String());
    // An argument of 0 gives the decrement (-) button; any other value gives the increment (+)
    // button. Both are offset from the entry's place and use the fixed step button size.
    const auto entryButtons = [x, y] (int offsetX)
    {
        const auto offset = offsetX == 0 ? FrameLayout::decrementOffset : FrameLayout::incrementOffset;
        return R { x + offset.x, y + offset.y, stepButtonWidth, stepButtonHeight };
    };

    const auto areaOf = [&]() -> R
    {
        switch (c.control)
        {
            case C::entry: return { x, y, FrameLayout::entryWidth, FrameLayout::entryHeight };
            case C::combo: return { x, y, 225, 40 };
            case C::nameCombo: return { x, y, 290, 44 };
            case C::onOff: return { x, y, 92, 38 };
            case C::nameDisplay: return { x, y, FrameLayout::nameDisplayWidth, FrameLayout::entryHeight };
            case C::knob: return { x, y, 62, 60 };
            case C::lampSwitch: return { x, y, 44, 60 };
            case C::synthCombo: return { x, y, c.width, 35 };
            case C::systemValue: return { x, y, c.width, SystemLayout::valueHeight };
            case C::systemCombo: return { x, y, c.width, SystemLayout::comboHeight };
            case C::rocker: return { x, y, 82, 137 };
        }
        // Reached only for a value outside the listed kinds, giving an empty area.
        return {};
    };
    // An entry registers three areas under one owner: the field and its two buttons. Every other
    // kind registers one area.
    const int owner = c.control == C::entry ? addControlAreas (marks, name, { areaOf(), entryButtons (0), entryButtons (1) })
                                            : addControlAreas (marks, name, { areaOf() });
    // Captions carry the control's owner, so a caption touching its own control is not reported as
    // a problem.
    const auto caption = [&] (Kind kind, R area) { add (marks, kind, area, c.caption, owner); };

    if (captioned && hasCaptionAbove (c))
    {
        // above the control's top (an entry's - and + buttons reach highest), left-aligned with it
        const int top = c.control == C::entry ? y + FrameLayout::decrementOffset.y : y;
        const int left = c.control == C::entry ? x - 6 : x;
        // The caption is 31 px tall and starts 33 px above the top, so it ends 2 px clear of the
        // control. The early return skips the kind-specific marks below, so only an entry gets its
        // well here.
        caption (Kind::caption, { left, top - 33, 200, 31 });
        if (c.control == C::entry)
            add (marks, Kind::well, { x - 6, y - 3, 88, 27 });
        return;
    }

    switch (c.control)
    {
        case C::entry:
            add (marks, Kind::well, { x - 6, y - 3, 88, 27 });
            if (captioned)
                caption (Kind::caption, { x - 145, y - 5, 125, 31 });
            break;

        case C::combo:
            add (marks, Kind::combo, { x, y, 225, 40 });
            // Here y 27 identifies a combo in a panel header; every other combo takes the side
            // caption.
            if (captioned && y == 27) // in a panel's header: caption above the box
                caption (Kind::smallCaption, { x, y - 22, 225, 18 });
            else if (captioned)
                caption (Kind::caption, { x - 136, y, 124, 40 });
            break;

        // This choice box gets a frame mark but never a caption mark.
        case C::nameCombo: add (marks, Kind::combo, { x, y, 290, 44 }); break;

        // Switches, knobs, lamp switches and rockers get no frame mark, only their caption when
        // they have one.
        case C::onOff:
            if (captioned)
                caption (Kind::caption, { x - 135, y, 123, 38 });
            break;

        case C::nameDisplay: add (marks, Kind::well, { x - 4, y - 3, 128, 27 }); break;

        case C::knob:
            if (captioned)
                caption (Kind::smallCaption, { x - 9, y + 60, 80, 16 });
            break;

        case C::lampSwitch:
            if (captioned)
                caption (Kind::smallCaption, { x - 18, y + 61, 80, 16 });
            break;

        case C::synthCombo:
            add (marks, Kind::plainBox, { x, y, c.width, 35 });
            if (captioned)
                caption (Kind::smallCaption, { x, y + 36, c.width, 16 });
            break;

        case C::systemValue:
            add (marks, Kind::lightField, { x - 8, y - 6, c.width + 12, 35 });
            if (captioned)
                caption (Kind::caption, { x - 160, y - 6, 150, 35 });
            break;

        case C::systemCombo:
            add (marks, Kind::lightCombo, { x, y, c.width, 40 });
            if (captioned && x > 800) // second box of a row: a short caption just left of it
            {
                // A box wider than 100 px gets an 80 px caption, any other an 36 px one, ending 4
                // px left of the box. For example, x 820 with width 120 gives a caption from 736
                // to 816.
                const int captionWidth = c.width > 100 ? 80 : 36;
                caption (Kind::caption, { x - captionWidth - 4, y, captionWidth, 40 });
            }
            else if (captioned)
                caption (Kind::caption, { x - 156, y, 150, 40 });
            break;

        case C::rocker:
            if (captioned)
                caption (Kind::smallCaption, { x - 9, y + 139, 100, 16 });
            break;
    }
}

// Compares every caption and small caption with every control area of a different owner, giving
// quadratic cost. Each overlap adds one message. The result is empty when nothing overlaps.
juce::StringArray captionsUnderControls (const std::vector<Mark>& marks)
{
    juce::StringArray problems;
    for (const auto& caption : marks)
    {
        if (caption.kind != Kind::caption && caption.kind != Kind::smallCaption)
            continue;
        for (const auto& control : marks)
            if (control.kind == Kind::control && control.owner != caption.owner && caption.area.intersects (control.area))
                problems.add ("caption \"" + caption.text.replace ("\n", " ") + "\" " + describe (caption.area)
                              + " lies under " + control.text + " " + describe (control.area));
    }
    return problems;
}

// Builders run in a fixed order, each appending to the same list. Because each new control's owner
// is one above every owner so far, the order changes owner numbers but not which captions count as
// their own control's. Program, timbre, synth and effect-row builders run for every id and filter
// by it themselves.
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
    addTimbreRows (marks, id);

    addSynthRows (marks, id);
    if (id == "content.synth")
        addSynthContent (marks);
    if (id == "synth.overlay.modenv")
        addModEnvelopeOverlay (marks);
    if (id == "system.content")
        addSystemContent (marks);

    const juce::String name (id.data(), id.size());
    // Effect pictures get the shared rows, except preset, caption and cover pictures. Only an id
    // ending in ".short" passes the picture caption on as the "left|right" pair caption.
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

    addEffectRows (marks, id);

    // The fixed control table is applied last, so its controls take the highest owner numbers in
    // the picture.
    for (const auto& control : controls)
        if (id == control.picture)
            addControl (marks, control);

    return marks;
}
} // namespace Marks
