// The SYNTH-8 widgets on their own: the step cell (ScrollableLabel) dragged, typed and named, and the knob
// (NumKnob) with its strips, frames and value texts.
#include "controls/NumKnob.h"
#include "controls/ScrollableLabel.h"
#include "data/NameTables.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
/** Counts the label's change reports. */
struct ChangeCounter : juce::Label::Listener
{
    // Counts each change the label reports, so a commit that leaves the value the same can be
    // checked as silent.
    void labelTextChanged (juce::Label*) override { ++changes; }
    int changes = 0;
};

// Only the y coordinate varies between events; x stays 10, and each event is a single click with
// no drag recorded.
juce::MouseEvent mouseAt (juce::Component& c, float y)
{
    return {juce::Desktop::getInstance().getMainMouseSource(),
            {10.0f, y},
            juce::ModifierKeys(),
            juce::MouseInputSource::defaultPressure,
            juce::MouseInputSource::defaultOrientation,
            juce::MouseInputSource::defaultRotation,
            juce::MouseInputSource::defaultTiltX,
            juce::MouseInputSource::defaultTiltY,
            &c,
            &c,
            juce::Time(),
            {10.0f, 0.0f},
            juce::Time(),
            1,
            false};
}

/** A step cell of the first grid row: the hold/rest names, 0..123 (the first cell starts at 2). */
struct StepCell
{
    explicit StepCell (double minimum = 0.0)
    {
        cell.setBounds (0, 0, 41, 33);
        // The top value is the last name's index, so every value in range has a name. A minimum of
        // 2 makes the cell start at 2.
        cell.setRange (minimum, kestova::holdRestStepNames.size() - 1, 1.0);
        cell.setValueNames (kestova::holdRestStepNames);
        // Typed lower case is taken as upper case: "h" selects "H".
        cell.enableUpperCaseEntry();
        // The third argument, false, means a loss of focus keeps the typed text rather than
        // discarding it.
        cell.setEditable (true, false, false);
        cell.addListener (&counter);
    }

    /** Opens the editor, types the text and commits it the given way. */
    void type (const juce::String& text, const std::function<void (juce::TextEditor&)>& commit)
    {
        cell.showEditor();
        auto* editor = cell.getCurrentTextEditor();
        // An ASSERT inside a helper only returns from the helper, so the caller's checks still run
        // and report against the unchanged value.
        ASSERT_NE (editor, nullptr);
        editor->setText (text, true);
        commit (*editor);
    }

    ScrollableLabel cell;
    ChangeCounter counter;
};
} // namespace

TEST (ScrollableLabel, ShowsItsValuesNameFromTheStart)
{
    StepCell first (2.0), other;
    // A cell with minimum 2 is clamped up from 0 to 2, named "R". Value 0 is named "END".
    EXPECT_EQ (first.cell.getText(), "R");
    EXPECT_EQ (other.cell.getText(), "END");

    ScrollableLabel bipolar;
    bipolar.setRange (-12, 12, 1);
    EXPECT_EQ (bipolar.getText(), "0");
    // Positive values get a plus sign, and zero gets none.
    for (auto [value, text] : {std::pair{3, "+3"}, {-3, "-3"}, {0, "0"}})
    {
        bipolar.setValue (value, false);
        EXPECT_EQ (bipolar.getText(), juce::String (text));
    }
}

TEST (ScrollableLabel, SnapsAndClampsToItsRange)
{
    ScrollableLabel label;
    label.setRange (0, 123, 1);
    const struct
    {
        double in, out;
    } cases[] = {{10.4, 10}, {10.5, 11}, {-5, 0}, {500, 123}, {123, 123}};
    for (const auto& c : cases)
    {
        label.setValue (c.in, false);
        // Rounds half up, 10.5 to 11, and clamps to the range, -5 to 0 and 500 to 123.
        EXPECT_EQ (label.getValue(), c.out) << c.in;
    }

    label.setRange (5, 5, 1); // maximum not above the minimum: every value is the minimum
    label.setValue (100, false);
    EXPECT_EQ (label.getValue(), 5);

    const struct
    {
        double interval;
        int decimals;
    } places[] = {{1, 0}, {0.1, 1}, {0.5, 1}, {0.25, 2}, {0.01, 2}};
    for (const auto& p : places)
    {
        label.setRange (0, 10, p.interval);
        EXPECT_EQ (label.getNumDecimalPlaces(), p.decimals) << p.interval;
    }
}

TEST (ScrollableLabel, DragsByAFifthPerPixelRounded)
{
    StepCell step;
    step.cell.setValue (10, false);
    const struct
    {
        float dragTo; // from y 20
        double value;
    } cases[] = {{8, 12}, {23, 9}, {19, 10}, {-1000, 123}, {1000, 0}};
    for (const auto& c : cases)
    {
        step.cell.setValue (10, false);
        step.cell.mouseDown (mouseAt (step.cell, 20));
        step.cell.mouseDrag (mouseAt (step.cell, c.dragTo));
        EXPECT_EQ (step.cell.getValue(), c.value) << c.dragTo;
    }
    // The last case dragged down to 0, named "END".
    EXPECT_EQ (step.cell.getText(), "END");
}

TEST (ScrollableLabel, TypedTextSelectsAName)
{
    // What the editor reports on Return (it posts the key as a message first).
    const struct
    {
        const char* typed;
        double minimum;
        double value; // -1: unchanged (starts at 10, "-53")
        const char* shown;
    } cases[] = {
        {"h", 0, 1, "H"},
        {"r", 0, 2, "R"},
        {"5", 0, 68, "+5"},
        {"-3", 0, 60, "-3"},
        {"0", 0, 63, "0"},
        {"end", 0, 0, "END"},
        {"end", 2, 2, "R"},
        {"99", 0, -1, "-53"},
        {"x", 0, 63, "0"},
        {"+60", 0, 123, "+60"},
        // Digits beyond an int's reach name nothing; they never wrap round to a small number.
        {"99999999999999999999", 0, -1, "-53"},
        {"-4294967293", 0, -1, "-53"},
    };
    for (const auto& c : cases)
    {
        StepCell step (c.minimum);
        step.cell.setValue (10, false);
        step.type (c.typed, [&step] (juce::TextEditor& e) { step.cell.textEditorReturnKeyPressed (e); });
        EXPECT_FALSE (step.cell.isBeingEdited()) << c.typed;
        EXPECT_EQ (step.cell.getValue(), c.value < 0 ? 10 : c.value) << c.typed;
        EXPECT_EQ (step.cell.getText(), juce::String (c.shown)) << c.typed;
        // A commit reports one change, and none when the value stays 10.
        EXPECT_EQ (step.counter.changes, c.value < 0 || c.value == 10 ? 0 : 1) << c.typed;
    }
}

TEST (ScrollableLabel, KeepsItsEditWhenTheFocusLeaves)
{
    StepCell step;
    // The editor loses the focus (nothing here has it): its text is committed as with Return.
    step.type ("r", [&step] (juce::TextEditor& e) { step.cell.textEditorFocusLost (e); });
    EXPECT_FALSE (step.cell.isBeingEdited());
    EXPECT_EQ (step.cell.getValue(), 2);
    EXPECT_EQ (step.cell.getText(), "R");
    EXPECT_EQ (step.counter.changes, 1);

    // Closing the editor without committing (Escape) discards what was typed.
    StepCell escaped;
    // Hiding the editor with `true` discards what was typed, so the value stays 0, "END".
    escaped.type ("r", [&escaped] (juce::TextEditor&) { escaped.cell.hideEditor (true); });
    EXPECT_EQ (escaped.cell.getValue(), 0);
    EXPECT_EQ (escaped.cell.getText(), "END");
}

TEST (ScrollableLabel, NumbersWithoutNames)
{
    ScrollableLabel label;
    label.setRange (0, 127, 1);
    label.setEditable (true, false, false);
    const struct
    {
        const char* typed;
        double value;
    } cases[] = {{"42", 42}, {"  -7x", 0}, {"300", 127}, {"abc", 0}, {"99999999999999", 127}};
    for (const auto& c : cases)
    {
        label.setValue (64, false);
        label.showEditor();
        label.getCurrentTextEditor()->setText (c.typed, false);
        label.textEditorReturnKeyPressed (*label.getCurrentTextEditor());
        EXPECT_EQ (label.getValue(), c.value) << c.typed;
        EXPECT_EQ (label.getText(), juce::String ((int)c.value)) << c.typed;
    }
}

//==============================================================================

TEST (NumKnob, FramesStayInsideTheStrip)
{
    const struct
    {
        float position;
        int frame;
    } cases[] = {{0.0f, 0}, {0.5f, 64}, {1.0f, 127}, {-0.3f, 0}, {1.7f, 127}, {0.004f, 1}, {0.0039f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ (NumKnob::SliderLookAndFeel::frameOf (c.position), c.frame) << c.position;
}

TEST (NumKnob, RangeChoosesTheStripAndTheText)
{
    NumKnob knob;
    // The default range is 0..127, shown with the unipolar strip.
    EXPECT_EQ (knob.getKnobStrip(), "knob.unipolar");
    EXPECT_EQ (knob.getMinimum(), 0);
    EXPECT_EQ (knob.getMaximum(), 127);
    EXPECT_EQ (knob.getWidth(), 62);
    EXPECT_EQ (knob.getHeight(), 60);

    knob.setRange (-64, 63, 1);
    // A range reaching below zero switches to the bipolar strip, and its texts get a plus sign for
    // positive values.
    EXPECT_EQ (knob.getKnobStrip(), "knob.bipolar");
    const struct
    {
        double value;
        const char* text;
    } bipolar[] = {{5, "+5"}, {0, "0"}, {-5, "-5"}};
    for (const auto& c : bipolar)
        EXPECT_EQ (knob.getTextFromValue (c.value), juce::String (c.text));

    knob.setValue (50, juce::dontSendNotification);
    knob.setRange (-12, 12, 1); // clamps as the slider does
    EXPECT_EQ (knob.getValue(), 12);
    knob.setRange (0, 127, 1);
    EXPECT_EQ (knob.getKnobStrip(), "knob.unipolar");
    EXPECT_EQ (knob.getTextFromValue (5), "5");

    knob.setValueNames ({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
    // Names are looked up by value as an index, so value 3 is the fourth name. A value beyond the
    // ten names gives empty text.
    EXPECT_EQ (knob.getTextFromValue (3), "d");
    EXPECT_EQ (knob.getTextFromValue (12), ""); // names shorter than the range
}
