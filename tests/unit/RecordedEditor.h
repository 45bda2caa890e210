#pragma once

// An editor whose messages go to a recording port, and the user's actions on it through its listener
// overrides, as the editing tests share them.
#include "LinkTestSupport.h"
#include "editor/MainComponent.h"

#include <functional>
#include <memory>
#include <vector>

/** Makes the page and section a control lies in the shown ones, as a user reaching it would: a control of a
    view not shown does nothing. The view state is set directly, so that a test's own unit or panel choice
    stays as it set it (the tabs and section buttons refresh the shown section from the program). */
inline void showViewOf (MainComponent& editor, const juce::Component& control)
{
    const auto view = editor.shownViewOf (control);
    if (view.page >= 0)
        editor.currentPage = view.page;
    if (view.section >= 0)
        editor.currentSection = view.section;
}

struct RecordedEditor
{
    using Messages = std::vector<kestova::SysExMessage>;

    RecordedEditor()
    {
        editor.setMidiOutput (std::make_unique<RecordingPort> (sent));
        editor.connected = true; // edits go out only while connected
    }

    // Each action first shows the page and section of its control.
    void click (juce::Button& button)
    {
        reach (button);
        editor.buttonClicked (&button);
    }
    void toggle (juce::Button& button, bool on)
    {
        reach (button);
        button.setToggleState (on, juce::dontSendNotification);
        editor.buttonClicked (&button);
    }
    void type (juce::Label& label, const juce::String& text)
    {
        reach (label);
        label.setText (text, juce::dontSendNotification);
        editor.labelTextChanged (&label);
    }
    void choose (juce::ComboBox& comboBox, int itemId)
    {
        reach (comboBox);
        comboBox.setSelectedId (itemId, juce::dontSendNotification);
        editor.comboBoxChanged (&comboBox);
    }

    void reach (const juce::Component& control) { showViewOf (editor, control); }

    /** What the action sent, and nothing sent before it. */
    Messages sentBy (const std::function<void()>& action)
    {
        sent->clear();
        action();
        return *sent;
    }

    std::shared_ptr<Messages> sent = std::make_shared<Messages>();
    MainComponent editor;
};
