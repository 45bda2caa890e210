// The store panels' name entries in a window on screen: typing keeps only the name characters and at most
// twenty of them, and CONFIRM stores the name still being typed.
#include "../unit/LinkTestSupport.h"
#include "editor/MainComponent.h"

#include <gtest/gtest.h>

namespace
{
struct ConfirmNameEntry : ::testing::Test
{
    // Sleeps are skipped, sent messages go to the shared recording vector and the editor counts as
    // connected, so a confirm sends at once; putting the editor on the desktop lets the panels and
    // label editors show.
    ConfirmNameEntry()
    {
        editor.sleepMilliseconds = [] (int) {};
        editor.setMidiOutput (std::make_unique<RecordingPort> (sent));
        editor.connected = true;
        editor.addToDesktop (0);
        editor.setVisible (true);
    }
    ~ConfirmNameEntry() override { editor.removeFromDesktop(); }

    // A button that toggles on click gets its state set first, as a real click would do, and then
    // buttonClicked is called directly.
    void press (juce::Button& button)
    {
        if (button.getClickingTogglesState())
            button.setToggleState (true, juce::dontSendNotification);
        editor.buttonClicked (&button);
    }

    /** Opens the entry as a click does, replaces its text by typing, and leaves the editor open. */
    static juce::TextEditor* type (CustomLabel& label, const juce::String& text)
    {
        // If no editor opens, nullptr is returned, and the caller's ASSERT stops the test.
        label.showEditor();
        auto* textEditor = label.getCurrentTextEditor();
        if (textEditor != nullptr)
        {
            // Selecting everything first makes the inserted text replace what the entry held.
            textEditor->selectAll();
            textEditor->insertTextAtCaret (text);
        }
        return textEditor;
    }

    std::shared_ptr<std::vector<kestova::SysExMessage>> sent = std::make_shared<std::vector<kestova::SysExMessage>>();
    MainComponent editor;
};
} // namespace

TEST_F (ConfirmNameEntry, TypingKeepsOnlyNameCharactersAndConfirmStoresWhatIsStillBeingTyped)
{
    // Each case pairs typed text with what the filter keeps: disallowed characters are removed and
    // the rest is cut to twenty, so the twenty-one-character phrase loses its final s.
    const struct
    {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"Typed?Name", "TypedName"},
        {"a/b:c\xc3\xa9", "abc"},
        {"Twenty-one characters", "Twenty-one character"},
        {"(#1) $5 & 10% +-_.!", "(#1) $5 & 10% +-_.!"},
    };

    editor.programTabButton.setToggleState (true, juce::sendNotificationSync);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        press (editor.programStoreButton);
        ASSERT_TRUE (editor.storeProgramPanel.isShowing());
        auto* textEditor = type (editor.storeProgramNameLabel, juce::String (juce::CharPointer_UTF8 (c.typed)));
        ASSERT_NE (textEditor, nullptr);
        EXPECT_EQ (textEditor->getText(), c.stored);

        // Index 9 is selected without notification; CONFIRM must store the name still in the open
        // editor into programNames[9].
        editor.storeProgramLocationComboBox.setSelectedItemIndex (9, juce::dontSendNotification);
        press (editor.storeProgramConfirmButton);
        EXPECT_FALSE (editor.storeProgramNameLabel.isBeingEdited());
        EXPECT_EQ (editor.data.programNames[9], c.stored);
        // Each store sends three messages; the vector is cleared so that the next case counts from
        // zero.
        EXPECT_EQ (sent->size(), 3u);
        sent->clear();
    }
}

TEST_F (ConfirmNameEntry, TheSongNameBeingTypedIsStoredToo)
{
    editor.currentSongBank = 1;
    editor.currentSongSlot = 3;
    editor.songTabButton.setToggleState (true, juce::sendNotificationSync);
    press (editor.songStoreButton);
    ASSERT_TRUE (editor.storeSongPanel.isShowing());
    ASSERT_NE (type (editor.storeSongNameLabel, "New Song?"), nullptr);
    press (editor.storeSongConfirmButton);
    // The song name is held as raw chars: the first eight are New Song, with the ? filtered out,
    // and the ninth is zero.
    EXPECT_EQ (juce::String (reinterpret_cast<const char*> (editor.data.songs[1][3].nameChars), 8), "New Song");
    EXPECT_EQ (editor.data.songs[1][3].nameChars[8], 0);
}
