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

    RecordedEditor() { editor.setMidiOutput (std::make_unique<RecordingPort> (sent)); }

    // Each action first shows the page and section of its control, as a user reaches it: a control of a view
    // not shown does nothing.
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

    /** Shows the page and section a control lies in, through their tab and section button. */
    void reach (const juce::Component& control)
    {
        const auto view = editor.shownViewOf (control);
        juce::Button* const tabs[] = {&editor.liveTabButton, &editor.songTabButton, &editor.programTabButton,
                                      &editor.timbreTabButton, &editor.systemTabButton};
        if (view.page >= 0 && view.page < (int) std::size (tabs))
            tabs[view.page]->setToggleState (true, juce::sendNotificationSync);
        if (view.section >= 0 && view.section < (int) std::size (editor.sectionButtons))
            editor.sectionButtons[view.section].setToggleState (true, juce::sendNotificationSync);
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
