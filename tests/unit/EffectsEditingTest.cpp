// Editing the EFFECTS section through its listeners, and the changes the instrument reports: each -/+ at
// both of its bounds, the rates' steps in both sync states, switches, typed values, lists, the cases that
// send two messages, and received changes for the shown and the hidden unit.
#include "EffectsTestSupport.h"

using namespace EffectsLayout;
using kestova::sysex::indexedValue;

namespace
{
// Adds nothing to EffectsFixture; the tests use its helpers as they are.
struct EffectsEditing : EffectsFixture
{
};

/** A -/+ field and its bounds, as the instrument takes them. */
struct Bounds
{
    // panel and caption pick the row, byte is its index in the FX block, and minimum and maximum
    // are the stored values the -/+ buttons stop at.
    int panel;
    const char* caption;
    int byte, minimum, maximum;
};

// One entry per -/+ row. Ranges differ by kind: gains run 4..124, PEQ low frequencies 16..56, and
// Comp threshold 79..127. Each entry is exercised on FX1 and on FX2.
const Bounds stepBounds[] = {
    {tremolo, "LFO Depth", 7, 0, 127},
    {tremolo, "LFO Speed", 8, 0, 127},
    {tremolo, "LFO Wave", 9, 0, 5},
    {tremolo, "L/R Phase", 10, 0, 127},
    {tremolo, "EQ Low Gain", 12, 4, 124},
    {tremolo, "EQ High Gain", 13, 4, 124},
    {chorus, "LFO Depth", 7, 0, 127},
    {chorus, "LFO Speed", 8, 0, 127},
    {chorus, "Pre Delay", 9, 0, 127},
    {chorus, "L/R Phase", 10, 0, 127},
    {chorus, "EQ Low Gain", 12, 4, 124},
    {chorus, "EQ High Gain", 13, 4, 124},
    {chorus, "Dry/Wet", 14, 0, 127},
    {flanger, "LFO Depth", 7, 0, 127},
    {flanger, "LFO Speed", 8, 0, 127},
    {flanger, "Feedback", 9, 0, 127},
    {flanger, "Pre Delay", 10, 0, 127},
    {flanger, "L/R Phase", 11, 0, 127},
    {flanger, "EQ Low Gain", 13, 4, 124},
    {flanger, "EQ High Gain", 14, 4, 124},
    {flanger, "Dry/Wet", 15, 0, 127},
    {phaser, "LFO Depth", 7, 0, 127},
    {phaser, "LFO Speed", 8, 0, 127},
    {phaser, "Feedback", 9, 0, 127},
    {phaser, "Manual", 10, 0, 127},
    {phaser, "L/R Phase", 11, 0, 127},
    {phaser, "EQ Low Gain", 13, 4, 124},
    {phaser, "EQ High Gain", 14, 4, 124},
    {phaser, "Dry/Wet", 15, 0, 127},
    {wah, "Bottom", 7, 0, 127},
    {wah, "Top", 8, 0, 127},
    {wah, "Resonance", 9, 0, 127},
    {wah, "Filter Type", 10, 0, 2},
    {wah, "LFO Speed", 11, 0, 127},
    {wah, "EQ Low Gain", 13, 4, 124},
    {wah, "EQ High Gain", 14, 4, 124},
    {amp, "Drive", 7, 0, 127},
    {amp, "Output Level", 8, 0, 127},
    {amp, "Bass", 9, 4, 124},
    {amp, "Middle", 10, 4, 124},
    {amp, "Treble", 11, 4, 124},
    {delay, "Time", 7, 0, 127},
    {delay, "Feedback", 8, 0, 127},
    {delay, "High Damp", 9, 0, 127},
    {delay, "EQ Low Gain", 11, 4, 124},
    {delay, "EQ High Gain", 12, 4, 124},
    {delay, "Dry/Wet", 13, 0, 127},
    {peq3, "Low Freq", 7, 16, 56},
    {peq3, "Low Gain", 8, 4, 124},
    {peq3, "Mid Freq", 9, 23, 108},
    {peq3, "Mid Gain", 10, 4, 124},
    {peq3, "Mid Q", 11, 0, 14},
    {peq3, "High Freq", 12, 84, 120},
    {peq3, "High Gain", 13, 4, 124},
    {peq5, "Low Freq", 7, 16, 56},
    {peq5, "Low Gain", 8, 4, 124},
    {peq5, "Mid1 Freq", 9, 23, 108},
    {peq5, "Mid1 Gain", 10, 4, 124},
    {peq5, "Mid1 Q", 11, 0, 14},
    {peq5, "Mid2 Freq", 12, 23, 108},
    {peq5, "Mid2 Gain", 13, 4, 124},
    {peq5, "Mid2 Q", 14, 0, 14},
    {peq5, "Mid3 Freq", 15, 23, 108},
    {peq5, "Mid3 Gain", 16, 4, 124},
    {peq5, "Mid3 Q", 17, 0, 14},
    {peq5, "High Freq", 18, 84, 120},
    {peq5, "High Gain", 19, 4, 124},
    {geq5, "EQ1 Gain", 7, 4, 124},
    {geq5, "EQ2 Gain", 8, 4, 124},
    {geq5, "EQ3 Gain", 9, 4, 124},
    {geq5, "EQ4 Gain", 10, 4, 124},
    {geq5, "EQ5 Gain", 11, 4, 124},
    {comp, "Threshold", 7, 79, 127},
    {comp, "Ratio", 8, 0, 7},
    {comp, "Attack", 9, 0, 127},
    {comp, "Release", 10, 0, 127},
    {comp, "Output Level", 11, 0, 127},
    {comp, "EQ Low Gain", 12, 4, 124},
    {comp, "EQ High Gain", 13, 4, 124},
    {rotary, "Speed", 8, 0, 1},
    {rotary, "Drive", 9, 0, 127},
    {rotary, "D/H Balance", 10, 0, 127},
    {rotary, "Drum Slow", 11, 0, 127},
    {rotary, "Drum Fast", 12, 0, 127},
    {rotary, "Drum Rise/Fall", 13, 0, 127},
    {rotary, "Horn Slow", 14, 0, 127},
    {rotary, "Horn Fast", 15, 0, 127},
    {rotary, "Horn Rise/Fall", 16, 0, 127},
    {rotary, "EQ Low Gain", 17, 4, 124},
    {rotary, "EQ High Gain", 18, 4, 124},
    {ringMod, "Frequency", 8, 0, 127},
    {ringMod, "LFO Depth", 9, 0, 127},
    {ringMod, "LFO Speed", 10, 0, 127},
    {ringMod, "LFO Wave", 11, 1, 2},
    {ringMod, "L/R Phase", 12, 0, 127},
    {ringMod, "EQ Low Gain", 14, 4, 124},
    {ringMod, "EQ High Gain", 15, 4, 124},
    {ringMod, "Dry/Wet", 16, 0, 127},
};
} // namespace

TEST_F (EffectsEditing, EveryStepPairStopsAtBothBoundsAndSendsEachClick)
{
    std::size_t pairs = 0;
    for (const auto& b : stepBounds)
        for (int unit : {0, 1})
        {
            SCOPED_TRACE (juce::String (b.caption) + " of panel " + juce::String (b.panel) + ", FX"
                          + juce::String (unit + 1));
            // Places the byte at its minimum so the first decrement starts at the lower bound.
            show (unit, b.panel, {{b.byte, b.minimum}});
            const auto controls = row (b.panel, b.caption);
            ASSERT_NE (controls.decrement, nullptr);
            const auto before = controls.label->getText();

            // A decrement at the bound still sends one message, carrying the unchanged minimum,
            // and the byte stays where it is.
            EXPECT_EQ (sentBy ([&] { click (*controls.decrement); }), Messages{fxMessage (unit, b.byte, b.minimum)});
            EXPECT_EQ (fxByte (unit, b.byte), b.minimum);
            EXPECT_EQ (sentBy ([&] { click (*controls.increment); }),
                       Messages{fxMessage (unit, b.byte, b.minimum + 1)});
            // The label is expected to change after the increment, which shows it is redrawn from
            // the byte rather than left as it was.
            EXPECT_NE (controls.label->getText(), before); // redrawn from the new byte

            // Writes the maximum straight into the stored data without a redraw. The increment
            // must read the byte itself, not the label.
            fxByte (unit, b.byte) = (uint8_t)b.maximum;
            EXPECT_EQ (sentBy ([&] { click (*controls.increment); }), Messages{fxMessage (unit, b.byte, b.maximum)});
            EXPECT_EQ (fxByte (unit, b.byte), b.maximum);
            EXPECT_EQ (sentBy ([&] { click (*controls.decrement); }),
                       Messages{fxMessage (unit, b.byte, b.maximum - 1)});
            ++pairs;
        }

    // Every pair of every panel is in the table above (the shared reverb send has its own test).
    std::size_t rowsWithPairs = 0;
    // Each row with a -/+ pair counts twice, once per unit. Adding such a row to a panel without
    // adding it to the table makes the two counts differ.
    for (const auto& r : panelRows)
        rowsWithPairs += hasStepPair (r.kind) ? 2u : 0u;
    EXPECT_EQ (pairs, rowsWithPairs);
}

// While a panel's sync byte is 1, a rate steps to the next tempo division instead of by one. For
// Tremolo, 37 + goes to 40 synced but 38 free; 123 + goes to 127; 127 - goes to 112; 3 - goes to
// 0.
TEST_F (EffectsEditing, RatesStepAlongTheTempoDivisionsOnlyWhileSynced)
{
    struct Case
    {
        const char* name;
        int panel;
        const char* caption;
        Bytes bytes;
        int direction;
        int byte, expected;
    };
    // The sync byte differs by panel: 11 for Tremolo and Chorus, 12 for Flanger, Phaser and Wah,
    // 10 for Delay, 13 for Ring Mod. Wah's speed steps by divisions only when byte 6 is 1.
    const Case cases[] = {
        {"Tremolo speed + synced", tremolo, "LFO Speed", {{8, 37}, {11, 1}}, +1, 8, 40},
        {"Tremolo speed + free", tremolo, "LFO Speed", {{8, 37}, {11, 0}}, +1, 8, 38},
        {"Tremolo speed + synced near the top", tremolo, "LFO Speed", {{8, 123}, {11, 1}}, +1, 8, 127},
        {"Tremolo speed - synced from the top", tremolo, "LFO Speed", {{8, 127}, {11, 1}}, -1, 8, 112},
        {"Tremolo speed - synced at 0", tremolo, "LFO Speed", {{8, 3}, {11, 1}}, -1, 8, 0},
        {"Chorus speed + synced", chorus, "LFO Speed", {{8, 16}, {11, 1}}, +1, 8, 24},
        {"Flanger speed - synced", flanger, "LFO Speed", {{8, 20}, {12, 1}}, -1, 8, 8},
        {"Phaser speed + free", phaser, "LFO Speed", {{8, 20}, {12, 0}}, +1, 8, 21},
        {"Wah Auto speed + synced", wah, "LFO Speed", {{6, 1}, {11, 37}, {12, 1}}, +1, 11, 40},
        {"Wah Touch speed + synced steps by 1", wah, "LFO Speed", {{6, 2}, {11, 37}, {12, 1}}, +1, 11, 38},
        {"Wah Control speed - synced steps by 1", wah, "LFO Speed", {{6, 0}, {11, 37}, {12, 1}}, -1, 11, 36},
        {"Delay time + synced", delay, "Time", {{7, 9}, {10, 1}}, +1, 7, 16},
        {"Delay time + free", delay, "Time", {{7, 9}, {10, 0}}, +1, 7, 10},
        {"Ring Mod speed + synced", ringMod, "LFO Speed", {{10, 50}, {13, 1}}, +1, 10, 56},
    };
    for (const auto& c : cases)
        for (int unit : {0, 1})
        {
            SCOPED_TRACE (c.name);
            show (unit, c.panel, c.bytes);
            const auto controls = row (c.panel, c.caption);
            // The sign of direction picks the button, and exactly one message carrying the new
            // stored value is expected.
            const auto messages = sentBy ([&] { click (c.direction < 0 ? *controls.decrement : *controls.increment); });
            EXPECT_EQ (fxByte (unit, c.byte), c.expected);
            EXPECT_EQ (messages, Messages{fxMessage (unit, c.byte, c.expected)});
        }
}

TEST_F (EffectsEditing, SyncSwitchesRedrawTheRateAndKeepItsByte)
{
    struct Case
    {
        int panel;
        const char* rate;
        int rateByte, syncByte;
        const char* free;
        const char* synced;
    };
    // At rate byte 72 every LFO speed reads "5.7" free and "1/8" synced. Delay's time text also
    // carries the tempo, which is why the tempo is fixed at 120 first.
    const Case cases[] = {
        {tremolo, "LFO Speed", 8, 11, "5.7", "1/8"},  {chorus, "LFO Speed", 8, 11, "5.7", "1/8"},
        {flanger, "LFO Speed", 8, 12, "5.7", "1/8"},  {phaser, "LFO Speed", 8, 12, "5.7", "1/8"},
        {ringMod, "LFO Speed", 10, 13, "5.7", "1/8"}, {delay, "Time", 7, 10, "366 ms  82", "1/8  120"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.panel);
        editor.data.editProgram.set (kestova::ProgramData::masterTempo, 120);
        show (1, c.panel, {{c.rateByte, 72}});
        const auto sync = row (c.panel, "Sync").button;
        const auto rate = row (c.panel, c.rate).label;
        EXPECT_EQ (rate->getText(), c.free);
        // Turning sync on sends only the sync byte. The rate byte keeps 72 and only its text
        // changes.
        EXPECT_EQ (sentBy ([&] { toggle (*sync, true); }), Messages{fxMessage (1, c.syncByte, 1)});
        EXPECT_EQ (rate->getText(), c.synced);
        EXPECT_EQ (fxByte (1, c.rateByte), 72);
        toggle (*sync, false);
        EXPECT_EQ (rate->getText(), c.free);
    }

    // The Rotary brake stores and sends its state; the Wah Sync redraws its fourth row.
    show (0, rotary);
    // The Rotary brake is byte 7 and is stored and sent like any switch.
    EXPECT_EQ (sentBy ([&] { toggle (*row (rotary, "Brake").button, true); }), Messages{fxMessage (0, 7, 1)});
    // Wah's speed row only shows divisions for type 1, so byte 6 is set to 1 before the sync
    // toggle.
    show (0, wah, {{6, 1}, {11, 72}});
    toggle (*row (wah, "Sync").button, true);
    EXPECT_EQ (shown (wah, "LFO Speed"), "1/8");
}

TEST_F (EffectsEditing, TheDelayTimeLabelTakesNoTyping)
{
    show (0, delay);
    // Only the Delay time refuses single-click editing; Feedback on the same panel accepts it.
    EXPECT_FALSE (row (delay, "Time").label->isEditableOnSingleClick());
    EXPECT_TRUE (row (delay, "Feedback").label->isEditableOnSingleClick());
}

TEST_F (EffectsEditing, TypedValues)
{
    struct Case
    {
        const char* name;
        int panel;
        const char* caption;
        Bytes bytes;
        const char* text;
        int byte, expected;
        const char* shows;
    };
    // Each case gives what is typed, the byte it should store and the text drawn afterwards. Names
    // match case-insensitively ("square" gives 3, "Square"). Values beyond the range clamp: "300"
    // gives 127, and "-100" on Threshold gives 79, drawn as "-48 dB". Text that matches nothing
    // keeps the byte, as "Pulse" leaves 2 showing "Saw".
    const Case cases[] = {
        {"Tremolo wave by name", tremolo, "LFO Wave", {{9, 0}}, "square", 9, 3, "Square"},
        {"Tremolo wave not found keeps the byte", tremolo, "LFO Wave", {{9, 2}}, "Pulse", 9, 2, "Saw"},
        {"Chorus speed free", chorus, "LFO Speed", {{8, 0}}, "2.5", 8, 32, "2.5"},
        {"Chorus speed synced", chorus, "LFO Speed", {{8, 0}, {11, 1}}, "1/8", 8, 72, "1/8"},
        {"Chorus speed synced, unknown division", chorus, "LFO Speed", {{8, 16}, {11, 1}}, "2/3", 8, 16, "1/1T"},
        {"Chorus speed \"inf\" reads no number", chorus, "LFO Speed", {{8, 50}}, "inf", 8, 0, "0.0"},
        {"Chorus pre delay", chorus, "Pre Delay", {{9, 0}}, "50", 9, 127, "50.0 ms"},
        {"Flanger feedback round trip", flanger, "Feedback", {{9, 0}}, "+2.8", 9, 99, "+2.8"},
        {"Phaser L/R phase", phaser, "L/R Phase", {{11, 0}}, "90", 11, 64, "90 deg"},
        {"Wah filter type", wah, "Filter Type", {{10, 0}}, "hp", 10, 2, "HP"},
        {"Wah Auto synced speed", wah, "LFO Speed", {{6, 1}, {12, 1}}, "1/8", 11, 72, "1/8"},
        {"Wah Auto synced, unknown division", wah, "LFO Speed", {{6, 1}, {12, 1}, {11, 9}}, "x", 11, 9, "1/2D"},
        {"Wah Control speed clamped", wah, "LFO Speed", {{6, 0}}, "99999999999", 11, 127, "127"},
        {"Amp output level", amp, "Output Level", {{8, 0}}, "300", 8, 127, "127"},
        {"Amp bass", amp, "Bass", {{9, 64}}, "-12.8", 9, 4, "-12.0"},
        {"PEQ3 high freq clamped up", peq3, "High Freq", {{12, 100}}, "100", 12, 84, "2000 Hz"},
        {"PEQ5 Q", peq5, "Mid2 Q", {{14, 0}}, "8", 14, 14, "8.0"},
        {"GEQ5 gain", geq5, "EQ4 Gain", {{10, 64}}, "+1.0", 10, 69, "+1.0"},
        {"Comp threshold", comp, "Threshold", {{7, 127}}, "-20", 7, 107, "-20 dB"},
        {"Comp threshold clamped", comp, "Threshold", {{7, 127}}, "-100", 7, 79, "-48 dB"},
        {"Comp ratio", comp, "Ratio", {{8, 0}}, "4:1", 8, 3, "4:1"},
        {"Comp attack", comp, "Attack", {{9, 0}}, "200", 9, 127, "200 ms"},
        {"Comp release", comp, "Release", {{10, 127}}, "25", 10, 0, "25 ms"},
        {"Rotary speed", rotary, "Speed", {{8, 0}}, "fast", 8, 1, "Fast"},
        {"Rotary drum slow", rotary, "Drum Slow", {{11, 0}}, "60", 11, 127, "60.0 RPM"},
        {"Rotary horn fast", rotary, "Horn Fast", {{15, 127}}, "360", 15, 0, "360.0 RPM"},
        {"Ring Mod wave", ringMod, "LFO Wave", {{11, 1}}, "Square", 11, 2, "Square"},
        {"Ring Mod depth", ringMod, "LFO Depth", {{9, 0}}, "10", 9, 127, "10.0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        show (1, c.panel, c.bytes);
        // Typing goes to FX2 in every case, through the row's label.
        const auto messages = sentBy ([&] { type (*row (c.panel, c.caption).label, c.text); });
        EXPECT_EQ (fxByte (1, c.byte), c.expected);
        EXPECT_EQ (shown (c.panel, c.caption), c.shows);
        EXPECT_EQ (messages, Messages{fxMessage (1, c.byte, c.expected)}); // also when nothing was found
    }
}

// Each case lists the messages in the order they must be sent and the bytes the shown unit must
// hold. An empty message list means nothing may be sent.
TEST_F (EffectsEditing, TheCasesThatSendTwoMessagesOrTouchTwoBytes)
{
    struct Case
    {
        const char* name;
        int unit, panel;
        Bytes bytes;
        std::function<void (EffectsEditing&)> act;
        Messages messages;
        std::vector<std::pair<int, int>> expectBytes; // FX byte of the shown unit, value
    };
    // Type-list item 11 sends type 7 and then module 3. Item 7 sends Delay's type 6 alone, and
    // byte 6 is expected to keep 1.
    const Case cases[] = {
        {"Others module Comp from the type list: type 7, then module 3",
         0,
         tremolo,
         {},
         [] (auto& t) { t.choose (t.editor.effectTypeComboBox, 11); },
         {fxMessage (0, 4, 7), fxMessage (0, 6, 3)},
         {{4, 7}, {6, 3}}},
        {"Delay from the type list: the type alone, the sixth byte kept",
         1,
         peq5,
         {},
         [] (auto& t) { t.choose (t.editor.effectTypeComboBox, 7); },
         {fxMessage (1, 4, 6)},
         {{4, 6}, {6, 1}}},
        {"Ring Mod frequency + with Freq + LFO Speed moves the speed too",
         0,
         ringMod,
         {{7, 2}, {8, 50}, {10, 0}},
         [] (auto& t) { t.click (*t.row (ringMod, "Frequency").increment); },
         {fxMessage (0, 8, 51), fxMessage (0, 10, 51)},
         {{8, 51}, {10, 51}}},
        {"Ring Mod frequency + with rate control Frequency moves it alone",
         0,
         ringMod,
         {{7, 0}, {8, 50}, {10, 0}},
         [] (auto& t) { t.click (*t.row (ringMod, "Frequency").increment); },
         {fxMessage (0, 8, 51)},
         {{8, 51}, {10, 0}}},
        {"Ring Mod LFO speed - synced with Freq + LFO Speed",
         1,
         ringMod,
         {{7, 2}, {8, 0}, {10, 50}, {13, 1}},
         [] (auto& t) { t.click (*t.row (ringMod, "LFO Speed").decrement); },
         {fxMessage (1, 10, 40), fxMessage (1, 8, 40)},
         {{8, 40}, {10, 40}}},
        {"A typed Ring Mod frequency moves its own byte only",
         0,
         ringMod,
         {{7, 2}, {8, 0}, {10, 0}},
         [] (auto& t) { t.type (*t.row (ringMod, "Frequency").label, "5"); },
         {fxMessage (0, 8, 64)},
         {{8, 64}, {10, 0}}},
        {"The rate control list stores and sends",
         0,
         ringMod,
         {{7, 0}},
         [] (auto& t) { t.choose (*t.row (ringMod, "Rate Control").comboBox, 3); },
         {fxMessage (0, 7, 2)},
         {{7, 2}}},
        {"Serial while FX2 is shown: both units, FX2's message only",
         1,
         chorus,
         {},
         [] (auto& t) { t.choose (t.editor.fxConfigComboBox, 2); },
         {fxMessage (1, 1, 1)},
         {{1, 1}}},
        {"FX out routing stores the item plus one",
         1,
         chorus,
         {},
         [] (auto& t) { t.choose (t.editor.fxOutRoutingComboBox, 4); },
         {fxMessage (1, 2, 4)},
         {{2, 4}}},
        {"A preset: the short form",
         0,
         geq5,
         {},
         [] (auto& t) { t.choose (t.editor.effectPresetComboBoxes[presetComboOf (geq5)], 3); },
         {fxMessage (0, 5, 2)},
         {{5, 2}}},
        {"The Wah type list",
         0,
         wah,
         {{6, 1}},
         [] (auto& t) { t.choose (*t.row (wah, "Wah Type").comboBox, 3); },
         {fxMessage (0, 6, 2)},
         {{6, 2}}},
        {"The reverb send of the shown unit, at its top",
         1,
         amp,
         {{3, 127}},
         [] (auto& t) { t.click (t.editor.fxReverbSendButtons[1]); },
         {fxMessage (1, 3, 127)},
         {{3, 127}}},
        {"A list left without a choice changes nothing",
         0,
         chorus,
         {{6, 2}},
         [] (auto& t) { t.choose (*t.row (chorus, "Chorus Type").comboBox, 0); },
         {},
         {{6, 2}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        show (c.unit, c.panel, c.bytes);
        EXPECT_EQ (sentBy ([&] { c.act (*this); }), c.messages);
        // Every expected byte is read from the unit the case showed.
        for (const auto& [byte, value] : c.expectBytes)
            EXPECT_EQ (fxByte (c.unit, byte), value) << "byte " << byte;
    }

    // The redraws that go with them.
    show (1, chorus);
    // Choosing Serial while FX2 is shown sets FX1's configuration byte too, yet the routing list
    // stays enabled.
    choose (editor.fxConfigComboBox, 2);
    EXPECT_EQ (fxByte (0, 1), 1);                          // the other unit too
    EXPECT_TRUE (editor.fxOutRoutingComboBox.isEnabled()); // only FX1 shown in Serial disables them
    show (0, tremolo);
    choose (editor.effectTypeComboBox, 11);
    EXPECT_EQ (editor.currentEffectPanel, comp);
    // Preset 2 shrinks the Comp panel to shortHeight, and preset 1 restores its full height.
    choose (editor.effectPresetComboBoxes[presetComboOf (comp)], 2);
    EXPECT_EQ (editor.effectPanels[comp].getHeight(), shortHeight);
    choose (editor.effectPresetComboBoxes[presetComboOf (comp)], 1);
    EXPECT_EQ (editor.effectPanels[comp].getHeight(), panels[comp].height);
    show (0, tremolo, {{6, 0}});
    // Tremolo's modulation type item id 2 brings up tremoloWaveCover.
    choose (*row (tremolo, "Mod. Type").comboBox, 2);
    EXPECT_TRUE (editor.tremoloWaveCover.isVisible());
}

TEST_F (EffectsEditing, TheHeaderSwitchActsOnTheShownUnitAndEachLampOnItsOwn)
{
    show (1, chorus);
    fxByte (0, 0) = 0;
    fxByte (1, 0) = 0;
    // The header switch index 6 acts on the shown unit, so it writes FX2's byte 0. FX2's lamp,
    // fx1Lamp + 1, lights with it.
    EXPECT_EQ (sentBy ([&] { toggle (editor.sectionEnableButtons[6], true); }), Messages{fxMessage (1, 0, 1)});
    EXPECT_EQ (fxByte (1, 0), 1);
    EXPECT_TRUE (editor.sectionLeds[ProgramLayout::fx1Lamp + 1].getToggleState());

    // Each unit's lamp writes its own unit's byte 0, so FX1's lamp changes FX1 while the header
    // switch keeps showing FX2's state.
    EXPECT_EQ (sentBy ([&] { toggle (editor.sectionLeds[ProgramLayout::fx1Lamp], true); }),
               Messages{fxMessage (0, 0, 1)});
    EXPECT_EQ (fxByte (0, 0), 1);
    EXPECT_TRUE (editor.sectionEnableButtons[6].getToggleState()); // FX2's switch, unchanged by FX1's lamp
}

TEST_F (EffectsEditing, OfflineEveryEditStoresAndRedraws)
{
    // With no MIDI output, an edit still stores the byte and redraws: 0 + 1 gives 1, drawn as
    // "0.1".
    editor.setMidiOutput (nullptr);
    show (0, chorus, {{7, 0}});
    click (*row (chorus, "LFO Depth").increment);
    EXPECT_EQ (fxByte (0, 7), 1);
    EXPECT_EQ (shown (chorus, "LFO Depth"), "0.1");
}

//==============================================================================
// Received changes

namespace
{
/** Every effect control's text, toggle and visibility: what a received change may alter. */
std::vector<juce::String> screenOf (MainComponent& e)
{
    // Collects label texts with a +/- visibility mark, switch states, list texts, the shared
    // controls and the current panel. Comparing two snapshots catches any redraw a received change
    // causes.
    std::vector<juce::String> texts;
    for (auto& l : e.effectLabels)
        texts.push_back (l.getText() + (l.isVisible() ? "+" : "-"));
    for (auto& b : e.effectSwitches)
        texts.push_back (b.getToggleState() ? "on" : "off");
    for (auto& c : e.effectComboBoxes)
        texts.push_back (c.getText());
    for (auto* c : {&e.fxOutRoutingComboBox, &e.fxConfigComboBox, &e.effectTypeComboBox})
        texts.push_back (c->getText());
    texts.push_back (e.fxReverbSendLabel.getText());
    texts.push_back (e.sectionEnableButtons[6].getToggleState() ? "on" : "off");
    texts.push_back (juce::String (e.currentEffectPanel));
    return texts;
}
} // namespace

TEST_F (EffectsEditing, AReceivedChangeOfTheHiddenUnitChangesNothing)
{
    for (int hidden : {0, 1})
    {
        const int shownUnit = 1 - hidden;
        show (shownUnit, chorus, {{7, 10}});
        // The hidden unit gets the shown unit's bytes, so a change wrongly applied to the screen
        // would land on the same Chorus rows.
        editor.data.editProgram.fx[hidden] = editor.data.editProgram.fx[shownUnit];
        const auto before = screenOf (editor);
        // Changes are announced as command << 8 | byte, with 0x0B for FX1 and 0x0C for FX2. For
        // example, 0x0C07 is FX2's byte 7.
        const int command = hidden == 0 ? 0x0B : 0x0C;
        for (int byte : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 14})
        {
            // Each byte is changed in the stored data first and then announced, as a received
            // change would arrive.
            fxByte (hidden, byte) = (uint8_t)(fxByte (hidden, byte) + 1);
            editor.applyEffectParameterChange (command << 8 | byte);
        }
        EXPECT_EQ (screenOf (editor), before) << "FX" << hidden + 1;
        EXPECT_TRUE (sent->empty());
    }

    // Commands that are no effect unit's change nothing either.
    show (0, chorus);
    const auto before = screenOf (editor);
    // Commands 0x0D and 0x00, the out-of-range 0xFF07, and -1 belong to neither unit, so the
    // screen must stay as it was.
    for (int value : {0x0D07, 0x0007, 0xFF07, -1})
        editor.applyEffectParameterChange (value);
    EXPECT_EQ (screenOf (editor), before);
}

TEST_F (EffectsEditing, AReceivedChangeOfTheShownUnitRedrawsItsControl)
{
    struct Case
    {
        const char* name;
        int unit, panel;
        Bytes bytes;
        int byte, value;
        const char* caption;
        const char* shows;
    };
    // Each case stores a value and announces it for the shown unit. The row must then read the
    // given text, or "on" for a switch. A sync or type change also rewrites the rate row that
    // depends on it.
    const Case cases[] = {
        {"Chorus depth on FX2", 1, chorus, {}, 7, 127, "LFO Depth", "10.0"},
        {"Chorus sync rewrites the speed", 0, chorus, {{8, 72}}, 11, 1, "LFO Speed", "1/8"},
        {"Chorus sync toggle", 0, chorus, {}, 11, 1, "Sync", "on"},
        {"Wah type Touch rewrites the fourth row", 0, wah, {{6, 1}, {11, 127}, {12, 1}}, 6, 2, "LFO Speed", "10.0"},
        {"Delay sync rewrites the time", 0, delay, {{7, 24}}, 10, 1, "Time", "1/2  120"},
        {"Comp ratio", 1, comp, {}, 8, 7, "Ratio", "20:1"},
        {"Ring Mod wave", 0, ringMod, {}, 11, 2, "LFO Wave", "Square"},
        {"Rotary brake", 0, rotary, {}, 7, 1, "Brake", "on"},
        {"Amp type", 0, amp, {}, 6, 4, "Amp Type", "'59 Clean"},
        {"Reverb send", 1, amp, {}, 3, 99, "Reverb Send", "99"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        show (c.unit, c.panel, c.bytes);
        // The value is stored before the announcement because the editor redraws from stored data.
        fxByte (c.unit, c.byte) = (uint8_t)c.value;
        const auto messages =
            sentBy ([&] { editor.applyEffectParameterChange ((c.unit == 0 ? 0x0B : 0x0C) << 8 | c.byte); });
        EXPECT_EQ (shown (c.panel, c.caption), c.shows);
        EXPECT_TRUE (messages.empty()); // nothing goes back
    }

    // FX1's configuration received while FX1 is shown: Serial disables its routing and reverb send.
    show (0, chorus);
    // Configuration byte 1 = 1 on FX1 shows "Serial" and replaces FX1's routing and reverb send
    // with "----".
    fxByte (0, 1) = 1;
    editor.applyEffectParameterChange (0x0B01);
    EXPECT_EQ (editor.fxConfigComboBox.getText(), "Serial");
    EXPECT_EQ (editor.fxOutRoutingComboBox.getText(), "----");
    EXPECT_EQ (editor.fxReverbSendLabel.getText(), "----");
}

TEST_F (EffectsEditing, AReceivedTypeChangeShowsTheNewPanelAndNeverWritesAnotherPanelsLabels)
{
    // A new type arrives: the panel follows at once, and the old panel's labels keep their texts.
    show (0, tremolo, {{9, 2}});
    const auto tremoloWave = shown (tremolo, "LFO Wave");
    fxByte (0, 4) = 1; // Chorus, whose byte 9 is the pre delay
    fxByte (0, 9) = 127;
    // Announcing the type byte switches to the Chorus panel at once, and byte 9 is drawn as
    // Chorus's pre delay, "50.0 ms". The Tremolo wave label keeps its old text.
    editor.applyEffectParameterChange (0x0B04);
    EXPECT_EQ (editor.currentEffectPanel, chorus);
    EXPECT_EQ (shown (chorus, "Pre Delay"), "50.0 ms");
    EXPECT_EQ (shown (tremolo, "LFO Wave"), tremoloWave);

    // A module of "Others" and a preset do the same.
    show (0, peq3);
    // Module byte 6 = 3 announced brings up the Comp panel, and a preset byte 5 = 2 then shrinks
    // it to shortHeight.
    fxByte (0, 6) = 3;
    editor.applyEffectParameterChange (0x0B06);
    EXPECT_EQ (editor.currentEffectPanel, comp);
    fxByte (0, 5) = 2;
    editor.applyEffectParameterChange (0x0B05);
    EXPECT_EQ (editor.effectPanels[comp].getHeight(), shortHeight);

    // Bytes of a type whose panel is not shown (stored without their announcement) write nothing.
    show (0, tremolo, {{9, 2}});
    // The type byte is changed but not announced, so Tremolo stays shown. The later byte 9
    // announcement must not draw Chorus's value on Tremolo's wave label.
    fxByte (0, 4) = 1;
    fxByte (0, 9) = 127;
    editor.applyEffectParameterChange (0x0B09);
    EXPECT_EQ (shown (tremolo, "LFO Wave"), tremoloWave);
    EXPECT_EQ (editor.currentEffectPanel, tremolo);
}
