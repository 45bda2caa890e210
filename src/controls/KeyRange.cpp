/*
 * A component that draws a slice of keyboard artwork for keys minKey..maxKey and overlays a bar
 * covering lowKey..highKey. setRange clamps the bar to the shown keys, getBarArea turns it into
 * pixels, and paint copies the matching columns from the artwork images. A mouse press only
 * notifies listeners; the owner decides what selection means.
 */
#include "KeyRange.h"

#include "Artwork.h"

KeyRange::KeyRange() = default;

KeyRange::~KeyRange() = default;

void KeyRange::setRange (int newLowKey, int newHighKey)
{
    // Example with keys 21..108: setRange (10, 200) stores low 21 and high 108, while (60, 59)
    // stays empty because neither end is moved past the other.
    lowKey = newLowKey < minKey ? minKey : juce::jmin (newLowKey, maxKey + 1);
    highKey = newHighKey < minKey - 1 ? minKey - 1 : juce::jmin (newHighKey, maxKey);
    repaint();
}

void KeyRange::setKeyboardRange()
{
    minKey = 21;
    maxKey = 108;
    repaint();
}

void KeyRange::setHighlighted (bool shouldBeHighlighted)
{
    highlighted = shouldBeHighlighted;
    repaint();
}

void KeyRange::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener); // ListenerList refuses duplicates
}

void KeyRange::removeListener (Listener* listener) { listeners.remove (listener); }

juce::Rectangle<int> KeyRange::getBarArea() const noexcept
{
    const int width = (highKey - lowKey + 1) * keyWidth;
    if (width <= 0)
        return {};
    // Artwork column 8 k + 1 is key k, offset by the border. Shifting by the first shown key gives
    // strip coordinates. With minKey 21 and keys 21..23, the bar starts at x 1 and is 24 wide.
    const int source = keyWidth * lowKey + 1;
    return { source - keyWidth * minKey, 0, width, height };
}

void KeyRange::mouseDown (const juce::MouseEvent&)
{
    // A press anywhere selects the whole strip. Last added first; stops if a listener deletes the strip.
    juce::Component::BailOutChecker checker (this);
    listeners.callChecked (checker, [this] (Listener& l) { l.keyRangeClicked (this); });
}

void KeyRange::paint (juce::Graphics& g)
{
    // Decoded when first drawn: most strips sit on panels that may never be opened.
    if (keyboardImage.isNull())
    {
        rangeImage = Artwork::get ("keyrange.bar");
        keyboardImage = Artwork::get ("keyrange.keyboard");
        highlightedRangeImage = Artwork::get ("keyrange.bar.selected");
    }

    const int keyboardWidth = (maxKey - minKey + 1) * keyWidth + 2;
    // The source rectangle starts at minKey's column, so a 21..108 strip shows only those 88 keys
    // plus the border.
    g.drawImage (keyboardImage, 0, 0, keyboardWidth, height, keyWidth * minKey, 0, keyboardWidth, height);

    const auto bar = getBarArea();
    if (! bar.isEmpty())
        g.drawImage (highlighted ? highlightedRangeImage : rangeImage, bar.getX(), 0, bar.getWidth(), height,
                     bar.getX() + keyWidth * minKey, 0, bar.getWidth(), height);
}
