// Showing and answering the confirmation panels. STORE opens a panel (only with an open link), CONFIRM
// stores and closes it, CANCEL closes it. A store checks the link again at CONFIRM: a link lost while the
// panel was open closes the panel without changing anything, as STORE does while disconnected. What a
// CONFIRM stores is what the panel and its page showed: a program or song the instrument selects meanwhile
// closes the panel that asks about the one it replaced.
#include "editor/MainComponent.h"
#include "editor/QuietWrites.h"

#include "data/SongLists.h"
#include "data/StoredNames.h"
#include "link/InternalMessage.h"
#include "link/MessageBuilders.h"
#include "link/TimbreCurves.h"

namespace
{
/** The TIMBRE row whose field an E.PIANO panel keeps in the curve code's byte (-1: the byte is the curve's). */
int curveByteRowOf (TimbreLayout::Panel panel)
{
    if (panel == TimbreLayout::Panel::grand)
        return -1;
    for (int i = 0; i < TimbreLayout::numRows; ++i)
        if (TimbreLayout::rows[i].panel == panel && TimbreLayout::rows[i].byte == kestova::timbreCurveCodeByte)
            return i;
    return -1;
}
} // namespace

//==============================================================================
bool MainComponent::storeLinkOpen() { return connected && isOutputOpen(); }

void MainComponent::commitNameEntry (CustomLabel& label)
{
    if (label.isBeingEdited())
        label.hideEditor (false);
}

void MainComponent::showConfirmPanel (juce::Component& panel, juce::Button& storeButton, bool show)
{
    if (show && storeLinkOpen())
    {
        panel.setVisible (true);
        // The panel takes the keyboard focus when it is on screen (never in a window not yet shown).
        panel.enterModalState (panel.isShowing(), nullptr, false);
        return;
    }

    panel.setVisible (false);
    panel.exitModalState (0);
    storeButton.setToggleState (false, quiet);
}

void MainComponent::registerConfirmationActions()
{
    const auto onClick = [this] (juce::Button& button, std::function<void()> action)
    { buttonActions[&button] = [action = std::move (action)] (juce::Button&) { action(); }; };

    onClick (programStoreButton, [this] { showStoreProgramPanel (true); });
    onClick (storeProgramConfirmButton, [this] { confirmStoreProgram (true); });
    onClick (storeProgramCancelButton, [this] { confirmStoreProgram (false); });

    onClick (songStoreButton, [this] { showStoreSongPanel (true); });
    onClick (storeSongConfirmButton, [this] { confirmStoreSong (true); });
    onClick (storeSongCancelButton, [this] { confirmStoreSong (false); });

    onClick (songEditStoreButton, [this] { showStoreSongListPanel (true); });
    onClick (storeSongListConfirmButton, [this] { confirmStoreSongList (true); });
    onClick (storeSongListCancelButton, [this] { confirmStoreSongList (false); });

    onClick (timbreStoreButton, [this] { showStoreTimbrePanel (true); });
    onClick (storeTimbreConfirmButton, [this] { confirmStoreTimbre (true); });
    onClick (storeTimbreCancelButton, [this] { confirmStoreTimbre (false); });

    onClick (systemStoreButton, [this] { showStoreSystemPanel (true); });
    onClick (storeSystemOkButton, [this] { showStoreSystemPanel (false); });

    comboBoxActions[&storeSongBankComboBox] = [this] (juce::ComboBox& comboBox)
    {
        // Another list for the song: the instrument sends that list, then the places are refilled.
        const int bank = comboBox.getSelectedItemIndex();
        if (bank < 0 || bank >= kestova::SongDirectory::editBank)
            return;
        requestSongBank (kestova::SongOperation::refreshSongBank, bank, 0);
    };

    // What the instrument selects on its own is checked before the page shows it: a store panel whose question
    // it outdates closes first, as CANCEL closes it. The pages registered their handlers already (this group
    // registers last); each still runs.
    const auto checkFirst = [this] (int kind, std::function<void (int)> check)
    {
        messageHandlers[kind] = [check = std::move (check), show = std::move (messageHandlers[kind])] (int value)
        {
            check (value);
            if (show)
                show (value);
        };
    };
    // A program arrives whole only when one is selected there (a foot switch, a program change, a song part):
    // the edited program the store panel names is gone. Edits of the program on its panel arrive as values
    // and are part of the program being stored, as the page shows them.
    checkFirst (InternalMessage::programReceived,
                [this] (int)
                {
                    if (storeProgramPanel.isVisible())
                        confirmStoreProgram (false);
                });
    // The store song panel takes the parts the SONG page shows: a song or part from the instrument that
    // replaces them closes it.
    for (const int kind :
         {InternalMessage::songEntryReceived, InternalMessage::songPartChanged, InternalMessage::valueAcknowledged})
        checkFirst (kind,
                    [this, kind] (int value)
                    {
                        if (storeSongPanel.isVisible() && replacesShownSong (kind, value))
                            confirmStoreSong (false);
                    });
}

bool MainComponent::replacesShownSong (int kind, int value)
{
    using kestova::SongDirectory;
    switch (kind)
    {
    case InternalMessage::songEntryReceived:
    {
        // A song selected there, as showSongSelection takes it (a position outside the lists is ignored).
        const int bank = (value >> 8) & 0xFF;
        return SongDirectory::isInstrumentBank (bank) && data.song (bank, value & 0xFF) != nullptr;
    }

    case InternalMessage::valueAcknowledged:
    {
        // The answer the SONG page shows: the last song position it asked for.
        const auto* request = songAnswers.shownAnswer ((value >> 8) & 0xFF, value & 0xFF);
        return request != nullptr && request->operation == kestova::SongOperation::selectSongPosition
               && SongDirectory::isInstrumentBank (request->bank);
    }

    case InternalMessage::songPartChanged:
    {
        // The report is stored already; the part's list still shows the program it had. The instrument's
        // report of the program the editor chose changes nothing.
        const auto* song = data.song (currentSongBank, currentSongSlot);
        return song != nullptr && value >= 0 && value < kestova::SongEntry::numParts
               && song->partProgram (value) != songPartComboBoxes[value].getSelectedId() - 1;
    }

    default:
        return false;
    }
}

//==============================================================================
// Program

void MainComponent::showStoreProgramPanel (bool show)
{
    if (show && storeLinkOpen())
    {
        const int index = programComboBox.getSelectedItemIndex();
        storeProgramNameLabel.setText (
            index >= 0 && index < data.programNames.size() ? data.programNames[index] : juce::String(), quiet);
        storeProgramLocationComboBox.clear (quiet);
        *storeProgramLocationComboBox.getRootMenu() = *programComboBox.getRootMenu();
        selectComboBoxIndex (storeProgramLocationComboBox, index);
    }
    showConfirmPanel (storeProgramPanel, programStoreButton, show);
}

void MainComponent::confirmStoreProgram (bool accepted)
{
    commitNameEntry (storeProgramNameLabel);
    const int location = storeProgramLocationComboBox.getSelectedItemIndex();
    if (accepted && storeLinkOpen() && location >= 0 && location < kestova::numPrograms)
    {
        const auto name = kestova::storableName (storeProgramNameLabel.getText());
        kestova::writeStoredName (data.editProgram.nameChars, kestova::programNameLength, name);
        if (location < data.programNames.size())
            data.programNames.set (location, name);
        fillProgramComboBoxes();
        selectComboBoxIndex (programComboBox, location);
        refreshSelectedSong();

        sendProgram();
        sendStoreProgram (location);
        sendSelectProgram (true);
    }
    showConfirmPanel (storeProgramPanel, programStoreButton, false);
}

//==============================================================================
// Song

void MainComponent::fillSongChoiceComboBox (int bank)
{
    storeSongLocationComboBox.clear (quiet);
    storeSongPlacesBank = data.song (bank, 0) != nullptr ? bank : -1;
    for (int slot = 0; slot < kestova::SongDirectory::songsPerBank; ++slot)
        if (const auto* song = data.song (bank, slot))
            storeSongLocationComboBox.addItem (kestova::songNumberText (slot) + "  " + kestova::songNameOf (*song),
                                               slot + 1);
}

void MainComponent::showStoreSongPanel (bool show)
{
    if (show && storeLinkOpen())
    {
        const auto* song = data.song (currentSongBank, currentSongSlot);
        storeSongNameLabel.setText (song != nullptr ? kestova::songNameOf (*song) : juce::String(), quiet);
        fillSongChoiceComboBox (currentSongBank);
        selectComboBoxIndex (storeSongBankComboBox, currentSongBank);
        songAnswers.supersede (kestova::SongOperation::refreshSongBank); // a list asked for before it opened
        selectComboBoxIndex (storeSongLocationComboBox, currentSongSlot);
    }
    showConfirmPanel (storeSongPanel, songStoreButton, show);
}

void MainComponent::confirmStoreSong (bool accepted)
{
    commitNameEntry (storeSongNameLabel);
    const int bank = storeSongBankComboBox.getSelectedItemIndex();
    const int slot = storeSongLocationComboBox.getSelectedItemIndex();
    // Another list chosen on the panel, not yet sent by the instrument: the places listed are still the
    // other list's. CONFIRM waits (the panel stays open) until the places are those of the list it names.
    if (accepted && storeLinkOpen() && bank != storeSongPlacesBank)
        return;
    auto* song = bank < kestova::SongDirectory::editBank ? data.song (bank, slot) : nullptr;
    if (accepted && storeLinkOpen() && song != nullptr)
    {
        kestova::writeStoredName (song->nameChars, kestova::songNameLength, storeSongNameLabel.getText());
        // A part list without a selection keeps the part's program.
        for (int part = 0; part < kestova::SongEntry::numParts; ++part)
            if (const int program = songPartComboBoxes[part].getSelectedItemIndex(); program >= 0)
                song->setPartProgram (part, program);
        sendSongEntry (bank, slot);
        if (songEditPanel.isVisible())
            refreshSongEditLists(); // its source list may show the list just stored into

        currentSongSlot = slot;
        currentSongPart = 0;
        requestSongBank (kestova::SongOperation::selectSongPosition, bank, slot);
    }
    showConfirmPanel (storeSongPanel, songStoreButton, false);
}

//==============================================================================
// Song list

void MainComponent::showStoreSongListPanel (bool show)
{
    if (show && storeLinkOpen())
        storeSongListMessageLabel.setText (editBankComboBox.getText() + ConfirmLayout::songListQuestionTail, quiet);
    showConfirmPanel (storeSongListPanel, songEditStoreButton, show);
}

void MainComponent::confirmStoreSongList (bool accepted)
{
    using kestova::SongDirectory;
    const int bank = editBankComboBox.getSelectedItemIndex();
    if (accepted && storeLinkOpen() && bank >= 0 && bank < SongDirectory::editBank)
    {
        std::copy (std::begin (data.songs[SongDirectory::editBank]), std::end (data.songs[SongDirectory::editBank]),
                   std::begin (data.songs[bank]));
        for (int slot = 0; slot < SongDirectory::songsPerBank; ++slot)
        {
            sendSongEntry (bank, slot);
            sleepMilliseconds (ConfirmLayout::songEntryPauseMs);
        }

        currentSongBank = bank;
        currentSongSlot = 0;
        currentSongPart = 0;
        requestSongBank (kestova::SongOperation::selectSongPosition, bank, 0);
        selectListRow (songListBox, 0);
        sleepMilliseconds (ConfirmLayout::songListSettleMs);

        songEditButton.setToggleState (false, quiet);
        songEditPanel.setVisible (false);
    }
    showConfirmPanel (storeSongListPanel, songEditStoreButton, false);
}

//==============================================================================
// Timbre

void MainComponent::showStoreTimbrePanel (bool show)
{
    if (show && storeLinkOpen())
        storeTimbreMessageLabel.setText (ConfirmLayout::timbreQuestion, quiet);
    showConfirmPanel (storeTimbrePanel, timbreStoreButton, show);
}

void MainComponent::confirmStoreTimbre (bool accepted)
{
    if (accepted && storeLinkOpen())
    {
        const int group = currentTimbreGroup - 1; // 0 E.PIANO, 1 A.PIANO, 2 CLAVI
        const int timbre = programTimbreNumber (group);
        const auto* record = data.timbre (group, timbre);
        if (record != nullptr)
        {
            sendStoreTimbre (group, timbre);
            if (group == 1)
            {
                sendPianoCurve (timbre, 1);
            }
            else if (group == 0)
            {
                // On the tine and reed models the curve code's byte is Release Noise: its value goes out
                // as editing sends it, so the store never changes what the instrument holds.
                const auto panel = static_cast<TimbreLayout::Panel> (kestova::ePianoPanelOf (timbre));
                const int row = curveByteRowOf (panel);
                if (row < 0)
                {
                    sendElectricPianoCurve (timbre, 1);
                }
                else
                {
                    sendTimbreRow (row, timbre);
                    const auto curve = kestova::sysex::electricPianoCurve (*record, 1);
                    if (!curve.empty())
                    {
                        sendTimbreValue (0, timbre, 13,
                                         kestova::curveDepthSteps[(size_t)record->get (kestova::timbreCurveDepthByte)]);
                        sendToInstrument (curve);
                    }
                }
            }
        }
    }
    showConfirmPanel (storeTimbrePanel, timbreStoreButton, false);
}

//==============================================================================
// System

void MainComponent::showStoreSystemPanel (bool show)
{
    // The store goes out first; the notice says it was stored only when it reached an open port.
    if (show && storeLinkOpen())
    {
        sendStoreSystem();
        storeSystemMessageLabel.setText (ConfirmLayout::systemNotice, quiet);
    }
    showConfirmPanel (storeSystemPanel, systemStoreButton, show);
}
