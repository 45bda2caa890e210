// The PROGRAM section panels' controls, set up from the rows of ProgramLayout: COMMON, KEY RANGE with its
// zone strips and sub-panels, the sound contents and REVERB.
#include "editor/MainComponent.h"

#include "data/ValueFormText.h"

namespace
{
using ProgramLayout::Group;
using ProgramLayout::Kind;
using ProgramLayout::Parent;

// Bounds-checked access to a fixed array: any index outside 0 .. N-1 gives null.
template <typename Control, std::size_t N>
Control* element (Control (&controls)[N], int index)
{
    return index >= 0 && index < (int) N ? &controls[index] : nullptr;
}

// A lone control answers only slot 0, and any other slot gives null.
template <typename Control>
Control* single (Control& control, int index)
{
    return index == 0 ? &control : nullptr;
}

// Finds the control that holds a given slot of a row group. It gives null when the slot is out of
// range for that group, and callers check for this before using the control.
juce::Component* controlOfGroup (MainComponent& e, Group group, int slot)
{
    switch (group)
    {
        case Group::splitModeButton: return single (e.splitModeButton, slot);
        case Group::splitPointLabel: return single (e.splitPointLabel, slot);
        case Group::masterClockComboBox: return single (e.masterClockComboBox, slot);
        case Group::masterTempoLabel: return single (e.masterTempoLabel, slot);
        case Group::pedalDestComboBoxes: return element (e.pedalDestComboBoxes, slot);
        case Group::zoneLowLabel: return single (e.zoneLowLabel, slot);
        case Group::zoneHighLabel: return single (e.zoneHighLabel, slot);
        case Group::splitPanelPointLabel: return single (e.splitPanelPointLabel, slot);
        case Group::zoneSideLabel: return single (e.zoneSideLabel, slot);
        case Group::ePianoSwitches: return element (e.ePianoSwitches, slot);
        case Group::ePianoLabels: return element (e.ePianoLabels, slot);
        case Group::ePianoComboBoxes: return element (e.ePianoComboBoxes, slot);
        case Group::aPianoSwitches: return element (e.aPianoSwitches, slot);
        case Group::aPianoLabels: return element (e.aPianoLabels, slot);
        case Group::aPianoComboBoxes: return element (e.aPianoComboBoxes, slot);
        case Group::claviSwitches: return element (e.claviSwitches, slot);
        case Group::claviRockerSwitches: return element (e.claviRockerSwitches, slot);
        case Group::claviLabels: return element (e.claviLabels, slot);
        case Group::claviComboBoxes: return element (e.claviComboBoxes, slot);
        case Group::soundCollectionSwitches: return element (e.soundCollectionSwitches, slot);
        case Group::soundCollectionLabels: return element (e.soundCollectionLabels, slot);
        case Group::soundCollectionComboBoxes: return element (e.soundCollectionComboBoxes, slot);
        case Group::soundParameterLabels: return element (e.soundParameterLabels, slot);
        case Group::externalSwitches: return element (e.externalSwitches, slot);
        case Group::externalLabels: return element (e.externalLabels, slot);
        case Group::externalComboBoxes: return element (e.externalComboBoxes, slot);
        case Group::reverbValueLabels: return element (e.reverbValueLabels, slot);
        case Group::synthSwitches: return element (e.synthRowSwitches, slot);
        case Group::synthLabels: return element (e.synthRowLabels, slot);
        case Group::synthComboBoxes: return element (e.synthRowComboBoxes, slot);
    }
    return nullptr;
}
} // namespace

juce::Component* MainComponent::programRowParent (Parent parent)
{
    switch (parent)
    {
        case Parent::commonPanel: return &commonPanel;
        case Parent::zoneRangePanel: return &zoneRangePanel;
        case Parent::splitPanel: return &splitPanel;
        case Parent::ePianoContent: return &ePianoContent;
        case Parent::aPianoContent: return &aPianoContent;
        case Parent::claviContent: return &claviContent;
        case Parent::soundCollectionContent: return &soundCollectionContent;
        case Parent::externalContent: return &externalContent;
        case Parent::reverbPanel: return &reverbPanel;
        case Parent::synthContent: return &synthContent;
    }
    return nullptr;
}

// Gathers a row's controls, each cast to the type its Kind implies. The static_casts rely on the
// row's group holding controls of that type.
MainComponent::ProgramRowControls MainComponent::programRowControlsOf (std::size_t rowIndex)
{
    ProgramRowControls controls;
    if (rowIndex >= ProgramLayout::rows.size)
        return controls;

    const auto& row = ProgramLayout::rows[rowIndex];
    // rowSlots.inGroup gives the row's position inside its group's array.
    controls.control = controlOfGroup (*this, row.group, ProgramLayout::rowSlots.inGroup[rowIndex]);
    if (controls.control == nullptr)
        return controls;

    switch (row.kind)
    {
        case Kind::onOff:
        case Kind::rocker: controls.button = static_cast<juce::ImageButton*> (controls.control); break;
        case Kind::combo: controls.comboBox = static_cast<CustomComboBox*> (controls.control); break;
        case Kind::nameDisplay: controls.nameLabel = static_cast<juce::Label*> (controls.control); break;
        case Kind::numberEntry:
        case Kind::decimalEntry:
        case Kind::textEntry:
        case Kind::noteEntry:
        {
            controls.label = static_cast<CustomLabel*> (controls.control);
            // Entry rows share programStepButtons in pairs: pair p uses button 2p for minus and 2p
            // + 1 for plus. For example, pair 3 uses buttons 6 and 7.
            const int pair = ProgramLayout::rowSlots.stepped[rowIndex];
            controls.decrement = element (programStepButtons, 2 * pair);
            controls.increment = element (programStepButtons, 2 * pair + 1);
            break;
        }
    }
    return controls;
}

// Creates and places every row of one parent panel at its layout position. The parent's container
// must already exist, since the controls are added to it.
void MainComponent::setUpProgramRows (Parent parent)
{
    auto* container = programRowParent (parent);
    jassert (container != nullptr);

    for (std::size_t i = 0; i < ProgramLayout::rows.size; ++i)
    {
        const auto& row = ProgramLayout::rows[i];
        if (row.parent != parent)
            continue;

        const auto controls = programRowControlsOf (i);
        jassert (controls.control != nullptr);
        const auto [x, y] = row.place;

        switch (row.kind)
        {
            case Kind::onOff: setUpOnOffButton (*controls.button, x, y, *container); break;
            case Kind::rocker: setUpClaviRockerSwitch (*controls.button, x, y, *container); break;
            case Kind::combo:
                // Combo boxes get a fixed width of 225 and are filled from the row's name list.
                setUpParameterComboBox (*controls.comboBox, x, y, 225, kestova::nameList (row.names),
                                        *container);
                break;
            case Kind::nameDisplay: setUpNameDisplayLabel (*controls.nameLabel, x, y, *container); break;
            case Kind::numberEntry:
            case Kind::decimalEntry:
            case Kind::textEntry:
            case Kind::noteEntry:
            {
                const auto minus = ProgramLayout::decrementPlaceOf (row);
                const auto plus = ProgramLayout::incrementPlaceOf (row);
                setUpEntryLabel (ProgramLayout::entryKindOf (row.kind), *controls.label, x, y, *container);
                setUpDecrementButton (*controls.decrement, minus.x, minus.y, *container);
                setUpIncrementButton (*controls.increment, plus.x, plus.y, *container);
                break;
            }
        }
    }
}

// The y argument is ignored: rocker switches always sit at y 588.
void MainComponent::setUpClaviRockerSwitch (juce::ImageButton& button, int x, int, juce::Component& parent)
{
    setUpImageButton (button, {"switch.rocker.off", "switch.rocker.off", "switch.rocker.on", true, true, 0, true, true},
                      {x, 588}, parent);
}

// The x argument is ignored, because strips share one x and size from ProgramLayout. The strip's
// name is its zone number as text.
void MainComponent::setUpKeyRange (KeyRange& strip, int, int y, int zone, juce::Component& row)
{
    strip.setName (juce::String (zone));
    strip.setBounds (ProgramLayout::keyRangeStripX, y, ProgramLayout::keyRangeStripWidth,
                     ProgramLayout::keyRangeStripHeight);
    row.addAndMakeVisible (strip);
    strip.setKeyboardRange();
    strip.repaint();
    strip.addListener (this);
}

// Builds the KEY RANGE panel. Its row frames hold the zone strips, and the zone range and split
// sub-panels share one set of bounds. Rows and sub-panels are added hidden, through
// addChildComponent.
void MainComponent::setUpKeyRangeSection()
{
    setUpImageButton (keyRangeSplitModeButton,
                      {ProgramLayout::keyRangeSplitModeOffPicture, ProgramLayout::keyRangeSplitModeOffPicture,
                       ProgramLayout::keyRangeSplitModeOnPicture, true, true, 0, true, true},
                      {ProgramLayout::keyRangeSplitModePlace.x, ProgramLayout::keyRangeSplitModePlace.y},
                      keyRangePanel);

    // Strips in row order: zones 0, 3, 2, 1, 6, 4, 7, 5.
    std::size_t strip = 0;
    for (std::size_t r = 0; r < ProgramLayout::numKeyRangeRows; ++r)
    {
        const auto& place = ProgramLayout::keyRangeRows[r];
        auto& row = keyRangeRows[r];
        setFramePicture (row, place.picture,
                         {ProgramLayout::keyRangeRowX, place.y, ProgramLayout::keyRangeRowWidth,
                          ProgramLayout::keyRangeRowHeight});
        keyRangePanel.addChildComponent (row);

        // Strips are taken from zoneKeyRanges in order. Each one is tied to the zone its row place
        // names, not to its index.
        for (int s = 0; s < place.numStrips; ++s)
            setUpKeyRange (zoneKeyRanges[strip++], 0, place.stripY[s], place.zones[s], row);
    }
    // The row places must account for every strip, no more and no fewer.
    jassert (strip == std::size (zoneKeyRanges));

    const auto sub = ProgramLayout::keyRangeSubPanelBounds;
    setFramePicture (zoneRangePanel, ProgramLayout::zoneRangePanelPicture, sub);
    keyRangePanel.addChildComponent (zoneRangePanel);
    setUpProgramRows (Parent::zoneRangePanel);
    setFramePicture (splitPanel, ProgramLayout::splitPanelPicture, sub);
    keyRangePanel.addChildComponent (splitPanel);
    setUpProgramRows (Parent::splitPanel);
}

void MainComponent::setUpPedalDestLabels()
{
    for (std::size_t i = 0; i < ProgramLayout::numPedalDestLabels; ++i)
    {
        const auto place = ProgramLayout::pedalDestLabelPlaces[i];
        setUpNameDisplayLabel (pedalDestLabels[i], place.x, place.y, ePianoContent);
    }
}

// Set-up for one section panel, picked by its index. Indices without rows (none here besides the
// default) do nothing.
void MainComponent::setUpSectionPanelControls (std::size_t panelIndex)
{
    // Panels in construction order: COMMON, KEY RANGE, E.PIANO, A.PIANO, CLAVI, SOUND COLLECTION,
    // EXTERNAL, SYNTH-8, EFFECTS, REVERB.
    switch (panelIndex)
    {
        case 0: setUpProgramRows (Parent::commonPanel); break;
        case 1: setUpKeyRangeSection(); break;
        case 2:
            setUpProgramRows (Parent::ePianoContent);
            setUpPedalDestLabels();
            break;
        case 3: setUpProgramRows (Parent::aPianoContent); break;
        case 4: setUpProgramRows (Parent::claviContent); break;
        case 5: setUpProgramRows (Parent::soundCollectionContent); break;
        case 6: setUpProgramRows (Parent::externalContent); break;
        case 8: setUpEffectsSection(); break;
        case 7:
            // The SYNTH-8 rows are created before the rest of the section is set up.
            setUpProgramRows (Parent::synthContent);
            setUpSynthSection();
            break;
        case 9: setUpProgramRows (Parent::reverbPanel); break;
        default: break;
    }
}
