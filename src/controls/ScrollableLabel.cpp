/*
 * A label that holds a number snapped to an interval and clamped to a range, and shows it as text
 * or as the entry of valueNames at that index. setRange and setValue both pass the value through
 * constrainedValue and then updateText, which rewrites the label only when the text differs.
 * Vertical drags set the value relative to the value at mouse-down. Text committed from the editor
 * is read by leadingInteger, or matched by nameIndexOfTypedText, before it goes to setValue with
 * notification.
 */
#include "ScrollableLabel.h"

#include <cmath>
#include <limits>

ScrollableLabel::ScrollableLabel() : juce::Label ({}, {}) {}

double ScrollableLabel::constrainedValue (double v) const noexcept
{
    if (interval > 0.0)
        v = minimum + interval * std::floor ((v - minimum) / interval + 0.5);

    // An empty or inverted range pins every value to minimum.
    if (minimum >= v || minimum >= maximum)
        return minimum;
    return v >= maximum ? maximum : v;
}

void ScrollableLabel::setRange (double newMinimum, double newMaximum, double newInterval)
{
    if (newMinimum == minimum && newMaximum == maximum && newInterval == interval)
        return;

    minimum = newMinimum;
    maximum = newMaximum;
    interval = newInterval;
    numDecimalPlaces = 7;
    bipolar = minimum < 0.0;

    if (interval != 0.0)
    {
        // Decimal places come from the interval's trailing zeros at seven places: 0.25 gives
        // 2500000, five zeros stripped, 2 places; 1 gives 0 places. An interval too fine to reach
        // 1 keeps 7.
        int n = std::abs (juce::roundToInt (interval * 10000000.0));
        if (n > 0)
            while (n % 10 == 0)
            {
                n /= 10;
                --numDecimalPlaces;
            }
    }

    // The value is re-snapped into the new range; its text follows the range's form either way.
    value = constrainedValue (value);
    updateText();
}

void ScrollableLabel::setValue (double newValue, bool notify)
{
    const double v = constrainedValue (newValue);
    // An unchanged value neither rewrites the text nor notifies listeners.
    if (v == value)
        return;

    value = v;
    updateText();
    if (notify)
        callChangeListeners();
}

void ScrollableLabel::setValueNames (juce::StringArray names)
{
    valueNames = std::move (names);
    updateText();
}

juce::String ScrollableLabel::getTextFromValue (double v) const
{
    // With no decimal places the value is rounded, so 2.6 shows as "3"; the suffix follows either
    // way.
    return (numDecimalPlaces < 1 ? juce::String (juce::roundToInt (v)) : juce::String (v, numDecimalPlaces)) + suffix;
}

void ScrollableLabel::updateText()
{
    juce::String text;
    if (!valueNames.isEmpty())
    {
        // Truncated toward zero: 2.7 shows name 2.
        const auto i = (int)value;
        text = valueNames[i]; // empty outside the list
    }
    else
    {
        text = getTextFromValue (value);
        // Only positive values of a bipolar range get a "+"; zero and negatives are shown as
        // formatted.
        if (bipolar && value > 0.0)
            text = "+" + text;
    }

    if (text != getText())
        setText (text, juce::dontSendNotification);
}

int ScrollableLabel::leadingInteger (const juce::String& text) noexcept
{
    auto p = text.getCharPointer();
    while (*p == ' ' || *p == '\t')
        ++p;

    bool negative = false;
    if (*p == '-' || *p == '+')
    {
        negative = *p == '-';
        ++p;
    }

    // Digits beyond what an int holds saturate: no text can wrap round to another number.
    long long n = 0;
    // Saturates at the int maximum: "99999999999" gives 2147483647, and with "-" -2147483647.
    while (*p >= '0' && *p <= '9')
    {
        n = std::min (n * 10 + (*p - '0'), (long long)std::numeric_limits<int>::max());
        ++p;
    }
    return (int)(negative ? -n : n);
}

int ScrollableLabel::nameIndexOfTypedText (const juce::StringArray& names, const juce::String& typed)
{
    auto text = typed;
    for (int pass = 0; pass < 2; ++pass)
    {
        if (const int exact = names.indexOf (text); exact >= 0)
            return exact;

        const int n = leadingInteger (text);
        // Positive numbers are looked up with a "+", as bipolar names carry it; zero and negatives
        // without.
        const auto number = n > 0 ? "+" + juce::String (n) : juce::String (n);
        if (const int numbered = names.indexOf (number); numbered >= 0)
            return numbered;

        // The second pass tries the next number up: with names "-1", "0", "+2", typed "1" misses
        // "1" and "+1", then "2" misses and "+2" matches index 2. The guard keeps n + 1 from
        // overflowing.
        text = juce::String (n < std::numeric_limits<int>::max() ? n + 1 : n);
    }
    return -1;
}

void ScrollableLabel::mouseDown (const juce::MouseEvent& e)
{
    mouseDownX = e.position.x;
    mouseDownY = e.position.y;
    valueAtMouseDown = value;
}

void ScrollableLabel::mouseDrag (const juce::MouseEvent& e)
{
    // 0.2 per pixel, up raising the value: 10 pixels up adds 2 to the mouse-down value, so drag
    // steps never accumulate rounding.
    const float d = (mouseDownY - e.position.y) * 0.2f;
    setValue (valueAtMouseDown + (double)d, true);
}

juce::TextEditor* ScrollableLabel::createEditorComponent()
{
    auto* textEditor = juce::Label::createEditorComponent();
    textEditor->setBorder (editorBorder);
    textEditor->setIndents (0, 0);
    return textEditor;
}

void ScrollableLabel::textEditorTextChanged (juce::TextEditor& textEditor)
{
    if (!upperCaseEntry)
        return;
    const auto upper = textEditor.getText().toUpperCase();
    if (upper != textEditor.getText())
        textEditor.setText (upper, true);
}

void ScrollableLabel::textEditorReturnKeyPressed (juce::TextEditor& textEditor)
{
    // The editor's text change reports arrive asynchronously: the committed text is upper-cased here too.
    const auto text = upperCaseEntry ? textEditor.getText().toUpperCase() : textEditor.getText();

    if (valueNames.isEmpty())
    {
        const int n = leadingInteger (text);
        // The editor's contents are discarded, so the label's text comes only from setValue; text
        // without a number gives 0.
        hideEditor (true);
        setValue (n, true);
        return;
    }

    const int index = nameIndexOfTypedText (valueNames, text);
    hideEditor (true);
    // Text that matches no name leaves the value and its text as they were.
    if (index >= 0)
        setValue (index, true);
}

void ScrollableLabel::textEditorFocusLost (juce::TextEditor& textEditor)
{
    // Commits only when the focus has left the label and its editor altogether and no modal
    // component has taken it.
    if (isBeingEdited() && !(hasKeyboardFocus (true) || isCurrentlyBlockedByAnotherModalComponent()))
        textEditorReturnKeyPressed (textEditor);
}
