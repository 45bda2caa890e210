#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Draws a CustomAlertWindow: message, buttons and extra texts in one font (alertFont), button texts at
    0.8 of it, buttons 1.4 of it high; the title is the library's (the message font x 1.1, bold). */
class AWLookAndFeel : public juce::LookAndFeel_V3
{
public:
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    /** Background, title and message, and a 1-pixel outline; no icon. */
    void drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                       juce::TextLayout& textLayout) override;
    int getAlertWindowButtonHeight() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

    /** Set before the window's message and buttons are added: they are laid out with it. */
    juce::Font alertFont;
};

/** The editor's message window: a juce::AlertWindow without icon or associated component, drawn by its
    own AWLookAndFeel. It can run its own modal loop, or be handed to JUCE's modal component manager
    (enterModalState with deleteWhenDismissed), which deletes it after its callback has returned. */
class CustomAlertWindow : public juce::AlertWindow
{
public:
    CustomAlertWindow (const juce::String& title, const juce::String& message);
    ~CustomAlertWindow() override;

    AWLookAndFeel& getAlertLookAndFeel() noexcept { return *lookAndFeel; }

    /** A close request from the system ends a window that has buttons without an answer
        (kestova::alertNotAnswered), so that closing a question is never taken for one of its buttons. */
    void userTriedToCloseWindow() override;

private:
    std::unique_ptr<AWLookAndFeel> lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomAlertWindow)
};
