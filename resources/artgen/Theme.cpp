/*
 * Implements the theme's shared fonts and drawing helpers. The two embedded faces are created
 * once, on the first font call, and kept in a function-local static until releaseFonts clears
 * them. drawText lays a caption out through layoutCaption, which tries the asked height, then
 * wrapped lines at smaller heights. It records captions that do not fit or that leave the clip
 * area in a second static list, which takeCaptionProblems hands out and empties. The other
 * functions paint faces, wells and choice boxes from the palette in Theme.h and pick readable text
 * colours by contrast ratio.
 */
#include "Theme.h"

#include <FontData.h>

#include <cmath>

namespace Theme
{
namespace
{
struct Faces
{
    juce::Typeface::Ptr regular, bold;
};

Faces& faces()
{
    // Built on first use from the font data compiled into FontData, so every font this file makes
    // comes from those bytes.
    static Faces loaded {
        juce::Typeface::createSystemTypefaceFor (FontData::LiberationSansRegular_ttf,
                                                 (size_t) FontData::LiberationSansRegular_ttfSize),
        juce::Typeface::createSystemTypefaceFor (FontData::LiberationSansBold_ttf,
                                                 (size_t) FontData::LiberationSansBold_ttfSize)
    };
    return loaded;
}
} // namespace

juce::Font font (float height, bool bold)
{
    juce::Font f (bold ? faces().bold : faces().regular);
    return f.withHeight (height);
}

void releaseFonts()
{
    // Clears the shared pair, so this static no longer holds the typefaces.
    faces().regular = nullptr;
    faces().bold = nullptr;
}

namespace
{
juce::StringArray& problems()
{
    static juce::StringArray recorded;
    return recorded;
}

float widestLine (const juce::Font& f, const juce::StringArray& lines)
{
    float widest = 0.0f;
    for (const auto& line : lines)
        widest = juce::jmax (widest, f.getStringWidthFloat (line));
    return widest;
}

// Breaks each line at blanks so that no part is wider than the width (a single word stays whole).
juce::StringArray wrapped (const juce::Font& f, const juce::StringArray& lines, float width)
{
    juce::StringArray out;
    for (const auto& line : lines)
    {
        juce::String current;
        for (const auto& word : juce::StringArray::fromTokens (line, " ", ""))
        {
            const auto joined = current.isEmpty() ? word : current + " " + word;
            // The first word of a line is always taken, even when it is wider than width, so a
            // long word stays whole on its own line; an empty line yields one empty entry.
            if (current.isNotEmpty() && f.getStringWidthFloat (joined) > width)
            {
                out.add (current);
                current = word;
            }
            else
            {
                current = joined;
            }
        }
        out.add (current);
    }
    return out;
}

float availableWidth (juce::Rectangle<float> area, juce::Justification justification)
{
    const bool leftAligned = justification.testFlags (juce::Justification::left);
    // Left-aligned text keeps the margin only at its right end and other text at both ends; an
    // area 100 wide leaves 97 or 94.
    return area.getWidth() - (leftAligned ? captionMargin : 2.0f * captionMargin);
}

struct CaptionLayout
{
    float height; // of the font
    juce::StringArray lines;
    bool fits; // every line fits, at no less than the smallest height allowed
};

CaptionLayout layoutCaption (const juce::String& text, juce::Rectangle<float> area, float height, bool bold,
                             juce::Justification justification)
{
    const auto given = juce::StringArray::fromLines (text);
    const float width = availableWidth (area, justification);
    const float smallest = height * 0.6f;
    // A layout fits when its widest line stays within width and the lines' total height stays
    // within the area's height.
    const auto fitsAt = [&] (float h, const juce::StringArray& lines)
    {
        const auto f = font (h, bold);
        return widestLine (f, lines) <= width && f.getHeight() * (float) lines.size() <= area.getHeight();
    };

    // first a little smaller on the given lines, then wrapped at blanks from the asked height down
    for (float h = height; h >= height * 0.85f; h -= 0.5f)
        if (fitsAt (h, given))
            return { h, given, true };

    // With height 20, the first loop tries 20 down to 17 in steps of 0.5 on the unwrapped lines,
    // and this loop wraps at every height from 20 down to 12.
    for (float h = height; h >= smallest; h -= 0.5f)
    {
        const auto lines = wrapped (font (h, bold), given, width);
        if (fitsAt (h, lines))
            return { h, lines, true };
    }

    // When nothing fits, the smallest height is used with the unwrapped lines, marked so that
    // drawText records a problem and still draws the caption.
    return { smallest, given, false };
}
} // namespace

void drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, float height, bool bold,
               juce::Colour colour, juce::Justification justification)
{
    if (text.isEmpty() || area.isEmpty())
        return;

    const auto layout = layoutCaption (text, area, height, bold, justification);
    const auto f = font (layout.height, bold);
    const float lineHeight = f.getHeight();
    const float blockHeight = lineHeight * (float) layout.lines.size();
    const float widest = widestLine (f, layout.lines);

    // the block of lines placed in the area as the justification asks; each line aligned within it
    const auto inner = justification.testFlags (juce::Justification::left)
                           ? area.withTrimmedRight (captionMargin)
                           : area.reduced (captionMargin, 0.0f);
    // The block is only as wide as the widest line, so the justification places the whole block,
    // and each line is then aligned within it.
    const auto block = justification.appliedToRectangle (juce::Rectangle<float> (widest, blockHeight), inner);

    // A caption that fits can still cross the edge of what may be drawn. That is checked against
    // the clip bounds less one pixel, and only when the size fits, so each caption records at most
    // one problem.
    if (! layout.fits)
        problems().add ("\"" + text.replace ("\n", " ") + "\" does not fit " + juce::String (area.getWidth()) + " x "
                        + juce::String (area.getHeight()));
    else if (! g.getClipBounds().toFloat().reduced (1.0f).contains (block))
        problems().add ("\"" + text.replace ("\n", " ") + "\" leaves the picture");

    // lines start on whole pixels, which keeps the glyphs crisp
    juce::GlyphArrangement glyphs;
    for (int i = 0; i < layout.lines.size(); ++i)
    {
        const auto& line = layout.lines[i];
        const float lineWidth = f.getStringWidthFloat (line);
        const float x = justification.testFlags (juce::Justification::left)    ? block.getX()
                        : justification.testFlags (juce::Justification::right) ? block.getRight() - lineWidth
                                                                               : block.getCentreX() - lineWidth * 0.5f;
        // Each line sits lineHeight below the last; adding the ascent turns the line's top into
        // the baseline that addLineOfText expects.
        const float baseline = block.getY() + lineHeight * (float) i + f.getAscent();
        glyphs.addLineOfText (f, line, (float) juce::roundToInt (x), (float) juce::roundToInt (baseline));
    }
    g.setColour (colour);
    glyphs.draw (g);
}

juce::StringArray takeCaptionProblems()
{
    // Copied before clearing, so the caller keeps the list while the shared one starts empty for
    // the next pictures.
    auto taken = problems();
    problems().clear();
    return taken;
}

float contrastRatio (juce::Colour a, juce::Colour b)
{
    const auto luminance = [] (juce::Colour c)
    {
        const auto linear = [] (juce::uint8 v)
        {
            const float s = (float) v / 255.0f;
            // Converts an 8-bit channel to linear light; e.g. 128 gives s of about 0.502 and a
            // result of about 0.216.
            return s <= 0.03928f ? s / 12.92f : std::pow ((s + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear (c.getRed()) + 0.7152f * linear (c.getGreen()) + 0.0722f * linear (c.getBlue());
    };
    const float la = luminance (a), lb = luminance (b);
    // The lighter luminance over the darker, each plus 0.05, so white on black gives 1.05 / 0.05 =
    // 21 and any colour on itself gives 1.
    return (juce::jmax (la, lb) + 0.05f) / (juce::jmin (la, lb) + 0.05f);
}

juce::Colour readableOn (juce::Colour face)
{
    const juce::Colour light = juce::Colours::white, dark { 0xFF1E1F22 };
    // A tie chooses white.
    return contrastRatio (face, light) >= contrastRatio (face, dark) ? light : dark;
}

void drawFace (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour fill, juce::Colour edge, float radius)
{
    g.setColour (fill);
    g.fillRoundedRectangle (area, radius);
    g.setColour (edge);
    // Inset by half a pixel, so the one-pixel stroke stays inside area and lands on whole pixels
    // when area does.
    g.drawRoundedRectangle (area.reduced (0.5f), radius, 1.0f);
}

void drawWell (juce::Graphics& g, juce::Rectangle<float> area)
{
    drawFace (g, area, Colours::well, Colours::outline.withAlpha (0.7f), 3.0f);
}

void drawDownArrow (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour)
{
    const auto centre = area.getCentre();
    // The triangle scales with the shorter side: in a 20 by 20 area half is 5.6, so the base is
    // 11.2 wide and 2.8 above the centre, and the tip is 3.36 below it.
    const float half = juce::jmin (area.getWidth(), area.getHeight()) * 0.28f;
    juce::Path arrow;
    arrow.addTriangle (centre.x - half, centre.y - half * 0.5f, centre.x + half, centre.y - half * 0.5f, centre.x,
                       centre.y + half * 0.6f);
    g.setColour (colour);
    g.fillPath (arrow);
}

void drawComboFrame (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour fill, juce::Colour edge,
                     juce::Colour arrow)
{
    drawFace (g, area, fill, edge, 4.0f);
    // area is a copy, so removing the right end leaves the field part in area; the arrow part is
    // as wide as the box is tall, up to 32.
    auto arrowArea = area.removeFromRight (juce::jmin (32.0f, area.getHeight()));
    g.setColour (edge);
    // The divider sits at the arrow part's left edge, 5 pixels short of the top and of the bottom.
    g.drawVerticalLine ((int) arrowArea.getX(), area.getY() + 5.0f, area.getBottom() - 5.0f);
    drawDownArrow (g, arrowArea, arrow);
}
} // namespace Theme
