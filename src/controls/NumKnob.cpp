/*
 * A rotary knob drawn from a vertical filmstrip chosen by the sign of its range's minimum, with a
 * borderless CustomLabel text box laid over it. One look-and-feel instance is shared by all knobs
 * and held by a base that is built before the Slider, so the constructor can install it at once.
 * The look-and-feel maps the slider position to a frame and copies that frame from the strip.
 * getTextFromValue supplies the box's text, either a value name, a signed number or a plain
 * number.
 */
#include "NumKnob.h"

#include "SharedWhileHeld.h"

#include "Artwork.h"

namespace
{
juce::Font knobFont()
{
    juce::Font font;
    font.setTypefaceName ("Arial");
    font.setHeight (21.0f);
    return font;
}
} // namespace

//==============================================================================
juce::Font NumKnobLookAndFeel::getLabelFont (juce::Label&) { return knobFont(); }

int NumKnobLookAndFeel::frameOf (float sliderPos) noexcept
{
    // Rounds to the nearest frame: position 0.5 gives 0.5 × 127 + 0.5 = 64, and anything outside
    // 0..1 is clamped to frames 0..127.
    const auto frame = (int)(sliderPos * (float)(NumKnob::numFrames - 1) + 0.5f);
    return juce::jlimit (0, NumKnob::numFrames - 1, frame);
}

void NumKnobLookAndFeel::drawRotarySlider (juce::Graphics& g, int, int, int, int, float sliderPos, float, float,
                                           juce::Slider& slider)
{
    const auto* knob = dynamic_cast<const NumKnob*> (&slider);
    // A slider that is not a NumKnob falls back to the unipolar strip. If the strip cannot be
    // loaded, nothing is drawn.
    const auto strip = Artwork::get (knob != nullptr ? knob->getKnobStrip() : juce::String ("knob.unipolar"));
    if (strip.isNull())
        return;
    const int frame = frameOf (sliderPos);
    constexpr int width = NumKnob::width, height = NumKnob::height;
    // Frames are stacked top to bottom, each 60 pixels tall, so frame 64 starts at row 3840.
    g.drawImage (strip, 0, 0, width, height, 0, height * frame, width, height);
}

juce::Label* NumKnobLookAndFeel::createSliderTextBox (juce::Slider&)
{
    auto* label = new CustomLabel();
    label->setEditorBorder ({0, 0, 0, 0});
    // The box ignores the mouse so that drags turn the knob, and editing is opened by NumKnob's
    // double-click instead.
    label->setInterceptsMouseClicks (false, false);
    label->setJustificationType (juce::Justification::centredTop);
    label->setKeyboardType (juce::TextInputTarget::decimalKeyboard);

    const juce::Colour none (0x00000000), text (0xFFF0F0F0);
    label->setColour (juce::Label::backgroundColourId, none);
    label->setColour (juce::Label::textColourId, text);
    label->setColour (juce::Label::outlineColourId, none);
    label->setColour (juce::Label::backgroundWhenEditingColourId, none);
    label->setColour (juce::Label::textWhenEditingColourId, text);
    label->setColour (juce::Label::outlineWhenEditingColourId, none);
    label->setColour (juce::TextEditor::backgroundColourId, none);
    label->setColour (juce::TextEditor::textColourId, text);
    label->setColour (juce::TextEditor::highlightColourId, juce::Colour (0xFF388AF9));
    label->setColour (juce::TextEditor::highlightedTextColourId, text);
    label->setColour (juce::TextEditor::focusedOutlineColourId, none);
    label->setColour (juce::TextEditor::shadowColourId, none);
    label->setBorderSize ({0, 0, 0, 0});
    label->setMinimumHorizontalScale (0.5f);
    return label;
}

juce::Slider::SliderLayout NumKnobLookAndFeel::getSliderLayout (juce::Slider& slider)
{
    juce::Slider::SliderLayout layout;
    layout.sliderBounds = slider.getLocalBounds();
    layout.textBoxBounds = {14, 22, 34, 48};
    return layout;
}

//==============================================================================
NumKnobLookAndFeelOwner::NumKnobLookAndFeelOwner() : sharedLookAndFeel (sharedWhileHeld<NumKnobLookAndFeel>()) {}

NumKnob::NumKnob()
{
    setSize (width, height);
    setScrollWheelEnabled (false);
    setSliderStyle (juce::Slider::RotaryVerticalDrag);
    setLookAndFeel (sharedLookAndFeel.get());
    // Qualified to skip NumKnob::setRange, so the strip stays unipolar for the default 0..127
    // range.
    juce::Slider::setRange (0.0, 127.0, 1.0);
}

void NumKnob::setRange (double newMinimum, double newMaximum, double newInterval)
{
    const juce::String strip = newMinimum < 0.0 ? "knob.bipolar" : "knob.unipolar";
    // The strip only changes when the range crosses zero, and a repaint is requested only then.
    if (strip != knobStrip)
    {
        knobStrip = strip;
        repaint();
    }
    juce::Slider::setRange (newMinimum, newMaximum, newInterval);
}

void NumKnob::setValueNames (juce::StringArray names)
{
    valueNames = std::move (names);
    updateText();
}

void NumKnob::mouseDoubleClick (const juce::MouseEvent&)
{
    if (isTextBoxEditable())
        for (auto* child : getChildren())
            if (auto* box = dynamic_cast<juce::Label*> (child))
                box->showEditor();
}

juce::String NumKnob::getTextFromValue (double v)
{
    // A value name is looked up by the value truncated to an int.
    if (!valueNames.isEmpty())
        return valueNames[(int)v];
    // A bipolar range shows its positive values with a sign: with a minimum of -64, 5 prints as +5
    // while 0 prints as 0.
    if (getMinimum() < 0.0 && v > 0.0)
        return "+" + juce::String (v);
    return juce::String (v);
}
