#include "Theme.h"

#include <FontData.h>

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
    faces().regular = nullptr;
    faces().bold = nullptr;
}

void drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, float height, bool bold,
               juce::Colour colour, juce::Justification justification)
{
    if (text.isEmpty() || area.isEmpty())
        return;

    g.setColour (colour);
    g.setFont (font (height, bold));
    const int lines = text.containsChar ('\n') ? 4 : 1;
    g.drawFittedText (text, area.getSmallestIntegerContainer(), justification, lines, 0.75f);
}

void drawFace (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour fill, juce::Colour edge, float radius)
{
    g.setColour (fill);
    g.fillRoundedRectangle (area, radius);
    g.setColour (edge);
    g.drawRoundedRectangle (area.reduced (0.5f), radius, 1.0f);
}

void drawWell (juce::Graphics& g, juce::Rectangle<float> area)
{
    drawFace (g, area, Colours::well, Colours::outline.withAlpha (0.7f), 3.0f);
}

void drawDownArrow (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour)
{
    const auto centre = area.getCentre();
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
    auto arrowArea = area.removeFromRight (juce::jmin (32.0f, area.getHeight()));
    g.setColour (edge);
    g.drawVerticalLine ((int) arrowArea.getX(), area.getY() + 5.0f, area.getBottom() - 5.0f);
    drawDownArrow (g, arrowArea, arrow);
}
} // namespace Theme
