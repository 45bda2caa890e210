// Editing the SYNTH-8 section through its listeners: every knob rule, switch, choice, radio pair, the pitch
// destination, the step cells and the step-row destinations give the stored byte and exactly the messages
// listed; the view selectors send nothing; a choice without a selection does nothing.
#include "RecordedEditor.h"
#include "ScriptedAlerts.h"
#include "editor/MainComponent.h"
#include "link/MessageBuilders.h"

#include "LayoutRows.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kestova;

namespace
{
using Messages = std::vector<SysExMessage>;

// Adds to the recorded editor lookups that find a SYNTH-8 control by the byte it edits, the user's
// gestures made through the editor's listener overrides, and references to stored bytes, so each
// case below can both preset and check a byte through the same accessor.
struct SynthEditor : RecordedEditor
{
    // The row index found in the layout table indexes the control array directly, so synthKnobs,
    // synthSwitches and synthComboBoxes must keep the order of knobRows, switchRows and comboRows.
    NumKnob& knob (int byte) { return editor.synthKnobs[rowWithByte (SynthLayout::knobRows, byte)]; }
    juce::ImageButton& lamp (int byte) { return editor.synthSwitches[rowWithByte (SynthLayout::switchRows, byte)]; }
    CustomComboBox& combo (int byte) { return editor.synthComboBoxes[rowWithByte (SynthLayout::comboRows, byte)]; }
    // The step labels run row by row, sixteen to a row: row 2, column 15 is label 47.
    ScrollableLabel& cell (int row, int column) { return editor.stepSequenceLabels[16 * row + column]; }

    // Finds the program row by its caption among the rows placed on synthContent and returns that
    // row's controls; cases below use its comboBox, increment and button.
    MainComponent::ProgramRowControls row (const char* caption)
    {
        return editor.programRowControlsOf (programRow (ProgramLayout::Parent::synthContent, caption));
    }

    // The user's actions, through the listener overrides.
    void turn (NumKnob& k, double value)
    {
        reach (k);
        // The value is set silently and the listener is called by hand on the next line, so the
        // edit reaches sliderValueChanged exactly once.
        k.setValue (value, juce::dontSendNotification);
        editor.sliderValueChanged (&k);
    }
    void drag (ScrollableLabel& label, double value)
    {
        reach (label);
        // Passing false keeps the label from reporting the change itself; labelTextChanged is then
        // called once by hand, as turn does for knobs.
        label.setValue (value, false);
        editor.labelTextChanged (&label);
    }

    // These return references so a setup can write a byte and a case can read it back; program
    // indexes through the program's view, where the shared SYNTH-8 rows sit at offsets 241 to 257
    // in the cases below.
    uint8_t& preset (int byte) { return editor.data.editProgram.synthPreset.bytes[byte]; }
    uint8_t& program (int byte) { return *editor.data.editProgram.view().at (byte); }
    uint8_t& sequence (int byte) { return editor.data.editSequence.bytes[byte]; }
};

// Synth parameter numbers carry 0x0500 in their high bits: synthParameter (20, 40) builds
// sysex::parameter (0x0514, 40).
SysExMessage synthParameter (int parameter, int value) { return sysex::parameter (0x0500 | parameter, value); }
} // namespace

// Table-driven: every case names its gesture, the byte it should land in, the value expected there
// and the full list of messages, compared as a whole so an extra or missing message fails the
// case.
TEST (SynthEditing, EveryEditStoresItsByteAndSendsItsMessage)
{
    using Setup = std::function<void (SynthEditor&)>;
    // The setup for cases that start from the editor's initial bytes.
    const Setup none = [] (SynthEditor&) {};
    // Centred knobs store the shown value plus 64 (-24 gives 40, 50 gives 114, -64 gives 0, 63
    // gives 127), while plain and 1..12 knobs store it unchanged; for the section's own choices
    // the number passed to choose is one more than the stored byte (4 stores 3), and 0 means no
    // selection.
    const struct
    {
        const char* name;
        Setup setUp;
        std::function<void (SynthEditor&)> act;
        // Returning a reference lets one field point at a preset, program or sequence byte alike.
        std::function<uint8_t&(SynthEditor&)> stored;
        // For step cells the stored byte sits at 4 plus 16 times the row plus the column: row 0,
        // column 5 is byte 9 and row 2, column 15 is byte 51; the first row stores its value plus
        // one from 3 up (3 stores 4, 123 stores 124) and lower values unchanged (2 stores 2).
        int expected;
        // Empty where the gesture must send nothing.
        Messages messages;
    } cases[] = {
        // Knobs: plain, centred (-24..24, -50..50, -64..63), 1..12, and the synced rates and tempo.
        {"OSC 1 coarse at its bottom",
         none,
         [] (auto& t) { t.turn (t.knob (4), -24); },
         [] (auto& t) -> uint8_t& { return t.preset (4); },
         40,
         {synthParameter (20, 40)}},
        {"OSC 2 fine at its top",
         none,
         [] (auto& t) { t.turn (t.knob (9), 50); },
         [] (auto& t) -> uint8_t& { return t.preset (9); },
         114,
         {synthParameter (26, 114)}},
        {"filter keytrack at 63",
         none,
         [] (auto& t) { t.turn (t.knob (17), 63); },
         [] (auto& t) -> uint8_t& { return t.preset (17); },
         127,
         {synthParameter (34, 127)}},
        {"mod pitch amount at -64",
         none,
         [] (auto& t) { t.turn (t.knob (33), -64); },
         [] (auto& t) -> uint8_t& { return t.preset (33); },
         0,
         {synthParameter (44, 0)}},
        {"pitch bend range 12",
         none,
         [] (auto& t) { t.turn (t.knob (52), 12); },
         [] (auto& t) -> uint8_t& { return t.preset (52); },
         12,
         {synthParameter (68, 12)}},
        {"amp release",
         none,
         [] (auto& t) { t.turn (t.knob (38), 100); },
         [] (auto& t) -> uint8_t& { return t.preset (38); },
         100,
         {synthParameter (39, 100)}},
        {"ring level at 127",
         none,
         [] (auto& t) { t.turn (t.knob (12), 127); },
         [] (auto& t) -> uint8_t& { return t.preset (12); },
         127,
         {synthParameter (63, 127)}},
        {"LFO 1 rate, free",
         none,
         [] (auto& t) { t.turn (t.knob (20), 9); },
         [] (auto& t) -> uint8_t& { return t.preset (20); },
         9,
         {synthParameter (48, 9)}},
        {"LFO 1 rate, synced: the tenth division is 72",
         [] (auto& t)
         {
             // Turning on LFO 1's sync and refreshing its rate first puts the knob in divisions;
             // the expected bytes store division n as 8 times n, so 9 gives 72 here, and 15 gives
             // 120 and 3 gives 24 in the cases after.
             t.preset (23) = 1;
             // Called with false alongside LFO 1's bytes here and with true alongside LFO 2's
             // below.
             t.editor.refreshLfoRate (false);
         },
         [] (auto& t) { t.turn (t.knob (20), 9); },
         [] (auto& t) -> uint8_t& { return t.preset (20); },
         72,
         {synthParameter (48, 72)}},
        {"LFO 2 rate, synced, last division",
         [] (auto& t)
         {
             t.preset (29) = 1;
             t.editor.refreshLfoRate (true);
         },
         [] (auto& t) { t.turn (t.knob (26), 15); },
         [] (auto& t) -> uint8_t& { return t.preset (26); },
         120,
         {synthParameter (55, 120)}},
        {"ARP tempo, free",
         none,
         [] (auto& t) { t.turn (t.knob (46), 100); },
         [] (auto& t) -> uint8_t& { return t.preset (46); },
         100,
         {synthParameter (70, 100)}},
        {"ARP tempo, synced",
         [] (auto& t)
         {
             t.preset (49) = 1;
             // The ARP tempo has its own refresh, run after its sync byte 49 is set.
             t.editor.refreshArpTempo();
         },
         [] (auto& t) { t.turn (t.knob (46), 3); },
         [] (auto& t) -> uint8_t& { return t.preset (46); },
         24,
         {synthParameter (70, 24)}},

        // Lamp switches.
        {"OSC 2 sync on",
         none,
         [] (auto& t) { t.toggle (t.lamp (2), true); },
         [] (auto& t) -> uint8_t& { return t.preset (2); },
         1,
         {synthParameter (29, 1)}},
        {"OSC 1 keytrack off",
         [] (auto& t) { t.preset (53) = 1; },
         [] (auto& t) { t.toggle (t.lamp (53), false); },
         [] (auto& t) -> uint8_t& { return t.preset (53); },
         0,
         {synthParameter (23, 0)}},
        {"LFO 2 sync on",
         none,
         [] (auto& t) { t.toggle (t.lamp (29), true); },
         [] (auto& t) -> uint8_t& { return t.preset (29); },
         1,
         {synthParameter (60, 1)}},
        {"ARP restart on",
         none,
         [] (auto& t) { t.toggle (t.lamp (50), true); },
         [] (auto& t) -> uint8_t& { return t.preset (50); },
         1,
         {synthParameter (74, 1)}},

        // Choices: item index = byte; none selected does nothing.
        {"OSC 1 shape",
         none,
         [] (auto& t) { t.choose (t.combo (3), 4); },
         [] (auto& t) -> uint8_t& { return t.preset (3); },
         3,
         {synthParameter (19, 3)}},
        {"LFO 2 destination",
         none,
         [] (auto& t) { t.choose (t.combo (25), 2); },
         [] (auto& t) -> uint8_t& { return t.preset (25); },
         1,
         {synthParameter (57, 1)}},
        {"unison mode",
         none,
         [] (auto& t) { t.choose (t.combo (60), 10); },
         [] (auto& t) -> uint8_t& { return t.preset (60); },
         9,
         {synthParameter (67, 9)}},
        {"filter type without a selection",
         [] (auto& t) { t.preset (15) = 5; },
         [] (auto& t) { t.choose (t.combo (15), 0); },
         [] (auto& t) -> uint8_t& { return t.preset (15); },
         5,
         {}},

        // Radio pairs: switching on stores the button's value, switching off does nothing.
        {"voice MONO",
         none,
         [] (auto& t) { t.toggle (t.editor.voiceModeButtons[1], true); },
         [] (auto& t) -> uint8_t& { return t.preset (44); },
         1,
         {synthParameter (61, 1)}},
        {"voice LEGATO switched off",
         [] (auto& t) { t.preset (44) = 2; },
         [] (auto& t) { t.toggle (t.editor.voiceModeButtons[2], false); },
         [] (auto& t) -> uint8_t& { return t.preset (44); },
         2,
         {}},
        {"noise PINK",
         none,
         [] (auto& t) { t.toggle (t.editor.noiseTypeButtons[1], true); },
         [] (auto& t) -> uint8_t& { return t.preset (57); },
         1,
         {synthParameter (66, 1)}},
        {"noise WHITE",
         [] (auto& t) { t.preset (57) = 1; },
         [] (auto& t) { t.toggle (t.editor.noiseTypeButtons[0], true); },
         [] (auto& t) -> uint8_t& { return t.preset (57); },
         0,
         {synthParameter (66, 0)}},

        // The pitch destination cycles 0, 1, 2, 0; a byte past 2 starts again at 0.
        {"pitch destination 0 -> 1",
         none,
         [] (auto& t) { t.click (t.editor.modPitchDestButton); },
         [] (auto& t) -> uint8_t& { return t.preset (56); },
         1,
         {synthParameter (46, 1)}},
        {"pitch destination 2 -> 0",
         [] (auto& t) { t.preset (56) = 2; },
         [] (auto& t) { t.click (t.editor.modPitchDestButton); },
         [] (auto& t) -> uint8_t& { return t.preset (56); },
         0,
         {synthParameter (46, 0)}},
        {"pitch destination 9 -> 0",
         [] (auto& t) { t.preset (56) = 9; },
         [] (auto& t) { t.click (t.editor.modPitchDestButton); },
         [] (auto& t) -> uint8_t& { return t.preset (56); },
         0,
         {synthParameter (46, 0)}},

        // The shared rows and Assign choices of the SYNTH-8 block.
        {"output routing",
         none,
         [] (auto& t) { t.choose (*t.row ("Output").comboBox, 3); },
         [] (auto& t) -> uint8_t& { return t.program (242); },
         3,
         {synthParameter (2, 3)}},
        {"detune +",
         [] (auto& t) { t.program (244) = 64; },
         [] (auto& t) { t.click (*t.row ("Detune").increment); },
         [] (auto& t) -> uint8_t& { return t.program (244); },
         65,
         {synthParameter (4, 65)}},
        {"alt. keyb on",
         none,
         [] (auto& t) { t.toggle (*t.row ("Alt. Keyb").button, true); },
         [] (auto& t) -> uint8_t& { return t.program (247); },
         1,
         {synthParameter (7, 1)}},
        {"sustain pedal off",
         [] (auto& t) { t.program (250) = 1; },
         [] (auto& t) { t.toggle (*t.row ("Sustain Pedal").button, false); },
         [] (auto& t) -> uint8_t& { return t.program (250); },
         0,
         {synthParameter (10, 0)}},
        {"assign 3",
         none,
         [] (auto& t) { t.choose (*t.row ("Assign 3").comboBox, 21); },
         [] (auto& t) -> uint8_t& { return t.program (257); },
         20,
         {synthParameter (17, 20)}},
        {"section volume slider",
         none,
         [] (auto& t)
         {
             // The same silent set and direct listener call as turn, for the section volume slider
             // at index 5, whose value lands in program byte 241 as parameter 1.
             auto& slider = t.editor.sectionVolumeSliders[5];
             t.reach (slider);
             slider.setValue (90, juce::dontSendNotification);
             t.editor.sliderValueChanged (&slider);
         },
         [] (auto& t) -> uint8_t& { return t.program (241); },
         90,
         {synthParameter (1, 90)}},

        // Step cells: the first row stores note codes (value + 1 from "-60" on), the others their values.
        {"first row -60 stores 4",
         none,
         [] (auto& t) { t.drag (t.cell (0, 5), 3); },
         [] (auto& t) -> uint8_t& { return t.sequence (9); },
         4,
         {sysex::sequenceValue (0, 0x7D, 5, 4)}},
        {"first row +60 stores 124",
         none,
         [] (auto& t) { t.drag (t.cell (0, 15), 123); },
         [] (auto& t) -> uint8_t& { return t.sequence (19); },
         124,
         {sysex::sequenceValue (0, 0x7D, 15, 124)}},
        {"first row rest",
         none,
         [] (auto& t) { t.drag (t.cell (0, 1), 2); },
         [] (auto& t) -> uint8_t& { return t.sequence (5); },
         2,
         {sysex::sequenceValue (0, 0x7D, 1, 2)}},
        {"third row with its destination",
         [] (auto& t) { t.sequence (2) = 17; },
         [] (auto& t) { t.drag (t.cell (2, 15), 100); },
         [] (auto& t) -> uint8_t& { return t.sequence (51); },
         100,
         {sysex::sequenceValue (2, 17, 15, 100)}},

        // Row destinations: the item's code with the row's first step.
        {"row 2 destination Filter Cutoff",
         [] (auto& t) { t.sequence (20) = 33; },
         [] (auto& t) { t.choose (t.editor.stepRowComboBoxes[0], 7); },
         [] (auto& t) -> uint8_t& { return t.sequence (1); },
         11,
         {sysex::sequenceValue (1, 11, 0, 33)}},
        {"row 4 destination OFF",
         [] (auto& t) { t.sequence (3) = 36; },
         [] (auto& t) { t.choose (t.editor.stepRowComboBoxes[2], 1); },
         [] (auto& t) -> uint8_t& { return t.sequence (3); },
         127,
         {sysex::sequenceValue (3, 127, 0, 0x40)}},
        {"row destination without a selection",
         [] (auto& t) { t.sequence (2) = 47; },
         [] (auto& t) { t.choose (t.editor.stepRowComboBoxes[1], 0); },
         [] (auto& t) -> uint8_t& { return t.sequence (2); },
         47,
         {}},
    };

    for (const auto& c : cases)
    {
        // Names the case in any failure message.
        SCOPED_TRACE (c.name);
        // A fresh editor per case keeps one case's bytes and messages out of the next.
        SynthEditor t;
        c.setUp (t);
        // Messages sent while setting up are dropped, so only the gesture's messages are compared.
        t.sent->clear();
        c.act (t);
        EXPECT_EQ (c.stored (t), c.expected);
        // Whole-list equality: order and count both matter.
        EXPECT_EQ (*t.sent, c.messages);
    }
}

namespace
{
/** File dialogs that record what they are asked and cancel. */
struct CancelledDialogs final : FileDialogs
{
    // Records each dialog's title in call order and returns no file, as a cancelled dialog would.
    std::optional<juce::File> choose (const FileDialogRequest& request) override
    {
        titles.add (request.title);
        return std::nullopt;
    }
    juce::StringArray titles;
};
} // namespace

// Each button is switched on as a user would; the four file buttons should open exactly one dialog
// with their title and, cancelled, change and send nothing, while STORE SEQ asks no dialog, shows
// one alert, copies the edit sequence into the current user slot and sends one store message.
TEST (SynthEditing, FileAndStoreButtonsRunTheirCommandsAndStandAsPushButtons)
{
    const struct
    {
        const char* name;
        // A pointer to member lets one table address each button on whichever editor the loop
        // builds.
        juce::ImageButton MainComponent::*button;
        const char* dialogTitle; // empty: no dialog
    } cases[] = {
        {"SAVE PRESET", &MainComponent::synthPresetSaveButton, "Save Synth Preset File"},
        {"LOAD PRESET", &MainComponent::synthPresetLoadButton, "Open Synth Preset File"},
        {"LOAD SEQ", &MainComponent::sequenceLoadButton, "Open Sequence File"},
        {"SAVE SEQ", &MainComponent::sequenceSaveButton, "Save Sequence File"},
        {"STORE SEQ", &MainComponent::sequenceStoreButton, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        SynthEditor t;
        auto dialogs = std::make_unique<CancelledDialogs>();
        // The raw pointer is taken before ownership moves into the editor, so the recorded titles
        // stay readable afterwards.
        auto* asked = dialogs.get();
        t.editor.fileDialogs = std::move (dialogs);
        auto alerts = std::make_unique<ScriptedAlerts>(); // answers "Yes"
        auto* windows = alerts.get();
        t.editor.alertBackend = std::move (alerts);
        // User slot 3 and a marker byte of 99 at edit-sequence byte 10 make a store visible:
        // afterwards userSequences[3] holds 99 at byte 10 only if the edit sequence was copied
        // there.
        t.editor.currentUserSequence = 3;
        t.editor.data.editSequence.bytes[10] = 99;

        // .* binds the member pointer to this case's editor.
        auto& button = t.editor.*c.button;
        t.toggle (button, true);

        // The button is back off after its command, so it behaves as a push button rather than a
        // latch.
        EXPECT_FALSE (button.getToggleState());
        EXPECT_EQ (asked->titles.joinIntoString ("|"), juce::String (c.dialogTitle));
        // STORE SEQ is the only case with an empty title, so an empty first character marks it.
        const bool store = *c.dialogTitle == 0;
        EXPECT_EQ (windows->windows.size(), store ? 1u : 0u);
        EXPECT_EQ (t.editor.data.userSequences[3].bytes[10] == 99, store);
        // Cancelled file commands send nothing; the store sends storeUserSequence for slot 3.
        EXPECT_EQ (*t.sent, store ? Messages{sysex::storeUserSequence (3)} : Messages{});
    }
}
