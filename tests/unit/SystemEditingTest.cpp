// The SYSTEM page: each setting's -/+ pair and list stores its byte, shows it and sends it with its system
// parameter; values stop at their bounds; the settings that depend on others follow them.
#include "LayoutRows.h"
#include "RecordedEditor.h"
#include "data/NameTables.h"
#include "data/ValueTables.h"
#include "editor/MainComponent.h"
#include "link/MessageBuilders.h"

#include <gtest/gtest.h>


using namespace kestova;

namespace
{
using Messages = std::vector<SysExMessage>;

// Clearing sent drops anything recorded while the editor was built, so each test sees only its own
// messages.
struct SystemEditing : ::testing::Test, RecordedEditor
{
    SystemEditing() { sent->clear(); }

    // n picks among rows that share a caption, such as the three Q rows and the two Polarity rows.
    MainComponent::SystemRowControls row (const char* caption, int n = 0)
    {
        return editor.systemRowControlsOf (systemRow (caption, n));
    }

    // A writable reference into the stored system bytes; writing here sets a starting value
    // without sending anything.
    uint8_t& byte (int index) { return editor.data.systemData.view().data()[index]; }
};
} // namespace

TEST_F (SystemEditing, StepPairsStopAtTheirBoundsAndSendTheirParameter)
{
    const struct
    {
        const char* caption;
        int start;
        int direction;
        // stored is the byte after one click; at a bound it stays put, yet the click still sends
        // the parameter with that value, e.g. Transpose 70 with +1 sends 70 and shows "+6".
        int stored;
        const char* text;
        int parameter;
    } cases[] = {
        {"Transpose", 70, +1, 70, "+6", 0},
        {"Transpose", 58, -1, 58, "-6", 0},
        {"Transpose", 64, +1, 65, "+1", 0},
        {"Fine Tuning", 114, +1, 114, "+50  452.9 Hz", 1},
        {"Fine Tuning", 14, -1, 14, "-50  427.5 Hz", 1},
        {"Fixed Velocity", 127, +1, 127, "127", 3},
        {"Fixed Velocity", 0, -1, 0, "0", 3},
        {"Low Freq", 23, -1, 23, nullptr, 5},
        {"Low Freq", 48, +1, 48, nullptr, 5},
        {"Mid Freq", 48, -1, 48, nullptr, 7},
        {"Mid Freq", 88, +1, 88, nullptr, 7},
        {"High Freq", 88, -1, 88, nullptr, 9},
        {"High Freq", 111, +1, 111, nullptr, 9},
        {"Global Channel", 0, -1, 0, "OFF", 12},
        {"Global Channel", 16, +1, 16, "16", 12},
        {"Global Channel", 4, +1, 5, "5", 12},
        {"Alt. Keyb Ch", 0, -1, 0, "MIDI 1", 14},
        {"Alt. Keyb Ch", 31, +1, 31, "USB 16", 14},
        // a byte beyond its bounds comes back within them
        {"Transpose", 0, -1, 58, "-6", 0},
        {"Alt. Keyb Ch", 200, +1, 31, "USB 16", 14},
    };

    // The refresh lets the page see the Fixed curve before any click on the fixed velocity pair.
    byte (2) = 5; // Fixed: the fixed velocity can be stepped
    editor.refreshSystemPage();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.caption) + " from " + juce::String (c.start));
        const auto i = systemRow (c.caption);
        const auto controls = editor.systemRowControlsOf (i);
        // Written without a refresh, so each click works from the stored byte: Transpose 0 with -1
        // lands on its lower bound 58, and Alt. Keyb Ch 200 with +1 on 31.
        byte (SystemLayout::rows[i].byte) = (uint8_t)c.start;

        EXPECT_EQ (sentBy ([&] { click (c.direction < 0 ? *controls.decrement : *controls.increment); }),
                   Messages{sysex::systemValue (c.parameter, c.stored)});
        EXPECT_EQ (byte (SystemLayout::rows[i].byte), c.stored);
        const juce::String expectedText =
            c.text != nullptr ? juce::String (c.text) : juce::String (frequencyHzValues[(size_t)c.stored]) + "Hz";
        EXPECT_EQ (controls.label->getText(), expectedText);
    }

    // The Alt. Keyb channel also names the Alt. Keyb destination of the sound sections.
    EXPECT_EQ (editor.pedalDestLabels[5].getText(), "USB 16");
}

TEST_F (SystemEditing, ListsStoreTheItemAndSendTheirParameter)
{
    const struct
    {
        const char* caption;
        int n;
        int byte;
        int parameter;
    } cases[] = {
        {"Velocity Curve", 0, 2, 2},
        {"Filter Type", 0, 4, 4},
        {"Q", 0, 6, 6},
        {"Q", 1, 8, 8},
        {"Q", 2, 10, 10},
        {"Control Port", 0, 11, 11},
        {"Multi Channels", 0, 12, 13},
        {"Local Control", 0, 14, 15},
        {"Tx/Rx Program", 0, 15, 16},
        {"Tx/Rx CC", 0, 16, 17},
        {"Soft Thru", 0, 17, 18},
        {"Sustain Type", 0, 18, 19},
        {"Polarity", 0, 19, 20},
        {"Prog +/- Type", 0, 38, 29},
        {"Polarity", 1, 37, 28},
        {"FS1 Polarity", 0, 20, 22},
        {"FS2 Polarity", 0, 21, 23},
        {"FC1 Type", 0, 22, 24},
        {"FC2 Type", 0, 25, 26},
    };

    byte (4) = 1;  // Peaking: every Q can be chosen
    byte (18) = 1; // Switch: the sustain polarity can be chosen
    editor.refreshSystemPage();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.caption) + " " + juce::String (c.n));
        auto& comboBox = *row (c.caption, c.n).comboBox;
        // Ids are 1-based, so id N stores and sends N - 1; choosing the last id and then the first
        // tries both ends of each list.
        for (int id : {comboBox.getNumItems(), 1})
        {
            EXPECT_EQ (sentBy ([&] { choose (comboBox, id); }), Messages{sysex::systemValue (c.parameter, id - 1)});
            EXPECT_EQ (byte (c.byte), id - 1);
        }
        // Sustain Type was just left at its first item; item 1 is put back so the later Polarity
        // row (n 0) can still be chosen.
        if (c.byte == 18) // back to Switch for the polarity row
            choose (comboBox, 2);
    }

    // No selection changes and sends nothing.
    auto& comboBox = *row ("Soft Thru").comboBox;
    // Id 0 clears the selection, which must leave the byte at 2.
    byte (17) = 2;
    EXPECT_TRUE (sentBy ([&] { choose (comboBox, 0); }).empty());
    EXPECT_EQ (byte (17), 2);
}

TEST_F (SystemEditing, DependentSettingsFollowTheSettingTheyDependOn)
{
    auto& fixed = *row ("Fixed Velocity").label;
    byte (3) = 100;

    choose (*row ("Velocity Curve").comboBox, 6); // Fixed
    EXPECT_TRUE (fixed.isEnabled());
    EXPECT_EQ (fixed.getText(), "100");
    choose (*row ("Velocity Curve").comboBox, 3); // Normal
    EXPECT_FALSE (fixed.isEnabled());
    EXPECT_FALSE (row ("Fixed Velocity").increment->isEnabled());
    EXPECT_EQ (fixed.getText(), "----");

    // Stored Q items for rows 0 and 1; with Shelving, rows 0 and 2 go blank with no selected id
    // while row 1 keeps item 3, and Peaking brings row 0 back to its stored item 2.
    byte (6) = 2;
    byte (8) = 3;
    editor.refreshSystemPage();
    choose (*row ("Filter Type").comboBox, 1); // Shelving
    for (int n : {0, 2})
    {
        EXPECT_FALSE (row ("Q", n).comboBox->isEnabled());
        EXPECT_EQ (row ("Q", n).comboBox->getText(), "----");
        EXPECT_EQ (row ("Q", n).comboBox->getSelectedId(), 0);
    }
    EXPECT_EQ (row ("Q", 1).comboBox->getSelectedItemIndex(), 3);
    choose (*row ("Filter Type").comboBox, 2); // Peaking
    EXPECT_EQ (row ("Q", 0).comboBox->getSelectedItemIndex(), 2);

    auto& polarity = *row ("Polarity").comboBox;
    byte (19) = 1;
    const struct
    {
        int typeItem;
        const juce::StringArray& items;
        bool enabled;
    } sustain[] = {{1, autoTypeNames, true}, {2, autoOpenClosedNames, true}, {3, {}, false}};
    for (const auto& s : sustain)
    {
        SCOPED_TRACE ("sustain type item " + juce::String (s.typeItem));
        choose (*row ("Sustain Type").comboBox, s.typeItem);
        juce::StringArray shown;
        for (int k = 0; k < polarity.getNumItems(); ++k)
            shown.add (polarity.getItemText (k));
        EXPECT_EQ (shown, s.items);
        EXPECT_EQ (polarity.isEnabled(), s.enabled);
        EXPECT_EQ (polarity.getText(), s.enabled ? s.items[1] : juce::String ("----"));
    }
}
