// The EFFECTS section shown from the edited program: each panel's controls with the bytes of the shown
// unit, in their forms, at the ends of their bytes and tables; the unit-wide controls; the short form of a
// preset; types without a panel.
#include "EffectsTestSupport.h"
#include "SimulatedInstrument.h"
#include "SimulatedWire.h"

using namespace EffectsLayout;

namespace
{
// Adds no members of its own; it only names the suite, so every test below gets `show`, `row` and
// `shown` from EffectsFixture and starts from a fresh editor.
struct EffectsRefresh : EffectsFixture
{
};

// One expectation: after `show` clears a unit and writes `bytes`, the row captioned `caption` on
// `panel` must read `text`.
struct Shows
{
    int panel;
    const char* caption;
    // Pairs of FxData byte index and value, written over the cleared unit. Every byte not listed
    // stays 0, apart from the type, module, preset and routing bytes that `show` fills in.
    EffectsFixture::Bytes bytes;
    // An empty text is expected where a value lies past the end of a row's list. Examples: LFO
    // Wave 6, Chorus Type 4, Mid Q 15 and Ratio 8.
    const char* text;
};
} // namespace

TEST_F (EffectsRefresh, EachPanelShowsItsBytesInTheirForms)
{
    // Each panel keeps its sync switch at its own byte: 11 on Tremolo and Chorus, 12 on Flanger,
    // Phaser and Wah, and 13 on Ring Mod. The same LFO Speed byte therefore reads two ways. With
    // that switch set, 127 reads as the tempo division "1/64"; without it, 127 reads as the rate
    // "10.0".
    const Shows cases[] = {
        {tremolo, "Mod. Type", {{6, 1}}, "Vibrato"},
        {tremolo, "LFO Depth", {{7, 127}}, "10.0"},
        {tremolo, "LFO Speed", {{8, 127}}, "10.0"},
        {tremolo, "LFO Speed", {{8, 127}, {11, 1}}, "1/64"},
        {tremolo, "LFO Wave", {{9, 5}}, "Wr200"},
        {tremolo, "LFO Wave", {{9, 6}}, ""},
        {tremolo, "L/R Phase", {{10, 127}}, "180 deg"},
        {tremolo, "Sync", {{11, 1}}, "on"},
        {tremolo, "EQ Low Gain", {{12, 4}}, "-12.0"},
        {tremolo, "EQ High Gain", {{13, 124}}, "+12.0"},
        {chorus, "Chorus Type", {{6, 3}}, "Chorus4"},
        {chorus, "Chorus Type", {{6, 4}}, ""},
        {chorus, "LFO Speed", {{8, 24}, {11, 1}}, "1/2"},
        {chorus, "Pre Delay", {{9, 0}}, "1.0 ms"},
        {chorus, "Pre Delay", {{9, 127}}, "50.0 ms"},
        {chorus, "Dry/Wet", {{14, 0}}, "0.0"},
        {flanger, "Feedback", {{9, 0}}, "-5.0"},
        {flanger, "Feedback", {{9, 127}}, "+5.0"},
        {flanger, "Pre Delay", {{10, 127}}, "50.0 ms"},
        {flanger, "L/R Phase", {{11, 0}}, "0 deg"},
        {flanger, "LFO Speed", {{8, 64}, {12, 1}}, "1/4T"},
        {flanger, "Dry/Wet", {{15, 127}}, "10.0"},
        {phaser, "Phaser Type", {{6, 3}}, "12-Stage"},
        {phaser, "Feedback", {{9, 127}}, "10.0"},
        {phaser, "Manual", {{10, 0}}, "0.0"},
        {phaser, "LFO Speed", {{8, 127}, {12, 1}}, "1/64"},
        {phaser, "Dry/Wet", {{15, 64}}, "5.0"},
        {wah, "Wah Type", {{6, 2}}, "Touch"},
        {wah, "Bottom", {{7, 0}}, "0.0"},
        {wah, "Top", {{8, 127}}, "10.0"},
        {wah, "Filter Type", {{10, 2}}, "HP"},
        {wah, "Filter Type", {{10, 3}}, ""},
        {wah, "LFO Speed", {{6, 0}, {11, 100}}, "100"},           // Control: a number
        {wah, "LFO Speed", {{6, 1}, {11, 72}, {12, 1}}, "1/8"},   // Auto, synced: a tempo division
        {wah, "LFO Speed", {{6, 1}, {11, 127}}, "10.0"},          // Auto: a rate
        {wah, "LFO Speed", {{6, 2}, {11, 127}, {12, 1}}, "10.0"}, // Touch: a sensitivity, sync or not
        {amp, "Amp Type", {{6, 12}}, "Sub Bass"},
        {amp, "Drive", {{7, 127}}, "10.0"},
        {amp, "Output Level", {{8, 127}}, "127"},
        {amp, "Bass", {{9, 64}}, "0.0"},
        {amp, "Middle", {{10, 65}}, "+0.2"},
        {amp, "Treble", {{11, 63}}, "-0.2"},
        {delay, "Delay Type", {{6, 2}}, "PingPong"},
        {delay, "Time", {{7, 0}}, "1.50 s  40"},
        {delay, "Time", {{7, 127}}, " 20 ms 750"},
        {delay, "Feedback", {{8, 127}}, "10.0"},
        {delay, "High Damp", {{9, 0}}, "0.0"},
        {delay, "EQ Low Gain", {{11, 0}}, "-12.8"},
        {delay, "EQ High Gain", {{12, 127}}, "+12.6"},
        {delay, "Dry/Wet", {{13, 127}}, "10.0"},
        {peq3, "Low Freq", {{7, 16}}, "40 Hz"},
        {peq3, "Low Gain", {{8, 124}}, "+12.0"},
        {peq3, "Mid Freq", {{9, 0}}, "16 Hz"},
        {peq3, "Mid Gain", {{10, 4}}, "-12.0"},
        {peq3, "Mid Q", {{11, 14}}, "8.0"},
        {peq3, "Mid Q", {{11, 15}}, ""},
        {peq3, "High Freq", {{12, 127}}, "23600 Hz"},
        {peq3, "High Gain", {{13, 64}}, "0.0"},
        {peq5, "Low Freq", {{7, 56}}, "400 Hz"},
        {peq5, "Mid1 Q", {{11, 0}}, "0.5"},
        {peq5, "Mid2 Freq", {{12, 108}}, "8000 Hz"},
        {peq5, "Mid2 Q", {{14, 200}}, ""},
        {peq5, "Mid3 Gain", {{16, 124}}, "+12.0"},
        {peq5, "Mid3 Q", {{17, 7}}, "2.5"},
        {peq5, "High Freq", {{18, 84}}, "2000 Hz"},
        {peq5, "High Gain", {{19, 4}}, "-12.0"},
        {geq5, "EQ1 Gain", {{7, 4}}, "-12.0"},
        {geq5, "EQ3 Gain", {{9, 64}}, "0.0"},
        {geq5, "EQ5 Gain", {{11, 124}}, "+12.0"},
        {comp, "Threshold", {{7, 127}}, "0 dB"},
        {comp, "Threshold", {{7, 0}}, "-127 dB"},
        {comp, "Ratio", {{8, 7}}, "20:1"},
        {comp, "Ratio", {{8, 8}}, ""},
        {comp, "Attack", {{9, 127}}, "200 ms"},
        {comp, "Release", {{10, 0}}, "25 ms"},
        {comp, "Output Level", {{11, 0}}, "0"},
        {comp, "EQ High Gain", {{13, 65}}, "+0.2"},
        {rotary, "Brake", {{7, 1}}, "on"},
        {rotary, "Speed", {{8, 0}}, "Slow"},
        {rotary, "Speed", {{8, 1}}, "Fast"},
        {rotary, "Drive", {{9, 127}}, "10.0"},
        {rotary, "D/H Balance", {{10, 0}}, "0.0"},
        {rotary, "Drum Slow", {{11, 0}}, "30.0 RPM"},
        {rotary, "Drum Fast", {{12, 127}}, "420.0 RPM"},
        {rotary, "Horn Slow", {{14, 127}}, "60.0 RPM"},
        {rotary, "Horn Fast", {{15, 0}}, "360.0 RPM"},
        {rotary, "Horn Rise/Fall", {{16, 127}}, "10.0"},
        {rotary, "EQ Low Gain", {{17, 124}}, "+12.0"},
        {ringMod, "Rate Control", {{7, 2}}, "Freq + LFO Speed"},
        {ringMod, "Frequency", {{8, 127}}, "10.0"},
        {ringMod, "LFO Depth", {{9, 0}}, "0.0"},
        {ringMod, "LFO Speed", {{10, 127}, {13, 1}}, "1/64"},
        {ringMod, "LFO Speed", {{10, 127}}, "10.0"},
        {ringMod, "LFO Wave", {{11, 0}}, ""},
        {ringMod, "LFO Wave", {{11, 1}}, "Sine"},
        {ringMod, "LFO Wave", {{11, 2}}, "Square"},
        {ringMod, "LFO Wave", {{11, 3}}, ""},
        {ringMod, "L/R Phase", {{12, 64}}, "90 deg"},
        {ringMod, "Dry/Wet", {{16, 127}}, "10.0"},
    };

    // Every case runs on both units. `show` selects the unit it fills, so a panel that read the
    // other unit's bytes would show the wrong text for one of the two runs.
    for (const auto& c : cases)
        for (int unit : {0, 1})
        {
            // Adds 1 to the unit so the trace reads FX1 or FX2, as the section names them.
            SCOPED_TRACE (juce::String (c.caption) + " of panel " + juce::String (c.panel) + ", FX"
                          + juce::String (unit + 1));
            show (unit, c.panel, c.bytes);
            // An ASSERT, so a wrong panel ends the test at once, before texts from a panel that
            // isn't shown are compared.
            ASSERT_EQ (editor.currentEffectPanel, c.panel);
            // `shown` returns a label's or combo box's text, or "on"/"off" for a switch. For
            // example, Sync set to 1 gives "on".
            EXPECT_EQ (shown (c.panel, c.caption), juce::String (c.text));
        }
}

// Byte 10 is Delay's sync switch. With it set, Time 24 reads as the division "1/2", followed by
// two spaces and the master tempo.
TEST_F (EffectsRefresh, TheDelayTimeWhileSyncedNamesTheDivisionAndTheMasterTempo)
{
    // The tempo is set before `show`, so the first refresh already finds 60.
    editor.data.editProgram.set (kestova::ProgramData::masterTempo, 60);
    show (0, delay, {{7, 24}, {10, 1}});
    EXPECT_EQ (shown (delay, "Time"), "1/2  60");

    // A new master tempo, received or typed, shows at once.
    editor.data.editProgram.set (kestova::ProgramData::masterTempo, 132);
    // Only the common-value change path runs here, with no new `show`. So the Time row has to
    // follow the new tempo through that path alone.
    editor.applyCommonValueChange (8);
    EXPECT_EQ (shown (delay, "Time"), "1/2  132");
}

// A config value of 1 makes FX1 serial, feeding FX2. On FX1 this blanks and disables the output
// routing and reverb send; FX2 keeps both.
TEST_F (EffectsRefresh, TheUnitWideControlsAndTheSerialConfiguration)
{
    struct Case
    {
        const char* name;
        int shownUnit;
        // 1 expects "Serial" in the config combo box and 0 expects "Parallel".
        int fx1Config;
        const char* routing;
        const char* send;
        bool enabled;
    };
    // The routing and send bytes below give "Aux2 Mono" and "77" wherever they are shown. In the
    // serial FX1 case, "----" replaces both texts.
    const Case cases[] = {
        {"FX1 parallel", 0, 0, "Aux2 Mono", "77", true},
        {"FX1 serial: FX1 feeds FX2", 0, 1, "----", "----", false},
        {"FX2 while FX1 is serial", 1, 1, "Aux2 Mono", "77", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The config byte goes into both units first, because `show` clears only the unit it
        // shows; the other unit keeps this value.
        for (auto& fx : editor.data.editProgram.fx)
        {
            fx.bytes[kestova::FxData::config] = (uint8_t)c.fx1Config;
        }
        editor.data.editProgram.fx[0].bytes[kestova::FxData::unitOn] = 1;
        // The cleared unit gets its config and on bytes back through `show`'s list. The on byte is
        // 1 only when FX1 is the unit shown.
        show (c.shownUnit, chorus, {{2, 3}, {3, 77}, {1, c.fx1Config}, {0, c.shownUnit == 0 ? 1 : 0}});
        // The serial rule follows FX1's config byte. It is written again here so FX1 holds it
        // whichever unit `show` cleared, and the page is then refreshed.
        editor.data.editProgram.fx[0].bytes[kestova::FxData::config] = (uint8_t)c.fx1Config;
        editor.refreshEffectsPage();

        EXPECT_EQ (editor.fxOutRoutingComboBox.getText(), c.routing);
        EXPECT_EQ (editor.fxReverbSendLabel.getText(), c.send);
        EXPECT_EQ (editor.fxOutRoutingComboBox.isEnabled(), c.enabled);
        EXPECT_EQ (editor.fxReverbSendLabel.isEnabled(), c.enabled);
        EXPECT_EQ (editor.fxReverbSendButtons[0].isEnabled(), c.enabled);
        EXPECT_EQ (editor.fxReverbSendButtons[1].isEnabled(), c.enabled);
        EXPECT_EQ (editor.fxConfigComboBox.getText(), c.fx1Config == 1 ? "Serial" : "Parallel");
        // The shared controls live in the panel shown.
        EXPECT_EQ (editor.fxOutRoutingComboBox.getParentComponent(), &editor.effectPanels[chorus]);
    }

    // The lamps show each unit, the header switch the shown unit.
    editor.data.editProgram.fx[0].bytes[0] = 1;
    // FX1 is on and FX2 is off, so the two lamps must differ.
    editor.data.editProgram.fx[1].bytes[0] = 0;
    editor.refreshEffectsPage();
    // `fx1Lamp + 1` is FX2's lamp.
    EXPECT_TRUE (editor.sectionLeds[ProgramLayout::fx1Lamp].getToggleState());
    EXPECT_FALSE (editor.sectionLeds[ProgramLayout::fx1Lamp + 1].getToggleState());
    // The header switch mirrors only the shown unit's on byte. Since only FX1 is on, it is lit
    // exactly when `currentFx` is 0.
    EXPECT_EQ (editor.sectionEnableButtons[6].getToggleState(), editor.currentFx == 0);
}

TEST_F (EffectsRefresh, APresetShowsTheShortFormAndCustomEveryRow)
{
    struct Case
    {
        int panel;
        std::vector<const char*> shortRows; // visible in the short form besides the shared rows
        // A row the short form must hide but Custom shows.
        const char* hiddenRow;
    };
    // Amp is absent because it has no presets. Its single form is checked at the end of this test.
    const Case cases[] = {
        {tremolo, {"LFO Depth", "LFO Speed", "Sync"}, "Mod. Type"},
        {chorus, {"Dry/Wet", "LFO Speed", "Sync"}, "LFO Depth"},
        {flanger, {"Dry/Wet", "LFO Speed", "Sync"}, "Feedback"},
        {phaser, {"Feedback", "LFO Speed", "Sync"}, "Manual"},
        {delay, {"Dry/Wet", "Time", "Sync"}, "Feedback"},
        {peq3, {"Mid Gain", "Mid Freq"}, "Mid Q"},
        {peq5, {"Mid1 Gain", "Mid1 Freq"}, "Low Gain"},
        {geq5, {"EQ2 Gain", "EQ4 Gain"}, "EQ3 Gain"},
        {comp, {"Threshold", "Output Level"}, "Attack"},
        {rotary, {"Drive", "Speed", "Brake"}, "D/H Balance"},
        {ringMod, {"Dry/Wet", "Frequency", "Sync"}, "Rate Control"},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.panel);
        // Preset 1 selects a short form, with every other byte left at 0.
        show (0, c.panel, {}, 1);
        EXPECT_EQ (editor.effectPanels[c.panel].getHeight(), shortHeight);
        // Counts the panel's own visible rows, taking each row's switch, else its label, else its
        // combo box. Rows from `sharedRows` are indexed from `numRows` up, so this loop never
        // reaches them.
        std::size_t visibleRows = 0;
        for (std::size_t i = 0; i < numRows; ++i)
        {
            if (panelRows[i].panel != c.panel)
                continue;
            const auto controls = editor.effectRowControlsOf (i);
            juce::Component* control = controls.button != nullptr  ? (juce::Component*)controls.button
                                       : controls.label != nullptr ? (juce::Component*)controls.label
                                                                   : (juce::Component*)controls.comboBox;
            visibleRows += control->isVisible() ? 1u : 0u;
        }
        // The count must equal `shortRows` exactly, which proves every other panel row is hidden.
        EXPECT_EQ (visibleRows, c.shortRows.size());
        for (auto* caption : c.shortRows)
        {
            const auto controls = row (c.panel, caption);
            juce::Component* control =
                controls.button != nullptr ? (juce::Component*)controls.button : (juce::Component*)controls.label;
            EXPECT_TRUE (control->isVisible()) << caption;
            // Each short-form row must end above `shortHeight`, that is, inside the shortened
            // panel.
            EXPECT_LT (control->getBottom(), shortHeight) << caption;
        }

        const auto hidden = row (c.panel, c.hiddenRow);
        EXPECT_FALSE (
            (hidden.label != nullptr ? (juce::Component*)hidden.label : (juce::Component*)hidden.comboBox)->isVisible())
            << c.hiddenRow;

        // Custom: every row again, at its place.
        show (0, c.panel, {}, 0);
        // Custom (preset 0) restores the full height listed in the layout table.
        EXPECT_EQ (editor.effectPanels[c.panel].getHeight(), panels[c.panel].height);
        for (std::size_t i = 0; i < numRows; ++i)
            if (panelRows[i].panel == c.panel)
            {
                const auto controls = editor.effectRowControlsOf (i);
                if (controls.label != nullptr)
                {
                    EXPECT_TRUE (controls.label->isVisible()) << panelRows[i].caption;
                    EXPECT_EQ (controls.label->getY(), panelRows[i].place.y) << panelRows[i].caption;
                    // The increment button sits 157 pixels right of and 8 pixels above its row's
                    // place. For example, a row at (177, 180) puts it at (334, 172).
                    EXPECT_EQ (controls.increment->getPosition(),
                               juce::Point<int> (panelRows[i].place.x + 157, panelRows[i].place.y - 8));
                }
            }
    }

    // The pair's places: left at (177, 180), right at (607, 180); the Delay time label 8 pixels further left;
    // the Rotary Brake moved up to the second row.
    show (0, delay, {}, 3);
    EXPECT_EQ (row (delay, "Dry/Wet").label->getPosition(), juce::Point<int> (177, 180));
    EXPECT_EQ (row (delay, "Time").label->getBounds(), juce::Rectangle<int> (599, 180, 88, 21));
    EXPECT_EQ (row (delay, "Time").decrement->getPosition(), juce::Point<int> (703, 172));
    show (0, delay, {}, 0);
    EXPECT_EQ (row (delay, "Time").label->getBounds(), juce::Rectangle<int> (169, 258, 88, 21));
    // Rotary's Brake sits at y 94 in the short form and drops to y 250 in Custom.
    show (0, rotary, {}, 2);
    EXPECT_EQ (row (rotary, "Brake").button->getPosition(), juce::Point<int> (597, 94));
    show (0, rotary, {}, 0);
    EXPECT_EQ (row (rotary, "Brake").button->getPosition(), juce::Point<int> (597, 250));
    EXPECT_EQ (row (rotary, "Drum Slow").label->getBounds(), juce::Rectangle<int> (170, 336, 86, 21));

    // Amp has no presets: always its one form, the placeholder instead of a list.
    show (0, amp, {}, 3);
    // The height stays 380 even though the preset byte holds 3.
    EXPECT_EQ (editor.effectPanels[amp].getHeight(), 380);
    EXPECT_TRUE (editor.effectPresetPlaceholder.isVisible());
    for (auto& presets : editor.effectPresetComboBoxes)
        EXPECT_FALSE (presets.isVisible());
}

TEST_F (EffectsRefresh, TheWahAndRingModRulesAndTheTremoloCover)
{
    // Wah: Sync and its cover by the wah type; Control and Touch have no Sync.
    const struct
    {
        int wahType;
        bool syncVisible;
    } wahCases[] = {{0, false}, {1, true}, {2, false}};
    for (const auto& c : wahCases)
    {
        show (0, wah, {{6, c.wahType}});
        EXPECT_EQ (row (wah, "Sync").button->isVisible(), c.syncVisible) << c.wahType;
        EXPECT_EQ (editor.wahSyncCover.isVisible(), !c.syncVisible) << c.wahType;
        // The caption cover keeps this place in the Custom form for every type, and moves to (430,
        // 156) in the short form.
        EXPECT_EQ (editor.wahCaptionCover.getPosition(), juce::Point<int> (430, 390));
    }
    show (0, wah, {{6, 2}}, 1);
    EXPECT_EQ (editor.wahCaptionCover.getPosition(), juce::Point<int> (430, 156));

    // Ring Mod in its short form: the frequency for rate control 0, the LFO speed for 1 and 2.
    const struct
    {
        int rateControl;
        bool frequency, speed;
    } ringCases[] = {{0, true, false}, {1, false, true}, {2, false, true}};
    for (const auto& c : ringCases)
    {
        show (0, ringMod, {{7, c.rateControl}}, 1);
        EXPECT_EQ (row (ringMod, "Frequency").label->isVisible(), c.frequency);
        EXPECT_EQ (row (ringMod, "LFO Speed").label->isVisible(), c.speed);
        EXPECT_EQ (row (ringMod, "LFO Speed").increment->isVisible(), c.speed);
        // The Ring Mod caption cover appears in the short form and is hidden in Custom.
        EXPECT_TRUE (editor.ringModCaptionCover.isVisible());
        show (0, ringMod, {{7, c.rateControl}}, 0);
        EXPECT_TRUE (row (ringMod, "Frequency").label->isVisible());
        EXPECT_TRUE (row (ringMod, "LFO Speed").label->isVisible());
        EXPECT_FALSE (editor.ringModCaptionCover.isVisible());
    }

    // Mod. Type 1 (Vibrato) covers the wave row; type 0 leaves it open.
    show (0, tremolo, {{6, 1}});
    EXPECT_TRUE (editor.tremoloWaveCover.isVisible());
    show (0, tremolo, {{6, 0}});
    EXPECT_FALSE (editor.tremoloWaveCover.isVisible());
}

TEST_F (EffectsRefresh, TypesAndModulesSelectTheirPanelAndListItem)
{
    struct Case
    {
        int type, module, panel;
        const char* item;
    };
    // Types below the "others" type choose their panel on their own, so type 5 gives Amp whatever
    // the module holds. Type 7 picks its panel by module, from PEQ3 (module 0) to Ring Mod (module
    // 5). Module 6 under type 7, type 8 and type 255 have no panel and expect -1 with an empty
    // list item.
    const Case cases[] = {
        {0, 0, tremolo, "Tremolo"},  {5, 3, amp, "Amp"}, {6, 0, delay, "Delay"}, {7, 0, peq3, "PEQ3"},
        {7, 5, ringMod, "Ring Mod"}, {7, 6, -1, ""},     {8, 0, -1, ""},         {255, 0, -1, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.type) + "/" + juce::String (c.module));
        // A Chorus panel is shown first, so the cases without a panel prove that refresh removes
        // the one already on screen.
        show (1, chorus);
        // The type and module bytes are written straight into the unit, without `show`, so values
        // `show` can't produce (such as 255) are also refreshed.
        auto& fx = editor.data.editProgram.fx[1];
        fx.bytes[kestova::FxData::effectType] = (uint8_t)c.type;
        fx.bytes[kestova::FxData::firstTypeParameter] = (uint8_t)c.module;
        editor.refreshEffectsPage();
        EXPECT_EQ (editor.currentEffectPanel, c.panel);
        EXPECT_EQ (editor.effectTypeComboBox.getText(), c.item);
        // A type without a panel shows none, so nothing on screen shows the unit's bytes as another effect's.
        EXPECT_EQ (editor.effectsViewport.getViewedComponent(),
                   c.panel >= 0 ? &editor.effectPanels[(std::size_t)c.panel] : nullptr);
    }

    // currentFx is 0 or 1 whatever byte 356 holds.
    editor.data.editProgram.set (kestova::ProgramData::pageSelections, 200);
    editor.refreshEffectsUnit();
    EXPECT_EQ (editor.currentFx, 1);
}

TEST_F (EffectsRefresh, RefreshesAndReceivedChangesNotifyNothingAndSendNothing)
{
    // Any notification would reach the editor's listeners, which store and send: nothing may go out, now or
    // once the posted messages are delivered.
    for (int panel = 0; panel < numPanels; ++panel)
        for (int preset : {0, 1})
            for (int unit : {0, 1})
            {
                SCOPED_TRACE (juce::String (panel) + "/" + juce::String (preset));
                // A complete sample unit for this panel and preset. Its bytes from 6 up replace
                // the cleared ones, while the lower bytes stay as `show` wrote them, so the panel
                // and preset remain the ones asked for.
                const auto unitBytes = kestova::effectUnitFor (panel, preset);
                const auto messages = sentBy ([&] {
                    Bytes bytes;
                    for (int b = 6; b < kestova::FxData::size; ++b)
                        bytes.push_back ({b, unitBytes.bytes[b]});
                    show (unit, panel, bytes, preset);
                    for (int b = 0; b < kestova::FxData::size; ++b)
                        editor.applyEffectParameterChange ((unit == 0 ? 0x0B00 : 0x0C00) | b);
                    // Delivers whatever the refreshes queued, so that a message posted for later
                    // also lands inside `sentBy`'s recording.
                    kestova::deliverPostedMessages();
                });
                EXPECT_TRUE (messages.empty());
                // Neither the refresh nor the received changes may switch the panel away from the
                // one asked for.
                EXPECT_EQ (editor.currentEffectPanel, panel);
            }
}
