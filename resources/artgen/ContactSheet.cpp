/*
 * Turns the painted pictures into review pages: each picture becomes a tile, with knob strips cut
 * down to five frames, and the tiles fill rows left to right in manifest order while the rows fill
 * pages top to bottom. Each tile is then drawn 1:1 inside a one-pixel frame, with two caption
 * lines under it. placeTiles must run before any drawing, because it sets every tile's place and
 * page.
 */
#include "ContactSheet.h"

#include "Manifest.h"
#include "Theme.h"

namespace ContactSheet
{
namespace
{
constexpr int sheetWidth = 2048, pageHeight = 2048; // the largest page; the last one is only as high as needed
constexpr int gap = 24;          // around and between the tiles
constexpr int labelHeight = 36;  // the id and the size under a picture
constexpr float idHeight = 13.0f, detailsHeight = 12.0f;
const juce::Colour frameColour { 0xFF4A4D53 }; // a one-pixel line just outside each picture's edge

// Knob strips: frames 0, 32, 64, 96 and 127 in a row, at their natural size.
constexpr int knobFramesShown[] = { 0, 32, 64, 96, 127 };

// Crops frame f from y = 60 * f of the vertical strip into a transparent 310 x 60 image that holds
// five 62-wide frames in a row; frame 127 comes from y = 7620.
juce::Image knobPreview (const juce::Image& strip)
{
    using namespace ArtworkManifest;
    constexpr int count = (int) std::size (knobFramesShown);
    juce::Image preview (juce::Image::ARGB, knobFrameWidth * count, knobFrameHeight, true);
    juce::Graphics g (preview);
    for (int i = 0; i < count; ++i)
        g.drawImageAt (strip.getClippedImage ({ 0, knobFrameHeight * knobFramesShown[i], knobFrameWidth,
                                                knobFrameHeight }),
                       knobFrameWidth * i, 0);
    return preview;
}

// Reads the manifest row rather than the shown image, so a knob strip is labelled "62 x 7680,
// alpha, frames 0 32 64 96 127" under its 310-wide preview.
juce::String detailsOf (const ArtworkManifest::Picture& entry)
{
    auto details = juce::String (entry.width) + " x " + juce::String (entry.height) + (entry.alpha ? ", alpha" : "");
    if (entry.role == ArtworkManifest::Role::knobStrip)
        details << ", frames 0 32 64 96 127";
    return details;
}

struct Tile
{
    juce::Image picture;
    juce::String id, details;
    juce::Point<int> place;
    int page = 0;
};

int labelWidth (const Tile& tile)
{
    const auto widest = juce::jmax (Theme::font (idHeight, true).getStringWidthFloat (tile.id),
                                    Theme::font (detailsHeight, false).getStringWidthFloat (tile.details));
    return (int) std::ceil (widest + Theme::captionMargin) + 1;
}

int tileWidth (const Tile& tile) { return juce::jmax (tile.picture.getWidth(), labelWidth (tile)); }

// Places the tiles in rows in manifest order, and the rows on pages; returns each page's height.
std::vector<int> placeTiles (std::vector<Tile>& tiles)
{
    std::vector<int> pageHeights;
    size_t rowStart = 0;
    int x = gap, y = gap, rowHeight = 0;

    const auto endRow = [&] (size_t rowEnd)
    {
        // y is the top of this row and already includes the gap under the previous row, so it
        // becomes the height of the page left behind. The y > gap test keeps a page's first row in
        // place even when that row is taller than pageHeight.
        if (y > gap && y + rowHeight + gap > pageHeight) // the row moves to a new page
        {
            pageHeights.push_back (y);
            for (auto i = rowStart; i < rowEnd; ++i)
            {
                tiles[i].place = { tiles[i].place.x, gap };
                tiles[i].page = (int) pageHeights.size();
            }
            y = gap;
        }
        y += rowHeight + gap;
        rowStart = rowEnd;
        rowHeight = 0;
        x = gap;
    };

    for (size_t i = 0; i < tiles.size(); ++i)
    {
        const int width = tileWidth (tiles[i]);
        // Example with three 850-wide tiles: the first goes at x 24 and the second at 898, but the
        // third would end at 1772 + 850 + 24 = 2646 > 2048, so it starts a new row. The x > gap
        // test lets an over-wide tile stand alone in its row.
        if (x > gap && x + width + gap > sheetWidth)
            endRow (i);
        tiles[i].place = { x, y };
        tiles[i].page = (int) pageHeights.size();
        x += width + gap;
        rowHeight = juce::jmax (rowHeight, tiles[i].picture.getHeight() + labelHeight);
    }
    // Closes the last row, which may still move to a new page. With no tiles the result is one
    // page 48 high (24 + 0 + 24).
    endRow (tiles.size());
    pageHeights.push_back (y);
    return pageHeights;
}
} // namespace

std::vector<juce::Image> make (const std::vector<juce::Image>& pictures)
{
    std::vector<Tile> tiles;
    for (size_t i = 0; i < pictures.size() && i < ArtworkManifest::numPictures; ++i)
    {
        const auto& entry = ArtworkManifest::pictures[i];
        tiles.push_back ({ entry.role == ArtworkManifest::Role::knobStrip ? knobPreview (pictures[i]) : pictures[i],
                           entry.id, detailsOf (entry), {} });
    }

    std::vector<juce::Image> pages;
    for (const int height : placeTiles (tiles))
    {
        pages.emplace_back (juce::Image::RGB, sheetWidth, height, true);
        juce::Graphics (pages.back()).fillAll (Theme::Colours::window);
    }

    for (const auto& tile : tiles)
    {
        juce::Graphics g (pages[(size_t) tile.page]);
        const auto area = tile.picture.getBounds() + tile.place;
        g.setColour (frameColour);
        g.drawRect (area.expanded (1), 1);
        g.drawImageAt (tile.picture, area.getX(), area.getY()); // 1:1, transparency over the sheet's colour

        // The id line starts 4 pixels under the picture and is 16 high; the details line sits 15
        // lower, so both end 35 pixels down, inside labelHeight.
        const auto label = juce::Rectangle<int> (area.getX(), area.getBottom() + 4, labelWidth (tile), 16).toFloat();
        Theme::drawText (g, tile.id, label, idHeight, true, Theme::Colours::text, juce::Justification::centredLeft);
        Theme::drawText (g, tile.details, label.translated (0.0f, 15.0f), detailsHeight, false,
                         Theme::Colours::textDim, juce::Justification::centredLeft);
    }

    return pages;
}
} // namespace ContactSheet
