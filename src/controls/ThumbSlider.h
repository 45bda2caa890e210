#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The volume slider shared by VSlider and OSlider: a juce::Slider without text box, drawn as a filled
    track of one colour (juce::Slider::trackColourId) plus an unscaled thumb picture. The unfilled track
    and everything around it come from the parent's artwork. */
class ThumbSlider : public juce::Slider
{
public:
    enum class Orientation
    {
        vertical,
        horizontal
    };

    class SliderLookAndFeel : public juce::LookAndFeel_V3
    {
    public:
        SliderLookAndFeel (Orientation orientation, const juce::Image& thumbImage);

        /** Vertical: from the thumb's centre down to the track's bottom. Horizontal: from the track's
            left edge, as long as the thumb is from the position of the slider's minimum. */
        void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                               float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                               juce::Slider& slider) override;

        /** Half the thumb along the travel (0 without thumb): the travel is inset by it at each end. */
        int getSliderThumbRadius (juce::Slider&) override;

        void setTrackArea (juce::Rectangle<int> area);

    private:
        const Orientation orientation;
        const juce::Image* const thumbImage;
        juce::Rectangle<int> trackArea;
        int trackCornerSize = 0;
    };

    ~ThumbSlider() override;

    /** Loads the class's built-in thumb picture (shared through the image cache). */
    void setThumbImage();
    /** Uses the given picture as the thumb. */
    void setThumbImage (const juce::Image& image);

    /** The track, relative to the slider, drawn with corners of 2 pixels. */
    void setTrackArea (juce::Rectangle<int> area);

protected:
    ThumbSlider (Orientation orientation, const char* thumbArtworkId);

private:
    const char* const thumbArtworkId;
    juce::Image thumbImage;
    std::unique_ptr<SliderLookAndFeel> lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThumbSlider)
};
