#include "ButtonLabel.h"

#include "ListenerCalls.h"

ButtonLabel::ButtonLabel() : juce::Label ({}, {}) {}

ButtonLabel::~ButtonLabel() = default;

void ButtonLabel::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.addIfNotAlreadyThere (listener);
}

void ButtonLabel::removeListener (Listener* listener) { listeners.removeFirstMatchingValue (listener); }

void ButtonLabel::mouseDoubleClick (const juce::MouseEvent& e)
{
    // The base is not called: a double-click never opens an editor here.
    callListenersLastAddedFirst (*this, listeners, [this, &e] (Listener& l) { l.buttonLabelDoubleClicked (this, e); });
}
