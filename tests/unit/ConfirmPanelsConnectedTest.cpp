// The store panels against the simulated instrument: what CONFIRM stores is what the instrument then holds.
#include "ConnectedEditor.h"
#include "data/SongLists.h"

#include <gtest/gtest.h>

TEST (ConfirmPanelsConnected, TheInstrumentHoldsWhatTheStoresConfirm)
{
    ConnectedEditor link;
    auto& editor = link.editor;
    ASSERT_TRUE (link.connect());

    // A program under a new name, at another location than the one shown.
    editor.programTabButton.setToggleState (true, juce::sendNotificationSync);
    editor.programStoreButton.setToggleState (true, juce::dontSendNotification);
    editor.buttonClicked (&editor.programStoreButton);
    ASSERT_TRUE (editor.storeProgramPanel.isVisible());
    editor.storeProgramNameLabel.setText ("Night Keys?", juce::dontSendNotification);
    editor.storeProgramLocationComboBox.setSelectedItemIndex (200, juce::dontSendNotification);
    editor.buttonClicked (&editor.storeProgramConfirmButton);
    link.carry();

    EXPECT_EQ (link.instrument.programsStored, 1);
    EXPECT_EQ (link.instrument.state.programNames[200], "Night Keys");
    EXPECT_EQ (juce::String ((const char*)link.instrument.storedPrograms[200].nameChars, 10), "Night Keys");
    EXPECT_EQ (link.instrument.storedPrograms[200].nameChars[10], 0);
    EXPECT_EQ (editor.programComboBox.getSelectedItemIndex(), 200);

    // The edited song list replaces LIST 2 on the instrument, and the editor shows that list from its start.
    for (int slot = 0; slot < 40; ++slot)
        editor.data.songs[kestova::SongDirectory::editBank][slot] = link.instrument.state.songs[7][39 - slot];
    editor.editBankComboBox.setSelectedItemIndex (1, juce::dontSendNotification);
    editor.songTabButton.setToggleState (true, juce::sendNotificationSync);
    editor.songEditStoreButton.setToggleState (true, juce::dontSendNotification);
    editor.buttonClicked (&editor.songEditStoreButton);
    editor.buttonClicked (&editor.storeSongListConfirmButton);
    link.carry();

    for (int slot = 0; slot < 40; ++slot)
        EXPECT_EQ (kestova::songNameOf (link.instrument.state.songs[1][slot]),
                   kestova::songNameOf (link.instrument.state.songs[7][39 - slot]))
            << slot;
    EXPECT_EQ (editor.currentSongBank, 1);
    EXPECT_EQ (editor.currentSongSlot, 0);
    EXPECT_EQ (editor.pendingOperation, 0);
}
