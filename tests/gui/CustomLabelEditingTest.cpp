/*
 * Puts a CustomLabel on the desktop and drives its editor through typing and Return. It checks
 * that the input restrictions and upper-case entry filter the text, and that the listener hears
 * the result exactly once.
 */
#include "controls/CustomLabel.h"

#include <gtest/gtest.h>

namespace
{
struct CountingListener : CustomLabel::Listener
{
    void labelTextChanged (juce::Label* label) override { texts.add (label->getText()); }
    juce::StringArray texts;
};
} // namespace

// The whole path on a shown label: click-to-edit editor, filtered typing, Return, notification.
TEST (CustomLabelEditing, TypedTextIsFilteredAndReachesTheListenersOnReturn)
{
    CountingListener listener;
    CustomLabel label;
    label.setBounds (100, 100, 76, 21);
    label.setEditable (true, false, false);
    // At most four characters from this set are allowed; with upper-case entry, f#3h2x becomes
    // F#32, with f raised and h and x dropped.
    label.setInputRestrictions (4, "CDEFGAB0123456789-#");
    label.enableUpperCaseEntry();
    label.addListener (&listener);
    label.addToDesktop (0);
    label.setVisible (true);

    label.showEditor();
    auto* editor = label.getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    editor->insertTextAtCaret ("f#3h2x");
    editor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)); // reaches the label as a posted message
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);

    EXPECT_FALSE (label.isBeingEdited());
    EXPECT_EQ (label.getText(), "F#32");
    EXPECT_EQ (listener.texts, juce::StringArray ("F#32"));
    label.removeFromDesktop();
}
