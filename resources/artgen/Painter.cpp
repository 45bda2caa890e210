/*
 * Renders one artwork picture, described by an ArtworkManifest::Picture, into an image. paint
 * makes a cleared software image, ARGB when the picture asks for alpha and RGB otherwise, and
 * paintPicture sends it to one painter chosen by the picture's role. Each painter reads only the
 * picture's size, state, accent, caption and id, and draws with Theme helpers and this file's
 * constant colours. Panel-like painters fill a background first and then call drawMarks, which
 * draws the picture's Marks in their list order. Some painters take their geometry from
 * FrameLayout and LiveLayout, so the picture lines up with the components the editor places over
 * it.
 */
#include "Painter.h"

#include "editor/layout/FrameLayout.h"
#include "editor/layout/LiveLayout.h"

#include "Marks.h"
#include "Theme.h"

#include <cmath>

namespace Painter
{
namespace
{
using ArtworkManifest::Picture;
using ArtworkManifest::Role;
using ArtworkManifest::State;
namespace Col = Theme::Colours;
using RF = juce::Rectangle<float>;

// The resting face and edge shared by column, unit and lamp-switch buttons; the edge colour also
// frames the rocker's body and paddle.
const juce::Colour buttonFace { 0xFF2A2D32 };
const juce::Colour buttonEdge { 0xFF3D4046 };
// Used for the step button's bars, the thumb's outline and grip, and a lit mini button's caption.
const juce::Colour darkText { 0xFF1E1F22 };
const juce::Colour stripColour { 0xFF2B2E33 }; // the strip under the header and the active tab above it
const juce::Colour selectedFace { 0xFF1F6FD8 }; // a chosen column or unit button: dark enough for white text

// The caption is read as UTF-8, so characters outside ASCII are drawn as written.
juce::String captionOf (const Picture& p) { return juce::String::fromUTF8 (p.caption); }
// An accent of 0 means none was given. For example, a tab with accent 0 is drawn in Col::blue.
juce::Colour accentOf (const Picture& p, juce::Colour fallback)
{
    return p.accent != 0 ? juce::Colour (p.accent) : fallback;
}
// The down state means different things to different painters: pressed, selected, lit, switched
// on, or (in paintKnobStrip) a bipolar knob.
bool isDown (const Picture& p) { return p.state == State::down; }
// The picture's full area at the origin, as floats. Painters shrink it (most by 0.5) to get a
// face.
RF boundsOf (const Picture& p) { return { 0.0f, 0.0f, (float) p.width, (float) p.height }; }

// Row rules every 78 pixels, the spacing of the editor's control rows.
void drawRowRules (juce::Graphics& g, int width, int firstY, int lastY)
{
    // Each rule is 1 pixel high and stops 10 pixels short of either side. lastY is inclusive, and
    // nothing is drawn when firstY is past lastY. Example: a panel header of 92 puts the first
    // rule at 170, then 248 and 326.
    g.setColour (Col::rowLine);
    for (int y = firstY; y <= lastY; y += 78)
        g.fillRect (10, y, width - 20, 1);
}

void drawMarks (juce::Graphics& g, const Picture& picture)
{
    using Marks::Kind;

    // Marks::forPicture gives an empty list for pictures without marks, so those pictures get
    // nothing here. The range-for keeps the returned vector alive for the whole loop.
    for (const auto& mark : Marks::forPicture (picture))
    {
        const auto area = mark.area.toFloat();

        switch (mark.kind)
        {
            case Kind::title:
                Theme::drawText (g, mark.text, area, 20.0f, true, Col::textDim, juce::Justification::centredLeft);
                break;
            // A heading with text gets its words above a 1-pixel rule that sits 2 pixels above the
            // mark's bottom. For example, an area at y 100 and 30 high puts the rule at y 128. A
            // heading with no text draws only a thin divider through its vertical centre.
            case Kind::heading:
                if (mark.text.isNotEmpty())
                {
                    Theme::drawText (g, mark.text, area.withTrimmedBottom (4.0f), 15.0f, true, Col::blue,
                                     juce::Justification::centredLeft);
                    g.setColour (Col::rowLine);
                    g.fillRect (area.withTop (area.getBottom() - 2.0f).withHeight (1.0f));
                }
                else
                {
                    g.setColour (Col::outline);
                    g.fillRect (area.withTop (area.getCentreY()).withHeight (1.0f));
                }
                break;
            case Kind::caption:
                Theme::drawText (g, mark.text, area, 17.0f, false, Col::caption, juce::Justification::centredLeft);
                break;
            case Kind::smallCaption:
                Theme::drawText (g, mark.text, area, 12.5f, true, Col::textDim, juce::Justification::centred);
                break;
            // Wells, plain boxes and tracks share the well fill. They differ in helper and corner
            // radius: 4 for a plain box, 2 for a track.
            case Kind::well: Theme::drawWell (g, area); break;
            case Kind::combo: Theme::drawComboFrame (g, area, Col::well, Col::outline, Col::textDim); break;
            case Kind::plainBox: Theme::drawFace (g, area, Col::well, Col::outline, 4.0f); break;
            // The light kinds carry black text from the editor, so they take the light fill with a
            // grey edge.
            case Kind::lightField:
                Theme::drawFace (g, area, Col::lightField, juce::Colour (0xFF8A8D93), 3.0f);
                break;
            case Kind::lightCombo:
                Theme::drawComboFrame (g, area, Col::lightField, juce::Colour (0xFF8A8D93), juce::Colour (0xFF303236));
                break;
            case Kind::track: Theme::drawFace (g, area, Col::well, Col::outline, 2.0f); break;
            // A recess is filled in the window colour and edged with a 1-pixel row-line frame.
            case Kind::recess:
                g.setColour (Col::window);
                g.fillRect (area);
                g.setColour (Col::rowLine);
                g.drawRect (area, 1.0f);
                break;
            // Control marks only record where a control of the picture lies, for checks such as
            // captionsUnderControls, so they add nothing to the image.
            case Kind::control: break;
        }
    }
}

//==============================================================================
// Frame pictures

void paintHeader (juce::Graphics& g, const Picture& p)
{
    // The bottom pixel row is a darker rule that separates the header from what lies below it.
    g.fillAll (Col::header);
    g.setColour (juce::Colour (0xFF2C2E33));
    g.fillRect (0, p.height - 1, p.width, 1);
    // The caption is split at its first space. The first word is drawn large, and the rest is
    // drawn smaller and in blue below it. Example: "ABC DEF GHI" gives "ABC" and "DEF GHI". A
    // caption with no space draws whole on the upper line and leaves the lower line empty.
    const auto caption = captionOf (p);
    Theme::drawText (g, caption.upToFirstOccurrenceOf (" ", false, false), { 22.0f, 12.0f, 200.0f, 34.0f }, 30.0f,
                     true, Col::text, juce::Justification::centredLeft);
    Theme::drawText (g, caption.fromFirstOccurrenceOf (" ", false, false), { 24.0f, 46.0f, 200.0f, 18.0f }, 14.0f,
                     true, Col::blue, juce::Justification::centredLeft);
    // The LINK label is right-aligned to end at x 969, whatever the picture's width.
    Theme::drawText (g, "LINK", { 925.0f, 11.0f, 44.0f, 18.0f }, 11.0f, true, Col::textMuted,
                     juce::Justification::centredRight);
}

// A tab has three looks. Down, it takes the strip colour and an accent bar along its top, and has
// no bottom rule, so it opens onto the strip. Over, it is a little lighter than the header.
// Resting, it matches the header and keeps the bottom rule.
void paintTab (juce::Graphics& g, const Picture& p)
{
    const auto accent = accentOf (p, Col::blue);
    const bool over = p.state == State::over;
    g.fillAll (isDown (p) ? stripColour : over ? juce::Colour (0xFF1F2125) : Col::header);
    // Side edges on both ends, 1 pixel wide, separate neighbouring tabs.
    g.setColour (juce::Colour (0xFF2A2C31));
    g.fillRect (0, 0, 1, p.height);
    g.fillRect (p.width - 1, 0, 1, p.height);

    if (isDown (p))
    {
        g.setColour (accent);
        g.fillRect (1, 0, p.width - 2, 4);
    }
    else
    {
        g.setColour (juce::Colour (0xFF2C2E33));
        g.fillRect (0, p.height - 1, p.width, 1);
    }

    // The caption sits in a band from y 26 to 54, 4 pixels in from each side. It is bright when
    // down or hovered and dim at rest.
    Theme::drawText (g, captionOf (p), { 4.0f, 26.0f, (float) p.width - 8.0f, 28.0f }, 15.0f, true,
                     isDown (p) || over ? Col::text : Col::textDim);
}

void paintIndicator (juce::Graphics& g, const Picture& p)
{
    // The corner radius is half the height, which gives fully rounded ends. The lit pill adds a
    // 4-pixel white highlight near its top.
    const auto pill = boundsOf (p).reduced (1.5f);
    if (isDown (p))
    {
        Theme::drawFace (g, pill, Col::orange, juce::Colour (0xFFFFC38A), pill.getHeight() * 0.5f);
        g.setColour (juce::Colours::white.withAlpha (0.35f));
        g.fillRoundedRectangle (pill.reduced (4.0f, 3.0f).withHeight (4.0f), 2.0f);
    }
    else
    {
        Theme::drawFace (g, pill, juce::Colour (0xFF2A2420), juce::Colour (0xFF4A3A30), pill.getHeight() * 0.5f);
    }
}

void paintStrip (juce::Graphics& g, const Picture& p)
{
    // The caption takes the left 134 pixels. The combo frame is drawn at FrameLayout's place and
    // size, so the editor's choice box lands on it.
    g.fillAll (stripColour);
    g.setColour (Col::rowLine);
    g.fillRect (0, p.height - 1, p.width, 1);
    Theme::drawText (g, captionOf (p), { 0.0f, 0.0f, 134.0f, (float) p.height }, 15.0f, true, Col::textDim);
    const auto combo = FrameLayout::stripComboPlace;
    Theme::drawComboFrame (g,
                           { (float) combo.x, (float) combo.y, (float) FrameLayout::stripComboWidth,
                             (float) FrameLayout::stripComboHeight },
                           Col::well, Col::outline, Col::textDim);
}

void paintColumn (juce::Graphics& g, const Picture& p)
{
    // A 1-pixel rule on the right edge, and a divider at y 223 inset 12 pixels on each side.
    g.fillAll (Col::column);
    g.setColour (Col::rowLine);
    g.fillRect (p.width - 1, 0, 1, p.height);
    g.fillRect (12, 223, p.width - 24, 1);
}

// Trimmed from both sides of the face. Since the face starts at x 0.5, the text area starts at
// 22.5, clear of lamps ending at x 20, and the caption stays centred on the button.
constexpr float columnLampClearance = 22.0f;

void paintColumnButton (juce::Graphics& g, const Picture& p)
{
    const auto face = boundsOf (p).reduced (0.5f);
    if (isDown (p))
        Theme::drawFace (g, face, selectedFace, juce::Colour (0xFF6AA8FB), 5.0f);
    else
        Theme::drawFace (g, face, buttonFace, buttonEdge, 5.0f);

    // centred on the button, clear of the lamps that the editor puts at its left end (x 6 to 20)
    Theme::drawText (g, captionOf (p), face.reduced (columnLampClearance, 2.0f), 14.0f, true,
                     isDown (p) ? Theme::readableOn (selectedFace) : Col::textDim);
}

void paintLamp (juce::Graphics& g, const Picture& p)
{
    // A lit lamp adds a 2-pixel pale highlight inset 3 by 2.5 at its top. A dark lamp is a plain
    // dark face.
    const auto body = boundsOf (p).reduced (0.5f);
    if (isDown (p))
    {
        Theme::drawFace (g, body, Col::lampLit, juce::Colour (0xFF7A1A12), 2.5f);
        g.setColour (juce::Colour (0xFFFFA090));
        g.fillRoundedRectangle (body.reduced (3.0f, 2.5f).withHeight (2.0f), 1.0f);
    }
    else
    {
        Theme::drawFace (g, body, Col::lampDark, juce::Colour (0xFF121212), 2.5f);
    }
}

void paintUnitButton (juce::Graphics& g, const Picture& p)
{
    const auto face = boundsOf (p).reduced (0.5f);
    if (isDown (p))
        Theme::drawFace (g, face, selectedFace, juce::Colour (0xFF6AA8FB), 5.0f);
    else
        Theme::drawFace (g, face, buttonFace, buttonEdge, 5.0f);
    // Drawn like a column button, but the caption may use the whole face because there are no
    // lamps to avoid.
    Theme::drawText (g, captionOf (p), face, 14.0f, true, isDown (p) ? Theme::readableOn (selectedFace) : Col::textDim);
}

//==============================================================================
// Buttons and switches

void paintActionButton (juce::Graphics& g, const Picture& p)
{
    const auto face = boundsOf (p).reduced (0.5f);
    const auto accent = accentOf (p, Col::face);
    // The accent decides which of three looks the button gets. A perceived brightness above 0.6
    // gives a light button with black text. Otherwise a red component more than twice the green
    // marks a red button. For example, red 200 with green 90 qualifies, since 200 > 180. Anything
    // else counts as a dark button.
    const bool light = accent.getPerceivedBrightness() > 0.6f;
    const bool red = accent.getRed() > accent.getGreen() * 2;

    if (light)
    {
        // Light buttons turn orange when pressed, whatever their accent.
        if (isDown (p))
            Theme::drawFace (g, face, Col::orange, juce::Colour (0xFFFFC38A), 5.0f);
        else
            Theme::drawFace (g, face, accent, juce::Colour (0xFF8A8D93), 5.0f);
        Theme::drawText (g, captionOf (p), face, 15.0f, true, Col::black);
        return;
    }

    if (isDown (p))
    {
        // A pressed red button turns a stronger red with a pink edge. A pressed dark button turns
        // to faceLight with a blue edge, and an extra 2-pixel blue ring just inside it.
        const auto pressed = red ? juce::Colour (0xFFC62828) : Col::faceLight;
        Theme::drawFace (g, face, pressed, red ? juce::Colour (0xFFFF8A80) : Col::blue, 5.0f);
        if (! red)
        {
            g.setColour (Col::blue);
            g.drawRoundedRectangle (face.reduced (1.0f), 4.5f, 2.0f);
        }
    }
    else
    {
        // At rest, the edge is the accent brightened by 0.35, so it follows whatever accent the
        // picture gives.
        Theme::drawFace (g, face, accent, accent.brighter (0.35f), 5.0f);
    }
    // The caption is inset 3 pixels on each side so long words keep off the rounded edge.
    Theme::drawText (g, captionOf (p), face.reduced (3.0f, 0.0f), 15.0f, true, Col::text);
}

void paintStepButton (juce::Graphics& g, const Picture& p)
{
    const auto face = boundsOf (p).reduced (0.5f);
    const bool down = isDown (p);
    // The down face is blue with light bars. The resting face is light grey with dark bars.
    Theme::drawFace (g, face, down ? Col::blue : juce::Colour (0xFFC9CBCF),
                     down ? juce::Colour (0xFF6AA8FB) : juce::Colour (0xFF8A8D93), 5.0f);

    g.setColour (down ? Col::text : darkText);
    const auto centre = face.getCentre();
    // Every step button gets the 16 by 4 horizontal bar. Only the caption "+" adds the crossing 4
    // by 16 bar, so any other caption draws a minus.
    g.fillRect (RF (16.0f, 4.0f).withCentre (centre));
    if (captionOf (p) == "+")
        g.fillRect (RF (4.0f, 16.0f).withCentre (centre));
}

void paintSwitch (juce::Graphics& g, const Picture& p)
{
    const auto face = boundsOf (p).reduced (0.5f);
    const auto accent = accentOf (p, Col::orange);

    if (isDown (p))
    {
        // When on, the face takes the accent (orange by default) with a translucent gloss over its
        // upper 35%. The caption colour comes from readableOn for that accent.
        Theme::drawFace (g, face, accent, accent.brighter (0.4f), 5.0f);
        g.setColour (juce::Colours::white.withAlpha (0.18f));
        g.fillRoundedRectangle (face.reduced (3.0f).withHeight (face.getHeight() * 0.35f), 3.0f);
        // Text size follows the face height, which is the picture height less 1. A 42-pixel
        // picture gives a 41 face and 17-point text; a 41-pixel picture gives a 40 face and
        // 16-point text.
        Theme::drawText (g, captionOf (p), face, face.getHeight() > 40 ? 17.0f : 16.0f, true, Theme::readableOn (accent));
    }
    else
    {
        Theme::drawFace (g, face, juce::Colour (0xFF44474D), juce::Colour (0xFF5A5E66), 5.0f);
        Theme::drawText (g, captionOf (p), face, face.getHeight() > 40 ? 17.0f : 16.0f, true, Col::caption);
    }
}

void paintRocker (juce::Graphics& g, const Picture& p)
{
    const bool on = isDown (p);
    // Fixed geometry for the 82 by 137 rocker: a body 73 wide starting at x 4.5, and a lamp
    // centred over it near the top.
    Theme::drawFace (g, { 4.5f, 0.5f, 73.0f, 136.0f }, juce::Colour (0xFF1E2024), buttonEdge, 6.0f);
    Theme::drawFace (g, { 29.0f, 9.0f, 24.0f, 8.0f }, on ? Col::lampLit : Col::lampDark,
                     on ? juce::Colour (0xFF7A1A12) : juce::Colour (0xFF121212), 2.5f);

    // The paddle is split into equal halves of 51 pixels, from y 26 to 77 and 77 to 128. Switching
    // on swaps their shades, so the lower half reads as pressed in, and a 2-pixel black seam marks
    // the pivot.
    const RF paddle { 13.0f, 26.0f, 56.0f, 102.0f };
    auto upper = paddle.withHeight (paddle.getHeight() * 0.5f);
    auto lower = upper.withY (upper.getBottom());
    g.setColour (on ? juce::Colour (0xFF34373C) : juce::Colour (0xFF5C6068));
    g.fillRoundedRectangle (upper, 4.0f);
    g.setColour (on ? juce::Colour (0xFF5C6068) : juce::Colour (0xFF34373C));
    g.fillRoundedRectangle (lower, 4.0f);
    g.setColour (Col::black);
    g.fillRect (upper.getX() + 4.0f, upper.getBottom() - 1.0f, upper.getWidth() - 8.0f, 2.0f);
    g.setColour (buttonEdge);
    g.drawRoundedRectangle (paddle, 4.0f, 1.0f);
}

void paintLampSwitch (juce::Graphics& g, const Picture& p)
{
    const bool on = isDown (p);
    // Fixed geometry for a 44-pixel-wide picture: the lamp (x 12 to 32) and the pad (x 7 to 37)
    // are both centred on x 22.
    Theme::drawFace (g, boundsOf (p).reduced (0.5f), buttonFace, buttonEdge, 5.0f);
    Theme::drawFace (g, { 12.0f, 7.0f, 20.0f, 6.0f }, on ? Col::lampLit : Col::lampDark,
                     on ? juce::Colour (0xFF7A1A12) : juce::Colour (0xFF121212), 2.0f);
    Theme::drawFace (g, { 7.0f, 20.0f, 30.0f, 33.0f }, on ? juce::Colour (0xFF5A5E66) : juce::Colour (0xFF44474D),
                     juce::Colour (0xFF6A6E76), 4.0f);
}

void paintPresetButton (juce::Graphics& g, const Picture& p)
{
    const auto face = boundsOf (p).reduced (0.5f);
    // Down darkens the orange fill and uses plain orange as its edge. The caption colour is chosen
    // by readableOn for whichever fill is used.
    const auto fill = isDown (p) ? juce::Colour (0xFF9A5522) : Col::orange;
    Theme::drawFace (g, face, fill, isDown (p) ? Col::orange : juce::Colour (0xFFFFC38A), 5.0f);
    Theme::drawText (g, captionOf (p), face, 12.5f, true, Theme::readableOn (fill));
}

void paintSelectorButton (juce::Graphics& g, const Picture& p)
{
    const bool down = isDown (p);
    // Only a 4-pixel bar and the caption are drawn, with no face. Down shows as a blue bar and
    // bright text.
    const RF bar { 2.0f, 9.0f, 4.0f, 18.0f };
    g.setColour (down ? Col::blue : Col::textMuted);
    g.fillRoundedRectangle (bar, 2.0f);
    // centred in the room right of the bar; the resting caption stays light enough to read on the panel
    Theme::drawText (g, captionOf (p), boundsOf (p).withLeft (bar.getRight()), 15.0f, true,
                     down ? Col::text : Col::caption);
}

void paintMiniButton (juce::Graphics& g, const Picture& p)
{
    // A small button with a radius of 3. Pressed, it turns orange with dark text; at rest, it is
    // dark grey with dim text.
    const auto face = boundsOf (p).reduced (0.5f);
    if (isDown (p))
        Theme::drawFace (g, face, Col::orange, juce::Colour (0xFFFFC38A), 3.0f);
    else
        Theme::drawFace (g, face, juce::Colour (0xFF33363B), Col::outline, 3.0f);
    Theme::drawText (g, captionOf (p), face, 11.0f, true, isDown (p) ? darkText : Col::textDim);
}

void paintSmallLabel (juce::Graphics& g, const Picture& p)
{
    const auto face = boundsOf (p).reduced (0.5f);
    // Has no state: it is always an orange-edged dark box with orange text.
    Theme::drawFace (g, face, juce::Colour (0xFF1E2024), Col::orange, 3.0f);
    Theme::drawText (g, captionOf (p), face, 10.5f, true, Col::orange);
}

void paintPanelButton (juce::Graphics& g, const Picture& p)
{
    const auto face = boundsOf (p).reduced (0.5f);
    // Pressed lightens both fill and edge, and readableOn picks the caption colour for the fill in
    // use.
    const auto fill = isDown (p) ? juce::Colour (0xFF6A6E76) : Col::face;
    Theme::drawFace (g, face, fill, isDown (p) ? juce::Colour (0xFFA0A4AA) : juce::Colour (0xFF5A5E66), 5.0f);
    Theme::drawText (g, captionOf (p), face, 16.0f, true, Theme::readableOn (fill));
}

void paintPartButton (juce::Graphics& g, const Picture& p)
{
    const auto face = boundsOf (p).reduced (0.5f);
    const auto accent = accentOf (p, Col::blue);
    // No caption is drawn. The light square at x 22 is the number field, and the 290 by 44 combo
    // frame at x 109 matches the name choice box, so the frame lies fully inside only when the
    // picture is at least 399 wide.
    Theme::drawFace (g, face, accent, accent.brighter (0.3f), 6.0f);
    // number field and the dark box behind the part's program choice
    Theme::drawFace (g, { 22.0f, 14.0f, 40.0f, 40.0f }, juce::Colour (0xFFE8E8E8), juce::Colour (0xFF6A6E76), 4.0f);
    Theme::drawComboFrame (g, { 109.0f, 13.0f, 290.0f, 44.0f }, Col::well, juce::Colour (0xFF5A5E66), Col::text);
}

void paintEditButton (juce::Graphics& g, const Picture& p)
{
    const auto face = boundsOf (p).reduced (0.5f);
    // Always light, with black text. Down is shown by a pale blue fill with a blue edge.
    if (isDown (p))
        Theme::drawFace (g, face, juce::Colour (0xFF8FB8F0), Col::blue, 5.0f);
    else
        Theme::drawFace (g, face, juce::Colour (0xFFD0D2D6), juce::Colour (0xFF8A8D93), 5.0f);
    Theme::drawText (g, captionOf (p), face, 15.0f, true, Col::black);
}

void paintModeButton (juce::Graphics& g, const Picture& p)
{
    const auto face = boundsOf (p).reduced (0.5f);
    const bool down = isDown (p);
    // The face stays black in both states. Down adds a blue edge, a 2-pixel blue inner ring and
    // blue text.
    Theme::drawFace (g, face, Col::black, down ? Col::blue : juce::Colour (0xFF3A3D43), 6.0f);
    if (down)
    {
        g.setColour (Col::blue);
        g.drawRoundedRectangle (face.reduced (1.0f), 5.5f, 2.0f);
    }
    Theme::drawText (g, captionOf (p), face.reduced (3.0f), 14.0f, true, down ? Col::blue : Col::text);
}

//==============================================================================
// Sliders, knobs, keyboard

void paintThumb (juce::Graphics& g, const Picture& p)
{
    const auto body = boundsOf (p).reduced (1.0f);
    // The gradient runs from light at the top-left corner to darker at the bottom-right, giving
    // the thumb a lit face.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xFFEDEDED), body.getX(), body.getY(),
                                             juce::Colour (0xFFB0B3B8), body.getRight(), body.getBottom(), false));
    g.fillRoundedRectangle (body, 4.0f);
    g.setColour (darkText);
    g.drawRoundedRectangle (body, 4.0f, 1.0f);

    const bool vertical = p.width > p.height; // a vertical fader's thumb is wider than high
    // The grip line runs across the direction of travel, starting 4 pixels in from the thumb's
    // leading edge and ending 2 pixels short of its far side.
    if (vertical)
        g.fillRect (4.0f, body.getCentreY() - 1.0f, body.getWidth() - 6.0f, 2.0f);
    else
        g.fillRect (body.getCentreX() - 1.0f, 4.0f, 2.0f, body.getHeight() - 6.0f);
}

void paintKnobStrip (juce::Graphics& g, const Picture& p)
{
    using namespace ArtworkManifest;
    const bool bipolar = isDown (p);
    const auto accent = accentOf (p, Col::orange);
    // The angles are in radians, measured clockwise from twelve o'clock. The sin and cos used for
    // the pointer below follow the same convention.
    const float start = -2.35619449f, end = 2.35619449f; // -135 and +135 degrees from the top
    const float arcRadius = 26.0f, discRadius = 21.0f;

    // Frames are stacked down the strip, each knobFrameHeight high, with the knob centred 30
    // pixels below the frame's top. The angle moves evenly from start to end, so the first frame
    // shows the minimum and the last the maximum. This relies on knobFrames being above 1. For
    // example, with 5 frames, frame 2 points straight up.
    for (int frame = 0; frame < knobFrames; ++frame)
    {
        const float cx = knobFrameWidth * 0.5f;
        const float cy = (float) (frame * knobFrameHeight) + 30.0f;
        const float angle = start + (end - start) * (float) frame / (float) (knobFrames - 1);

        juce::Path ring;
        ring.addCentredArc (cx, cy, arcRadius, arcRadius, 0.0f, start, end, true);
        g.setColour (juce::Colour (0xFF3A3D43));
        g.strokePath (ring, juce::PathStrokeType (4.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

        // A bipolar knob fills from the top (angle 0) towards the value; a unipolar one fills from
        // the start angle. When the value is within 0.01 radian of the fill's origin, no fill is
        // drawn. That covers frame 0 for unipolar knobs and the centre frame for bipolar ones.
        const float from = bipolar ? 0.0f : start;
        if (std::abs (angle - from) > 0.01f)
        {
            juce::Path value;
            // jmin and jmax order the two angles, because the fill may run either way from the top
            // of a bipolar knob.
            value.addCentredArc (cx, cy, arcRadius, arcRadius, 0.0f, juce::jmin (from, angle), juce::jmax (from, angle),
                                 true);
            g.setColour (accent);
            g.strokePath (value, juce::PathStrokeType (4.0f, juce::PathStrokeType::curved,
                                                       juce::PathStrokeType::rounded));
        }

        g.setColour (juce::Colour (0xFF1E2024));
        g.fillEllipse (cx - discRadius, cy - discRadius, discRadius * 2.0f, discRadius * 2.0f);
        g.setColour (Col::outline);
        g.drawEllipse (cx - discRadius, cy - discRadius, discRadius * 2.0f, discRadius * 2.0f, 1.0f);

        // The pointer dot sits on the ring's radius (26), outside the 21-pixel disc, so it rides
        // the arc rather than the knob face.
        const float px = cx + arcRadius * std::sin (angle);
        const float py = cy - arcRadius * std::cos (angle);
        g.setColour (Col::text);
        g.fillEllipse (px - 3.5f, py - 3.5f, 7.0f, 7.0f);
    }
}

bool isBlackKey (int key)
{
    // Key 0 is treated as the start of an octave pattern. Example: key 61 gives 1, a black key;
    // key 64 gives 4, a white key.
    const int n = key % 12;
    return n == 1 || n == 3 || n == 6 || n == 8 || n == 10;
}

void paintKeyboard (juce::Graphics& g, const Picture& p)
{
    using ArtworkManifest::keyWidth;
    g.fillAll (juce::Colour (0xFFE4E5E7));
    const int blackHeight = 19;

    // Every key, black or white, gets the same keyWidth column. A black key is a 19-pixel dark
    // block at the top, and the light fill below it belongs to the white row.
    for (int key = 0; key < ArtworkManifest::numKeys; ++key)
    {
        const int x = keyWidth * key;
        if (isBlackKey (key))
        {
            g.setColour (juce::Colour (0xFF202124));
            g.fillRect (x + 1, 0, keyWidth - 1, blackHeight);
        }

        // a key's left edge: full height between two white keys, below the black keys otherwise
        const bool betweenWhites = key > 0 && ! isBlackKey (key) && ! isBlackKey (key - 1);
        g.setColour (juce::Colour (0xFF8E9196));
        g.fillRect (x, betweenWhites ? 0 : blackHeight, 1, p.height);

        // Each key that is a multiple of 12 gets a 3-pixel marker near the bottom. Key 60's marker
        // is blue and the others are grey.
        if (key % 12 == 0)
        {
            g.setColour (key == 60 ? Col::blue : juce::Colour (0xFF9A9DA2));
            g.fillRect (x + 2, p.height - 6, keyWidth - 3, 3);
        }
    }

    g.setColour (juce::Colour (0xFF5A5E66));
    g.fillRect (0, 0, p.width, 1);
    g.fillRect (0, p.height - 1, p.width, 1);
    // When the picture is wider than numKeys × keyWidth, the leftover strip on the right is filled
    // in the frame colour.
    g.fillRect (keyWidth * ArtworkManifest::numKeys, 0, p.width - keyWidth * ArtworkManifest::numKeys, p.height);
}

void paintRangeBar (juce::Graphics& g, const Picture& p)
{
    using ArtworkManifest::keyWidth;
    const auto accent = accentOf (p, Col::blue);
    // The bar is a translucent accent fill with solid 3-pixel edges at the top and bottom. Faint
    // dividers fall on every keyWidth boundary, so they line up with the keyboard's key edges;
    // dividers beyond the bar's width are clipped.
    g.setColour (accent.withAlpha (0.42f));
    g.fillRect (0, 2, p.width, p.height - 4);
    g.setColour (accent.withAlpha (0.95f));
    g.fillRect (0, 0, p.width, 3);
    g.fillRect (0, p.height - 3, p.width, 3);
    g.setColour (accent.withAlpha (0.25f));
    for (int key = 1; key <= ArtworkManifest::numKeys; ++key)
        g.fillRect (keyWidth * key, 3, 1, p.height - 6);
}

//==============================================================================
// Panels, contents, pages

void paintPanel (juce::Graphics& g, const Picture& p)
{
    const juce::String id (p.id);
    g.fillAll (Col::surface);
    const bool keyRange = id == "panel.keyrange";
    // The key-range panel's header is 89 high; every other panel's is 92. A 1-pixel rule follows
    // directly below the header.
    const int headerHeight = keyRange ? 89 : 92;
    g.setColour (Col::surfaceRaised);
    g.fillRect (0, 0, p.width, headerHeight);
    g.setColour (Col::rowLine);
    g.fillRect (0, headerHeight, p.width, 1);

    // The panels listed here, and the key-range panel, get no row rules of their own. Any rows
    // they show come from their marks or the pictures laid over them. Example for the rest: header
    // 92 and height 600 give rules at 170, 248, 326, 404 and 482, since the last rule may fall no
    // lower than y 540.
    const bool hasViewport = id == "panel.epiano" || id == "panel.apiano" || id == "panel.clavi"
                             || id == "panel.soundcollection" || id == "panel.external" || id == "panel.synth"
                             || id == "panel.effects";
    if (! hasViewport && ! keyRange)
        drawRowRules (g, p.width, headerHeight + 78, p.height - 60);

    Theme::drawText (g, captionOf (p), { 18.0f, 3.0f, 155.0f, 20.0f }, 13.0f, true, Col::textDim,
                     juce::Justification::centredLeft);

    // Two panels carry a fixed message in a 40-high band at y 220 instead of controls.
    if (id == "panel.timbre.empty")
        Theme::drawText (g, "Choose a timbre type in the column on the left.", { 0.0f, 220.0f, 890.0f, 40.0f },
                         20.0f, false, Col::textDim);
    if (id == "panel.timbre.soundcollection")
        Theme::drawText (g, "The SOUND COLLECTION sounds have no timbre settings.", { 0.0f, 220.0f, 890.0f, 40.0f },
                         20.0f, false, Col::textDim);

    // Marks are drawn last, so captions, wells and boxes sit over the header and row rules.
    drawMarks (g, p);
}

void paintContent (juce::Graphics& g, const Picture& p)
{
    g.fillAll (Col::surface);
    const bool synth = juce::String (p.id) == "content.synth";
    // Rules start at 78. The synth content stops them at 702 whatever its height; other content
    // runs them to its last pixel row.
    drawRowRules (g, p.width, 78, synth ? 702 : p.height - 1);
    drawMarks (g, p);
}

void paintOverlay (juce::Graphics& g, const Picture& p)
{
    // Only the resonance overlay is raised and framed on all sides. Every other overlay sits flush
    // on the surface with just a top rule.
    const bool framed = juce::String (p.id) == "timbre.resonance";
    g.fillAll (framed ? Col::surfaceRaised : Col::surface);
    g.setColour (framed ? Col::outline : Col::rowLine);
    if (framed)
        g.drawRect (boundsOf (p), 1.0f);
    else
        g.fillRect (0, 0, p.width, 1);

    // The resonance sub-panel carries no caption of its own: its bottom row reaches its right corner, and
    // the RESONANCE switch beside it names it.
    drawMarks (g, p);
}

void paintKeyRangeRow (juce::Graphics& g, const Picture& p)
{
    g.fillAll (Col::surfaceRaised);
    g.setColour (Col::rowLine);
    g.drawRect (boundsOf (p), 1.0f);
    drawMarks (g, p);
}

void paintCover (juce::Graphics& g, const Picture& p)
{
    const juce::String id (p.id);
    g.fillAll (Col::surface);
    // A cover is a plain surface fill. The tremolo cover also gets a top rule that starts 10
    // pixels in and runs to the right edge.
    if (id == "effect.tremolo.cover")
    {
        g.setColour (Col::rowLine);
        g.fillRect (10, 0, p.width - 10, 1);
    }
}

void paintCaptionCover (juce::Graphics& g, const Picture& p)
{
    g.fillAll (Col::surface);
    g.setColour (Col::rowLine);
    g.fillRect (0, 0, p.width, 1);
    // Drawn in the same 17-point, non-bold caption style that drawMarks uses for a caption mark,
    // so the cover matches the caption it replaces.
    Theme::drawText (g, captionOf (p), { 32.0f, 19.0f, 125.0f, 31.0f }, 17.0f, false, Col::caption,
                     juce::Justification::centredLeft);
}

void paintPlaceholder (juce::Graphics& g, const Picture& p)
{
    g.fillAll (Col::surfaceRaised);
    // The text starts 82 pixels in from the left.
    Theme::drawText (g, captionOf (p), boundsOf (p).withTrimmedLeft (82.0f), 15.0f, false, Col::textMuted,
                     juce::Justification::centredLeft);
}

void paintConfirmPanel (juce::Graphics& g, const Picture& p)
{
    // The black fill is left only as a 3-pixel border around the body. The 44-pixel title bar
    // across the body's top carries the caption in white.
    g.fillAll (Col::black);
    const auto body = boundsOf (p).reduced (3.0f);
    g.setColour (juce::Colour (0xFF2A2C30));
    g.fillRect (body);
    const auto bar = body.withHeight (44.0f);
    g.setColour (juce::Colour (0xFF7A1A1A));
    g.fillRect (bar);
    Theme::drawText (g, captionOf (p), bar.withTrimmedLeft (18.0f), 22.0f, true, juce::Colours::white,
                     juce::Justification::centredLeft);

    const juce::String id (p.id);
    // Both store panels get two rounded outlines, 105 by 47 at fixed places, that the editor's
    // buttons sit in.
    if (id == "confirm.storeprogram" || id == "confirm.storesong")
    {
        g.setColour (juce::Colour (0xFF55585E));
        g.drawRoundedRectangle ({ 221.5f, 253.5f, 105.0f, 47.0f }, 6.0f, 1.0f);
        g.drawRoundedRectangle ({ 347.5f, 253.5f, 105.0f, 47.0f }, 6.0f, 1.0f);
    }

    // the choice boxes of the store panels are framed in red
    for (const auto& mark : Marks::forPicture (p))
    {
        // This loop draws only three mark kinds, and in its own style: 20-point bold captions, a
        // light field with radius 2, and combo frames with red edges. Any other mark kind in the
        // list is ignored here.
        const auto area = mark.area.toFloat();
        if (mark.kind == Marks::Kind::caption)
            Theme::drawText (g, mark.text, area, 20.0f, true, Col::text, juce::Justification::centredLeft);
        else if (mark.kind == Marks::Kind::lightField)
            Theme::drawFace (g, area, Col::lightField, juce::Colour (0xFF8A8D93), 2.0f);
        else if (mark.kind == Marks::Kind::combo)
            Theme::drawComboFrame (g, area, juce::Colour (0xFF1E1F22), juce::Colour (0xFFB02A2A), Col::text);
    }
}

void paintPageBackground (juce::Graphics& g, const Picture& p)
{
    g.fillAll (Col::window);
    const juce::String id (p.id);
    // The live page adds a 96-pixel column on the left with a rule at x 96.
    if (id == "page.live")
    {
        g.setColour (Col::column);
        g.fillRect (0, 0, 96, p.height);
        g.setColour (Col::rowLine);
        g.fillRect (96, 0, 1, p.height);
    }
    drawMarks (g, p);
}

void paintBackdrop (juce::Graphics& g, const Picture& p)
{
    const juce::String id (p.id);
    if (id == "live.songbackdrop")
    {
        // The wells behind the song bank list and the song list that SONG MODE places over the backdrop.
        using namespace LiveLayout;
        // LiveLayout gives places in the editor's coordinates. Subtracting the backdrop's origin
        // moves them into this picture's own coordinates. For example, a backdrop at x 100 with
        // the bank combo at x 110 draws the combo at x 10. Both boxes take the backdrop's full
        // width.
        const auto origin = songListBackdropBounds;
        const auto list = songListBounds;
        g.fillAll (Col::window);
        Theme::drawComboFrame (g,
                               { (float) (songBankComboPlace.x - origin.x), (float) (songBankComboPlace.y - origin.y),
                                 (float) origin.width, 44.0f },
                               Col::well, Col::outline, Col::textDim);
        Theme::drawFace (g,
                         { (float) (list.x - origin.x), (float) (list.y - origin.y), (float) origin.width,
                           (float) list.height },
                         Col::lightField, juce::Colour (0xFF8A8D93), 3.0f);
        return;
    }

    // Any other backdrop is a rounded column-coloured panel with its caption at the top-left.
    g.fillAll (Col::window);
    Theme::drawFace (g, boundsOf (p).reduced (0.5f), Col::column, Col::outline, 8.0f);
    Theme::drawText (g, captionOf (p), { 18.0f, 10.0f, 200.0f, 24.0f }, 15.0f, true, Col::textDim,
                     juce::Justification::centredLeft);
}

void paintMixerStrip (juce::Graphics& g, const Picture& p)
{
    // The caption holds one caption per unit, separated by "|". Each 80-pixel unit takes the next
    // one. A missing caption comes back empty from StringArray, so that unit is left without one.
    const auto captions = juce::StringArray::fromTokens (captionOf (p), "|", "");
    const auto accent = accentOf (p, Col::blue);
    // Integer division: a width of 250 gives 3 units, and the last 10 pixels are left cleared.
    const int units = p.width / 80;

    for (int unit = 0; unit < units; ++unit)
    {
        const float ox = 80.0f * (float) unit;
        g.setColour (juce::Colour (0xFF1A1B1E));
        g.fillRect (ox, 0.0f, 80.0f, 30.0f);
        g.setColour (juce::Colour (0xFFC9CBCE));
        g.fillRect (ox, 30.0f, 80.0f, 440.0f);
        g.setColour (juce::Colour (0xFF9A9DA2));
        g.fillRect (ox, 30.0f, 1.0f, 440.0f);

        Theme::drawFace (g, { ox + 8.0f, 38.0f, 64.0f, 302.0f }, juce::Colour (0xFF111214), juce::Colour (0xFF5A5E66),
                         8.0f);
        g.setColour (juce::Colour (0xFF3A3D43));
        // Eleven scale ticks on each side of the fader, every 22 pixels from y 76 to 296.
        for (int tick = 0; tick <= 10; ++tick)
        {
            const float y = 76.0f + 220.0f * (float) tick / 10.0f;
            g.fillRect (ox + 24.0f, y, 6.0f, 1.0f);
            g.fillRect (ox + 50.0f, y, 6.0f, 1.0f);
        }
        // The fader's track, where the fader fills it.
        using LiveLayout::faderBounds;
        using LiveLayout::faderTrack;
        // faderTrack is taken relative to faderBounds, so the two origins are added together, plus
        // the unit's offset ox. That puts the track where the editor's fader draws it.
        Theme::drawFace (g,
                         { ox + (float) (faderBounds.x + faderTrack.x), (float) (faderBounds.y + faderTrack.y),
                           (float) faderTrack.width, (float) faderTrack.height },
                         juce::Colour (0xFF2C2F34), juce::Colour (0xFF44474D), 2.0f);

        Theme::drawText (g, captions[unit], { ox, 410.0f, 80.0f, 30.0f }, 22.0f, true, juce::Colour (0xFF26282C));
        g.setColour (accent);
        // The accent block fills the unit's bottom 28 pixels, just right of the unit's left rule.
        g.fillRect (ox + 1.0f, 442.0f, 79.0f, 28.0f);
    }
}

void paintSystemContent (juce::Graphics& g, const Picture& p)
{
    g.fillAll (Col::surface);
    g.setColour (Col::rowLine);
    // A vertical rule at x 460, stopping 10 pixels short of the top and bottom, divides the
    // content into left and right parts.
    g.fillRect (460, 10, 1, p.height - 20);
    drawMarks (g, p);
}

void paintSubPanel (juce::Graphics& g, const Picture& p)
{
    g.fillAll (Col::surfaceRaised);
    g.setColour (Col::outline);
    g.drawRect (boundsOf (p), 1.0f);
    drawMarks (g, p);
}

void paintPicture (juce::Graphics& g, const Picture& p)
{
    // Content and effect panels share one painter. A role with no case here leaves the image as
    // cleared.
    switch (p.role)
    {
        case Role::headerBackground: paintHeader (g, p); break;
        case Role::tab: paintTab (g, p); break;
        case Role::indicator: paintIndicator (g, p); break;
        case Role::strip: paintStrip (g, p); break;
        case Role::column: paintColumn (g, p); break;
        case Role::columnButton: paintColumnButton (g, p); break;
        case Role::lamp: paintLamp (g, p); break;
        case Role::unitButton: paintUnitButton (g, p); break;
        case Role::actionButton: paintActionButton (g, p); break;
        case Role::stepButton: paintStepButton (g, p); break;
        case Role::switchButton: paintSwitch (g, p); break;
        case Role::rockerSwitch: paintRocker (g, p); break;
        case Role::lampSwitch: paintLampSwitch (g, p); break;
        case Role::panel: paintPanel (g, p); break;
        case Role::content:
        case Role::effectPanel: paintContent (g, p); break;
        case Role::keyRangeRow: paintKeyRangeRow (g, p); break;
        case Role::keyRangeSubPanel: paintSubPanel (g, p); break;
        case Role::keyboard: paintKeyboard (g, p); break;
        case Role::rangeBar: paintRangeBar (g, p); break;
        case Role::thumb: paintThumb (g, p); break;
        case Role::knobStrip: paintKnobStrip (g, p); break;
        case Role::presetButton: paintPresetButton (g, p); break;
        case Role::selectorButton: paintSelectorButton (g, p); break;
        case Role::miniButton: paintMiniButton (g, p); break;
        case Role::overlay: paintOverlay (g, p); break;
        case Role::smallLabel: paintSmallLabel (g, p); break;
        case Role::placeholder: paintPlaceholder (g, p); break;
        case Role::cover: paintCover (g, p); break;
        case Role::captionCover: paintCaptionCover (g, p); break;
        case Role::confirmPanel: paintConfirmPanel (g, p); break;
        case Role::panelButton: paintPanelButton (g, p); break;
        case Role::pageBackground: paintPageBackground (g, p); break;
        case Role::partButton: paintPartButton (g, p); break;
        case Role::editButton: paintEditButton (g, p); break;
        case Role::modeButton: paintModeButton (g, p); break;
        case Role::backdrop: paintBackdrop (g, p); break;
        case Role::mixerStrip: paintMixerStrip (g, p); break;
        case Role::systemContent: paintSystemContent (g, p); break;
    }
}
} // namespace

juce::Image paint (const Picture& picture)
{
    // The image is cleared before painting, so any area a painter leaves alone stays transparent
    // in ARGB or black in RGB. SoftwareImageType keeps the pixels in memory.
    juce::Image image (picture.alpha ? juce::Image::ARGB : juce::Image::RGB, picture.width, picture.height, true,
                       juce::SoftwareImageType());
    juce::Graphics g (image);
    paintPicture (g, picture);
    return image;
}
} // namespace Painter
