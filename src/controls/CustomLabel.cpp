/*
 * A text label whose in-place editor filters typed or pasted text and which passes its own text
 * changes on to a second listener list. The filter is a member that each new editor borrows, so
 * the restriction setters reach an open editor at once. addListener registers the label as its own
 * juce::Label listener, and that labelTextChanged forwards to the label's own listeners.
 */
#include "CustomLabel.h"

juce::String CustomLabel::CustomInputFilter::filterNewText (juce::TextEditor& editor, const juce::String& newInput)
{
    auto text = toUpperCase ? newInput.toUpperCase() : newInput;

    if (allowedCharacters.isNotEmpty())
        text = text.retainCharacters (allowedCharacters);

    if (maxLength > 0)
    {
        // Selected characters count as free because the insertion replaces them. With maxLength 4,
        // text ABCD and two characters selected, room is 2, so typed xyz becomes XY when
        // upper-casing.
        const int room = maxLength - (editor.getTotalNumChars() - editor.getHighlightedRegion().getLength());
        text = room > 0 ? text.substring (0, room) : juce::String();
    }

    return text;
}

CustomLabel::CustomLabel() : juce::Label ({}, {}) {}

CustomLabel::~CustomLabel() = default;

void CustomLabel::setInputRestrictions (int maxLength, const juce::String& allowedCharacters)
{
    inputFilter.maxLength = maxLength;
    inputFilter.allowedCharacters = allowedCharacters;
}

void CustomLabel::enableUpperCaseEntry() { inputFilter.toUpperCase = true; }

void CustomLabel::setEditorBorder (juce::BorderSize<int> newBorder) { editorBorder = newBorder; }

void CustomLabel::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);

    juce::Label::addListener (this); // the base keeps a listener once
}

void CustomLabel::removeListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.remove (listener);
}

juce::TextEditor* CustomLabel::createEditorComponent()
{
    auto* textEditor = juce::Label::createEditorComponent();
    textEditor->setBorder (editorBorder);
    textEditor->setIndents (0, 0);
    // False: the editor does not own the filter, which lives as long as the label.
    textEditor->setInputFilter (&inputFilter, false);
    return textEditor;
}

void CustomLabel::labelTextChanged (juce::Label*)
{
    // A listener may delete this label: the loop then ends before touching it again.
    const juce::Component::BailOutChecker deleted (this);
    listeners.callChecked (deleted, [this] (Listener& l) { l.labelTextChanged (this); });
}
