// The SONG pages from the song directory: the song lists, the selected song with its parts, the part
// selection, and the edits of the edited list (bank 9). Everything here writes controls without notifying
// and sends nothing.
#include "editor/MainComponent.h"
#include "editor/QuietWrites.h"

#include "data/SongLists.h"

namespace
{
using kestova::SongDirectory;
} // namespace

// Refills every slot of the bank from data.songs; a bank outside 0..numBanks-1 leaves the list as
// it is. The bank is recorded for the song and source lists because clicks, drops and copies read
// the shown bank, not the combo's choice; the edited list records nothing, as shownBankOf always
// answers editBank for it.
void MainComponent::fillSongList (CustomListBox& list, int bank)
{
    if (bank < 0 || bank >= SongDirectory::numBanks)
        return;

    list.clear();
    for (int slot = 0; slot < SongDirectory::songsPerBank; ++slot)
        list.addItem (kestova::songNumberText (slot), kestova::songNameOf (data.songs[bank][slot]));
    list.refreshRows();

    if (&list == &songListBox)
        songListShownBank = bank;
    else if (&list == &sourceListBox)
        sourceListShownBank = bank;
}

// Lets refreshSongEditLists refill each list with the bank it already shows; -1 for any other list
// makes fillSongList do nothing.
int MainComponent::shownBankOf (const CustomListBox& list) const
{
    if (&list == &songListBox)
        return songListShownBank;
    if (&list == &sourceListBox)
        return sourceListShownBank;
    if (&list == &editListBox)
        return SongDirectory::editBank;
    return -1;
}

void MainComponent::selectListRow (CustomListBox& list, int row)
{
    // No listener is notified, so this never sends a song selection.
    list.selectRowQuietly (row);
    // The shown slot is read back from the list, not taken from the row asked for.
    if (&list == &songListBox)
        songListShownSlot = list.getSelectedRow();
}

void MainComponent::refreshSongBank()
{
    // A bank outside the instrument's banks leaves the combo and the list as they are.
    if (!SongDirectory::isInstrumentBank (currentSongBank))
        return;
    selectComboBoxIndex (songBankComboBox, currentSongBank);
    fillSongList (songListBox, currentSongBank);
}

void MainComponent::refreshSongNumber()
{
    selectedSongNumberLabel.setText (kestova::songNumberText (currentSongSlot), quiet);
}

void MainComponent::refreshSongName()
{
    const auto* song = data.song (currentSongBank, currentSongSlot);
    // With no song at the current bank and slot, the label is emptied.
    selectedSongNameLabel.setText (song != nullptr ? kestova::songNameOf (*song) : juce::String(), quiet);
}

void MainComponent::refreshSongPart (int part)
{
    if (part < 0 || part >= SongLayout::numSongParts)
        return;
    const auto* song = data.song (currentSongBank, currentSongSlot);
    // A program number outside the list selects nothing; the LIVE page's part pad shows the program too.
    const int program = song != nullptr ? song->partProgram (part) : -1;
    selectComboBoxIndex (songPartComboBoxes[part], program);
    // The pad takes bank and position from the number: program 37 gives bank 37 >> 4 = 2 and
    // position 37 & 15 = 5.
    if (program >= 0)
        setProgramPadText (songPartPads[part], program >> 4, program & 15);
}

// Number, name, then each part's list and LIVE pad, all from the current bank and slot.
void MainComponent::refreshSelectedSong()
{
    refreshSongNumber();
    refreshSongName();
    for (int part = 0; part < SongLayout::numSongParts; ++part)
        refreshSongPart (part);
}

void MainComponent::refreshSongPartSelection()
{
    // The part buttons share a radio group, so switching one on clears the others; a part out of
    // range leaves them unchanged.
    if (currentSongPart >= 0 && currentSongPart < SongLayout::numSongParts)
        songPartButtons[currentSongPart].setToggleState (true, quiet);
    refreshSongPartPads();
}

void MainComponent::showCurrentSongPosition()
{
    // The bank comes first: filling the list clears it, so the row is selected after.
    refreshSongBank();
    selectListRow (songListBox, currentSongSlot);
    refreshSelectedSong();
    refreshSongPartSelection();
}

void MainComponent::refreshSongEditLists()
{
    for (auto* list : {&editListBox, &sourceListBox})
    {
        // A list with nothing selected (-1) stays unselected after the refill.
        const int row = list->getSelectedRow();
        fillSongList (*list, shownBankOf (*list));
        if (row >= 0)
            selectListRow (*list, row);
    }
}

void MainComponent::placeSongList (juce::Component& parent, int x, int listHeight)
{
    songBankComboBox.setTopLeftPosition (x, SongLayout::bankComboY);
    songListBox.setBounds (x, SongLayout::listY, SongLayout::listWidth, listHeight);
    for (juce::Component* component :
         {static_cast<juce::Component*> (&songBankComboBox), static_cast<juce::Component*> (&songListBox)})
    {
        component->setVisible (true);
        // A component has one parent, so this moves the shared bank combo and song list onto the
        // given page.
        parent.addChildComponent (component, -1);
    }
}

void MainComponent::editSongList (int operation)
{
    // A copy takes the bank the source list shows: the source combo's choice counts once the instrument
    // has sent that bank.
    const int sourceBank = sourceListShownBank;
    const auto* source = SongDirectory::isInstrumentBank (sourceBank) ? &data.songs[sourceBank] : nullptr;
    const int row = editListBox.getSelectedRow();

    // With no source bank the copy has nothing to take from; kestova::editSongList reports whether
    // anything changed.
    const auto result = kestova::editSongList (data.songs[SongDirectory::editBank], operation, row, source);
    if (!result.changed)
        return;
    noteOfflineEdit();

    fillSongList (editListBox, SongDirectory::editBank);
    // The row to select comes from the edit, so the selection follows the moved or inserted song.
    selectListRow (editListBox, result.rowToSelect);
}
