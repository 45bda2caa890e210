/*
 * Draws the editor's message windows in one font, alertFont, and ends a window closed through the
 * system without an answer. AWLookAndFeel derives the button text size and button height from that
 * font. CustomAlertWindow owns its look-and-feel and detaches it in the destructor before the
 * member is deleted.
 */
#include "CustomAlertWindow.h"

#include "AlertBackend.h"

juce::Font AWLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    // Example: an alertFont of height 20 gives button texts 16 high.
    return alertFont.withHeight ((float) (alertFont.getHeight() * 0.8));
}

void AWLookAndFeel::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                                  juce::TextLayout& textLayout)
{
    g.fillAll (alert.findColour (juce::AlertWindow::backgroundColourId));

    g.setColour (alert.findColour (juce::AlertWindow::textColourId));
    textLayout.draw (g, textArea.toFloat());

    g.setColour (alert.findColour (juce::AlertWindow::outlineColourId));
    g.drawRect (0, 0, alert.getWidth(), alert.getHeight());
}

// Example: height 20 gives buttons 28 high; the cast truncates any fraction.
int AWLookAndFeel::getAlertWindowButtonHeight() { return (int) (alertFont.getHeight() * 1.4); }

juce::Font AWLookAndFeel::getAlertWindowMessageFont() { return alertFont; }

juce::Font AWLookAndFeel::getAlertWindowFont() { return alertFont; }

CustomAlertWindow::CustomAlertWindow (const juce::String& title, const juce::String& message)
    : juce::AlertWindow (title, message, juce::MessageBoxIconType::NoIcon, nullptr),
      lookAndFeel (std::make_unique<AWLookAndFeel>())
{
    setLookAndFeel (lookAndFeel.get());
    setOpaque (false);
}

CustomAlertWindow::~CustomAlertWindow() { setLookAndFeel (nullptr); }

void CustomAlertWindow::userTriedToCloseWindow()
{
    // A window without buttons ignores the close request.
    if (getNumButtons() > 0)
        exitModalState (kestova::alertNotAnswered);
}
