// The EFFECTS section's panels and controls, set up from the rows of EffectsLayout: the preset placeholder,
// the 13 effect panels in their viewport, the shared controls (built on the Tremolo panel) and every
// panel's own controls with their covers.
#include "editor/MainComponent.h"

#include "data/NameTables.h"

namespace
{
using EffectsLayout::ControlClass;
using EffectsLayout::Kind;

// Returns a pointer into a fixed array, or nullptr for any index outside 0 to N-1.
template <typename Control, std::size_t N> Control* element (Control (&controls)[N], int index)
{
    return index >= 0 && index < (int)N ? &controls[index] : nullptr;
}
} // namespace

// Row indices hold the panel rows first, 0 to numRows-1, then the shared rows up to numEffectRows;
// past that, nullptr, which every editing method treats as doing nothing.
const EffectsLayout::Row* MainComponent::effectRowAt (std::size_t rowIndex) const
{
    if (rowIndex < EffectsLayout::numRows)
        return &EffectsLayout::panelRows[rowIndex];
    if (rowIndex < numEffectRows)
        return &EffectsLayout::sharedRows[rowIndex - EffectsLayout::numRows];
    return nullptr;
}

// Only the controls of the row's class are filled in. Label rows use two step buttons per slot, so
// slot 3 takes buttons 6 (decrement) and 7 (increment).
MainComponent::EffectRowControls MainComponent::effectRowControlsOf (std::size_t rowIndex)
{
    EffectRowControls controls;
    if (rowIndex >= numEffectRows)
        return controls;

    // Offset 0 is the routing box, 1 the configuration box, and any other offset the reverb send
    // entry.
    if (rowIndex >= EffectsLayout::numRows)
    {
        switch (rowIndex - EffectsLayout::numRows)
        {
        case 0:
            controls.comboBox = &fxOutRoutingComboBox;
            break;
        case 1:
            controls.comboBox = &fxConfigComboBox;
            break;
        default:
            controls.label = &fxReverbSendLabel;
            controls.decrement = &fxReverbSendButtons[0];
            controls.increment = &fxReverbSendButtons[1];
            break;
        }
        return controls;
    }

    const auto& row = EffectsLayout::panelRows[rowIndex];
    const int slot = EffectsLayout::slotOf (rowIndex);
    switch (EffectsLayout::classOf (row.kind))
    {
    case ControlClass::button:
        controls.button = element (effectSwitches, slot);
        break;
    case ControlClass::comboBox:
        controls.comboBox = element (effectComboBoxes, slot);
        break;
    case ControlClass::label:
        controls.label = element (effectLabels, slot);
        controls.decrement = element (effectStepButtons, 2 * slot);
        controls.increment = element (effectStepButtons, 2 * slot + 1);
        break;
    }
    return controls;
}

// Shared rows are left where setUpEffectsSection put them.
void MainComponent::placeEffectRowFull (std::size_t rowIndex)
{
    if (rowIndex >= EffectsLayout::numRows)
        return;
    const auto& row = EffectsLayout::panelRows[rowIndex];
    const auto controls = effectRowControlsOf (rowIndex);
    const auto [x, y] = row.place;

    if (controls.button != nullptr)
        controls.button->setTopLeftPosition (x, y);
    if (controls.comboBox != nullptr)
        controls.comboBox->setTopLeftPosition (x, y);
    if (controls.label != nullptr)
    {
        // The Delay time is a wider plain label, the Rotary speeds wider entries; both stand further left.
        if (row.kind == Kind::valueLabel)
            controls.label->setBounds (x - EffectsLayout::delayTimeLeftShift, y, EffectsLayout::delayTimeWidth,
                                       FrameLayout::entryHeight);
        else if (row.width > 0)
            controls.label->setBounds (x - 7, y, row.width, FrameLayout::entryHeight);
        else
            controls.label->setBounds (x, y, FrameLayout::entryWidth, FrameLayout::entryHeight);
    }
    // Step buttons sit at fixed offsets from the row's place, whatever the label's width.
    if (controls.decrement != nullptr)
        controls.decrement->setTopLeftPosition (x + FrameLayout::decrementOffset.x, y + FrameLayout::decrementOffset.y);
    if (controls.increment != nullptr)
        controls.increment->setTopLeftPosition (x + FrameLayout::incrementOffset.x, y + FrameLayout::incrementOffset.y);
}

void MainComponent::setUpEffectsSection()
{
    // The placeholder is 330 by 60 and is added hidden.
    const auto placeholder = EffectsLayout::presetPlaceholderPlace;
    setFramePicture (effectPresetPlaceholder, EffectsLayout::presetPlaceholderPicture,
                     {placeholder.x, placeholder.y, 330, 60});
    effectsPanel.addChildComponent (effectPresetPlaceholder);

    // Every panel starts with its full picture; the short picture is set only by showEffectPanel.
    for (int p = 0; p < EffectsLayout::numPanels; ++p)
        setPanelImage (effectPanels[p], EffectsLayout::panels[p].picture, EffectsLayout::panels[p].height);
    setUpSectionViewport (effectsViewport, effectPanels[EffectsLayout::peq3], effectsPanel);

    // The shared controls start on the Tremolo panel; every panel's show moves them into itself.
    auto& first = effectPanels[EffectsLayout::tremolo];
    const auto& shared = EffectsLayout::sharedRows;
    // The shared controls are placed at sharedRows[0] to [2]: routing, configuration and reverb
    // send, matching the offsets in effectRowControlsOf.
    setUpParameterComboBox (fxOutRoutingComboBox, shared[0].place.x, shared[0].place.y, 225, kestova::auxOutputNames,
                            first);
    setUpParameterComboBox (fxConfigComboBox, shared[1].place.x, shared[1].place.y, 225, kestova::parallelSerialNames,
                            first);
    setUpSteppedEntry (FrameLayout::EntryKind::number, fxReverbSendLabel, fxReverbSendButtons[0],
                       fxReverbSendButtons[1], shared[2].place.x, shared[2].place.y, first);

    for (std::size_t i = 0; i < EffectsLayout::numRows; ++i)
    {
        const auto& row = EffectsLayout::panelRows[i];
        const auto controls = effectRowControlsOf (i);
        auto& parent = effectPanels[row.panel];
        const auto [x, y] = row.place;

        // Controls are dereferenced without a check, so a row's kind must have a slot of its class
        // in the control arrays.
        switch (row.kind)
        {
        case Kind::onOff:
            setUpOnOffButton (*controls.button, x, y, parent);
            break;
        case Kind::combo:
            setUpParameterComboBox (*controls.comboBox, x, y, 225, kestova::effectNameList (row.names), parent);
            break;
        case Kind::valueLabel:
            setUpValueLabel (*controls.label, x, y, parent);
            setUpDecrementButton (*controls.decrement, x + FrameLayout::decrementOffset.x,
                                  y + FrameLayout::decrementOffset.y, parent);
            setUpIncrementButton (*controls.increment, x + FrameLayout::incrementOffset.x,
                                  y + FrameLayout::incrementOffset.y, parent);
            break;
        case Kind::numberEntry:
        case Kind::decimalEntry:
        case Kind::textEntry:
            setUpSteppedEntry (EffectsLayout::entryKindOf (row.kind), *controls.label, *controls.decrement,
                               *controls.increment, x, y, parent);
            break;
        }
        // Called after setup so entries take their row's width and shift, such as the wider Delay
        // time label.
        placeEffectRowFull (i);
    }

    // Covers: the Tremolo's over the LFO Wave row, the Wah's over its fourth row's caption and its Sync
    // caption, the Ring Mod's over the rate caption.
    setFramePicture (tremoloWaveCover, EffectsLayout::tremoloCoverPicture, EffectsLayout::tremoloCoverBounds);
    // Added hidden; refreshTremoloCover shows it.
    effectPanels[EffectsLayout::tremolo].addChildComponent (tremoloWaveCover);

    const auto wahCaption = EffectsLayout::wahCaptionFullPlace;
    wahCaptionCover.setBounds (wahCaption.x, wahCaption.y, EffectsLayout::captionCoverWidth,
                               EffectsLayout::captionCoverHeight);
    // Visible from the start; its picture and place are set by refreshWahTypeControls.
    effectPanels[EffectsLayout::wah].addAndMakeVisible (wahCaptionCover);
    setFramePicture (wahSyncCover, EffectsLayout::wahSyncCoverPicture, EffectsLayout::wahSyncCoverBounds);
    // Hidden until refreshWahTypeControls finds a type other than Auto.
    effectPanels[EffectsLayout::wah].addChildComponent (wahSyncCover);

    const auto ringCaption = EffectsLayout::ringModCaptionPlace;
    ringModCaptionCover.setBounds (ringCaption.x, ringCaption.y, EffectsLayout::captionCoverWidth,
                                   EffectsLayout::captionCoverHeight);
    // Added visible, but refreshRingModRateControl hides it outside the short form.
    effectPanels[EffectsLayout::ringMod].addAndMakeVisible (ringModCaptionCover);
}
