// Typing into the value entries as the editor sets them up: what each kind accepts, and that a
// committed change reaches the editor exactly once.
#include "editor/MainComponent.h"

#include <gtest/gtest.h>

namespace
{
/** The editor with its typed-value handler counted. */
struct CountingEditor : MainComponent
{
    // Replaces the editor's own handler without calling it, so each report of a committed entry
    // only raises the count and records which label sent it.
    void labelTextChanged (juce::Label* label) override
    {
        ++changes;
        lastLabel = label;
    }
    int changes = 0;
    juce::Label* lastLabel = nullptr;
};

using Kind = FrameLayout::EntryKind;

// One typing case: the entry kind, the text typed over the whole entry, and the text the label
// must show after Return.
struct TypingRow
{
    Kind kind;
    const char* typed;
    const char* shown;
};

// Worked cases: a number entry keeps four characters ("12345" to "1234") and drops a dot ("1.5" to
// "15"). A decimal entry keeps five ("-10.05" to "-10.0"). A text entry keeps eight and drops @ ;
// ~. A note entry upper-cases ("f#3" to "F#3") and refuses "h" entirely.
constexpr TypingRow typingRows[] = {
    {Kind::number, "1234", "1234"},   {Kind::number, "12345", "1234"}, {Kind::number, "1.5", "15"},
    {Kind::number, "-12a", "-12"},    {Kind::decimal, "1.5", "1.5"},   {Kind::decimal, "-10.05", "-10.0"},
    {Kind::decimal, "x+2.5", "+2.5"}, {Kind::text, "1/16", "1/16"},    {Kind::text, "10:1", "10:1"},
    {Kind::text, "Up (a)", "Up (a)"}, {Kind::text, "a@b;c~d", "abcd"}, {Kind::text, "abcdefghij", "abcdefgh"},
    {Kind::note, "f#3", "F#3"},       {Kind::note, "h", ""},           {Kind::note, "c-12", "C-12"},
    {Kind::note, "bb-1x", "BB-1"},    {Kind::volume, "127", "127"},    {Kind::volume, "-5.", "-5"},
};

class ValueEntryTyping : public ::testing::Test
{
protected:
    // The parent for every label under test is a plain component placed on the desktop and shown,
    // so the labels set up inside it are on screen; TearDown takes it off the desktop again.
    void SetUp() override
    {
        window.setBounds (0, 0, 400, 200);
        window.addToDesktop (0);
        window.setVisible (true);
    }
    void TearDown() override { window.removeFromDesktop(); }

    // Runs the set-up routine that matches the kind, always at position 10,10 inside the fixture's
    // window, so each row is configured exactly as the editor configures that kind.
    void setUp (Kind kind, CustomLabel& label)
    {
        switch (kind)
        {
        case Kind::number:
            editor.setUpNumberEntryLabel (label, 10, 10, window);
            break;
        case Kind::decimal:
            editor.setUpDecimalEntryLabel (label, 10, 10, window);
            break;
        case Kind::text:
            editor.setUpTextEntryLabel (label, 10, 10, window);
            break;
        case Kind::note:
            editor.setUpNoteEntryLabel (label, 10, 10, window);
            break;
        case Kind::volume:
            editor.setUpVolumeEntryLabel (label, 10, 10, window);
            break;
        }
    }

    // Opens the label's text editor, selects everything and inserts the typed string at the caret,
    // so the entry's input filtering applies as it does to typing; then presses Return to commit.
    // A failed ASSERT returns from this helper only, not from the test.
    static void commit (CustomLabel& label, const juce::String& typed)
    {
        label.showEditor();
        auto* textEditor = label.getCurrentTextEditor();
        ASSERT_NE (textEditor, nullptr);
        textEditor->selectAll();
        textEditor->insertTextAtCaret (typed);
        textEditor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        // Gives asynchronous notifications 50 ms to be delivered, so the count checked afterwards
        // includes any report the commit posted.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    }

    CountingEditor editor;
    juce::Component window;
};
} // namespace

TEST_F (ValueEntryTyping, EachKindAcceptsOnlyItsCharactersUpToItsLength)
{
    for (const auto& row : typingRows)
    {
        SCOPED_TRACE (juce::String ("typed ") + row.typed);
        // A fresh label per row, emptied without notification, so the previous row's text and any
        // starting text cannot affect what is shown.
        CustomLabel label;
        setUp (row.kind, label);
        label.setText ("", juce::dontSendNotification);
        commit (label, row.typed);
        EXPECT_EQ (label.getText(), juce::String (row.shown));
    }
}

TEST_F (ValueEntryTyping, ACommittedChangeReachesTheEditorOnceAndAnUnchangedTextNotAtAll)
{
    CustomLabel label;
    setUp (Kind::number, label);

    commit (label, "42");
    EXPECT_EQ (editor.changes, 1);
    EXPECT_EQ (editor.lastLabel, &label);

    // The same text committed again changes nothing, so the count must stay at 1.
    commit (label, "42");
    EXPECT_EQ (editor.changes, 1);

    // Set up a second time (a later page may re-run a routine): still one report per change.
    setUp (Kind::number, label);
    // Gives 2, not 3, only if running the set-up twice did not register the editor as a listener
    // twice.
    commit (label, "7");
    EXPECT_EQ (editor.changes, 2);
}

TEST_F (ValueEntryTyping, AClickOpensTheEditorOfAnEntryButNotOfTheDisplayOnlyLabel)
{
    CustomLabel display, entry;
    // The display-only label is set up at 10,10 and the decimal entry at 10,60; both receive the
    // same click at 38,10 in their own coordinates.
    editor.setUpValueLabel (display, 10, 10, window);
    editor.setUpDecimalEntryLabel (entry, 10, 60, window);

    for (auto* label : {&display, &entry})
    {
        const juce::Point<float> centre (38.0f, 10.0f);
        const auto now = juce::Time::getCurrentTime();
        // A single click from the main mouse source, built with the same down and up time and
        // position, so down followed by up counts as a click without a drag.
        const juce::MouseEvent click (juce::Desktop::getInstance().getMainMouseSource(), centre, {}, 1.0f, 0.0f, 0.0f,
                                      0.0f, 0.0f, label, label, now, centre, now, 1, false);
        juce::Component& component = *label; // the label's mouse handlers are protected
        component.mouseDown (click);
        component.mouseUp (click);
    }
    // Only the entry has opened a text editor; the display label ignored the same click.
    EXPECT_EQ (display.getCurrentTextEditor(), nullptr);
    EXPECT_NE (entry.getCurrentTextEditor(), nullptr);
}
