// Refreshers of the PROGRAM section panels: every row of ProgramLayout shown from editProgram, the panel
// headers and lamps of the sections, and the whole-panel refreshers. Nothing here notifies, sends or writes
// the data.
#include "editor/MainComponent.h"
#include "editor/QuietWrites.h"

#include "data/DisplayTexts.h"
#include "data/NameTables.h"
#include "data/SoundParameters.h"
#include "data/TextTables.h"
#include "data/ValueFormText.h"

namespace
{
using ProgramLayout::Parent;
using P = kestova::ProgramData;
using ProgramLayout::Scope;
using kestova::ValueForm;


const ProgramLayout::SectionHeader* headerOf (int section)
{
    return ProgramLayout::isSectionNumber (section) ? &ProgramLayout::sectionHeaders[section] : nullptr;
}

/** The SOUND COLLECTION list's item id of a category and sound: category x 128 + sound + 1. */
int soundItemId (int category, int sound) { return category * 128 + sound + 1; }
} // namespace

//==============================================================================
// Value texts

void MainComponent::setNumberText (juce::Label& label, uint8_t value) { label.setText (juce::String (value), quiet); }
void MainComponent::setIntegerText (juce::Label& label, int value) { label.setText (juce::String (value), quiet); }

// Centred on 64: a stored 64 shows as zero, 70 as six above it and 58 as six below it.
void MainComponent::setOffsetText (juce::Label& label, int value)
{
    label.setText (kestova::signedNumberText ((float) (value - 64), 0), quiet);
}

void MainComponent::setPlusMinusFiveText (juce::Label& label, uint8_t value)
{
    // The value indexes the text table directly, so it must lie inside that table's range.
    label.setText (kestova::plusMinusFiveTexts[value], quiet);
}

void MainComponent::setZeroToTenText (juce::Label& label, uint8_t value)
{
    label.setText (kestova::zeroToTenTexts[value], quiet);
}

void MainComponent::setLabelText (juce::Label& label, const juce::String& text) { label.setText (text, quiet); }

void MainComponent::selectComboBoxIndex (juce::ComboBox& comboBox, int index)
{
    // An index without an item gives id 0, which shows nothing selected.
    comboBox.setSelectedId (index >= 0 ? comboBox.getItemId (index) : 0, quiet);
}

//==============================================================================
// Rows

int MainComponent::sectionShownBy (Parent parent) const
{
    switch (parent)
    {
        case Parent::ePianoContent: return kestova::ePianoSection;
        case Parent::aPianoContent: return kestova::aPianoSection;
        case Parent::claviContent: return kestova::claviSection;
        case Parent::soundCollectionContent:
            return currentSoundCollectionUnit == 0 ? kestova::soundCollection1Section : kestova::soundCollection2Section;
        case Parent::externalContent:
            return currentExternalUnit == 0 ? kestova::external1Section : kestova::external2Section;
        case Parent::synthContent: return kestova::synthSection;
        case Parent::commonPanel:
        case Parent::zoneRangePanel:
        case Parent::splitPanel:
        case Parent::reverbPanel: break;
    }
    return -1;
}

// Reads the byte a row shows, and returns false without touching byte when there is nothing to
// show.
bool MainComponent::programRowByte (const ProgramLayout::Row& row, int& byte)
{
    auto& program = data.editProgram;
    switch (row.scope)
    {
        case Scope::program: byte = program.get (row.byte); return true;
        // Zone rows repeat once per key zone, zoneStride bytes apart. For example, a row at byte
        // 40 with stride 6 reads byte 52 for zone 2. With no zone selected (selectedZone below 0)
        // the row is left as it is.
        case Scope::zone:
            if (selectedZone < 0 || selectedZone >= kestova::numKeyZones)
                return false;
            byte = program.get (row.byte + row.zoneStride * selectedZone);
            return true;
        case Scope::section:
        {
            // Section rows read from the block of whichever unit the parent panel shows. For a
            // panel with no section, sectionShownBy gives -1, and the block is expected to come
            // back invalid.
            const auto block = program.section (sectionShownBy (row.parent));
            if (! block.isValid())
                return false;
            byte = block.get (row.byte);
            return true;
        }
    }
    return false;
}

// Writes one row's stored byte into its controls, choosing the display from the row's ValueForm.
// Out-of-range rows, rows without a control and rows with no readable byte are skipped.
void MainComponent::refreshProgramRow (std::size_t rowIndex)
{
    if (rowIndex >= ProgramLayout::rows.size)
        return;

    const auto& row = ProgramLayout::rows[rowIndex];
    const auto controls = programRowControlsOf (rowIndex);
    int byte = 0;
    if (controls.control == nullptr || ! programRowByte (row, byte))
        return;

    switch (row.form)
    {
        case ValueForm::toggle:
            if (controls.button != nullptr)
                controls.button->setToggleState (byte != 0, quiet);
            return;

        case ValueForm::comboItem:
        case ValueForm::routingItem:
            if (controls.comboBox != nullptr)
                selectComboBoxIndex (*controls.comboBox, kestova::comboIndexOf (row.form, byte));
            return;

        // The tempo can only be edited while the master clock byte is 0. Its text depends on both
        // the clock and the tempo, which is why a clock change also refreshes the tempo.
        case ValueForm::masterTempo:
        {
            const bool internalClock = data.editProgram.get (kestova::ProgramData::masterClock) == 0;
            for (auto* c : {(juce::Component*) controls.label, (juce::Component*) controls.decrement,
                            (juce::Component*) controls.increment})
                if (c != nullptr)
                    c->setEnabled (internalClock);
            if (controls.label != nullptr)
                controls.label->setText (
                    kestova::masterTempoText (data.editProgram.get (kestova::ProgramData::masterClock), byte), quiet);
            return;
        }

        case ValueForm::tremoloSpeed:
            if (controls.label != nullptr)
                controls.label->setText (
                    kestova::tremoloSpeedText (data.editProgram.ePiano[19], byte), quiet);
            return;

        case ValueForm::parameterCaption:
            // The row's offset from the first parameter byte is the knob row.
            // refreshSoundCollectionKnob ignores it unless the current unit is the one shown.
            refreshSoundCollectionKnob (currentSoundCollectionUnit, row.byte - ProgramLayout::firstSoundParameterByte);
            return;

        case ValueForm::number:
        case ValueForm::offset:
        case ValueForm::zeroToTen:
        case ValueForm::plusMinusFive:
        case ValueForm::gain:
        case ValueForm::note:
        case ValueForm::channel:
        case ValueForm::bankSelect:
        case ValueForm::name:
        case ValueForm::lowerUpper:
            if (controls.label != nullptr)
                controls.label->setText (kestova::valueText (row.form, byte, row.names), quiet);
            return;
    }
}

// Both row refreshers scan the whole row table, so their cost grows with the table, not with the
// number of matches.
void MainComponent::refreshProgramRows (Parent parent)
{
    for (std::size_t i = 0; i < ProgramLayout::rows.size; ++i)
        if (ProgramLayout::rows[i].parent == parent)
            refreshProgramRow (i);
}

void MainComponent::refreshProgramGroup (ProgramLayout::Group group)
{
    for (std::size_t i = 0; i < ProgramLayout::rows.size; ++i)
        if (ProgramLayout::rows[i].group == group)
            refreshProgramRow (i);
}

// Refreshes whatever shows one byte of a section's block: the header controls or mixer first, then
// any content rows at that byte. Content rows are refreshed only while the panel shows this very
// section.
void MainComponent::refreshSectionField (int section, int byteInBlock)
{
    const auto* header = headerOf (section);
    if (header == nullptr)
        return;

    if (byteInBlock == header->enableByte)
        refreshSectionEnabled (section);
    else if (byteInBlock == header->volumeByte)
        refreshSectionVolume (section);
    else if (byteInBlock == header->timbreByte || byteInBlock == header->soundByte)
        refreshSectionTimbre (section);
    else if (byteInBlock == header->outputByte)
    {
        // Returning here keeps the routing row from being refreshed twice, because
        // refreshOutputRouting already refreshes it.
        refreshOutputRouting (section); // its row, and what else shows the routing
        return;
    }

    // SOUND COLLECTION: the parameter rows' captions follow the sound.
    if (ProgramLayout::isSoundCollectionSection (section)
        && (byteInBlock == header->timbreByte || byteInBlock == header->soundByte))
        for (int row = 0; row < ProgramLayout::numSoundParameters; ++row)
            refreshSoundCollectionKnob (header->unit, row);

    if (! header->hasContent || sectionShownBy (header->content) != section)
        return;

    for (std::size_t i = 0; i < ProgramLayout::rows.size; ++i)
    {
        const auto& row = ProgramLayout::rows[i];
        if (row.parent == header->content && row.scope == Scope::section && row.byte == byteInBlock)
            refreshProgramRow (i);
    }

    // The tremolo speed shows a tempo division while the tremolo is synced.
    if (section == kestova::ePianoSection && byteInBlock == 19)
        refreshSectionField (section, 17);
}

// Refreshes whatever shows one byte of the whole program. The special bytes go to their own
// refreshers and return. Any other byte refreshes only program-scope rows at that absolute byte;
// zone and section rows are reached by other paths.
void MainComponent::refreshProgramByte (int programByte)
{
    switch (programByte)
    {
        case P::splitMode: refreshSplitMode(); return;
        case P::splitPoint:
            refreshSplitPoint();
            refreshSplitMode();
            return;
        case P::fs1Destination: refreshFs1Dest(); return;
        case P::fs2Destination: refreshFs2Dest(); return;
        case P::fc1Destination: refreshFc1Dest(); return;
        case P::fc2Destination: refreshFc2Dest(); return;
        case P::modWheelDestination: refreshModWheelDest(); return;
        case P::masterClock:
            refreshMasterClock();
            refreshMasterTempo();
            return;
        case P::masterTempo:
            refreshMasterTempo();
            refreshDelayTime(); // a synced Delay shows the tempo beside its division
            return;
        default: break;
    }

    // Reverb bytes are found through reverbByte, which is why they are compared here and not
    // listed as case labels.
    if (programByte == P::reverbByte (P::reverbOn))
    {
        refreshReverbEnabled();
        return;
    }
    if (programByte == P::reverbByte (P::reverbType) || programByte == P::reverbByte (P::reverbSubType))
    {
        refreshReverbType();
        return;
    }

    for (std::size_t i = 0; i < ProgramLayout::rows.size; ++i)
        if (ProgramLayout::rows[i].scope == Scope::program && ProgramLayout::rows[i].byte == programByte)
            refreshProgramRow (i);
}

//==============================================================================
// Section headers and lamps

void MainComponent::refreshSectionEnabled (int section)
{
    const auto* header = headerOf (section);
    if (header == nullptr)
        return;

    const bool on = data.editProgram.section (section).get (header->enableByte) != 0;
    sectionLeds[header->lamp].setToggleState (on, quiet);
    refreshMixerEnabled (section);

    // The panel's switch shows the unit it shows.
    const bool shown = ! header->hasContent || sectionShownBy (header->content) == section;
    if (shown)
        sectionEnableButtons[header->panel].setToggleState (on, quiet);
}

// The mixer is updated even when the unit is hidden. The panel's slider and number are shared and
// follow only the shown unit.
void MainComponent::refreshSectionVolume (int section)
{
    const auto* header = headerOf (section);
    if (header == nullptr)
        return;

    refreshMixerVolume (section);
    const int volume = data.editProgram.section (section).get (header->volumeByte);
    const bool shown = ! header->hasContent || sectionShownBy (header->content) == section;
    if (shown)
    {
        sectionVolumeSliders[header->panel].setValue (volume, quiet);
        setIntegerText (sectionVolumeLabels[header->panel], volume);
    }
}

void MainComponent::refreshOutputRouting (int section)
{
    const auto* header = headerOf (section);
    if (header == nullptr)
        return;
    refreshMixerRouting (section);
    if (! header->hasContent || sectionShownBy (header->content) != section)
        return;

    for (std::size_t i = 0; i < ProgramLayout::rows.size; ++i)
    {
        const auto& row = ProgramLayout::rows[i];
        if (row.parent == header->content && row.scope == Scope::section && row.byte == header->outputByte)
            refreshProgramRow (i);
    }
}

// Sections without a timbre byte (timbreByte below 0) have nothing to show here.
void MainComponent::refreshSectionTimbre (int section)
{
    const auto* header = headerOf (section);
    if (header == nullptr || header->timbreByte < 0)
        return;

    const auto block = data.editProgram.section (section);
    const bool shown = sectionShownBy (header->content) == section;
    auto& comboBox = sectionTimbreComboBoxes[header->panel];

    if (ProgramLayout::isSoundCollectionSection (section))
    {
        // The item id is built from category and sound in the same way as in
        // fillSoundCollectionComboBox. A pair missing from the list gives index -1, and the box
        // then shows nothing selected.
        const int index = comboBox.indexOfItemId (soundItemId (block.get (header->timbreByte), block.get (header->soundByte)));
        if (shown)
            selectComboBoxIndex (comboBox, index);
        refreshMixerSound (section, comboBox.getItemText (index));
        return;
    }

    // Outside SOUND COLLECTION, the timbre byte is itself the item index in the box.
    if (shown)
        selectComboBoxIndex (comboBox, block.get (header->timbreByte));
    refreshTimbreSelection (section);
    refreshMixerSound (section, comboBox.getItemText (block.get (header->timbreByte)));
}

// Refreshes the value and caption of one sound parameter row, and only for the unit currently
// shown. Captions are worked out from bytes 0 and 1 of the block together with the row, so they
// change when the sound changes.
void MainComponent::refreshSoundCollectionKnob (int unit, int row)
{
    if (unit != currentSoundCollectionUnit || row < 0 || row >= ProgramLayout::numSoundParameters)
        return;

    const auto block = data.editProgram.section (unit == 0 ? kestova::soundCollection1Section
                                                           : kestova::soundCollection2Section);
    const int byte = ProgramLayout::firstSoundParameterByte + row;
    // The scan goes on after the first match, because the value label and the caption can belong
    // to different rows at the same byte.
    for (std::size_t i = 0; i < ProgramLayout::rows.size; ++i)
    {
        const auto& r = ProgramLayout::rows[i];
        if (r.parent != Parent::soundCollectionContent || r.byte != byte)
            continue;

        const auto controls = programRowControlsOf (i);
        if (controls.label != nullptr)
            setNumberText (*controls.label, block.get (byte));
        if (controls.nameLabel != nullptr)
            setLabelText (*controls.nameLabel, kestova::soundParameterCaption (block.get (0), block.get (1), row));
    }
}

//==============================================================================
// Whole panels

void MainComponent::refreshEPianoPanel()
{
    refreshSectionTimbre (kestova::ePianoSection);
    refreshSectionVolume (kestova::ePianoSection);
    refreshSectionEnabled (kestova::ePianoSection);
    refreshMixerRouting (kestova::ePianoSection);
    refreshProgramRows (Parent::ePianoContent);
}

void MainComponent::refreshAPianoPanel()
{
    refreshSectionTimbre (kestova::aPianoSection);
    refreshSectionVolume (kestova::aPianoSection);
    refreshSectionEnabled (kestova::aPianoSection);
    refreshMixerRouting (kestova::aPianoSection);
    refreshProgramRows (Parent::aPianoContent);
}

void MainComponent::refreshClaviPanel()
{
    refreshSectionTimbre (kestova::claviSection);
    refreshSectionVolume (kestova::claviSection);
    refreshSectionEnabled (kestova::claviSection);
    refreshMixerRouting (kestova::claviSection);
    refreshProgramRows (Parent::claviContent);
}

void MainComponent::refreshSoundCollectionPanel()
{
    // Both units get their lamps and mixer entries. The shared header controls end up showing the
    // shown unit, because the refreshers skip the hidden one.
    for (int section : {kestova::soundCollection1Section, kestova::soundCollection2Section})
    {
        refreshSectionEnabled (section);
        refreshSectionVolume (section);
        refreshSectionTimbre (section);
        refreshMixerRouting (section);
    }
    refreshProgramRows (Parent::soundCollectionContent);
}

void MainComponent::refreshExternalPanel()
{
    for (int section : {kestova::external1Section, kestova::external2Section})
    {
        refreshSectionEnabled (section);
        refreshSectionVolume (section);
        refreshSectionTimbre (section);
        refreshMixerRouting (section);
    }
    refreshProgramRows (Parent::externalContent);
}

void MainComponent::refreshReverbEnabled()
{
    const bool on = data.editProgram.reverb[P::reverbOn] != 0;
    sectionEnableButtons[ProgramLayout::reverbEnableButton].setToggleState (on, quiet);
    sectionLeds[ProgramLayout::reverbLamp].setToggleState (on, quiet);
}

// For example, type 2 with sub-type 3 selects id 2 × 8 + 1 + 3 = 20. A sub-type of 8 or more, or
// one beyond its type's name list, selects id 0.
void MainComponent::refreshReverbType()
{
    // Type t owns the ids 8t + 1 .. 8t + 8: a sub-type outside its type's list must not name another type's.
    const auto& reverb = data.editProgram.reverb;
    const int type = reverb[P::reverbType];
    const int subType = reverb[P::reverbSubType];
    const bool known = subType < kestova::reverbSubtypeNamesOf (type).size() && subType < 8;
    reverbTypeComboBox.setSelectedId (known ? type * 8 + 1 + subType : 0, quiet);
}

void MainComponent::refreshReverbPanel()
{
    refreshReverbEnabled();
    refreshReverbType();
    refreshProgramRows (Parent::reverbPanel);
}

// Rebuilds the SOUND COLLECTION box as one sub-menu per category. The item ids come from
// soundItemId, so that refreshSectionTimbre can find a stored category and sound by id.
void MainComponent::fillSoundCollectionComboBox()
{
    // Older sound modules (below 2.00) have fewer sounds in some categories.
    static constexpr int olderCounts[kestova::numSoundCategories] = {11, 11, 11, 17, 16, 15, 12, 16};
    const bool older = data.moduleVersions[1] < 200;

    auto& comboBox = sectionTimbreComboBoxes[3];
    // Clearing first lets the box be refilled, for example when the module version changes,
    // without doubling its items.
    comboBox.clear (quiet);
    for (int category = 0; category < kestova::numSoundCategories; ++category)
    {
        const auto& names = kestova::soundNamesOfCategory (category);
        // The older count never goes past the names that exist for the category.
        const int count = older ? juce::jmin (olderCounts[category], names.size()) : names.size();
        juce::PopupMenu subMenu;
        for (int sound = 0; sound < count; ++sound)
            subMenu.addItem (soundItemId (category, sound), names[sound], true, false);
        comboBox.getRootMenu()->addSubMenu (kestova::soundCategoryNames[category], subMenu);
    }
}
