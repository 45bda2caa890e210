#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A label that reports double-clicks to its listeners (last added first) instead of opening an editor. */
class ButtonLabel : public juce::Label
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void buttonLabelDoubleClicked (ButtonLabel*, const juce::MouseEvent&) {}
    };

    ButtonLabel();
    ~ButtonLabel() override;

    /** Null is ignored and a listener is added once. */
    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    /** The juce::Label listener list stays reachable (an object that is both kinds of listener must say
        which list it joins). */
    using juce::Label::addListener;
    using juce::Label::removeListener;

    void mouseDoubleClick (const juce::MouseEvent& e) override;

private:
    juce::ListenerList<Listener> listeners; // called last added first; safe against removal and deletion

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLabel)
};
