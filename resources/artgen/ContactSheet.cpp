#include "ContactSheet.h"

#include "Manifest.h"
#include "Theme.h"

namespace ContactSheet
{
namespace
{
constexpr int columns = 8;
constexpr int tileWidth = 260, tileHeight = 230;
constexpr int pictureWidth = 244, pictureHeight = 188;

void drawCheckerboard (juce::Graphics& g, juce::Rectangle<int> area)
{
    g.setColour (juce::Colour (0xFF505358));
    g.fillRect (area);
    g.setColour (juce::Colour (0xFF686B70));
    for (int y = area.getY(); y < area.getBottom(); y += 8)
        for (int x = area.getX() + ((y - area.getY()) / 8 % 2) * 8; x < area.getRight(); x += 16)
            g.fillRect (juce::Rectangle<int> (x, y, 8, 8).getIntersection (area));
}

// Knob strips: frames 0, 32, 64, 96 and 127 in a row, at their natural size.
juce::Image knobPreview (const juce::Image& strip)
{
    using namespace ArtworkManifest;
    const int shown[] = { 0, 32, 64, 96, 127 };
    juce::Image preview (juce::Image::ARGB, knobFrameWidth * 5, knobFrameHeight, true);
    juce::Graphics g (preview);
    for (int i = 0; i < 5; ++i)
        g.drawImage (strip, knobFrameWidth * i, 0, knobFrameWidth, knobFrameHeight, 0, knobFrameHeight * shown[i],
                     knobFrameWidth, knobFrameHeight);
    return preview;
}
} // namespace

juce::Image make (const std::vector<juce::Image>& pictures)
{
    const int count = (int) pictures.size();
    const int rows = (count + columns - 1) / columns;
    juce::Image sheet (juce::Image::RGB, columns * tileWidth, rows * tileHeight, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xFF101113));

    for (int i = 0; i < count && i < (int) ArtworkManifest::numPictures; ++i)
    {
        const auto& entry = ArtworkManifest::pictures[i];
        const auto tile = juce::Rectangle<int> ((i % columns) * tileWidth, (i / columns) * tileHeight, tileWidth,
                                                tileHeight)
                              .reduced (6);
        auto picture = entry.role == ArtworkManifest::Role::knobStrip ? knobPreview (pictures[(size_t) i])
                                                                      : pictures[(size_t) i];

        // never enlarge more than twice, never draw larger than the tile
        const float scale = juce::jmin (2.0f, (float) pictureWidth / (float) picture.getWidth(),
                                        (float) pictureHeight / (float) picture.getHeight());
        const auto size = juce::Rectangle<int> (juce::roundToInt ((float) picture.getWidth() * scale),
                                                juce::roundToInt ((float) picture.getHeight() * scale));
        const auto area = size.withCentre ({ tile.getCentreX(), tile.getY() + pictureHeight / 2 });

        if (entry.alpha)
            drawCheckerboard (g, area);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.drawImage (picture, area.toFloat());

        Theme::drawText (g, entry.id, tile.withTop (tile.getY() + pictureHeight + 2).withHeight (16).toFloat(), 13.0f,
                         true, Theme::Colours::text);
        const auto details = juce::String (entry.width) + " x " + juce::String (entry.height)
                           + (entry.alpha ? ", alpha" : "");
        Theme::drawText (g, details, tile.withTop (tile.getY() + pictureHeight + 18).withHeight (14).toFloat(), 11.0f,
                         false, Theme::Colours::textDim);
    }

    return sheet;
}
} // namespace ContactSheet
