/*
 * Checks two label controls through their public interface. A table of cases drives the text
 * filter that a CustomLabel installs on the editor it creates: the test types into that editor and
 * compares the resulting text, and separate tests cover restriction changes during editing and the
 * editor's border. The listener tests use one RecordingListener type that serves both label
 * listener interfaces and appends its id to a shared Log, so the log's order is the calling order.
 * Some listeners delete the label or remove other listeners mid-notification, which shows that the
 * loop stops and never calls a removed listener. Double-clicks are delivered by calling the
 * handler directly with a synthesised two-click mouse event.
 */
#include "controls/ButtonLabel.h"
#include "controls/CustomLabel.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
//==============================================================================
// The input filter, driven through the editor the label opens (so the label must have installed it).

const char* const numberCharacters = "0123456789-+";
// Differs from numberCharacters only by the point, which is why "1.5" loses its point under one
// set and keeps it under the other.
const char* const decimalCharacters = "0123456789-+.";
// Only upper-case note letters are listed, so lower-case letters pass only when upper-case entry
// converts them before filtering, as the two "f#3" cases show.
const char* const noteCharacters = "CDEFGAB0123456789-#";
// Includes ':' and '/' for ratios like "10:1" and note values like "1/16"; '*', '=' and ';' are
// absent, so "a*b=c;d" keeps only "abcd".
const char* const wordCharacters = " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-+!#$%&(.)_:/";

// One row of the filter table: the restrictions to set on the label, the editor's content and
// selection before typing, the text inserted at the caret, and the content expected afterwards.
struct FilterCase
{
    const char* what;
    // Zero or a negative value means no length limit, as the last two cases expect.
    int maxLength;
    // An empty string lets any character through, including non-ASCII text.
    const char* allowed;
    bool upperCase;
    const char* before;
    juce::Range<int> selection; // empty: caret at the end, nothing selected
    const char* typed;
    const char* after;
};

// Worked example, "partly selected full editor": "1234" with 1..3 selected has two characters that
// stay, so only two of "987" fit, and "98" replaces "23" to give "1984". With a limit of 5,
// "100.05" stops at "100.0".
const FilterCase filterCases[] = {
    { "paste fills the room left", 4, numberCharacters, false, "12", {}, "3456", "1234" },
    { "selected text counts as free", 4, numberCharacters, false, "12", { 0, 2 }, "3456", "3456" },
    { "full editor accepts nothing", 4, numberCharacters, false, "1234", {}, "5", "1234" },
    { "partly selected full editor", 4, numberCharacters, false, "1234", { 1, 3 }, "987", "1984" },
    { "number entry drops the point", 4, numberCharacters, false, "", {}, "1.5", "15" },
    { "decimal entry keeps the point", 5, decimalCharacters, false, "", {}, "-12.5", "-12.5" },
    { "decimal entry's sixth character", 5, decimalCharacters, false, "", {}, "100.05", "100.0" },
    { "note entry upper-cases first", 4, noteCharacters, true, "", {}, "f#3", "F#3" },
    { "note entry refuses h", 4, noteCharacters, true, "", {}, "h", "" },
    { "lower case refused without upper-casing", 4, noteCharacters, false, "", {}, "f#3", "#3" },
    { "word entry: ratio", 8, wordCharacters, false, "", {}, "10:1", "10:1" },
    { "word entry: note value", 8, wordCharacters, false, "", {}, "1/16", "1/16" },
    { "word entry: other punctuation", 8, wordCharacters, false, "", {}, "a*b=c;d", "abcd" },
    { "word entry: eight characters", 8, wordCharacters, false, "", {}, "Long Name 1", "Long Nam" },
    { "no restriction", 0, "", false, "", {}, "any \xc3\xa9 text!", "any \xc3\xa9 text!" },
    { "no restriction, upper-cased", 0, "", true, "", {}, "any text", "ANY TEXT" },
    { "negative length is no limit", -1, "", false, "", {}, "123456789", "123456789" },
};

/** The label's editor factory, as the label uses it when it opens its editor. */
struct EditorFactory : CustomLabel
{
    // Exposes the label's editor factory so a test gets an editor without opening it on screen;
    // the caller owns the returned editor.
    std::unique_ptr<juce::TextEditor> makeEditor()
    {
        return std::unique_ptr<juce::TextEditor> (createEditorComponent());
    }
};

// Loads the starting text, places the caret or selection, then inserts, so the inserted text
// passes through the editor's input filter as typed text would. Returns the whole content
// afterwards.
juce::String typeInto (EditorFactory& label, const FilterCase& c)
{
    auto editor = label.makeEditor();
    // false sends no change message, so loading the starting text notifies nobody.
    editor->setText (juce::String::fromUTF8 (c.before), false);

    // An empty selection means the caret goes to the end, so the typed text is appended.
    if (c.selection.isEmpty())
        editor->setCaretPosition (editor->getTotalNumChars());
    else
        editor->setHighlightedRegion (c.selection);

    editor->insertTextAtCaret (juce::String::fromUTF8 (c.typed));
    return editor->getText();
}
} // namespace

TEST (CustomLabelInput, EditorEnforcesTheRestrictions)
{
    for (const auto& c : filterCases)
    {
        // A fresh label per case, so restrictions and upper-casing from one case never carry into
        // the next.
        EditorFactory label;
        label.setInputRestrictions (c.maxLength, c.allowed);

        if (c.upperCase)
            label.enableUpperCaseEntry();

        EXPECT_EQ (typeInto (label, c), juce::String::fromUTF8 (c.after)) << c.what;
    }
}

TEST (CustomLabelInput, RestrictionsChangedWhileEditingApplyAtOnce)
{
    // The editor exists before any restriction is set. The expected "abc" shows that the later
    // limit of 3 and character set apply to it at once: 'x' is dropped and only one 'c' fits after
    // "ab".
    EditorFactory label;
    auto editor = label.makeEditor();

    editor->insertTextAtCaret ("ab");
    label.setInputRestrictions (3, "abc");
    editor->insertTextAtCaret ("cxcc");
    EXPECT_EQ (editor->getText(), "abc");
}

// A border set on the label reaches each editor made afterwards, and both indents are zero, so the
// text starts right at the border.
TEST (CustomLabelInput, EditorGetsTheBorderAndNoIndents)
{
    EditorFactory label;
    label.setEditorBorder ({ 1, 2, 3, 4 });
    auto editor = label.makeEditor();
    EXPECT_EQ (editor->getBorder(), juce::BorderSize<int> (1, 2, 3, 4));
    EXPECT_EQ (editor->getLeftIndent(), 0);
    EXPECT_EQ (editor->getTopIndent(), 0);
}

namespace
{
//==============================================================================
struct Log
{
    std::vector<int> calls;
};

// Each callback appends this listener's id and then runs onCall, which lets a test act in the
// middle of the notification loop.
struct RecordingListener : CustomLabel::Listener, ButtonLabel::Listener
{
    RecordingListener (Log& l, int i) : log (l), id (i) {}

    void labelTextChanged (juce::Label* label) override
    {
        // Lets a test check which label was passed to the callback.
        lastLabel = label;
        log.calls.push_back (id);

        if (onCall)
            onCall();
    }

    void buttonLabelDoubleClicked (ButtonLabel*, const juce::MouseEvent&) override
    {
        log.calls.push_back (id);

        if (onCall)
            onCall();
    }

    Log& log;
    const int id;
    juce::Label* lastLabel = nullptr;
    // Optional hook run after logging; the tests use it to delete the label or remove listeners
    // during a notification.
    std::function<void()> onCall;
};

// Fills the mouse event arguments in order: the main mouse source, zero position and no modifiers,
// default pen values, c as both event component and originator, the current time as event and
// mouse-down time, and a click count of 2 with no drag.
juce::MouseEvent doubleClickOn (juce::Component& c)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             {},
             {},
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &c,
             &c,
             now,
             {},
             now,
             2,
             false };
}
} // namespace

// Expected {3, 2, 1}: calls run from last added to first, and the second add of two and the null
// add change nothing.
TEST (CustomLabelListeners, LastAddedFirstEachOnceWithTheLabel)
{
    Log log;
    RecordingListener one (log, 1), two (log, 2), three (log, 3);
    CustomLabel label;
    label.addListener (&one);
    label.addListener (&two);
    label.addListener (&three);
    label.addListener (&two);
    // The cast selects the CustomLabel overload for a null pointer.
    label.addListener (static_cast<CustomLabel::Listener*> (nullptr));

    label.setText ("x", juce::sendNotification);
    EXPECT_EQ (log.calls, (std::vector<int> { 3, 2, 1 }));
    EXPECT_EQ (one.lastLabel, &label);

    log.calls.clear();
    label.setText ("x", juce::sendNotification); // unchanged text: no notification
    // dontSendNotification is silent too, so both calls must leave the log empty.
    label.setText ("y", juce::dontSendNotification);
    EXPECT_TRUE (log.calls.empty());
}

TEST (CustomLabelListeners, ListenerThatDeletesTheLabelEndsTheLoop)
{
    Log log;
    RecordingListener first (log, 1), deleter (log, 2), last (log, 3);
    auto label = std::make_unique<CustomLabel>();
    label->addListener (&first);
    label->addListener (&deleter);
    label->addListener (&last);
    // The deleter resets the owning pointer inside its own callback.
    deleter.onCall = [&] { label.reset(); };

    label->setText ("x", juce::sendNotification);
    EXPECT_EQ (label, nullptr);
    // first never runs: once the label is gone, no further listener is called.
    EXPECT_EQ (log.calls, (std::vector<int> { 3, 2 }));
}

TEST (CustomLabelListeners, RemovedListenersAreNotCalledAndNoneTwice)
{
    Log log;
    RecordingListener one (log, 1), two (log, 2), three (log, 3);
    CustomLabel label;
    label.addListener (&one);
    label.addListener (&two);
    label.addListener (&three);
    three.onCall = [&] { label.removeListener (&one); }; // an entry below the loop's position goes
    two.onCall = [&] { label.removeListener (&two); };   // the current entry goes

    label.setText ("x", juce::sendNotification);
    // one is removed by three before its turn comes and is skipped; two removes itself while
    // running and is not called again.
    EXPECT_EQ (log.calls, (std::vector<int> { 3, 2 }));
}

TEST (ButtonLabelListeners, DoubleClickReachesListenersLastAddedFirstAndOpensNoEditor)
{
    Log log;
    RecordingListener one (log, 1), two (log, 2);
    ButtonLabel label;
    // Double-click editing is switched on, yet the test expects listeners to receive the
    // double-click and no editor to open.
    label.setEditable (false, true);
    label.addListener (&one);
    label.addListener (&two);
    // Re-adding one changes neither the order nor the count, which gives {2, 1}.
    label.addListener (&one);

    label.mouseDoubleClick (doubleClickOn (label));
    EXPECT_EQ (log.calls, (std::vector<int> { 2, 1 }));
    EXPECT_FALSE (label.isBeingEdited());
}

TEST (ButtonLabelListeners, ListenerThatDeletesTheLabelEndsTheLoop)
{
    Log log;
    RecordingListener first (log, 1), deleter (log, 2);
    auto label = std::make_unique<ButtonLabel>();
    label->addListener (&first);
    label->addListener (&deleter);
    deleter.onCall = [&] { label.reset(); };

    // The reference is taken first because the deleter clears label during the call.
    auto& target = *label;
    target.mouseDoubleClick (doubleClickOn (target));
    EXPECT_EQ (label, nullptr);
    // Only the deleter, added last, ran before the label was destroyed.
    EXPECT_EQ (log.calls, (std::vector<int> { 2 }));
}
