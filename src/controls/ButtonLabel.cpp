#include "ButtonLabel.h"

ButtonLabel::ButtonLabel() : juce::Label ({}, {}) {}

ButtonLabel::~ButtonLabel() = default;

void ButtonLabel::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);
}

void ButtonLabel::removeListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.remove (listener);
}

void ButtonLabel::mouseDoubleClick (const juce::MouseEvent& e)
{
    // The base is not called: a double-click never opens an editor here. A listener may delete this
    // label: the loop then ends before touching it again.
    const juce::Component::BailOutChecker deleted (this);
    listeners.callChecked (deleted, [this, &e] (Listener& l) { l.buttonLabelDoubleClicked (this, e); });
}
