/*
 * Checks MainComponent's data right after construction, what resetState clears, and that its
 * static helpers, fx-rate parsing and timbre quantising give the expected values.
 */
#include "data/Defaults.h"
#include "data/NameTables.h"
#include "data/TimbreDecode.h"
#include "editor/MainComponent.h"

#include <gtest/gtest.h>

#include <cstring>

TEST (MainComponentData, HoldsTheDefaultsAfterConstruction)
{
    auto editor = std::make_unique<MainComponent>();
    const auto& data = editor->data;
    // The edit program must match the default program byte for byte.
    EXPECT_EQ (std::memcmp (&data.editProgram, &kestova::defaultProgram, sizeof (kestova::ProgramData)), 0);
    EXPECT_EQ (data.programNames.size(), 256);
    EXPECT_EQ (data.programNames[255], "EMPTY");
    EXPECT_EQ (data.songs[0][0].partProgram (3), 3);
    EXPECT_EQ (data.songs[9][39].partProgram (1), 1);
    EXPECT_EQ (data.sectionOrder[5], 5);
    EXPECT_EQ (data.systemData.values[1], 64);
    EXPECT_EQ (editor->currentPage, 0); // the LIVE page
    EXPECT_EQ (editor->currentTimbreGroup, 1);
    EXPECT_EQ (editor->selectedZone, -1);
}

TEST (MainComponentData, ResetStateClearsTheSelectionState)
{
    auto editor = std::make_unique<MainComponent>();
    editor->currentSongBank = 4;
    editor->currentFx = 1;
    editor->markedSteps[2] = 9;
    editor->selectedZone = 3;
    editor->data.editProgram.set (kestova::ProgramData::aPianoBlock, 7);
    editor->data.moduleVersions[2] = 301;

    // resetState puts the selection back to its start values (zone -1, the others 0) and also
    // clears the edit program and the module versions.
    editor->resetState();
    EXPECT_EQ (editor->currentSongBank, 0);
    EXPECT_EQ (editor->currentFx, 0);
    EXPECT_EQ (editor->markedSteps[2], 0);
    EXPECT_EQ (editor->selectedZone, -1);
    EXPECT_EQ (editor->data.editProgram.get (kestova::ProgramData::aPianoBlock), 0);
    EXPECT_EQ (editor->data.moduleVersions[2], 0);
}

TEST (MainComponentData, MembersUseTheSharedHelpers)
{
    uint8_t value = 0;
    MainComponent::stepByte (value, -1, 0, 127);
    EXPECT_EQ (value, 0);
    EXPECT_EQ (MainComponent::byteFromFrequencyHz (1030.0f), 73);
    EXPECT_EQ (MainComponent::signedNumberText (1.2f, 1), "+1.2");

    auto editor = std::make_unique<MainComponent>();
    editor->data.editProgram.fx[1].bytes[6] = 1;  // Wah Auto
    editor->data.editProgram.fx[1].bytes[12] = 1; // synced
    editor->currentFx = 1;
    // The same text parses differently depending on the current fx slot: 72 for the synced
    // auto-wah slot, 1 for slot 0 with its default bytes.
    EXPECT_EQ (editor->parseFxRateText ("1/8"), 72);
    editor->currentFx = 0;
    EXPECT_EQ (editor->parseFxRateText ("1/8"), 1);

    // Raw timbre values of a dump become step codes.
    editor->data.timbres[0].bytes[17] = 127;
    // Quantising turns the raw 127 into step code 69.
    kestova::quantiseTimbreValues (editor->data);
    EXPECT_EQ (editor->data.timbres[0].bytes[17], 69);
}
