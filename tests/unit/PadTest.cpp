// The three-line pad: its outline shade, its line setters, what it draws (the same in every mouse state)
// and the double-click flag that its listener consumes.
#include "controls/Pad.h"

#include <gtest/gtest.h>

namespace
{
// Paints the pad into a transparent ARGB image of its own size by calling paintButton directly, so
// any mouse state can be drawn without the pad being on screen.
juce::Image render (Pad& pad, bool over, bool down)
{
    juce::Image image (juce::Image::ARGB, pad.getWidth(), pad.getHeight(), true);
    juce::Graphics g (image);
    pad.paintButton (g, over, down);
    return image;
}

// Compares pixel by pixel over a's dimensions; both images come from render on the same pad, so
// their sizes match.
bool sameImages (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}

// Counts the clicks that are posted and, through the pad's flag, how many of them came from a
// double-click; the static cast assumes it only listens to Pads.
struct ClickCounter : juce::Button::Listener
{
    void buttonClicked (juce::Button* button) override
    {
        ++clicks;
        // consumeDoubleClick is expected to clear the flag as it reads it, so a later plain click
        // counts as single.
        doubleClicks += static_cast<Pad*> (button)->consumeDoubleClick() ? 1 : 0;
    }
    int clicks = 0, doubleClicks = 0;
};
} // namespace

// The rows pin exact shades: dark grey 0x323232 gives 0x444444, white stays white, and the
// half-transparent fill keeps its alpha of 0x80.
TEST (Pad, TheOutlineIsALighterShadeOfTheFill)
{
    const struct
    {
        juce::uint32 fill, outline;
    } rows[] = {
        {0xFF388AF9, 0xFF4A94F9}, {0xFF323232, 0xFF444444}, {0xFFA0A0A0, 0xFFA8A8A8},
        {0xFF000000, 0xFF171717}, {0xFFFFFFFF, 0xFFFFFFFF}, {0x80102030, 0x80253442},
    };
    for (const auto& row : rows)
        EXPECT_EQ (Pad::outlineColourOf (juce::Colour (row.fill)), juce::Colour (row.outline))
            << juce::String::toHexString ((int)row.fill);
}

TEST (Pad, StartsEmptyAndIgnoresLinesOutsideItsThree)
{
    Pad pad;
    for (int line = 0; line < Pad::numLines; ++line)
    {
        EXPECT_TRUE (pad.lineTexts[line].isEmpty());
        EXPECT_EQ (pad.lineColours[line], juce::Colour (0x00000000));
        EXPECT_TRUE (pad.lineBounds[line].isEmpty());
        EXPECT_EQ (pad.lineJustifications[line], juce::Justification (juce::Justification::centredLeft));
    }
    EXPECT_FALSE (pad.consumeDoubleClick());

    pad.setText (2, "Name", juce::Justification::right);
    pad.setText (3, "beyond", juce::Justification::centred);
    pad.setText (-1, "before", juce::Justification::centred);
    pad.setFont (5, juce::Font (40.0f));
    EXPECT_EQ (pad.lineTexts[2], "Name");
    EXPECT_EQ (pad.lineJustifications[2], juce::Justification (juce::Justification::right));
    EXPECT_TRUE (pad.lineTexts[0].isEmpty() && pad.lineTexts[1].isEmpty());
}

TEST (Pad, DrawsItsPanelAndTextsTheSameWhateverTheMouseDoes)
{
    Pad pad;
    pad.setSize (216, 85);
    pad.setColour (Pad::backgroundColourId, juce::Colour (0xFF323232));

    // Without texts: the panel and its outline only.
    const auto empty = render (pad, false, false);
    // (108, 42) is the middle of the 216 by 85 pad, inside the fill.
    EXPECT_EQ (empty.getPixelAt (108, 42), juce::Colour (0xFF323232));
    EXPECT_EQ (empty.getPixelAt (108, 0).getRed(), 0x44); // the outline's lighter shade on the top edge
    EXPECT_EQ (empty.getPixelAt (0, 0).getAlpha(), 0);    // the rounded corner leaves the corner clear

    pad.lineBounds[1] = {9, 8, 70, 34};
    pad.lineColours[1] = juce::Colours::white;
    pad.setFont (1, juce::Font (34.0f, juce::Font::bold));
    pad.setText (1, "A01", juce::Justification::centredLeft);
    const auto normal = render (pad, false, false);
    EXPECT_FALSE (sameImages (normal, empty));
    // The hover and pressed renders must match the normal one pixel for pixel.
    EXPECT_TRUE (sameImages (normal, render (pad, true, false)));
    EXPECT_TRUE (sameImages (normal, render (pad, true, true)));

    // A line without an area draws nothing.
    pad.lineBounds[1] = {};
    EXPECT_TRUE (sameImages (render (pad, false, false), empty));
}

TEST (Pad, ADoubleClickMarksTheClickItPosts)
{
    Pad pad;
    pad.setSize (216, 85);
    ClickCounter counter;
    pad.addListener (&counter);

    // A mouse event on the pad itself with a click count of 2.
    const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                                  0.0f, &pad, &pad, juce::Time(), {}, juce::Time(), 2, false);
    pad.mouseDoubleClick (event);
    // The click is posted, so the message loop runs for 20 ms to deliver it before the counts are
    // read.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (counter.clicks, 1);
    EXPECT_EQ (counter.doubleClicks, 1);

    // A plain click afterwards is a single click again.
    pad.triggerClick();
    // triggerClick also posts its click, so the same pumping follows it.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (counter.clicks, 2);
    EXPECT_EQ (counter.doubleClicks, 1);
    pad.removeListener (&counter);
}
