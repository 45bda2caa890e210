// What the TIMBRE panels show for a timbre: the layout by E.PIANO timbre number, the model list item of
// each model code, plain counters beside offsets, the Layer Level cover, and the A.PIANO models the sound
// module offers. Refreshes never notify and never send.
#include "LinkTestSupport.h"
#include "editor/MainComponent.h"

#include "LayoutRows.h"

#include <gtest/gtest.h>


using namespace kestova;
using TimbreLayout::Panel;

namespace
{
struct TimbreRefresh : ::testing::Test
{
    TimbreRefresh()
    {
        editor.setMidiOutput (std::make_unique<RecordingPort> (sent));
        editor.connected = true; // so that a send would show
        sent->clear();
    }

    static int row (Panel panel, const char* caption) { return timbreRow (panel, caption); }

    /** Shows the TIMBRE page with E.PIANO, the program using E.PIANO timbre t with model code m. */
    void showEPiano (int timbre, int model)
    {
        editor.timbreTabButton.setToggleState (true, juce::sendNotificationSync);
        editor.timbreTypeButtons[TimbreLayout::ePianoType].setToggleState (true, juce::sendNotificationSync);
        editor.data.timbres[timbre].bytes[16] = (uint8_t)model;
        editor.data.editProgram.ePiano[0] = (uint8_t)timbre;
        editor.refreshSectionTimbre (ePianoSection);
    }

    std::shared_ptr<std::vector<SysExMessage>> sent = std::make_shared<std::vector<SysExMessage>>();
    MainComponent editor;
};
} // namespace

TEST_F (TimbreRefresh, TheElectricPianoLayoutAndModelFollowTheTimbre)
{
    const struct
    {
        int timbre;
        int model;
        juce::Component* panel;
        int modelList;
        int item;
    } cases[] = {
        {0, 0, &editor.tineEPianoPanel, 0, 0},   {4, 10, &editor.tineEPianoPanel, 0, 7},
        {2, 8, &editor.tineEPianoPanel, 0, 5},   {5, 5, &editor.reedEPianoPanel, 1, 0},
        {6, 11, &editor.reedEPianoPanel, 1, 2},  {7, 7, &editor.electricGrandPanel, 2, 0},
        {3, 12, &editor.tineEPianoPanel, 0, -1}, // a code without a model selects nothing
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("timbre " + juce::String (c.timbre) + " model " + juce::String (c.model));
        showEPiano (c.timbre, c.model);
        for (auto* panel : {&editor.tineEPianoPanel, &editor.reedEPianoPanel, &editor.electricGrandPanel})
            EXPECT_EQ (panel->isVisible(), panel == c.panel);
        EXPECT_EQ (editor.timbreModelComboBoxes[c.modelList].getSelectedItemIndex(), c.item);
    }
    EXPECT_TRUE (sent->empty());
}

TEST_F (TimbreRefresh, CountersShowTheirNumberAndStepsTheirOffset)
{
    editor.data.timbres[1].bytes[29] = 70;
    editor.data.timbres[1].bytes[17] = 61;
    showEPiano (1, 0);
    EXPECT_EQ (editor.timbreLabels[row (Panel::tine, "Natural Detuning")].getText(), "70");
    EXPECT_EQ (editor.timbreLabels[row (Panel::tine, "Hammer")].getText(), "-3");
}

TEST_F (TimbreRefresh, LayerLevelIsUncoveredOnlyForLayeredModels)
{
    for (const auto& [model, covered] : {std::pair{7, true}, {8, false}, {12, false}, {13, true}})
    {
        editor.data.timbres[8 + 2].bytes[16] = (uint8_t)model;
        editor.data.editProgram.aPiano[0] = 2;
        editor.refreshSectionTimbre (aPianoSection);
        EXPECT_EQ (editor.aPianoLayerCover.isVisible(), covered) << "model " << model;
    }
}

TEST_F (TimbreRefresh, TheAPianoModelListHoldsTheModelsOfTheSoundModule)
{
    const struct
    {
        int version;
        int items;
        int model;
        int selectedId;
    } cases[] = {{150, 13, 12, 13}, {150, 13, 14, 0}, {205, 15, 14, 15}, {301, 17, 16, 17}, {0, 13, 3, 4}};

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("version " + juce::String (c.version) + " model " + juce::String (c.model));
        editor.data.moduleVersions[2] = (uint16_t)c.version;
        editor.fillAPianoModelComboBox();
        editor.data.timbres[8].bytes[16] = (uint8_t)c.model;
        editor.data.editProgram.aPiano[0] = 0;
        editor.refreshAPianoTimbrePage();
        EXPECT_EQ (editor.timbreModelComboBoxes[3].getNumItems(), c.items);
        EXPECT_EQ (editor.timbreModelComboBoxes[3].getSelectedId(), c.selectedId);
    }
    EXPECT_TRUE (sent->empty());
}
