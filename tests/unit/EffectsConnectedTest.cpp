// The EFFECTS section against the simulated instrument: every effect panel shown with what the instrument
// sends, a single value turned on its panel, and an edit of each kind of control arriving in its state.
#include "ConnectedEditor.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace EffectsLayout;

namespace
{
struct EffectsConnected : ::testing::Test
{
    EffectsConnected()
    {
        // Each test starts from a fresh ConnectedEditor. Every later instrument action is followed
        // by carry() before the editor is checked.
        EXPECT_TRUE (link.connect());
        // Unit 1 is FX2, so currentFx is 1 once the selection is carried over, and
        // instrumentFx2/editorFx2 read fx[1].
        link.instrument.selectUnitOnPanel (0, 1); // the instrument shows FX2
        link.carry();
        // The EFFECTS section on screen.
        link.editor.programTabButton.setToggleState (true, juce::sendNotificationSync);
        // The section button is first set on silently, and then buttonClicked is called directly.
        // The handler therefore runs exactly once and sees the button already on.
        link.editor.sectionButtons[8].setToggleState (true, juce::dontSendNotification);
        link.editor.buttonClicked (&link.editor.sectionButtons[8]);
    }

    // Finds a row by a linear search on both panel and caption, because captions such as "LFO
    // Depth" repeat across panels. An unknown caption records a failure that names it and returns
    // row 0, so the test goes on instead of crashing.
    std::size_t rowIndex (int panel, const char* caption) const
    {
        for (std::size_t i = 0; i < numRows; ++i)
            if (panelRows[i].panel == panel && juce::String (panelRows[i].caption) == caption)
                return i;
        ADD_FAILURE() << caption;
        return 0;
    }

    // Maps a panel and caption to the editor's controls for that row. Which members (label,
    // button, increment, comboBox) are set depends on the row.
    MainComponent::EffectRowControls row (int panel, const char* caption)
    {
        return link.editor.effectRowControlsOf (rowIndex (panel, caption));
    }

    const kestova::FxData& instrumentFx2() const { return link.instrument.state.editProgram.fx[1]; }
    const kestova::FxData& editorFx2() const { return link.editor.data.editProgram.fx[1]; }

    ConnectedEditor link;
};
} // namespace

// Loads each of the 13 panel types with presets 0 and 1 onto FX2. It checks the panel, type text,
// viewport, the whole FX2 byte block, and the shared send and routing texts, which are expected to
// be the same for every loaded unit.
TEST_F (EffectsConnected, EachPanelShowsTheUnitTheInstrumentLoads)
{
    ASSERT_EQ (link.editor.currentFx, 1);
    const char* const typeItems[numPanels] = {"Tremolo", "Chorus", "Flanger", "Phaser", "Wah",    "Amp",     "Delay",
                                              "PEQ3",    "PEQ5",   "GEQ5",    "Comp",   "Rotary", "Ring Mod"};
    for (int panel = 0; panel < numPanels; ++panel)
        for (int preset : {0, 1})
        {
            SCOPED_TRACE (juce::String (typeItems[panel]) + " preset " + juce::String (preset));
            link.instrument.loadEffectOnPanel (1, kestova::effectUnitFor (panel, preset));
            link.carry();

            EXPECT_EQ (link.editor.currentEffectPanel, panel);
            EXPECT_EQ (link.editor.effectTypeComboBox.getText(), typeItems[panel]);
            EXPECT_EQ (link.editor.effectsViewport.getViewedComponent(), &link.editor.effectPanels[panel]);
            // Compares the full FxData block, so a byte the editor never shows must still match
            // the instrument's.
            EXPECT_EQ (std::memcmp (editorFx2().bytes, instrumentFx2().bytes, kestova::FxData::size), 0);
            EXPECT_EQ (link.editor.fxReverbSendLabel.getText(), "77");
            EXPECT_EQ (link.editor.fxOutRoutingComboBox.getText(), "Aux1 Mono");
            // A non-zero preset shrinks the panel to shortHeight for every type except Amp. For
            // example, Chorus preset 1 expects shortHeight, while Amp preset 1 keeps
            // panels[amp].height.
            const bool shortForm = preset != 0 && panel != amp;
            EXPECT_EQ (link.editor.effectPanels[panel].getHeight(), shortForm ? shortHeight : panels[panel].height);
        }
}

TEST_F (EffectsConnected, AValueTurnedOnTheInstrumentShowsAtOnceForTheShownUnitOnly)
{
    // Both units get the same Chorus unit, so the FX1 change below touches a byte that Chorus's
    // "LFO Depth" row would show.
    link.instrument.loadEffectOnPanel (1, kestova::effectUnitFor (chorus, 0));
    link.instrument.loadEffectOnPanel (0, kestova::effectUnitFor (chorus, 0));
    link.carry();

    // Byte 7 is Chorus's LFO Depth, and 127 is drawn as "10.0".
    link.instrument.setEffectValueOnPanel (1, 7, 127);
    link.carry();
    EXPECT_EQ (row (chorus, "LFO Depth").label->getText(), "10.0");

    link.instrument.setEffectValueOnPanel (0, 7, 0); // FX1, not shown: stored, not shown
    link.carry();
    EXPECT_EQ (row (chorus, "LFO Depth").label->getText(), "10.0");
    // The FX1 value still lands in the editor's copy of FX1 even though its label is not redrawn.
    EXPECT_EQ (link.editor.data.editProgram.fx[0].bytes[7], 0);

    // The instrument changes the shown unit's type: the panel follows.
    link.instrument.setEffectValueOnPanel (1, 4, 6);
    link.carry();
    // Type byte 4 set to 6 selects the Delay panel.
    EXPECT_EQ (link.editor.currentEffectPanel, delay);
}

// All cases run in order on the same FX2 Chorus unit, so each starts from the state the previous
// ones left. The type-list and preset cases come last because they replace the Chorus panel.
TEST_F (EffectsConnected, AnEditOfEachKindReachesTheInstrument)
{
    link.instrument.loadEffectOnPanel (1, kestova::effectUnitFor (chorus, 0));
    link.carry();
    auto& e = link.editor;

    // Each case holds an action on the editor, the FX byte it should write, and the value the
    // instrument must then hold.
    const struct
    {
        const char* name;
        std::function<void()> act;
        int byte, expected;
    } cases[] = {
        {"a step", [&] { e.buttonClicked (row (chorus, "Dry/Wet").increment); }, 14,
         kestova::effectUnitFor (chorus, 0).bytes[14] + 1},
        {"a switch",
         [&]
         {
             // The button is flipped silently before buttonClicked, so the handler reads the new
             // state. The expected byte 11 is the opposite of the preset's value.
             auto* sync = row (chorus, "Sync").button;
             sync->setToggleState (!sync->getToggleState(), juce::dontSendNotification);
             e.buttonClicked (sync);
         },
         11, kestova::effectUnitFor (chorus, 0).bytes[11] == 0 ? 1 : 0},
        {"a typed value",
         [&]
         {
             // A typed "50" on Pre Delay is stored as byte 9 = 127.
             row (chorus, "Pre Delay").label->setText ("50", juce::dontSendNotification);
             e.labelTextChanged (row (chorus, "Pre Delay").label);
         },
         9, 127},
        {"a list",
         [&]
         {
             // Item id 4 of the Chorus Type list is stored as byte 6 = 3.
             row (chorus, "Chorus Type").comboBox->setSelectedId (4, juce::dontSendNotification);
             e.comboBoxChanged (row (chorus, "Chorus Type").comboBox);
         },
         6, 3},
        {"the shared reverb send", [&] { e.buttonClicked (&e.fxReverbSendButtons[0]); }, 3, 76},
        {"the header switch",
         [&]
         {
             // The header switch turned off clears FX2's byte 0.
             e.sectionEnableButtons[6].setToggleState (false, juce::dontSendNotification);
             e.buttonClicked (&e.sectionEnableButtons[6]);
         },
         0, 0},
        {"the type list with its second message",
         [&]
         {
             // Item 11 of the type list sets type byte 4 to 7 and then module byte 6 to 3. Only
             // byte 6 is checked inside the loop, and the type byte is checked after it.
             e.effectTypeComboBox.setSelectedId (11, juce::dontSendNotification);
             e.comboBoxChanged (&e.effectTypeComboBox);
         },
         6, 3},
        {"a preset",
         [&]
         {
             // Preset item id 3 on the Comp panel is stored as byte 5 = 2.
             e.effectPresetComboBoxes[presetComboOf (comp)].setSelectedId (3, juce::dontSendNotification);
             e.comboBoxChanged (&e.effectPresetComboBoxes[presetComboOf (comp)]);
         },
         5, 2},
    };
    // After each action the change is carried to the instrument. The instrument must hold the
    // expected byte, and the editor and instrument blocks must still agree byte for byte.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        c.act();
        link.carry();
        EXPECT_EQ (instrumentFx2().bytes[c.byte], c.expected);
        EXPECT_EQ (std::memcmp (editorFx2().bytes, instrumentFx2().bytes, kestova::FxData::size), 0);
    }
    EXPECT_EQ (instrumentFx2().bytes[4], 7); // "Others", sent before the module
    EXPECT_EQ (link.editor.currentEffectPanel, comp);
}
