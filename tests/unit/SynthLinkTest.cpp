// The SYNTH-8 section against the simulated instrument: a received synth preset and user sequence are shown,
// a grid edit and a knob turn reach the instrument, the instrument's knob moves reach the knobs, and the
// running-step marks follow the step positions it reports.
#include "ConnectedEditor.h"
#include "data/NameTables.h"
#include "link/MessageBuilders.h"

#include "LayoutRows.h"

#include <gtest/gtest.h>

using namespace kestova;

namespace
{
struct SynthLink : ::testing::Test
{
    NumKnob& knob (int byte) { return link.editor.synthKnobs[rowWithByte (SynthLayout::knobRows, byte)]; }
    juce::String cellText (int row, int column) { return link.editor.stepSequenceLabels[16 * row + column].getText(); }

    void showSynthSection()
    {
        link.editor.programTabButton.setToggleState (true, juce::sendNotificationSync);
        link.editor.sectionButtons[7].setToggleState (true, juce::sendNotificationSync);
    }

    ConnectedEditor link;
    SimulatedInstrument& instrument = link.instrument;
    MainComponent& editor = link.editor;
};
} // namespace

TEST_F (SynthLink, TheDumpShowsTheSynthSoundAndItsUserSequence)
{
    auto& preset = instrument.state.editProgram.synthPreset;
    preset.bytes[4] = 70;  // OSC 1 coarse +6
    preset.bytes[48] = 64; // ARP: User Seq 3
    auto& third = instrument.state.userSequences[2];
    third.bytes[4] = 2; // R
    third.bytes[4 + 17] = 100;
    third.bytes[2] = 24; // row 3: Mod Filter Amt

    ASSERT_TRUE (link.connect());

    EXPECT_EQ (knob (4).getValue(), 6);
    EXPECT_EQ (editor.currentUserSequence, 2);
    EXPECT_EQ (editor.synthContent.getHeight(), 1528);
    EXPECT_EQ (cellText (0, 0), "R");
    EXPECT_EQ (cellText (1, 1), signedStepNames[100]);
    EXPECT_EQ (editor.stepRowComboBoxes[1].getText(), "Mod Filter Amt");
}

TEST_F (SynthLink, ReceivedChangesReachTheSection)
{
    ASSERT_TRUE (link.connect());
    const auto sentBefore = link.wire.sentByEditor().size();

    // A knob turned on the instrument; then a whole synth preset sent from its panel.
    instrument.turnParameter (5, 20, 70);
    link.carry();
    EXPECT_EQ (knob (4).getValue(), 6);

    SynthPresetData preset = instrument.state.editProgram.synthPreset;
    preset.bytes[13] = 99; // cutoff
    preset.bytes[44] = 1;  // MONO
    instrument.state.editProgram.synthPreset = preset;
    instrument.sendUnprompted (sysex::synthPresetDump (0, preset));
    link.carry();
    EXPECT_EQ (knob (13).getValue(), 99);
    EXPECT_TRUE (editor.voiceModeButtons[1].getToggleState());

    // Nothing went back but the keep-alive.
    for (const auto& message : link.sentSince (sentBefore))
        EXPECT_EQ (message, sysex::ping());
}

TEST_F (SynthLink, GridEditsAndKnobTurnsReachTheInstrument)
{
    ASSERT_TRUE (link.connect());
    showSynthSection();

    auto& cell = editor.stepSequenceLabels[16 * 2 + 7];
    cell.setValue (90, true); // as a drag reports it
    auto& cutoff = knob (13);
    cutoff.setValue (42, juce::sendNotificationSync);
    auto& destination = editor.stepRowComboBoxes[0];
    destination.setSelectedId (3, juce::sendNotificationSync); // Osc1 Level
    link.carry();

    EXPECT_EQ (instrument.state.editSequence.bytes[4 + 32 + 7], 90);
    EXPECT_EQ (instrument.state.editSequence.bytes[1], 3);
    EXPECT_EQ (instrument.state.editProgram.synthPreset.bytes[13], 42);
}

TEST_F (SynthLink, RunningStepMarksFollowTheInstrument)
{
    ASSERT_TRUE (link.connect());
    showSynthSection();

    const auto marked = [this] (int row, int column)
    {
        return editor.stepSequenceLabels[16 * row + column].findColour (juce::Label::backgroundColourId)
               == juce::Colour (SynthLayout::runningStepColour);
    };

    instrument.sendUnprompted (sysex::stepPosition ({3, 127, 0, 15}));
    link.carry();
    EXPECT_TRUE (marked (0, 3));
    EXPECT_TRUE (marked (2, 0));
    EXPECT_TRUE (marked (3, 15));
    for (int s = 0; s < 16; ++s)
        EXPECT_FALSE (marked (1, s));

    instrument.sendUnprompted (sysex::stepPosition ({4, 127, 127, 15}));
    link.carry();
    EXPECT_FALSE (marked (0, 3));
    EXPECT_TRUE (marked (0, 4));
    EXPECT_FALSE (marked (2, 0));
    EXPECT_TRUE (marked (3, 15));
}
