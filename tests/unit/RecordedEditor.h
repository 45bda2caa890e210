#pragma once

// An editor whose messages go to a recording port, and the user's actions on it through its listener
// overrides, as the editing tests share them.
#include "LinkTestSupport.h"
#include "editor/MainComponent.h"

#include <functional>
#include <memory>
#include <vector>

struct RecordedEditor
{
    using Messages = std::vector<kestova::SysExMessage>;

    RecordedEditor()
    {
        editor.setMidiOutput (std::make_unique<RecordingPort> (sent));
        editor.connected = true; // edits go out only while connected
    }

    void click (juce::Button& button) { editor.buttonClicked (&button); }
    void toggle (juce::Button& button, bool on)
    {
        button.setToggleState (on, juce::dontSendNotification);
        editor.buttonClicked (&button);
    }
    void type (juce::Label& label, const juce::String& text)
    {
        label.setText (text, juce::dontSendNotification);
        editor.labelTextChanged (&label);
    }
    void choose (juce::ComboBox& comboBox, int itemId)
    {
        comboBox.setSelectedId (itemId, juce::dontSendNotification);
        editor.comboBoxChanged (&comboBox);
    }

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
