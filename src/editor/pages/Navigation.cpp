// The navigation buttons: the page tabs, the connect tab, the PROGRAM section buttons and the unit buttons
// shared by SOUND COLLECTION, EXTERNAL and EFFECTS.
#include "editor/MainComponent.h"
#include "editor/pages/ViewIndices.h"

namespace
{
using P = kestova::ProgramData;
} // namespace

void MainComponent::registerNavigationActions()
{
    // A radio group reports twice: the old tab switched off, then the new one on (a tab clicked again reports
    // on again). The switch-on report hides whatever page is on screen and shows the tab's own: the tab that
    // reports off may be one the instrument lit while another page stayed shown.
    for (int page = livePageIndex; page <= systemPageIndex; ++page)
        buttonActions[pageTabOf (page)] = [this, page] (juce::Button& tab) {
            if (tab.getToggleState())
                switchToPage (page);
        };

    buttonActions[&connectButton] = [this] (juce::Button& tab) {
        setConnected (false);
        connectToDevice (tab.getToggleState());
    };

    for (int section = 0; section < (int) std::size (sectionButtons); ++section)
        buttonActions[&sectionButtons[section]] = [this, section] (juce::Button& button) {
            commitOpenEntry();
            const bool on = button.getToggleState();
            if (on)
                currentSection = section;
            showSection (section, on);
        };

    for (int unit = 0; unit < (int) std::size (unitButtons); ++unit)
        buttonActions[&unitButtons[unit]] = [this, unit] (juce::Button& button) {
            commitOpenEntry(); // an entry of the shown unit keeps its unit
            if (! button.getToggleState())
                return;

            switch (currentSection)
            {
                case soundCollectionSectionIndex:
                    currentSoundCollectionUnit = unit;
                    data.editProgram.set (P::pageSelections + 1, (uint8_t) unit);
                    refreshSoundCollectionPanel();
                    sendProgramSelection (1);
                    break;
                case externalSectionIndex:
                    currentExternalUnit = unit;
                    data.editProgram.set (P::pageSelections + 2, (uint8_t) unit);
                    refreshExternalPanel();
                    sendProgramSelection (2);
                    break;
                case effectsSectionIndex:
                    currentFx = unit;
                    data.editProgram.set (P::pageSelections, (uint8_t) unit);
                    refreshEffectsPage();
                    sendProgramSelection (0);
                    break;
                default: break;
            }
        };
}
