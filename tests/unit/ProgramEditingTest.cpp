// Editing the PROGRAM page through its listeners: each control and action gives the stored bytes, the text
// shown and exactly the messages listed; without an instrument the store and the redraw happen alone.
#include "LayoutRows.h"
#include "RecordedEditor.h"
#include "editor/MainComponent.h"
#include "link/MessageBuilders.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kestova;
using ProgramLayout::Parent;

namespace
{
using Messages = std::vector<SysExMessage>;

// Combines a test fixture with RecordedEditor, which supplies the editor and the click, toggle,
// type, choose and sentBy helpers used below. sentBy returns the messages sent while its function
// runs.
struct ProgramEditing : ::testing::Test, RecordedEditor
{
    // Looks up the controls of a PROGRAM row by its panel and caption through programRow.
    MainComponent::ProgramRowControls row (Parent parent, const char* caption)
    {
        return editor.programRowControlsOf (programRow (parent, caption));
    }

    // A reference into the edit program's bytes, so a case can seed a raw value before acting and
    // read the stored result after.
    uint8_t& byte (int programByte) { return *editor.data.editProgram.view().at (programByte); }

};
} // namespace

TEST_F (ProgramEditing, StepAndSwitchButtons)
{
    // Each case seeds bytes, acts on one control, then checks one byte and the exact message list.
    // A value already at its limit keeps its byte and is still sent: detune at 114, velocity at
    // 59, tempo at 25 or 250, and bank MSB at 128. With tremolo synced (byte 87 = 1), speed 123
    // goes up to 127, not 131, and 127 goes down to 112.
    const struct
    {
        const char* name;
        std::function<void (ProgramEditing&)> setUp;
        std::function<void (ProgramEditing&)> act;
        int programByte;
        int expected;
        Messages messages;
    } cases[] = {
        {"detune + at its top sends it again", [] (auto& t) { t.byte (73) = 114; },
         [] (auto& t) { t.click (*t.row (Parent::ePianoContent, "Detune").increment); }, 73, 114,
         {sysex::parameter (0x0005, 114)}},
        {"detune -", [] (auto& t) { t.byte (73) = 114; },
         [] (auto& t) { t.click (*t.row (Parent::ePianoContent, "Detune").decrement); }, 73, 113,
         {sysex::parameter (0x0005, 113)}},
        {"velocity - at its bottom", [] (auto& t) { t.byte (103) = 59; },
         [] (auto& t) { t.click (*t.row (Parent::aPianoContent, "Velocity Sens").decrement); }, 103, 59,
         {sysex::parameter (0x0307, 59)}},
        {"synced tremolo speed + by 8, clamped", [] (auto& t) { t.byte (87) = 1; t.byte (85) = 123; },
         [] (auto& t) { t.click (*t.row (Parent::ePianoContent, "Trem Speed").increment); }, 85, 127,
         {sysex::parameter (0x0012, 127)}},
        {"synced tremolo speed - to the multiple below", [] (auto& t) { t.byte (87) = 1; t.byte (85) = 127; },
         [] (auto& t) { t.click (*t.row (Parent::ePianoContent, "Trem Speed").decrement); }, 85, 112,
         {sysex::parameter (0x0012, 112)}},
        {"master tempo - at 25", [] (auto& t) { t.byte (28) = 25; },
         [] (auto& t) { t.click (*t.row (Parent::commonPanel, "Master Tempo").decrement); }, 28, 25,
         {sysex::commonValue (8, 25)}},
        {"master tempo + at 250 (8-bit)", [] (auto& t) { t.byte (28) = 250; },
         [] (auto& t) { t.click (*t.row (Parent::commonPanel, "Master Tempo").increment); }, 28, 250,
         {sysex::commonValue (8, 250)}},
        {"split point + redraws both entries", [] (auto& t) { t.byte (21) = 60; },
         [] (auto& t) { t.click (*t.row (Parent::splitPanel, "Split Point").increment); }, 21, 61,
         {sysex::commonValue (1, 61)}},
        {"bank MSB + at 128 (8-bit)", [] (auto& t) { t.byte (198) = 128; },
         [] (auto& t) { t.click (*t.row (Parent::externalContent, "Bank MSB").increment); }, 198, 128,
         {sysex::parameter (0x0406, 128)}},
        {"EXTERNAL unit 2 channel +",
         [] (auto& t) { t.editor.currentExternalUnit = 1; t.byte (219) = 3; },
         [] (auto& t) { t.click (*t.row (Parent::externalContent, "MIDI Channel").increment); }, 219, 4,
         {sysex::parameter (0x0703, 4)}},
        {"SOUND COLLECTION unit 2 parameter row",
         [] (auto& t) { t.editor.currentSoundCollectionUnit = 1; t.byte (184) = 10; },
         [] (auto& t)
         { t.click (*t.editor.programRowControlsOf (programRow (Parent::soundCollectionContent, "")).decrement); },
         184, 9, {sysex::parameter (0x0611, 9)}},
        {"reverb EQ low - at 4", [] (auto& t) { t.byte (349) = 4; },
         [] (auto& t) { t.click (*t.row (Parent::reverbPanel, "EQ Low Gain").decrement); }, 349, 4,
         {sysex::indexedValue (0x0D05, 4)}},
        {"sustain switched off", [] (auto& t) { t.byte (78) = 1; },
         [] (auto& t) { t.toggle (*t.row (Parent::ePianoContent, "Sustain Pedal").button, false); }, 78, 0,
         {sysex::parameter (0x000B, 0)}},
        {"Alt. Keyb of A.PIANO", [] (auto& t) { t.byte (113) = 0; },
         [] (auto& t) { t.toggle (*t.row (Parent::aPianoContent, "Alt. Keyb").button, true); }, 113, 1,
         {sysex::parameter (0x0308, 1)}},
        {"CLAVI rocker A/B", [] (auto& t) { t.byte (136) = 0; },
         [] (auto& t) { t.toggle (t.editor.claviRockerSwitches[5], true); }, 136, 1, {sysex::parameter (0x0215, 1)}},
        {"the SOUND COLLECTION 2 lamp, whatever unit is shown", [] (auto& t) { t.byte (170) = 0; },
         [] (auto& t) { t.toggle (t.editor.sectionLeds[4], true); }, 170, 1, {sysex::parameter (0x0602, 1)}},
        {"the EXTERNAL header switch follows the shown unit",
         [] (auto& t) { t.editor.currentExternalUnit = 1; t.byte (216) = 0; },
         [] (auto& t) { t.toggle (t.editor.sectionEnableButtons[4], true); }, 216, 1, {sysex::parameter (0x0700, 1)}},
        {"REVERB on", [] (auto& t) { t.byte (344) = 0; },
         [] (auto& t) { t.toggle (t.editor.sectionEnableButtons[7], true); }, 344, 1, {sysex::indexedValue (0x0D00, 1)}},
        {"split mode from KEY RANGE", [] (auto& t) { t.byte (20) = 0; },
         [] (auto& t) { t.toggle (t.editor.keyRangeSplitModeButton, true); }, 20, 1, {sysex::commonValue (0, 1)}},
    };

    // Cases share one fixture and run in order, so state carries over. The split point case leaves
    // byte 21 at 61, and the last case sets split mode byte 20 to 1, which the checks after the
    // loop rely on.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        c.setUp (*this);
        // The whole sequence is compared, so an extra or missing message fails the case.
        EXPECT_EQ (sentBy ([&] { c.act (*this); }), c.messages);
        EXPECT_EQ (byte (c.programByte), c.expected);
    }

    // Both split switches and both split point entries show the byte they share.
    EXPECT_TRUE (editor.splitModeButton.getToggleState());
    EXPECT_EQ (editor.splitPointLabel.getText(), editor.splitPanelPointLabel.getText());
}

TEST_F (ProgramEditing, ZoneButtonsNeverCrossTheNotesAndTheSideRunsBackwards)
{
    // Selects zone 0, whose low and high keys are bytes 36 and 37. Both start at 60, so the range
    // is one note wide.
    editor.keyRangeClicked (&editor.zoneKeyRanges[0]); // zone 0
    byte (36) = 60;
    byte (37) = 60;
    auto low = row (Parent::zoneRangePanel, "Low Key");
    auto high = row (Parent::zoneRangePanel, "High Key");
    auto side = row (Parent::splitPanel, "Zone Side");

    // Raising the low key or lowering the high key would cross the other note, so nothing is sent
    // and nothing changes.
    EXPECT_TRUE (sentBy ([&] { click (*low.increment); }).empty());
    EXPECT_TRUE (sentBy ([&] { click (*high.decrement); }).empty());
    EXPECT_EQ (sentBy ([&] { click (*low.decrement); }), Messages { sysex::zoneValue (0, 1, 59) });
    EXPECT_EQ (sentBy ([&] { click (*high.increment); }), Messages { sysex::zoneValue (0, 2, 61) });
    // Note 59 is shown as B3, one below C4 = 60.
    EXPECT_EQ (editor.zoneLowLabel.getText(), "B3");
    EXPECT_EQ (editor.zoneKeyRanges[0].getHighKey(), 61);

    // Side 1 is the top of its range, and the buttons run reversed: decrement stays at 1 and
    // resends it, while increment goes to 0, shown as "Upper".
    byte (54) = 1;
    EXPECT_EQ (sentBy ([&] { click (*side.decrement); }), Messages { sysex::zoneValue (0, 0, 1) });
    EXPECT_EQ (sentBy ([&] { click (*side.increment); }), Messages { sysex::zoneValue (0, 0, 0) });
    EXPECT_EQ (editor.zoneSideLabel.getText(), "Upper");

    // With no zone selected the zone buttons do nothing.
    editor.showKeyRangeSection (true);
    EXPECT_TRUE (sentBy ([&] { click (*low.decrement); }).empty());
    // Byte 36 still holds 59 from the earlier low-key decrement.
    EXPECT_EQ (byte (36), 59);
}

TEST_F (ProgramEditing, TypedValuesByConversion)
{
    // Zone 0 spans 40 to 80, so typed keys clamp against the other end of the zone. Low "C7" stops
    // at 80. Once low is 80, high "C-1" also stops at 80, shown as G#5.
    editor.keyRangeClicked (&editor.zoneKeyRanges[0]);
    byte (36) = 40;
    byte (37) = 80;
    byte (87) = 1; // tremolo synced

    // Each row types text into a field and checks the stored byte, the text shown and the single
    // message. Note Shift stores 64 + shift, clamped to 16..112: "+3" gives 67 and "-60" gives 16
    // ("-48"). Bank MSB stores the shown value plus one, with 0 shown as "OFF". Text the field
    // cannot read keeps the old value and sends it again, as "H9" keeps 60 and "2/3" keeps 72.
    const struct
    {
        Parent parent;
        const char* caption;
        const char* typed;
        int programByte;
        int expectedByte;
        const char* shown;
        SysExMessage message;
    } cases[] = {
        {Parent::ePianoContent, "Note Shift", "+3", 74, 67, "+3", sysex::parameter (0x0006, 67)},
        {Parent::ePianoContent, "Note Shift", "-60", 74, 16, "-48", sysex::parameter (0x0006, 16)},
        {Parent::ePianoContent, "Note Shift", "9999999999", 74, 112, "+48", sysex::parameter (0x0006, 112)},
        {Parent::commonPanel, "Split Point", "c4", 21, 60, "C4", sysex::commonValue (1, 60)},
        {Parent::commonPanel, "Split Point", "H9", 21, 60, "C4", sysex::commonValue (1, 60)},
        {Parent::commonPanel, "Master Tempo", "300", 28, 250, "250", sysex::commonValue (8, 250)},
        {Parent::zoneRangePanel, "Low Key", "C7", 36, 80, "G#5", sysex::zoneValue (0, 1, 80)},
        {Parent::zoneRangePanel, "High Key", "C-1", 37, 80, "G#5", sysex::zoneValue (0, 2, 80)},
        {Parent::splitPanel, "Zone Side", "lower", 54, 1, "Lower", sysex::zoneValue (0, 0, 1)},
        {Parent::splitPanel, "Zone Side", "left", 54, 1, "Lower", sysex::zoneValue (0, 0, 1)},
        {Parent::externalContent, "Bank MSB", "0", 198, 1, "0", sysex::parameter (0x0406, 1)},
        {Parent::externalContent, "Bank MSB", "-1", 198, 0, "OFF", sysex::parameter (0x0406, 0)},
        {Parent::externalContent, "Bank MSB", "200", 198, 128, "127", sysex::parameter (0x0406, 128)},
        {Parent::externalContent, "MIDI Channel", "16", 195, 15, "16", sysex::parameter (0x0403, 15)},
        {Parent::ePianoContent, "Trem Speed", "1/8", 85, 72, "1/8", sysex::parameter (0x0012, 72)},
        {Parent::ePianoContent, "Trem Speed", "2/3", 85, 72, "1/8", sysex::parameter (0x0012, 72)},
        {Parent::ePianoContent, "Trem Wave", "sine", 86, 1, "Sine", sysex::parameter (0x0013, 1)},
        {Parent::ePianoContent, "Trem Intensity", "5", 84, 64, "5.0", sysex::parameter (0x0011, 64)},
        // +-5 fields: what the field shows, typed back, shows the same.
        {Parent::ePianoContent, "Bass Gain", "+3.7", 92, 111, "+3.7", sysex::parameter (0x0019, 111)},
        {Parent::aPianoContent, "Dynamic", "-5.0", 111, 0, "-5.0", sysex::parameter (0x0310, 0)},
        {Parent::aPianoContent, "Dynamic", "0.0", 111, 64, "0.0", sysex::parameter (0x0310, 64)},
        {Parent::reverbPanel, "EQ Low Gain", "-20", 349, 4, "-12.0", sysex::indexedValue (0x0D05, 4)},
        {Parent::reverbPanel, "Dry/Wet", "10", 351, 127, "10.0", sysex::indexedValue (0x0D07, 127)},
        {Parent::claviContent, "Mute Value", "5", 138, 30, "30", sysex::parameter (0x0217, 30)},
    };

    // Cases run in order on one fixture, so each Low Key, High Key, Note Shift and Trem Speed row
    // starts from the previous row's result.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.caption) + " " + c.typed);
        auto& label = *row (c.parent, c.caption).label;
        // Every typed entry sends exactly one message, including clamped and unreadable ones.
        EXPECT_EQ (sentBy ([&] { type (label, c.typed); }), Messages { c.message });
        EXPECT_EQ (byte (c.programByte), c.expectedByte);
        EXPECT_EQ (label.getText(), c.shown);
    }

    // The volume entry beside the header slider.
    EXPECT_EQ (sentBy ([&] { type (editor.sectionVolumeLabels[2], "33"); }), Messages { sysex::parameter (0x0202, 33) });
    // Typing into the volume entry also moves its header slider.
    EXPECT_EQ (editor.sectionVolumeSliders[2].getValue(), 33.0);
}

TEST_F (ProgramEditing, ChoicesAndSliders)
{
    // For pedal destination the stored byte is the item id minus one: id 4 gives 3.
    EXPECT_EQ (sentBy ([&] { choose (editor.pedalDestComboBoxes[0], 4); }), Messages { sysex::commonValue (2, 3) });
    EXPECT_EQ (byte (22), 3);
    EXPECT_EQ (editor.pedalDestLabels[0].getText(), editor.pedalDestComboBoxes[0].getText());

    EXPECT_EQ (sentBy ([&] { choose (editor.masterClockComboBox, 2); }), Messages { sysex::commonValue (7, 1) });
    // After master clock id 2 (value 1), the tempo entry shows "----".
    EXPECT_EQ (editor.masterTempoLabel.getText(), "----");

    // Output keeps the id as the value (3 gives 3), while MIDI Port subtracts one (2 gives 1).
    EXPECT_EQ (sentBy ([&] { choose (*row (Parent::ePianoContent, "Output").comboBox, 3); }),
               Messages { sysex::parameter (0x0003, 3) });
    EXPECT_EQ (byte (71), 3);
    EXPECT_EQ (sentBy ([&] { choose (*row (Parent::externalContent, "MIDI Port").comboBox, 2); }),
               Messages { sysex::parameter (0x0402, 1) });
    EXPECT_EQ (byte (194), 1);

    // Two messages: the SOUND COLLECTION sound (category, then sound) and the REVERB type (type, sub-type).
    editor.currentSoundCollectionUnit = 1;
    // The item id packs category * 128 + sound + 1: 260 gives category 2, sound 3 in bytes 168 and
    // 169. Bytes 184 and 186 then read 64.
    EXPECT_EQ (sentBy ([&] { choose (editor.sectionTimbreComboBoxes[3], 2 * 128 + 3 + 1); }),
               (Messages { sysex::parameter (0x0600, 2), sysex::parameter (0x0601, 3) }));
    EXPECT_EQ (byte (168), 2);
    EXPECT_EQ (byte (169), 3);
    EXPECT_EQ (byte (184), 64);
    EXPECT_EQ (byte (186), 64);
    // The reverb id packs type * 8 + sub-type + 1: 26 gives type 3, sub-type 1, sent as two
    // messages.
    EXPECT_EQ (sentBy ([&] { choose (editor.reverbTypeComboBox, 3 * 8 + 1 + 1); }),
               (Messages { sysex::indexedValue (0x0D01, 3), sysex::indexedValue (0x0D02, 1) }));

    EXPECT_EQ (sentBy ([&] { choose (editor.sectionTimbreComboBoxes[4], 42); }), Messages { sysex::parameter (0x0407, 41) });
    EXPECT_EQ (byte (199), 41);

    // A combo without a selection changes and sends nothing.
    const auto before = byte (22);
    // Id 0 is no selection.
    EXPECT_TRUE (sentBy ([&] { choose (editor.pedalDestComboBoxes[0], 0); }).empty());
    EXPECT_EQ (byte (22), before);

    // The volume slider stores whole values.
    EXPECT_EQ (sentBy ([&] { editor.sectionVolumeSliders[0].setValue (90.0, juce::sendNotificationSync); }),
               Messages { sysex::parameter (0x0002, 90) });
    EXPECT_EQ (byte (70), 90);
    EXPECT_EQ (editor.sectionVolumeLabels[0].getText(), "90");
}

TEST (ProgramEditingOffline, StoresAndRedrawsWithoutAnyMessage)
{
    // Default construction gives an editor with no output port, so edits only store and redraw.
    MainComponent editor; // no output port
    auto controls = editor.programRowControlsOf (0);
    ASSERT_NE (controls.button, nullptr); // COMMON's split switch
    showViewOf (editor, *controls.button);
    // The state is set without notifying, then the click handler is called directly, so the
    // handler runs once and reads the new state.
    controls.button->setToggleState (true, juce::dontSendNotification);
    editor.buttonClicked (controls.button);
    // Byte 20 becomes 1, and the KEY RANGE split switch follows it.
    EXPECT_EQ (editor.data.editProgram.get (20), 1);
    EXPECT_TRUE (editor.keyRangeSplitModeButton.getToggleState());
}
