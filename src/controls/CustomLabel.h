#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The editor's text and number entry field. Its in-place editor accepts only the allowed characters,
    up to a maximum length, optionally upper-cased; the editor gets a border of its own; and every text
    change is passed on to the label's own listeners, last added first.

    The label is a juce::Label::Listener of itself: addListener registers it, so that its
    labelTextChanged runs on every change and re-broadcasts it. */
class CustomLabel : public juce::Label,
                    public juce::Label::Listener
{
public:
    /** Limits what typing or pasting may insert into an open editor. */
    class CustomInputFilter : public juce::TextEditor::InputFilter
    {
    public:
        /** Upper-cases (when asked), keeps only allowed characters (all when none are listed) and cuts
            the text to the room left; selected text counts as free, since the insertion replaces it. */
        juce::String filterNewText (juce::TextEditor& editor, const juce::String& newInput) override;

        juce::String allowedCharacters; // empty: every character allowed
        int maxLength = 0;              // 0 or less: no limit
        bool toUpperCase = false;
    };

    /** Receives the label's text changes. buttonClicked is never called by the label; it shares its
        name with juce::Button::Listener's so that one editor method serves both. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void buttonClicked (juce::Button*) {}
        virtual void labelTextChanged (juce::Label*) {}
    };

    CustomLabel();
    ~CustomLabel() override;

    /** Takes effect at once for an open editor, which uses this label's filter object. */
    void setInputRestrictions (int maxLength, const juce::String& allowedCharacters);
    void enableUpperCaseEntry();
    void setEditorBorder (juce::BorderSize<int> newBorder);

    /** Null is ignored and a listener is added once; in every case the label listens to itself. */
    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    /** The juce::Label listener list stays reachable. An object that is both kinds of listener must say
        which list it joins (the call is otherwise ambiguous). */
    using juce::Label::addListener;
    using juce::Label::removeListener;

    /** Passes the change on to this label's own listeners. */
    void labelTextChanged (juce::Label*) override;

protected:
    juce::TextEditor* createEditorComponent() override;

    /** The label's juce::Label listeners are not told that the editor opened. */
    void editorShown (juce::TextEditor*) override {}
    using juce::Label::Listener::editorShown; // the listener's overload stays visible

private:
    juce::ListenerList<Listener> listeners; // called last added first; safe against removal and deletion
    juce::BorderSize<int> editorBorder { 0 };
    CustomInputFilter inputFilter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomLabel)
};
