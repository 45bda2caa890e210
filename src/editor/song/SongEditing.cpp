// Editing on the SONG pages: the bank and part choices, the part buttons, the list buttons, the song list
// selection and the drop of a song into the edited list; and the received part changes.
#include "editor/MainComponent.h"

#include "data/SongLists.h"
#include "link/InternalMessage.h"

namespace
{
using kestova::SongDirectory;
} // namespace

//==============================================================================
// Bank and part choices

void MainComponent::chooseSongBank (int bank)
{
    if (!SongDirectory::isInstrumentBank (bank))
        return;

    currentSongBank = bank;
    currentSongSlot = 0;

    // The instrument answers with the bank's songs and an acknowledgement, which shows the bank.
    requestSongBank (kestova::SongOperation::selectSongPosition, bank, 0);
}

void MainComponent::chooseSourceBank (int bank)
{
    if (!SongDirectory::isInstrumentBank (bank))
        return;

    requestSongBank (kestova::SongOperation::loadStoreListBank, bank, 0);
}

void MainComponent::chooseSongPartProgram (int part, const juce::ComboBox& comboBox)
{
    // Program lists have ids program + 1; no selection (id 0) changes nothing.
    const int program = comboBox.getSelectedId() - 1;
    if (!kestova::ProgramNumber::isValid (program) || part < 0 || part >= SongLayout::numSongParts)
        return;

    // The page shows a song the editor has already left: nothing is chosen until the song asked for is in,
    // and the list goes back to the program of the song shown.
    if (songPositionAwaited())
    {
        if (const auto* shown = data.song (songListShownBank, songListShownSlot))
            selectComboBoxIndex (songPartComboBoxes[part], shown->partProgram (part));
        return;
    }

    // The song keeps the program sent for its part, so that showing it again or storing it (the song, or a
    // list copied from its bank) gives what the musician chose; the instrument's report of that program
    // changes nothing more. Offline the send counts the choice as offline work. The part's pad on the LIVE
    // page shows the choice at once.
    if (auto* song = data.song (currentSongBank, currentSongSlot);
        song != nullptr && SongDirectory::isInstrumentBank (currentSongBank))
        song->setPartProgram (part, program);
    currentSongPart = part;
    setProgramPadText (songPartPads[part], program >> 4, program & 15);
    refreshSongPartSelection();
    sendSongPartProgram (part, program);
}

void MainComponent::selectSongPart (int part)
{
    if (part < 0 || part >= SongLayout::numSongParts)
        return;

    // As a part choice: the part buttons and the LIVE page's part pads wait for the song asked for.
    if (songPositionAwaited())
    {
        refreshSongPartSelection();
        return;
    }

    currentSongPart = part;
    refreshSongPartSelection();
    const int program = songPartComboBoxes[part].getSelectedId() - 1;
    if (program >= 0)
        sendSongPartProgram (part, program);
}

//==============================================================================
// CustomListBox::Listener

void MainComponent::listBoxSelectionChanged (CustomListBox* listBox)
{
    // Only the user's selections arrive here (the lists notify nothing selected by code). The song is one
    // of the bank the list shows, which is the bank combo's choice only once the instrument has sent it.
    if (listBox != &songListBox)
        return;

    const int slot = songListBox.getSelectedRow();
    const int bank = songListShownBank;
    if (songPositionAwaited())
    {
        // The list shows a bank the editor has already left: the click selects nothing.
        selectListRow (songListBox, songListShownSlot);
        return;
    }
    if (data.song (bank, slot) == nullptr || !SongDirectory::isInstrumentBank (bank))
        return;

    currentSongBank = bank;
    currentSongSlot = slot;
    currentSongPart = 0;
    songListShownSlot = slot;
    songChosenSinceReport = true;
    refreshSelectedSong();
    sendSelectSong (bank * SongDirectory::songsPerBank + slot);
    refreshSongPartSelection();
}

void MainComponent::listBoxItemDropped (CustomListBox* listBox, int rowUnderDrop,
                                        juce::DragAndDropTarget::SourceDetails details)
{
    // A song dragged from the source list replaces the edited list's song under the drop. The song is
    // taken from the bank the source list shows; a drop outside the rows, from anywhere else, or with a
    // description that names no row does nothing. Nothing is sent: STORE sends the edited list.
    if (listBox != &editListBox || details.sourceComponent.get() != &sourceListBox)
        return;

    const int row = kestova::firstDraggedRow (details.description.toString());
    const auto* song = data.song (sourceListShownBank, row);
    auto* target = data.song (SongDirectory::editBank, rowUnderDrop);
    if (song == nullptr || target == nullptr || !SongDirectory::isInstrumentBank (sourceListShownBank))
        return;

    *target = *song;
    noteOfflineEdit();
    const int selected = editListBox.getSelectedRow();
    fillSongList (editListBox, SongDirectory::editBank);
    selectListRow (editListBox, selected);
}

//==============================================================================
// Registration

void MainComponent::registerSongEditing()
{
    comboBoxActions[&songBankComboBox] = [this] (juce::ComboBox& c) { chooseSongBank (c.getSelectedId() - 1); };
    comboBoxActions[&sourceBankComboBox] = [this] (juce::ComboBox& c) { chooseSourceBank (c.getSelectedId() - 1); };

    for (int part = 0; part < SongLayout::numSongParts; ++part)
    {
        comboBoxActions[&songPartComboBoxes[part]] = [this, part] (juce::ComboBox& c)
        { chooseSongPartProgram (part, c); };
        buttonActions[&songPartButtons[part]] = [this, part] (juce::Button& b)
        {
            if (b.getToggleState())
                selectSongPart (part);
        };
    }

    buttonActions[&songEditButton] = [this] (juce::Button&) { showSongEditPanel (true); };
    buttonActions[&songEditCancelButton] = [this] (juce::Button&) { showSongEditPanel (false); };
    for (int i = 0; i < (int)SongLayout::numListEditButtons; ++i)
        buttonActions[&listEditButtons[i]] = [this, i] (juce::Button&) { editSongList (i); };
}

void MainComponent::registerSongMessageHandlers()
{
    // The instrument reports a part's program (already stored in the current song): the part becomes the
    // selected one and its list shows the program.
    messageHandlers[InternalMessage::songPartChanged] = [this] (int part)
    {
        if (part < 0 || part >= SongLayout::numSongParts)
            return;
        currentSongPart = part;
        refreshSongPart (part);
        refreshSongPartSelection();
    };
}
