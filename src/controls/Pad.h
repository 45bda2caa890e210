#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A button drawn as a rounded panel carrying up to three lines of text, each with its own text, font,
    colour, area and justification. The owner marks a pad as selected by changing its fill and text
    colours; the pad draws the same whether the mouse is over it or pressed. A double-click is told apart
    from single clicks by a flag that the pad sets and its listener consumes. */
class Pad : public juce::Button
{
public:
    /** The panel's fill; the outline is a slightly lighter shade of it. */
    static constexpr int backgroundColourId = 0x1002850;
    static constexpr int numLines = 3;

    Pad();

    /** Stores a line's text and justification; no repaint. Lines outside 0..2 are ignored. */
    void setText (int line, juce::String text, juce::Justification justification);
    /** Stores a line's font; no repaint. Lines outside 0..2 are ignored. */
    void setFont (int line, juce::Font font);

    /** Whether the click being handled came from a double-click; clears the flag. */
    bool consumeDoubleClick();

    /** The outline shade of a fill: each of red, green and blue moved 1/11 of the way to white. */
    static juce::Colour outlineColourOf (juce::Colour fill);

    juce::String lineTexts[numLines];
    juce::Font lineFonts[numLines];
    juce::Colour lineColours[numLines];        // written by the owner, who repaints
    juce::Rectangle<int> lineBounds[numLines]; // in the pad's coordinates, written by the owner
    juce::Justification lineJustifications[numLines]{juce::Justification::centredLeft, juce::Justification::centredLeft,
                                                     juce::Justification::centredLeft};
    bool doubleClicked = false;

    void mouseDoubleClick (const juce::MouseEvent&) override;
    void resized() override {}
    void paintButton (juce::Graphics& g, bool isMouseOverButton, bool isButtonDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Pad)
};
