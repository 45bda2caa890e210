// The store panels against the simulated instrument: what CONFIRM stores is what the instrument then holds.
#include "ConnectedEditor.h"
#include "SameBytes.h"
#include "data/SongLists.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

//==============================================================================
// A store panel waits for CONFIRM while the instrument goes on: what it selects meanwhile never mixes into
// the store. The panel closes (as CANCEL) when its question no longer names what the page shows; CONFIRM
// stores only at a place the panel listed.

namespace
{
/** A click as the musician makes it: only on a button whose panel is shown (CONFIRM of a closed panel cannot
    be reached). */
void press (ConnectedEditor& link, juce::Button& button)
{
    if (button.getParentComponent() == nullptr || !button.getParentComponent()->isVisible())
        return;
    if (button.getClickingTogglesState())
        button.setToggleState (!button.getToggleState(), juce::dontSendNotification);
    link.editor.buttonClicked (&button);
    link.carry();
}

/** Closed as CANCEL closes it: hidden, no modal state left, its STORE button off. */
void expectClosed (juce::Component& panel, juce::Button& storeButton)
{
    EXPECT_FALSE (panel.isVisible());
    EXPECT_FALSE (panel.isCurrentlyModal());
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_FALSE (storeButton.getToggleState());
}
} // namespace

TEST (ConfirmPanelsConnected, AProgramStoreTakesOnlyTheProgramItNamed)
{
    // The panel opens for the current program 37 (C06); the musician names it "Night Keys". What follows:
    const struct
    {
        const char* name;
        std::function<void (kestova::SimulatedInstrument&)> meanwhile;
        int storedAt; // -1: nothing stored
    } rows[] = {
        {"a program selected on the instrument: the panel closes", [] (auto& i) { i.selectProgramOnPanel (99); }, -1},
        {"a value of the program turned on the instrument: part of what is stored",
         [] (auto& i) { i.turnParameter (0, 2, 13); }, 37},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        ConnectedEditor link;
        auto& editor = link.editor;
        auto& instrument = link.instrument;
        ASSERT_TRUE (link.connect());
        editor.programTabButton.setToggleState (true, juce::sendNotificationSync);
        const auto stored = std::vector<kestova::ProgramData> (std::begin (instrument.storedPrograms),
                                                               std::end (instrument.storedPrograms));
        const auto listed = editor.data.programNames;

        press (link, editor.programStoreButton);
        ASSERT_TRUE (editor.storeProgramPanel.isVisible());
        ASSERT_EQ (editor.storeProgramLocationComboBox.getSelectedItemIndex(), 37);
        editor.storeProgramNameLabel.setText ("Night Keys", juce::dontSendNotification);
        row.meanwhile (instrument);
        link.carry();
        press (link, editor.storeProgramConfirmButton);

        expectClosed (editor.storeProgramPanel, editor.programStoreButton);
        EXPECT_EQ (instrument.programsStored, row.storedAt < 0 ? 0 : 1);
        for (int number = 0; number < kestova::numPrograms; ++number)
        {
            if (number == row.storedAt)
                continue;
            EXPECT_TRUE (sameBytes (instrument.storedPrograms[number], stored[(size_t)number])) << number;
            EXPECT_EQ (editor.data.programNames[number], listed[number]) << number;
        }
        if (row.storedAt >= 0)
        {
            const auto& program = instrument.storedPrograms[row.storedAt];
            EXPECT_EQ (juce::String ((const char*)program.nameChars, (size_t)program.nameLength()), "Night Keys");
            EXPECT_EQ (program.get (70), 13);
            EXPECT_EQ (editor.data.programNames[row.storedAt], "Night Keys");
        }
        else
        {
            EXPECT_EQ (editor.currentProgram, 99); // the page shows what the instrument selected
            EXPECT_EQ (editor.programComboBox.getSelectedItemIndex(), 99);
        }
    }
}

TEST (ConfirmPanelsConnected, ASongStoreTakesTheSongItShowedToAPlaceItListed)
{
    // The current song is 4-12 (parts 172, 233, 38, 99). The musician gives part 1 program 150, opens STORE
    // SONG and types "Encore"; the instrument's answers (the part's report and its program) arrive only then
    // and change nothing shown. What follows:
    using kestova::SongDirectory;
    const auto nothing = [] (ConnectedEditor&) {};
    const struct
    {
        const char* name;
        std::function<void (ConnectedEditor&)> beforeStore, meanwhile;
        int bank, slot; // where "Encore" is stored; -1: nowhere
    } rows[] = {
        {"nothing more: CONFIRM stores the song shown", nothing, nothing, 4, 12},
        {"a song selected on the instrument: the panel closes", nothing,
         [] (ConnectedEditor& link) { link.instrument.selectSongOnPanel (6, 3); }, -1, -1},
        {"another program for a part on the instrument: the panel closes", nothing,
         [] (ConnectedEditor& link) { link.instrument.setSongPartOnPanel (2, 200); }, -1, -1},
        {"LIST 3 chosen on the page, STORE before the instrument sent it: its answer closes the panel",
         [] (ConnectedEditor& link) { link.editor.songBankComboBox.setSelectedId (3, juce::sendNotificationSync); },
         nothing, -1, -1},
        {"LIST 8 chosen on the panel, CONFIRM before the instrument sent it: it waits for LIST 8's places", nothing,
         [] (ConnectedEditor& link)
         {
             auto& editor = link.editor;
             link.instrument.faults.holdReplies = true;
             editor.storeSongBankComboBox.setSelectedItemIndex (7, juce::dontSendNotification);
             editor.comboBoxChanged (&editor.storeSongBankComboBox);
             link.carry();
             press (link, editor.storeSongConfirmButton);
             EXPECT_TRUE (editor.storeSongPanel.isVisible());
             link.instrument.faults.holdReplies = false;
             link.instrument.releaseHeldReplies();
             link.carry();
             EXPECT_EQ (editor.storeSongLocationComboBox.getItemText (0), "SNG01  Song 7-0");
         },
         7, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        ConnectedEditor link;
        auto& editor = link.editor;
        auto& instrument = link.instrument;
        ASSERT_TRUE (link.connect());
        editor.songTabButton.setToggleState (true, juce::sendNotificationSync);

        instrument.faults.holdReplies = true;
        row.beforeStore (link);
        editor.songPartComboBoxes[0].setSelectedId (151, juce::sendNotificationSync);
        link.carry();
        press (link, editor.songStoreButton);
        ASSERT_TRUE (editor.storeSongPanel.isVisible());
        editor.storeSongNameLabel.setText ("Encore", juce::dontSendNotification);
        instrument.faults.holdReplies = false;
        instrument.releaseHeldReplies();
        link.carry();

        row.meanwhile (link);
        link.carry();
        press (link, editor.storeSongConfirmButton);

        expectClosed (editor.storeSongPanel, editor.songStoreButton);
        for (int bank = 0; bank < SongDirectory::editBank; ++bank)
            for (int slot = 0; slot < SongDirectory::songsPerBank; ++slot)
            {
                const bool here = bank == row.bank && slot == row.slot;
                EXPECT_EQ (kestova::songNameOf (instrument.state.songs[bank][slot]) == "Encore", here)
                    << bank << "-" << slot;
                EXPECT_EQ (kestova::songNameOf (editor.data.songs[bank][slot]) == "Encore", here)
                    << bank << "-" << slot;
            }
        if (row.bank >= 0)
        {
            const int parts[] = {150, 233, 38, 99};
            for (int part = 0; part < 4; ++part)
                EXPECT_EQ (instrument.state.songs[row.bank][row.slot].partProgram (part), parts[part]) << part;
        }
    }
}
