#include "controls/Artwork.h"
#include "controls/OSlider.h"
#include "controls/VSlider.h"

#include <gtest/gtest.h>

namespace
{
const juce::Colour trackBlue (0xFF388AF9);
const juce::Colour thumbRed (0xFFFF0000);

/** A thumb of the given size that is transparent inside a 1-pixel red frame, so the track fill under it
    stays visible and the frame shows where the thumb was drawn. */
juce::Image framedThumb (int width, int height)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    g.setColour (thumbRed);
    g.drawRect (0, 0, width, height, 1);
    return image;
}

template <typename SliderType>
void setUp (SliderType& slider, juce::Rectangle<int> bounds, juce::Image thumb, juce::Rectangle<int> track)
{
    slider.setBounds (bounds);
    slider.setThumbImage (thumb);
    slider.setTrackArea (track);
    slider.setColour (juce::Slider::trackColourId, trackBlue);
    slider.setRange (0.0, 127.0, 1.0);
}

juce::Image render (juce::Component& c)
{
    juce::Image image (juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    juce::Graphics g (image);
    c.paintEntireComponent (g, false);
    return image;
}

/** Wholly or partly (an anti-aliased edge) covered by the track colour. */
bool isTrack (const juce::Image& image, int x, int y)
{
    const auto pixel = image.getPixelAt (x, y);
    return pixel.getAlpha() > 0 && pixel.getBlue() > pixel.getRed();
}

bool isEmpty (const juce::Image& image, int x, int y) { return image.getPixelAt (x, y).getAlpha() == 0; }
bool isThumb (const juce::Image& image, int x, int y) { return image.getPixelAt (x, y) == thumbRed; }

/** The rows of a column that the track colour covers, as [first, last + 1). */
juce::Range<int> trackRows (const juce::Image& image, int x)
{
    int first = -1, end = -1;

    for (int y = 0; y < image.getHeight(); ++y)
        if (isTrack (image, x, y))
        {
            if (first < 0)
                first = y;
            end = y + 1;
        }

    return first < 0 ? juce::Range<int>() : juce::Range<int> (first, end);
}

/** The columns of a row that the track colour covers, as [first, last + 1). */
juce::Range<int> trackColumns (const juce::Image& image, int y)
{
    int first = -1, end = -1;

    for (int x = 0; x < image.getWidth(); ++x)
        if (isTrack (image, x, y))
        {
            if (first < 0)
                first = x;
            end = x + 1;
        }

    return first < 0 ? juce::Range<int>() : juce::Range<int> (first, end);
}

struct MixerFader : ::testing::Test
{
    MixerFader() { setUp (fader, { 0, 0, 36, 250 }, framedThumb (36, 30), { 12, 9, 12, 228 }); }
    VSlider fader;
};

struct SectionSlider : ::testing::Test
{
    SectionSlider() { setUp (slider, { 0, 0, 250, 40 }, framedThumb (30, 40), { 9, 12, 228, 12 }); }
    OSlider slider;
};
} // namespace

TEST_F (MixerFader, AtMinimumTheFillIsTwoRowsUnderTheThumbCentre)
{
    fader.setValue (0.0, juce::dontSendNotification);
    const auto image = render (fader);

    EXPECT_EQ (trackRows (image, 17), juce::Range<int> (235, 237)); // centre column of the track
    EXPECT_EQ (trackColumns (image, 235), juce::Range<int> (12, 24)); // 12 wide at x 12
    EXPECT_EQ (image.getPixelAt (17, 236), trackBlue);
    EXPECT_TRUE (isEmpty (image, 11, 236));
    EXPECT_TRUE (isEmpty (image, 24, 236));

    EXPECT_TRUE (isThumb (image, 0, 220)); // 30-high thumb centred on y 235
    EXPECT_TRUE (isThumb (image, 35, 249));
    EXPECT_TRUE (isEmpty (image, 0, 219));
}

TEST_F (MixerFader, AtMaximumTheFillRunsFromTheThumbCentreToTheTrackBottom)
{
    fader.setValue (127.0, juce::dontSendNotification);
    const auto image = render (fader);

    // The thumb's bottom frame row (y 29) crosses the fill; the column holds the track colour elsewhere.
    const auto rows = trackRows (image, 17);
    EXPECT_EQ (rows, juce::Range<int> (15, 237));
    EXPECT_TRUE (isThumb (image, 17, 29));

    EXPECT_TRUE (isThumb (image, 0, 0)); // thumb's top edge 15 above its centre
    EXPECT_TRUE (isThumb (image, 35, 29));
    EXPECT_TRUE (isEmpty (image, 0, 30));
}

TEST_F (SectionSlider, AtMinimumThereIsNoFill)
{
    slider.setValue (0.0, juce::dontSendNotification);
    const auto image = render (slider);

    EXPECT_TRUE (trackColumns (image, 17).isEmpty());
    EXPECT_TRUE (isThumb (image, 0, 0)); // 30-wide thumb centred on x 15
    EXPECT_TRUE (isThumb (image, 29, 39));
    EXPECT_TRUE (isEmpty (image, 30, 20));
}

TEST_F (SectionSlider, AtMaximumTheFillIs220Wide)
{
    slider.setValue (127.0, juce::dontSendNotification);
    const auto image = render (slider);

    // Columns 9 .. 228; the thumb's left frame column (x 220) crosses the fill.
    EXPECT_EQ (trackColumns (image, 17), juce::Range<int> (9, 229));
    EXPECT_TRUE (isEmpty (image, 229, 17));
    EXPECT_EQ (trackRows (image, 100), juce::Range<int> (12, 24));

    EXPECT_TRUE (isThumb (image, 220, 0));
    EXPECT_TRUE (isThumb (image, 249, 39));
    EXPECT_TRUE (isEmpty (image, 219, 0));
}

// Ranges that do not start at 0 measure the fill from their own minimum.
TEST_F (SectionSlider, FillFollowsRangesThatDoNotStartAtZero)
{
    struct Case
    {
        double minimum, maximum, value;
        int fillEnd; // one past the last filled column; 9 = no fill
    };

    for (const auto& c : { Case { -64.0, 63.0, -64.0, 9 }, Case { -64.0, 63.0, 63.0, 229 },
                           Case { -64.0, 63.0, 0.0, 9 + 110 }, Case { 20.0, 120.0, 20.0, 9 },
                           Case { 20.0, 120.0, 120.0, 229 }, Case { -100.0, -50.0, -100.0, 9 },
                           Case { -100.0, -50.0, -50.0, 229 } })
    {
        slider.setRange (c.minimum, c.maximum, 1.0);
        slider.setValue (c.value, juce::dontSendNotification);
        const auto columns = trackColumns (render (slider), 17);
        const auto end = columns.isEmpty() ? 9 : columns.getEnd();
        EXPECT_EQ (end, c.fillEnd) << c.minimum << " .. " << c.maximum << " at " << c.value;
    }
}

TEST (ThumbSliders, WithoutTrackAreaOnlyTheThumbAndWithoutThumbOnlyTheTrack)
{
    VSlider noTrack;
    noTrack.setBounds (0, 0, 36, 250);
    noTrack.setThumbImage (framedThumb (36, 30));
    noTrack.setColour (juce::Slider::trackColourId, trackBlue);
    noTrack.setRange (0.0, 127.0, 1.0);
    noTrack.setValue (64.0);
    const auto thumbOnly = render (noTrack);
    EXPECT_TRUE (trackRows (thumbOnly, 17).isEmpty());
    EXPECT_TRUE (isThumb (thumbOnly, 0, 125 - 15));

    OSlider noThumb;
    noThumb.setBounds (0, 0, 250, 40);
    noThumb.setTrackArea ({ 9, 12, 228, 12 });
    noThumb.setColour (juce::Slider::trackColourId, trackBlue);
    noThumb.setRange (0.0, 127.0, 1.0);
    noThumb.setValue (127.0);
    EXPECT_EQ (noThumb.getLookAndFeel().getSliderThumbRadius (noThumb), 0);
    const auto trackOnly = render (noThumb);
    EXPECT_EQ (trackColumns (trackOnly, 17).getStart(), 9);

    for (int x = 0; x < trackOnly.getWidth(); ++x)
        for (int y = 0; y < trackOnly.getHeight(); ++y)
            ASSERT_FALSE (isThumb (trackOnly, x, y)) << x << ", " << y;
}

// The travel is inset by the thumb, whatever the order of the set-up calls.
TEST (ThumbSliders, ThumbSetAfterTheBoundsInsetsTheTravel)
{
    VSlider fader;
    fader.setBounds (0, 0, 36, 250);
    fader.setRange (0.0, 127.0, 1.0);
    fader.setThumbImage (framedThumb (36, 30));
    EXPECT_EQ (fader.getLookAndFeel().getSliderThumbRadius (fader), 15);
    EXPECT_FLOAT_EQ (fader.getPositionOfValue (0.0), 235.0f);
    EXPECT_FLOAT_EQ (fader.getPositionOfValue (127.0), 15.0f);
}

TEST (ThumbSliders, StyleAndNoTextBox)
{
    VSlider fader;
    OSlider slider;
    EXPECT_EQ (fader.getSliderStyle(), juce::Slider::LinearVertical);
    EXPECT_EQ (slider.getSliderStyle(), juce::Slider::LinearHorizontal);
    EXPECT_EQ (fader.getTextBoxPosition(), juce::Slider::NoTextBox);
    EXPECT_EQ (slider.getTextBoxPosition(), juce::Slider::NoTextBox);
    EXPECT_EQ (fader.getNumChildComponents(), 0);
}

// Active once the pictures are embedded: each class loads its own thumb, and the travel follows it.
TEST (ThumbSliders, BuiltInThumbsHaveTheirSizes)
{
    if (! Artwork::get ("slider.vertical.thumb").isValid() || ! Artwork::get ("slider.horizontal.thumb").isValid())
        GTEST_SKIP() << "artwork not embedded in this build";

    VSlider fader;
    fader.setBounds (0, 0, 36, 250);
    fader.setThumbImage();
    EXPECT_EQ (fader.getLookAndFeel().getSliderThumbRadius (fader), 15); // 36 x 30
    EXPECT_FLOAT_EQ (fader.getPositionOfValue (fader.getMaximum()), 15.0f);

    OSlider slider;
    slider.setBounds (0, 0, 250, 40);
    slider.setThumbImage();
    EXPECT_EQ (slider.getLookAndFeel().getSliderThumbRadius (slider), 15); // 30 x 40
    EXPECT_FLOAT_EQ (slider.getPositionOfValue (slider.getMinimum()), 15.0f);

    const auto vertical = Artwork::get ("slider.vertical.thumb");
    const auto horizontal = Artwork::get ("slider.horizontal.thumb");
    EXPECT_EQ (vertical.getBounds(), juce::Rectangle<int> (36, 30));
    EXPECT_EQ (horizontal.getBounds(), juce::Rectangle<int> (30, 40));
}
