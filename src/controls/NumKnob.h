#pragma once

#include "CustomLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Draws a NumKnob: the filmstrip frame of its value and a transparent text box in the middle. */
class NumKnobLookAndFeel : public juce::LookAndFeel_V4
{
public:
    juce::Font getLabelFont (juce::Label&) override;
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider& slider) override;

    /** The frame a slider position (0..1) shows: rounded, always within the strip. */
    static int frameOf (float sliderPos) noexcept;
};

/** Holds the knobs' look-and-feel, one shared by all knobs (a LookAndFeel is costly to make): as a base
    placed before juce::Slider it is let go after the slider, which so need not be switched back to the
    default look-and-feel (rebuilding its text box) while destroyed. */
struct NumKnobLookAndFeelOwner
{
    NumKnobLookAndFeelOwner();
    std::shared_ptr<NumKnobLookAndFeel> sharedLookAndFeel;
};

/** The SYNTH-8 knob: a rotary slider drawn from a 128-frame filmstrip (unipolar, or bipolar for a range
    below 0), its value printed in the middle by a CustomLabel text box, or the name with that index when
    value names are set. Dragged vertically; a double-click opens the value box for typing. */
class NumKnob : private NumKnobLookAndFeelOwner, public juce::Slider
{
public:
    static constexpr int width = 62;
    static constexpr int height = 60;
    static constexpr int numFrames = 128;

    using SliderLookAndFeel = NumKnobLookAndFeel;

    NumKnob();

    void setRange (double newMinimum, double newMaximum, double newInterval);
    void setValueNames (juce::StringArray names);
    const juce::StringArray& getValueNames() const noexcept { return valueNames; }
    /** The strip drawn: its artwork id (decoded the first time a knob is drawn). */
    const juce::String& getKnobStrip() const noexcept { return knobStrip; }

    void mouseDoubleClick (const juce::MouseEvent&) override;
    juce::String getTextFromValue (double value) override;

private:
    juce::StringArray valueNames;
    juce::String knobStrip = "knob.unipolar";

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NumKnob)
};
