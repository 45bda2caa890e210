// Editing the TIMBRE page: each field's -/+ pair, typed value and model list stores the step code in the
// timbre the program's section uses and sends exactly what the instrument expects for it, at both bounds,
// through its code table or as the timbre's curve.
#include "LayoutRows.h"
#include "RecordedEditor.h"
#include "data/DisplayTexts.h"
#include "editor/MainComponent.h"
#include "link/MessageBuilders.h"
#include "link/TimbreCurves.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace kestova;
using TimbreLayout::Panel;

namespace
{
using Messages = std::vector<SysExMessage>;

// Each test gets a fresh editor from RecordedEditor. The constructor empties the recorded
// messages, so anything sent while the editor was built is not counted by the first sentBy.
struct TimbreEditing : ::testing::Test, RecordedEditor
{
    TimbreEditing() { sent->clear(); }

    /** The program's timbre number of a group (0 E.PIANO, 1 A.PIANO, 2 CLAVI). */
    void useTimbre (int group, int timbre)
    {
        // The array's order fixes the group numbering used throughout these tests: 0 is E.PIANO, 1
        // A.PIANO and 2 CLAVI. So group must be 0 to 2.
        constexpr int sections[] = {ePianoSection, aPianoSection, claviSection};
        // Parameter 0 of a section is the timbre number that the TIMBRE page edits. It is written
        // straight into the program, bypassing the select list, so nothing is sent or refreshed
        // here.
        editor.data.editProgram.section (sections[group]).set (0, (uint8_t)timbre);
    }
};

// Builds an expected message from group, timbre, index and the value sent. The index is the row's
// record byte minus 16: the model byte 16 goes as index 0, and byte 18 as index 2.
SysExMessage value (int group, int timbre, int index, int v) { return sysex::timbreValue (group, timbre, index, v); }
} // namespace

// Step rows keep their byte between 59 and 69, an offset of -5 to +5 around 64. The counter row
// Natural Detuning keeps 0 to 10. A click already at a bound leaves the byte there but still sends
// the bound's value: Hammer at 69 with "+" sends 127, and at 59 with "-" sends 0. Release Noise
// from 64 with "+" stores 65 and sends 77. A byte outside the steps is pulled to the nearest bound
// whichever way the click points: 0 with "-" becomes 59.
TEST_F (TimbreEditing, EachFieldSendsItsCodeAtBothBounds)
{
    // start is the byte written before the click and stored is the byte expected after it.
    // messages lists everything the click must send, in order; Pedal Noise expects two messages,
    // for indices 8 and 9.
    const struct
    {
        Panel panel;
        const char* caption;
        int timbre;
        int start;
        int direction;
        int stored;
        Messages messages;
    } cases[] = {
        // tine electric pianos (group 0)
        {Panel::tine, "Hammer", 2, 69, +1, 69, {value (0, 2, 1, 127)}},
        {Panel::tine, "Hammer", 2, 59, -1, 59, {value (0, 2, 1, 0)}},
        {Panel::tine, "Release Noise", 0, 64, +1, 65, {value (0, 0, 2, 77)}},
        {Panel::tine, "Tone Bar Decay", 4, 59, -1, 59, {value (0, 4, 3, 0)}},
        {Panel::tine, "Tine Position", 1, 69, +1, 69, {value (0, 1, 4, 127)}},
        {Panel::tine, "Tone Bar Res.", 3, 59, -1, 59, {value (0, 3, 5, 0)}},
        {Panel::tine, "Natural Ribattuto", 2, 69, +1, 69, {value (0, 2, 6, 127)}},
        {Panel::tine, "Stretch Tuning", 2, 69, +1, 69, {value (0, 2, 7, 127)}},
        {Panel::tine, "Stretch Tuning", 2, 60, -1, 59, {value (0, 2, 7, 0)}},
        {Panel::tine, "Pedal Noise", 2, 69, +1, 69, {value (0, 2, 8, 50), value (0, 2, 9, 26)}},
        {Panel::tine, "Pedal Noise", 2, 59, -1, 59, {value (0, 2, 8, 0), value (0, 2, 9, 0)}},
        {Panel::tine, "Natural Detuning", 2, 10, +1, 10, {value (0, 2, 13, 127)}},
        {Panel::tine, "Natural Detuning", 2, 4, +1, 5, {value (0, 2, 13, 64)}},
        {Panel::tine, "Natural Detuning", 2, 0, -1, 0, {value (0, 2, 13, 0)}},
        // a byte outside the steps comes back within them, never wrapping
        {Panel::tine, "Hammer", 2, 0, -1, 59, {value (0, 2, 1, 0)}},
        {Panel::tine, "Hammer", 2, 127, +1, 69, {value (0, 2, 1, 127)}},
        {Panel::tine, "Natural Detuning", 2, 127, +1, 10, {value (0, 2, 13, 127)}},
        // reed electric pianos
        {Panel::reed, "Reed Decay", 5, 64, +1, 65, {value (0, 5, 3, 77)}},
        {Panel::reed, "Reed Position", 6, 59, -1, 59, {value (0, 6, 4, 0)}},
        {Panel::reed, "Pedal Noise", 6, 69, +1, 69, {value (0, 6, 8, 50), value (0, 6, 9, 26)}},
        {Panel::reed, "Natural Detuning", 5, 10, +1, 10, {value (0, 5, 13, 127)}},
        // electric grand
        {Panel::grand, "Pedal Noise", 7, 64, -1, 63, {value (0, 7, 8, 11), value (0, 7, 9, 6)}},
        {Panel::grand, "Damper Res.", 7, 69, +1, 69, {value (0, 7, 3, 39)}},
        {Panel::grand, "Damper Res.", 7, 59, -1, 59, {value (0, 7, 3, 10)}},
        {Panel::grand, "Release Noise", 7, 69, +1, 69, {value (0, 7, 5, 127)}},
        {Panel::grand, "Release Time", 7, 59, -1, 59, {value (0, 7, 6, 59)}},
        {Panel::grand, "Release Time", 7, 69, +1, 69, {value (0, 7, 6, 69)}},
        // acoustic pianos (group 1) and the resonance sub-panel
        {Panel::aPiano, "Release Time", 3, 64, -1, 63, {value (1, 3, 6, 63)}},
        {Panel::aPiano, "Release Noise", 3, 59, -1, 59, {value (1, 3, 5, 0)}},
        {Panel::aPiano, "Layer Level", 3, 69, +1, 69, {value (1, 3, 7, 100)}},
        {Panel::aPiano, "Layer Level", 3, 59, -1, 59, {value (1, 3, 7, 34)}},
        {Panel::aPiano, "Pedal Noise", 0, 59, -1, 59, {value (1, 0, 8, 0), value (1, 0, 9, 0)}},
        {Panel::resonance, "Damper Res", 7, 69, +1, 69, {value (1, 7, 3, 39)}},
        {Panel::resonance, "String Res", 3, 59, -1, 59, {value (1, 3, 10, 0)}},
        {Panel::resonance, "String Res", 3, 63, +1, 64, {value (1, 3, 10, 64)}},
        {Panel::resonance, "Duplex Scale", 3, 69, +1, 69, {value (1, 3, 11, 127)}},
        {Panel::resonance, "SoundBoard Size", 3, 59, -1, 59, {value (1, 3, 12, 0)}},
        {Panel::resonance, "Absorption", 3, 69, +1, 69, {value (1, 3, 13, 127)}},
        // clavis (group 2)
        {Panel::clavi, "Hammer", 1, 69, +1, 69, {value (2, 1, 1, 127)}},
        {Panel::clavi, "Dynamic", 1, 59, -1, 59, {value (2, 1, 2, 0)}},
        {Panel::clavi, "Pickup Position", 0, 64, +1, 65, {value (2, 0, 3, 77)}},
        {Panel::clavi, "Release Noise", 1, 59, -1, 59, {value (2, 1, 4, 0)}},
        {Panel::clavi, "Release Noise", 1, 69, +1, 69, {value (2, 1, 4, 127)}},
        {Panel::clavi, "Stretch Tuning", 0, 69, +1, 69, {value (2, 0, 5, 127)}},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (TimbreLayout::pictureOf (c.panel)) + " " + c.caption + " from "
                      + juce::String (c.start));
        // i is the row index within TimbreLayout::rows. It selects the row's label directly and,
        // doubled, its -/+ button pair.
        const int i = timbreRow (c.panel, c.caption);
        const auto& row = TimbreLayout::rows[i];
        // The RESONANCE sub-panel belongs to group 1, as its expected A.PIANO messages show.
        const int group = TimbreLayout::groupOf (c.panel);
        useTimbre (group, c.timbre);
        // This is a reference into the editor's own record, so the check after the click sees what
        // the editor stored.
        auto& byte = editor.data.timbre (group, c.timbre)->bytes[row.byte];
        byte = (uint8_t)c.start;

        // Buttons come in pairs per row: 2 * i is "-" and 2 * i + 1 is "+". For row 3 these are
        // buttons 6 and 7.
        EXPECT_EQ (sentBy ([&] { click (editor.timbreStepButtons[2 * i + (c.direction < 0 ? 0 : 1)]); }), c.messages);
        EXPECT_EQ (byte, c.stored);
        // A counter row shows the stored byte as it is, so 5 shows "5". A step row shows its
        // offset from 64, so 59 shows -5.
        EXPECT_EQ (editor.timbreLabels[i].getText(),
                   row.counter ? juce::String (c.stored) : signedNumberText ((float)(c.stored - 64), 0));
    }
}

// Byte 18 is the curve code, which goes as index 2. For the grand, byte 29 is sent as index 13
// through curveDepthSteps. The whole curve follows as a third message. Code 0 on the grand has no
// curve, and that click must send nothing at all.
TEST_F (TimbreEditing, CurveFieldsSendTheTimbresCurveOnlyForACurveCode)
{
    const struct
    {
        Panel panel;
        const char* caption;
        int code;  // byte 18
        int depth; // byte 29
        int direction;
        bool curveSent;
    } cases[] = {
        {Panel::grand, "Stretch Tuning", 68, 3, +1, true},
        {Panel::grand, "Stretch Tuning", 59, 3, -1, true},
        {Panel::grand, "Natural Detuning", 64, 10, +1, true},
        {Panel::grand, "Natural Detuning", 0, 4, +1, false}, // a code without a curve: nothing at all
        {Panel::aPiano, "Stretch Tuning", 69, 0, +1, true},
        {Panel::aPiano, "Stretch Tuning", 60, 0, -1, true},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (TimbreLayout::pictureOf (c.panel)) + " " + c.caption);
        const int i = timbreRow (c.panel, c.caption);
        // The grand cases edit E.PIANO timbre 7 in group 0, and the others edit A.PIANO timbre 4
        // in group 1.
        const bool grand = c.panel == Panel::grand;
        const int group = grand ? 0 : 1;
        const int timbre = grand ? 7 : 4;
        useTimbre (group, timbre);
        auto& record = *editor.data.timbre (group, timbre);
        // The code and depth are written directly, so each click starts from these values instead
        // of whatever the timbre held.
        record.bytes[18] = (uint8_t)c.code;
        record.bytes[29] = (uint8_t)c.depth;

        const auto messages = sentBy ([&] { click (editor.timbreStepButtons[2 * i + (c.direction < 0 ? 0 : 1)]); });

        Messages expected;
        // expected is built from the record after the click, so the curve and values compared are
        // those the editor stored, not fixed numbers. The A.PIANO curve has no depth message.
        if (c.curveSent && grand)
            expected = {value (0, 7, 2, record.bytes[18]), value (0, 7, 13, curveDepthSteps[record.bytes[29]]),
                        sysex::electricPianoCurve (record, 0)};
        else if (c.curveSent)
            expected = {value (1, 4, 2, record.bytes[18]), sysex::pianoCurve (4, record, 0)};
        // When no curve is sent, expected stays empty: not even the changed code may be sent.
        EXPECT_EQ (messages, expected);
    }
}

// Typed text is read in the form the label shows. On a step row it is an offset from 64, so "+3"
// on Hammer stores 67 and sends 102, and "-9" is held at 59. On a counter row it is a plain
// number, so "12" on Natural Detuning is held at 10, and "3" stores 3 and sends 38.
TEST_F (TimbreEditing, TypedValuesStoreWithinTheStepsAndSendAsTheirPair)
{
    const struct
    {
        Panel panel;
        const char* caption;
        const char* text;
        int stored;
        Messages messages;
    } cases[] = {
        {Panel::tine, "Hammer", "+3", 67, {value (0, 2, 1, 102)}},
        {Panel::tine, "Hammer", "-9", 59, {value (0, 2, 1, 0)}},
        {Panel::tine, "Pedal Noise", "5", 69, {value (0, 2, 8, 50), value (0, 2, 9, 26)}},
        {Panel::tine, "Natural Detuning", "12", 10, {value (0, 2, 13, 127)}},
        {Panel::tine, "Natural Detuning", "3", 3, {value (0, 2, 13, 38)}},
        {Panel::resonance, "String Res", "-1", 63, {value (1, 2, 10, 57)}},
        {Panel::clavi, "Stretch Tuning", "+1", 65, {value (2, 1, 5, 51)}},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.caption) + " typed " + c.text);
        const int i = timbreRow (c.panel, c.caption);
        const int group = TimbreLayout::groupOf (c.panel);
        // CLAVI cases use timbre 1 and the others use timbre 2, so the String Res case edits
        // A.PIANO timbre 2.
        const int timbre = group == 2 ? 1 : 2;
        useTimbre (group, timbre);

        EXPECT_EQ (sentBy ([&] { type (editor.timbreLabels[i], c.text); }), c.messages);
        EXPECT_EQ (editor.data.timbre (group, timbre)->bytes[TimbreLayout::rows[i].byte], c.stored);
    }
}

// Choosing an item stores the model code in byte 16 and sends it as index 0. Item ids are not
// codes plus a fixed offset: in the tine list, item 1 is code 0, item 5 is code 4, item 6 is code
// 8 and item 8 is code 10.
TEST_F (TimbreEditing, ModelListsStoreTheModelCode)
{
    const struct
    {
        int model; // index in timbreModelComboBoxes: tine, reed, grand, A.PIANO, CLAVI
        int timbre;
        int itemId;
        int code;
    } cases[] = {
        {0, 3, 1, 0},  {0, 3, 5, 4}, {0, 3, 6, 8}, {0, 3, 8, 10},  {1, 5, 1, 5},
        {1, 6, 3, 11}, {2, 7, 1, 7}, {3, 2, 9, 8}, {3, 2, 13, 12}, {4, 1, 2, 1},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("model list " + juce::String (c.model) + " item " + juce::String (c.itemId));
        // The model list's panel gives the group, so the reed and grand lists (1 and 2) both edit
        // group 0.
        const int group = TimbreLayout::groupOf (TimbreLayout::models[c.model].panel);
        useTimbre (group, c.timbre);
        EXPECT_EQ (sentBy ([&] { choose (editor.timbreModelComboBoxes[c.model], c.itemId); }),
                   Messages{value (group, c.timbre, 0, c.code)});
        EXPECT_EQ (editor.data.timbre (group, c.timbre)->bytes[16], c.code);
    }

    // Layer Level is uncovered exactly for the layered A.PIANO models.
    useTimbre (1, 2);
    // Items 9 and 13 carry codes 8 and 12, as the cases above show, and only those uncover Layer
    // Level. The choices run in sequence on the same timbre 2, so each one starts from the model
    // the previous one left.
    for (const auto& [itemId, covered] : {std::pair{8, true}, {9, false}, {13, false}, {7, true}})
    {
        choose (editor.timbreModelComboBoxes[3], itemId);
        EXPECT_EQ (editor.aPianoLayerCover.isVisible(), covered) << "model item " << itemId;
    }
}

// Timbre numbers 8, 9 and 2 are taken as lying outside the E.PIANO, A.PIANO and CLAVI groups.
// useTimbre notifies nothing, so the three refresh calls are needed for the pages to see the new
// numbers.
TEST_F (TimbreEditing, ATimbreNumberOutsideItsGroupEditsNothing)
{
    // This copy is taken before any change, so the memcmp at the end can compare every raw timbre
    // byte, including bytes no panel shows.
    const auto before = editor.data;
    useTimbre (0, 8);
    useTimbre (1, 9);
    useTimbre (2, 2);
    editor.refreshEPianoTimbrePage();
    editor.refreshAPianoTimbrePage();
    editor.refreshClaviTimbrePage();

    for (const auto panel : {Panel::tine, Panel::aPiano, Panel::resonance, Panel::clavi})
    {
        int i = 0;
        // The test takes the first row of each panel as representative of it.
        while (TimbreLayout::rows[i].panel != panel)
            ++i;
        SCOPED_TRACE (TimbreLayout::pictureOf (panel));
        EXPECT_FALSE (editor.timbreLabels[i].isEnabled());
        EXPECT_EQ (editor.timbreLabels[i].getText(), "");
        // With no valid timbre, neither a click nor typed text may send, and the label stays
        // disabled and blank.
        EXPECT_TRUE (sentBy ([&] { click (editor.timbreStepButtons[2 * i + 1]); }).empty());
        EXPECT_TRUE (sentBy ([&] { type (editor.timbreLabels[i], "+2"); }).empty());
    }
    EXPECT_TRUE (sentBy ([&] { choose (editor.timbreModelComboBoxes[0], 2); }).empty());
    EXPECT_EQ (std::memcmp (before.timbres, editor.data.timbres, sizeof (before.timbres)), 0);
}

// Choosing item n sets the section's parameter 0 to n - 1. It sends one parameter message,
// addressed with the section in the high byte and parameter 0 in the low byte.
TEST_F (TimbreEditing, TheSelectListChoosesTheSectionsTimbreAndTheNextEditFollows)
{
    const struct
    {
        int type;
        int section;
        int itemId;
        Panel panel;
        const char* caption;
        Messages next; // the next "+" from 64 on that panel
    } cases[] = {
        {TimbreLayout::ePianoType,
         ePianoSection,
         6,
         Panel::reed,
         "Pedal Noise",
         {value (0, 5, 8, 21), value (0, 5, 9, 12)}},
        {TimbreLayout::ePianoType, ePianoSection, 8, Panel::grand, "Release Noise", {value (0, 7, 5, 77)}},
        {TimbreLayout::aPianoType, aPianoSection, 5, Panel::aPiano, "Layer Level", {value (1, 4, 7, 71)}},
        {TimbreLayout::claviType, claviSection, 2, Panel::clavi, "Hammer", {value (2, 1, 1, 77)}},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("type " + juce::String (c.type) + " item " + juce::String (c.itemId));
        // Item ids count from 1 and timbres from 0, so item 6 selects timbre 5.
        const int timbre = c.itemId - 1;
        EXPECT_EQ (sentBy ([&] { choose (editor.timbreSelectComboBoxes[c.type], c.itemId); }),
                   Messages{sysex::parameter (c.section << 8, timbre)});
        EXPECT_EQ (editor.data.editProgram.section (c.section).get (0), timbre);

        const int i = timbreRow (c.panel, c.caption);
        // The row is set to 64 in the newly chosen timbre, so the next "+" must address that
        // timbre. For item 6 this is reed timbre 5: Pedal Noise becomes 65 and sends 21 and 12.
        editor.data.timbre (TimbreLayout::groupOf (c.panel), timbre)->bytes[TimbreLayout::rows[i].byte] = 64;
        EXPECT_EQ (sentBy ([&] { click (editor.timbreStepButtons[2 * i + 1]); }), c.next);
    }
}
