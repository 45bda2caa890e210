#pragma once

#include "Manifest.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** What a panel picture carries besides its background: captions beside controls, the frames of the
    transparent choice boxes, the wells behind value entries, slider tracks. Each mark is a kind, a
    rectangle in the picture and a text. The marks come from control tables (the control's kind, place
    and caption); the layout tables of the editor's pages feed the same form. */
namespace Marks
{
enum class Kind
{
    title,       // panel or page title
    heading,     // group heading with a rule
    caption,     // caption beside a control, left-aligned
    smallCaption,// caption under a knob, switch or small control, centred
    well,        // recess behind a value entry
    combo,       // dark choice box frame with arrow
    plainBox,    // dark choice box frame without arrow
    lightField,  // light box behind black text
    lightCombo,  // light choice box with arrow
    track,       // unfilled slider track
    recess,      // dark area behind a viewport or strip
    control      // not drawn: where a control of the picture's component lies, its text naming the control
};

struct Mark
{
    Kind kind;
    juce::Rectangle<int> area;
    juce::String text;
    int owner = 0; // a control mark's number within its picture, and its captions'; 0: no control's
};

/** Every mark of a picture, in drawing order (empty for pictures without marks). */
std::vector<Mark> forPicture (const ArtworkManifest::Picture& picture);

/** The captions of a picture that lie under a control other than their own, one line each naming both
    (a control is drawn over the picture, so such a caption is hidden where they meet). */
juce::StringArray captionsUnderControls (const std::vector<Mark>& marks);

/** The control kinds that a control table names; each turns into one or more marks. */
enum class Control
{
    entry,       // 76 x 21 value entry with its - and + buttons to the right
    combo,       // 225 x 40 parameter choice box
    nameCombo,   // 290 x 44 choice box
    onOff,       // 92 x 38 on/off switch
    nameDisplay, // 120 x 21 read-only name
    knob,        // 62 x 60 knob, caption below
    lampSwitch,  // 44 x 60 lamp switch, caption below
    synthCombo,  // synth choice box 35 high (width given), caption below
    systemValue, // SYSTEM value label (width given), light field
    systemCombo, // SYSTEM choice box (width given), light field
    rocker       // 82 x 137 rocker switch, caption below
};

struct ControlCaption
{
    const char* picture;
    Control control;
    int x, y;
    const char* caption;
    int width; // for the kinds whose width varies; 0 otherwise
};

/** Appends the marks of one control to a list. */
void addControl (std::vector<Mark>& marks, const ControlCaption& control);
} // namespace Marks
