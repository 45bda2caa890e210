/*
 * Draws a linear slider as a filled track rectangle plus an unscaled thumb picture, through a
 * look-and-feel the slider owns and installs on itself. The look-and-feel keeps a pointer to the
 * slider's thumbImage member, so setThumbImage changes what it draws and measures without telling
 * it, and the slider then lays itself out again for the new thumb radius. The track area is in
 * slider coordinates and is filled in trackColourId.
 */
#include "ThumbSlider.h"

#include "Artwork.h"

ThumbSlider::SliderLookAndFeel::SliderLookAndFeel (Orientation o, const juce::Image& thumb)
    : orientation (o), thumbImage (&thumb)
{
}

void ThumbSlider::SliderLookAndFeel::setTrackArea (juce::Rectangle<int> area)
{
    trackArea = area;
    trackCornerSize = 2;
}

void ThumbSlider::SliderLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int, int, float sliderPos,
                                                       float, float, juce::Slider::SliderStyle,
                                                       juce::Slider& slider)
{
    const auto pos = (int) sliderPos;

    if (trackArea.getWidth() > 0 && trackArea.getHeight() > 0)
    {
        juce::Rectangle<int> fill;

        if (orientation == Orientation::vertical)
        {
            // jmax keeps the height at zero when the thumb lies below the track's bottom.
            fill = { trackArea.getX(), pos, trackArea.getWidth(), juce::jmax (trackArea.getBottom() - pos, 0) };
        }
        else
        {
            // Measured from the slider's own minimum: the library's minimum position is that of the
            // value 0, which lies inside the travel (or beyond it) for ranges that do not start at 0.
            const auto minimumPos = slider.getPositionOfValue (slider.getMinimum());
            // The fill is as long as the thumb is from the minimum's position: minimumPos 10 and
            // sliderPos 60 give a width of 50.
            fill = { trackArea.getX(), trackArea.getY(), juce::jmax ((int) (sliderPos - minimumPos), 0),
                     trackArea.getHeight() };
        }

        if (! fill.isEmpty())
        {
            g.setColour (slider.findColour (juce::Slider::trackColourId));
            g.fillRoundedRectangle (fill.toFloat(), (float) trackCornerSize);
        }
    }

    if (thumbImage->isValid())
    {
        if (orientation == Orientation::vertical)
            g.drawImageAt (*thumbImage, x, (int) (sliderPos - (float) (thumbImage->getHeight() / 2)));
        else
            g.drawImageAt (*thumbImage, (int) (sliderPos - (float) (thumbImage->getWidth() / 2)), y);
    }
}

int ThumbSlider::SliderLookAndFeel::getSliderThumbRadius (juce::Slider&)
{
    if (! thumbImage->isValid())
        return 0;

    // A vertical 36 x 30 thumb gives 15; a missing thumb gives 0, so the travel is not inset.
    return orientation == Orientation::vertical ? thumbImage->getHeight() / 2 : thumbImage->getWidth() / 2;
}

ThumbSlider::ThumbSlider (Orientation orientation, const char* artworkId)
    : thumbArtworkId (artworkId), lookAndFeel (std::make_unique<SliderLookAndFeel> (orientation, thumbImage))
{
    setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    setSliderStyle (orientation == Orientation::vertical ? juce::Slider::LinearVertical
                                                         : juce::Slider::LinearHorizontal);
    // The look-and-feel reads the thumbImage member by address, so that member must outlive it.
    setLookAndFeel (lookAndFeel.get());
}

// Detached here because the owned look-and-feel is destroyed with the members, after this body,
// and the slider must not keep pointing at it.
ThumbSlider::~ThumbSlider() { setLookAndFeel (nullptr); }

void ThumbSlider::setThumbImage() { setThumbImage (Artwork::get (thumbArtworkId)); }

void ThumbSlider::setThumbImage (const juce::Image& image)
{
    thumbImage = image;
    resized(); // the travel is inset by the thumb's radius: lay it out again for the new thumb
    repaint();
}

void ThumbSlider::setTrackArea (juce::Rectangle<int> area)
{
    lookAndFeel->setTrackArea (area);
    repaint();
}
