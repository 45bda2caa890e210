// COMMON and KEY RANGE refreshers, the zone strips, the unit switches of the sections with two units, and
// the selection of a zone strip.
#include "editor/MainComponent.h"
#include "editor/QuietWrites.h"

#include "data/NameTables.h"
#include "data/ValueFormText.h"

namespace
{
using P = kestova::ProgramData;
} // namespace

void MainComponent::refreshSplitMode()
{
    // Any nonzero splitMode byte counts as split.
    const bool split = data.editProgram.get (P::splitMode) != 0;
    // Both split switches, COMMON's and KEY RANGE's, show the same byte and are set quietly, so
    // neither sends it again.
    splitModeButton.setToggleState (split, quiet);
    keyRangeSplitModeButton.setToggleState (split, quiet);

    // The zone and split panels swap only while a zone is selected; with no selection both stay
    // hidden.
    if (selectedZone >= 0)
    {
        zoneRangePanel.setVisible (! split);
        splitPanel.setVisible (split);
    }

    // Split mode changes every zone's range, so all strips are redrawn.
    for (int zone = 0; zone < kestova::numKeyZones; ++zone)
        refreshKeyZone (zone);
}

void MainComponent::refreshSplitPoint()
{
    // The split point byte indexes the note name table directly, and the same name goes to both
    // split point labels.
    const auto name = kestova::midiNoteNames[data.editProgram.get (P::splitPoint)];
    setLabelText (splitPointLabel, name);
    setLabelText (splitPanelPointLabel, name);
}

void MainComponent::refreshPedalDestination (int destination)
{
    // Destinations 0 to 4 are FS1, FS2, FC1, FC2 and the modulation wheel, in the order of the
    // wrappers below.
    if (destination < 0 || destination >= (int) std::size (pedalDestComboBoxes))
        return;

    // The destination's COMMON row gives its byte and names; its label beside the switches shows the same.
    for (std::size_t i = 0; i < ProgramLayout::rows.size; ++i)
    {
        const auto& row = ProgramLayout::rows[i];
        // The rows are searched for the pedal destination group's row whose slot in that group
        // equals the destination; the first match does the work.
        if (row.group != ProgramLayout::Group::pedalDestComboBoxes || ProgramLayout::rowSlots.inGroup[i] != destination)
            continue;
        refreshProgramRow (i);
        // The label shows the row's name list entry at its byte, the same name as its list.
        setLabelText (pedalDestLabels[destination], kestova::nameList (row.names)[data.editProgram.get (row.byte)]);
        return;
    }
}

void MainComponent::refreshFs1Dest() { refreshPedalDestination (0); }
void MainComponent::refreshFs2Dest() { refreshPedalDestination (1); }
void MainComponent::refreshFc1Dest() { refreshPedalDestination (2); }
void MainComponent::refreshFc2Dest() { refreshPedalDestination (3); }
void MainComponent::refreshModWheelDest() { refreshPedalDestination (4); }

void MainComponent::refreshMasterClock()
{
    selectComboBoxIndex (masterClockComboBox, data.editProgram.get (P::masterClock));
}

void MainComponent::refreshMasterTempo() { refreshProgramGroup (ProgramLayout::Group::masterTempoLabel); }

void MainComponent::refreshKeyZone (int zone)
{
    if (zone < 0 || zone >= kestova::numKeyZones)
        return;

    const auto& program = data.editProgram;
    // Each zone's low and high notes sit two bytes apart per zone, while the side bytes are one
    // per zone.
    int low = program.get (P::firstZoneLowNote + 2 * zone);
    int high = program.get (P::firstZoneHighNote + 2 * zone);

    // In split mode the stored notes are ignored and the range comes from the split point and the
    // zone's side.
    if (program.get (P::splitMode) != 0)
    {
        const int splitPoint = program.get (P::splitPoint);
        const bool lower = program.get (P::firstZoneSide + zone) == 1;
        // Side 1 is the lower side; with split point 59 it spans 0..59, and any other side value
        // spans 60..127.
        low = lower ? 0 : splitPoint + 1;
        high = lower ? splitPoint : 127;
    }

    // The strips are in panel order; each carries its zone as its name.
    for (auto& strip : zoneKeyRanges)
        if (strip.getName().getIntValue() == zone)
            strip.setRange (low, high);
}

void MainComponent::refreshZoneLowKey() { refreshProgramGroup (ProgramLayout::Group::zoneLowLabel); }
void MainComponent::refreshZoneHighKey() { refreshProgramGroup (ProgramLayout::Group::zoneHighLabel); }

void MainComponent::refreshZoneSideLabel() { refreshProgramGroup (ProgramLayout::Group::zoneSideLabel); }

void MainComponent::showUnitButton (int section, int unit)
{
    // A button is lit only while this section is the one shown; any nonzero unit lights button 1.
    if (currentSection == section)
        unitButtons[unit == 0 ? 0 : 1].setToggleState (true, quiet);
}

void MainComponent::refreshSoundCollectionUnit()
{
    currentSoundCollectionUnit = data.editProgram.get (P::pageSelections + 1) != 0 ? 1 : 0;
    // 5, 6 and 8 are soundCollectionSectionIndex, externalSectionIndex and effectsSectionIndex in
    // the SectionIndex numbering.
    showUnitButton (5, currentSoundCollectionUnit);
    refreshSoundCollectionPanel();
}

void MainComponent::refreshExternalUnit()
{
    currentExternalUnit = data.editProgram.get (P::pageSelections + 2) != 0 ? 1 : 0;
    showUnitButton (6, currentExternalUnit);
    refreshExternalPanel();
}

void MainComponent::refreshEffectsUnit()
{
    currentFx = data.editProgram.get (P::pageSelections) != 0 ? 1 : 0;
    showUnitButton (8, currentFx);
    refreshEffectsPage();
}

void MainComponent::keyRangeClicked (KeyRange* strip)
{
    if (strip == nullptr)
        return;

    const int zone = strip->getName().getIntValue();
    // A strip's zone is its name read as a number; one outside the zone range is ignored and the
    // selection stays as it was.
    if (zone < 0 || zone >= kestova::numKeyZones)
        return;

    // The previous strip is unhighlighted first, so only one strip is ever highlighted.
    if (selectedKeyRange != nullptr)
        selectedKeyRange->setHighlighted (false);
    strip->setHighlighted (true);
    selectedKeyRange = strip;
    selectedZone = zone;

    refreshZoneSideLabel();
    refreshZoneLowKey();
    refreshZoneHighKey();
    // refreshSplitMode runs after selectedZone is set, so it shows the zone or split panel for the
    // new selection.
    refreshSplitMode();
}
