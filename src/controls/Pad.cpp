/*
 * A button that paints a rounded panel in its background colour, a lighter outline and up to three
 * text lines. The owner writes each line's text, font, colour, bounds and justification directly.
 * A double-click sets a flag and posts an extra click, so the listener handling that click can
 * tell it apart by calling consumeDoubleClick.
 */
#include "Pad.h"

namespace
{
bool isLine (int line) { return line >= 0 && line < Pad::numLines; }
} // namespace

Pad::Pad() : juce::Button ({}) {}

void Pad::setText (int line, juce::String newText, juce::Justification justification)
{
    if (!isLine (line))
        return;
    lineTexts[line] = std::move (newText);
    lineJustifications[line] = justification;
}

void Pad::setFont (int line, juce::Font font)
{
    if (isLine (line))
        lineFonts[line] = std::move (font);
}

bool Pad::consumeDoubleClick()
{
    const bool was = doubleClicked;
    doubleClicked = false;
    return was;
}

juce::Colour Pad::outlineColourOf (juce::Colour fill)
{
    const auto lighter = [] (juce::uint8 channel)
    { return (juce::uint8) (int)(255.0f - (float)(255 - channel) * 0.9090909f); };
    return juce::Colour (lighter (fill.getRed()), lighter (fill.getGreen()), lighter (fill.getBlue()), fill.getAlpha());
}

void Pad::mouseDoubleClick (const juce::MouseEvent&)
{
    // The click this posts reaches the listeners after the two presses' clicks; it is the one that sees
    // the flag.
    doubleClicked = true;
    triggerClick();
}

void Pad::paintButton (juce::Graphics& g, bool, bool)
{
    const int w = getWidth();
    const int h = getHeight();
    const auto fill = findColour (backgroundColourId);

    g.setColour (fill);
    g.fillRoundedRectangle (0.0f, 0.0f, (float)w, (float)h, 8.0f);
    g.setColour (outlineColourOf (fill));
    g.drawRoundedRectangle (0.0f, 0.0f, (float)juce::jmax (w, 0), (float)juce::jmax (h, 0), 7.0f, 2.0f);

    for (int i = 0; i < numLines; ++i)
    {
        // Lines without text or without an area assigned by the owner are skipped.
        if (lineTexts[i].isEmpty() || lineBounds[i].isEmpty())
            continue;
        g.setColour (lineColours[i]);
        g.setFont (lineFonts[i]);
        g.drawText (lineTexts[i], lineBounds[i].toFloat(), lineJustifications[i], true);
    }
}
