#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A label that holds a number within a range and shows it, or the name with that index when value names
    are set. Dragging vertically changes the value (0.2 per pixel, up raises it); a click opens the editor,
    and a committed text selects the name it matches, or the number it holds. Listeners hear of every
    change of the value made by the user (juce::Label::Listener::labelTextChanged). */
class ScrollableLabel : public juce::Label
{
public:
    ScrollableLabel();

    void setRange (double newMinimum, double newMaximum, double newInterval);
    /** Snaps to the interval, clamps to the range and, when the value changes, shows it (and notifies). */
    void setValue (double newValue, bool notify);
    double getValue() const noexcept { return value; }

    /** Replaces the names and shows the value's name at once. */
    void setValueNames (juce::StringArray names);
    void enableUpperCaseEntry() { upperCaseEntry = true; }
    void setEditorBorder (juce::BorderSize<int> newBorder) { editorBorder = newBorder; }

    int getNumDecimalPlaces() const noexcept { return numDecimalPlaces; }
    juce::String getTextValueSuffix() const { return suffix; }
    juce::String getTextFromValue (double v) const;
    double constrainedValue (double v) const noexcept;

    /** The leading integer of a text (blanks, sign, digits), 0 without one; saturates instead of overflowing. */
    static int leadingInteger (const juce::String& text) noexcept;

    /** The index of the name a typed text selects, or -1: the exact name, else the number it starts with
        (signed as the names are), else the next number up. */
    static int nameIndexOfTypedText (const juce::StringArray& names, const juce::String& text);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;

    // The editor's reports.
    void textEditorTextChanged (juce::TextEditor& editor) override;
    void textEditorReturnKeyPressed (juce::TextEditor& editor) override;
    /** A cell keeps its edit when the focus moves elsewhere: the text is committed as with Return. */
    void textEditorFocusLost (juce::TextEditor& editor) override;

protected:
    juce::TextEditor* createEditorComponent() override;

private:
    void updateText();

    float mouseDownX = 0.0f, mouseDownY = 0.0f;
    double valueAtMouseDown = 0.0;
    double minimum = 0.0, maximum = 100.0, value = 0.0, interval = 1.0;
    int numDecimalPlaces = 0;
    juce::String suffix;
    bool bipolar = false;
    bool upperCaseEntry = false;
    juce::StringArray valueNames;
    juce::BorderSize<int> editorBorder{0};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScrollableLabel)
};
