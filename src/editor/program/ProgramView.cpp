// The whole PROGRAM page from the edited program, and the program lists.
#include "editor/MainComponent.h"
#include "editor/QuietWrites.h"

#include "data/ProgramNames.h"

namespace
{
using P = kestova::ProgramData;
} // namespace

void MainComponent::refreshProgramView()
{
    // 1. The program's name into the name list (only for a program number inside it), and the lists.
    const auto name = kestova::programNameOf (data.editProgram);
    if (kestova::ProgramNumber::isValid (currentProgram) && data.programNames[currentProgram] != name)
    {
        while (data.programNames.size() < kestova::numPrograms)
            data.programNames.add ("EMPTY");
        data.programNames.set (currentProgram, name);
        fillProgramComboBoxes();
        refreshSelectedSong();
    }

    // 2. The program list.
    selectComboBoxIndex (programComboBox, currentProgram);

    // 3. COMMON and KEY RANGE.
    refreshSplitMode();
    refreshSplitPoint();
    refreshFs1Dest();
    refreshFs2Dest();
    refreshFc1Dest();
    refreshFc2Dest();
    refreshModWheelDest();
    refreshMasterClock();
    refreshMasterTempo();

    // 4. The sections with one unit.
    refreshEPianoPanel();
    refreshAPianoPanel();
    refreshClaviPanel();

    // 5., 6. The sections with two units show the unit the program names.
    refreshSoundCollectionUnit();
    refreshExternalUnit();

    // 7. SYNTH-8, 8. EFFECTS (their pages refresh themselves), 9. REVERB.
    refreshSynthPage();
    refreshEffectsUnit();
    refreshReverbPanel();

    // 10. The LIVE page: the program's bank on the program pads, and in a live-set mode the pad holding the
    // program, unless a live-set pad chose this program (its highlight stays where the pad put it).
    // The pad's program ends its wait whatever the page shows now, so that nothing waits once the musician
    // has left the live set.
    selectPadBank (currentProgram >> 4);
    const bool padChoseProgram = pendingOperation == (uint8_t) PendingOperation::liveSetProgramSelected;
    if (padChoseProgram)
        pendingOperation = (uint8_t) PendingOperation::none;
    if (LiveLayout::isLiveSetMode (currentLiveMode) && !padChoseProgram)
        highlightLiveSetPad (currentLiveMode - LiveLayout::liveSet1Mode);
}

void MainComponent::fillProgramComboBoxes()
{
    // One menu of 16 bank submenus, built once and copied to every program list.
    juce::PopupMenu menu;
    for (int bank = 0; bank < 16; ++bank)
    {
        juce::PopupMenu subMenu;
        for (int position = 0; position < 16; ++position)
        {
            const int program = bank * 16 + position;
            subMenu.addItem (program + 1, kestova::programItemText (program, data.programNames), true, false);
        }
        menu.addSubMenu (kestova::programBankCaption (bank), subMenu);
    }

    for (auto* comboBox : {&programComboBox, &songPartComboBoxes[0], &songPartComboBoxes[1], &songPartComboBoxes[2],
                           &songPartComboBoxes[3]})
    {
        comboBox->clear (quiet);
        *comboBox->getRootMenu() = menu;
    }
}
