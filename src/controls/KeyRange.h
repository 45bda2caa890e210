#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A strip of keyboard artwork with a bar over the keys of a range: one per key zone on the KEY RANGE panel.
    A press anywhere on the strip reports the strip to its listeners; the selected zone's bar is drawn
    highlighted. Pictures are 8 pixels per MIDI key plus a 2-pixel border, so column 8 k is key k's left edge. */
class KeyRange : public juce::Component
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void keyRangeClicked (KeyRange*) {}
    };

    KeyRange();
    ~KeyRange() override;

    /** Stores the range clamped to the keys shown: low into minKey .. maxKey + 1, high into minKey - 1 ..
        maxKey, so an empty range (high below low) stays empty. */
    void setRange (int newLowKey, int newHighKey);

    /** Shows the instrument's 88 keys, A0 (21) to C8 (108); the range is not clamped again. */
    void setKeyboardRange();

    void setHighlighted (bool shouldBeHighlighted);

    /** Null is ignored and a listener is added once. */
    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    int getLowKey() const noexcept { return lowKey; }
    int getHighKey() const noexcept { return highKey; }
    int getMinKey() const noexcept { return minKey; }
    int getMaxKey() const noexcept { return maxKey; }
    bool isHighlighted() const noexcept { return highlighted; }

    /** Where the bar is drawn, relative to the strip: empty for an empty range. */
    juce::Rectangle<int> getBarArea() const noexcept;

    static constexpr int keyWidth = 8;
    static constexpr int height = 32;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

private:
    int lowKey = 0;
    int highKey = 127;
    int minKey = 0;
    int maxKey = 127;
    juce::Image rangeImage, keyboardImage, highlightedRangeImage;
    bool highlighted = false;
    juce::ListenerList<Listener> listeners; // called last added first; safe against removal and deletion

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyRange)
};
