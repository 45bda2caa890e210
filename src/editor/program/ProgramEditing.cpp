// Editing the PROGRAM section panels. Every edit runs in one order: store the byte in editProgram, redraw
// what shows it (the same refresh a change received from the instrument runs), send the byte with its
// message. Offline the store and the redraw happen and only the message is missing.
#include "editor/MainComponent.h"

#include "data/Conversions.h"
#include "data/TypedValues.h"
#include "link/SysExProtocol.h"

namespace
{
using ProgramLayout::Row;
using ProgramLayout::Scope;
using ProgramLayout::StepRule;
using kestova::ValueForm;
using P = kestova::ProgramData;

constexpr int reverbIndexedCommand = (int) kestova::SysExCommand::reverbValue << 8;

/** The zone message's field of a zone byte: 0 split side, 1 low note, 2 high note. */
int zoneFieldOf (const Row& row)
{
    return row.byte == P::firstZoneSide ? 0 : row.byte == P::firstZoneLowNote ? 1 : 2;
}
} // namespace

//==============================================================================
// Where a row's byte is, and how its change is shown and sent

uint8_t* MainComponent::programRowTarget (const Row& row)
{
    auto& program = data.editProgram;
    switch (row.scope)
    {
        case Scope::program: return program.view().at (row.byte);
        case Scope::zone:
            if (selectedZone < 0 || selectedZone >= kestova::numKeyZones)
                return nullptr;
            return program.view().at (row.byte + row.zoneStride * selectedZone);
        case Scope::section: return program.section (sectionShownBy (row.parent)).at (row.byte);
    }
    return nullptr;
}

void MainComponent::commitProgramRow (const Row& row)
{
    const auto* target = programRowTarget (row);
    if (target == nullptr)
        return;
    const int value = *target;

    switch (row.scope)
    {
        case Scope::program:
            refreshProgramByte (row.byte);
            if (row.byte >= P::reverbBlock && row.byte <= P::reverbByte (P::reverbDryWet))
                sendIndexedValue (reverbIndexedCommand | (row.byte - P::reverbBlock), value);
            else
                sendCommonValue (row.byte - P::splitMode, value);
            return;

        case Scope::zone:
            applyZoneChange (selectedZone);
            if (row.form == ValueForm::lowerUpper)
                refreshSplitMode();
            sendZoneValue (selectedZone, zoneFieldOf (row), value);
            return;

        case Scope::section:
        {
            const int section = sectionShownBy (row.parent);
            refreshSectionField (section, row.byte);
            commitSectionByte (section, row.byte);
            return;
        }
    }
}

void MainComponent::commitSectionByte (int section, int byteInBlock)
{
    const int parameter = kestova::sectionParameterOfByte (section, byteInBlock);
    if (parameter >= 0)
        sendParameter (section << 8 | parameter, data.editProgram.section (section).get (byteInBlock));
}

//==============================================================================
// The four ways a row is edited

const Row* MainComponent::editableProgramRow (std::size_t rowIndex, uint8_t*& target)
{
    if (rowIndex >= ProgramLayout::rows.size)
        return nullptr;
    const auto& row = ProgramLayout::rows[rowIndex];
    target = programRowTarget (row);
    return target != nullptr ? &row : nullptr;
}

void MainComponent::stepProgramRow (std::size_t rowIndex, int direction)
{
    uint8_t* target = nullptr;
    const auto* editable = editableProgramRow (rowIndex, target);
    if (editable == nullptr)
        return;
    const auto& row = *editable;

    const auto* zoneLow = row.scope == Scope::zone ? data.editProgram.zoneLowNote (selectedZone) : nullptr;
    const auto* zoneHigh = row.scope == Scope::zone ? data.editProgram.zoneHighNote (selectedZone) : nullptr;

    switch (row.step)
    {
        case StepRule::zoneLow:
            if (direction > 0 && zoneHigh != nullptr && *target == *zoneHigh)
                return; // the low note never passes the high note: nothing changes, nothing is sent
            break;
        case StepRule::zoneHigh:
            if (direction < 0 && zoneLow != nullptr && *target == *zoneLow)
                return;
            break;
        case StepRule::reversed: direction = -direction; break;
        case StepRule::coarseWhenSynced:
            if (data.editProgram.ePiano[19] != 0)
            {
                kestova::stepByteCoarse (*target, (int8_t) (direction < 0 ? -8 : 8));
                commitProgramRow (row);
                return;
            }
            break;
        case StepRule::normal: break;
    }

    // Bounds above 255 (none today) would not fit the byte: the step stays within it.
    const int next = kestova::clampValue (*target + (direction < 0 ? -1 : 1), row.minimum, juce::jmin (row.maximum, 255));
    *target = (uint8_t) next;
    commitProgramRow (row);
}

void MainComponent::toggleProgramRow (std::size_t rowIndex, bool on)
{
    uint8_t* target = nullptr;
    if (const auto* row = editableProgramRow (rowIndex, target))
    {
        *target = on ? 1 : 0;
        commitProgramRow (*row);
    }
}

void MainComponent::typeProgramRow (std::size_t rowIndex, const juce::String& text)
{
    uint8_t* target = nullptr;
    const auto* editable = editableProgramRow (rowIndex, target);
    if (editable == nullptr)
        return;
    const auto& row = *editable;

    int value = kestova::typedByte (row.form, text, row.names, row.minimum, row.maximum,
                                    data.editProgram.ePiano[19] != 0);

    // The zone's notes never cross: a low note typed above the high note stores the high note, and the
    // other way round.
    if (value >= 0 && row.step == StepRule::zoneLow)
        if (const auto* high = data.editProgram.zoneHighNote (selectedZone))
            value = juce::jmin (value, (int) *high);
    if (value >= 0 && row.step == StepRule::zoneHigh)
        if (const auto* low = data.editProgram.zoneLowNote (selectedZone))
            value = juce::jmax (value, (int) *low);

    // A text that names nothing keeps the byte; the label shows it again and it is sent again.
    if (value >= 0)
        *target = (uint8_t) value;
    commitProgramRow (row);
}

void MainComponent::chooseProgramRow (std::size_t rowIndex, const juce::ComboBox& comboBox)
{
    uint8_t* target = nullptr;
    const auto* row = editableProgramRow (rowIndex, target);
    const int id = comboBox.getSelectedId();
    if (id <= 0 || row == nullptr)
        return; // no selection: nothing changes and nothing is sent

    const int v = id - 1;
    *target = (uint8_t) juce::jlimit (0, 255, row->form == ValueForm::routingItem ? v + 1 : v);
    commitProgramRow (*row);
}

//==============================================================================
// The panel headers: on/off switches and lamps, sound lists, volumes; the REVERB type

void MainComponent::toggleSection (int section, bool on)
{
    if (! ProgramLayout::isSectionNumber (section))
        return;
    const int byte = ProgramLayout::sectionHeaders[section].enableByte;
    data.editProgram.section (section).set (byte, on ? 1 : 0);
    refreshSectionEnabled (section);
    commitSectionByte (section, byte);
}

void MainComponent::setSectionVolume (int section, int volume)
{
    if (! ProgramLayout::isSectionNumber (section))
        return;
    const int byte = ProgramLayout::sectionHeaders[section].volumeByte;
    data.editProgram.section (section).set (byte, (uint8_t) kestova::clampValue (volume, 0, 127));
    refreshSectionVolume (section);
    commitSectionByte (section, byte);
}

void MainComponent::chooseSectionSound (int section, const juce::ComboBox& comboBox)
{
    const int id = comboBox.getSelectedId();
    if (! ProgramLayout::isSectionNumber (section) || id <= 0)
        return;

    const auto& header = ProgramLayout::sectionHeaders[section];
    auto block = data.editProgram.section (section);
    const int v = id - 1;

    if (ProgramLayout::isSoundCollectionSection (section))
    {
        // Category and sound from the item id; the sound's first three parameter values start centred.
        block.set (header.timbreByte, (uint8_t) ((v >> 7) & 0x7F));
        block.set (header.soundByte, (uint8_t) (v & 0x7F));
        for (int row = 0; row < 3; ++row)
            block.set (ProgramLayout::firstSoundParameterByte + row, 64);
        refreshSectionTimbre (section);
        commitSectionByte (section, header.timbreByte);
        commitSectionByte (section, header.soundByte);
        for (int row = 0; row < ProgramLayout::numSoundParameters; ++row)
            refreshSoundCollectionKnob (header.unit, row);
        return;
    }

    if (header.timbreByte < 0)
        return;
    block.set (header.timbreByte, (uint8_t) juce::jlimit (0, 255, v));
    refreshSectionTimbre (section);
    commitSectionByte (section, header.timbreByte);
}

void MainComponent::chooseReverbType (const juce::ComboBox& comboBox)
{
    const int id = comboBox.getSelectedId();
    if (id <= 0)
        return;
    const int v = id - 1;
    data.editProgram.reverb[P::reverbType] = (uint8_t) ((v >> 3) & 0x7F);
    data.editProgram.reverb[P::reverbSubType] = (uint8_t) (v & 7);
    sendIndexedValue (reverbIndexedCommand | P::reverbType, v >> 3);
    sendIndexedValue (reverbIndexedCommand | P::reverbSubType, v & 7);
}

void MainComponent::toggleReverb (bool on)
{
    data.editProgram.reverb[P::reverbOn] = on ? 1 : 0;
    refreshReverbEnabled();
    sendIndexedValue (reverbIndexedCommand | P::reverbOn, on ? 1 : 0);
}

//==============================================================================
// Registering the PROGRAM page's controls with the listener dispatch

void MainComponent::registerProgramEditing()
{
    for (std::size_t i = 0; i < ProgramLayout::rows.size; ++i)
    {
        const auto controls = programRowControlsOf (i);
        if (controls.button != nullptr)
            buttonActions[controls.button] = [this, i] (juce::Button& b) { toggleProgramRow (i, b.getToggleState()); };
        if (controls.decrement != nullptr)
            buttonActions[controls.decrement] = [this, i] (juce::Button&) { stepProgramRow (i, -1); };
        if (controls.increment != nullptr)
            buttonActions[controls.increment] = [this, i] (juce::Button&) { stepProgramRow (i, +1); };
        if (controls.label != nullptr)
            labelActions[controls.label] = [this, i] (juce::Label& l) { typeProgramRow (i, l.getText()); };
        if (controls.comboBox != nullptr)
            comboBoxActions[controls.comboBox] = [this, i] (juce::ComboBox& c) { chooseProgramRow (i, c); };
    }

    // The second split switch (KEY RANGE) edits the same byte as COMMON's.
    buttonActions[&keyRangeSplitModeButton] = [this] (juce::Button& b) {
        data.editProgram.set (P::splitMode, b.getToggleState() ? 1 : 0);
        refreshSplitMode();
        sendCommonValue (0, data.editProgram.get (P::splitMode));
    };

    // Panel headers of the sound sections (E.PIANO .. SYNTH-8): by the section the panel shows now.
    const auto shownSectionOfPanel = [this] (int panel) {
        constexpr int singleSections[] = {kestova::ePianoSection, kestova::aPianoSection, kestova::claviSection, -1, -1,
                                          kestova::synthSection};
        if (panel == 3)
            return sectionShownBy (ProgramLayout::Parent::soundCollectionContent);
        if (panel == 4)
            return sectionShownBy (ProgramLayout::Parent::externalContent);
        return singleSections[panel];
    };

    for (int panel = 0; panel < (int) std::size (sectionVolumeSliders); ++panel)
    {
        buttonActions[&sectionEnableButtons[panel]] = [this, panel, shownSectionOfPanel] (juce::Button& b) {
            toggleSection (shownSectionOfPanel (panel), b.getToggleState());
        };
        sliderActions[&sectionVolumeSliders[panel]] = [this, panel, shownSectionOfPanel] (juce::Slider& s) {
            setSectionVolume (shownSectionOfPanel (panel), (int) s.getValue());
        };
        labelActions[&sectionVolumeLabels[panel]] = [this, panel, shownSectionOfPanel] (juce::Label& l) {
            setSectionVolume (shownSectionOfPanel (panel),
                              kestova::typedByte (ValueForm::number, l.getText(), kestova::NameList::none, 0, 127));
        };
    }
    for (int panel = 0; panel < (int) std::size (sectionTimbreComboBoxes); ++panel)
        comboBoxActions[&sectionTimbreComboBoxes[panel]] = [this, panel, shownSectionOfPanel] (juce::ComboBox& c) {
            chooseSectionSound (shownSectionOfPanel (panel), c);
        };

    // The section lamps each switch their own section (and unit), whatever is shown.
    for (int section = 0; section < kestova::numSections; ++section)
        buttonActions[&sectionLeds[ProgramLayout::sectionHeaders[section].lamp]] = [this, section] (juce::Button& b) {
            toggleSection (section, b.getToggleState());
        };

    // REVERB header.
    buttonActions[&sectionEnableButtons[ProgramLayout::reverbEnableButton]] = [this] (juce::Button& b) {
        toggleReverb (b.getToggleState());
    };
    buttonActions[&sectionLeds[ProgramLayout::reverbLamp]] = [this] (juce::Button& b) { toggleReverb (b.getToggleState()); };
    comboBoxActions[&reverbTypeComboBox] = [this] (juce::ComboBox& c) { chooseReverbType (c); };

    // The program list asks the instrument for the chosen program; its dump brings the program in. On the
    // LIVE page the list follows a pad, which has sent the selection itself: the list acts on its own page
    // only.
    comboBoxActions[&programComboBox] = [this] (juce::ComboBox&) { sendSelectProgram (false); };

    // The strip's file buttons act once per click and then stand as push buttons again.
    buttonActions[&programLoadButton] = [this] (juce::Button& b) {
        openProgramFile();
        b.setToggleState (false, juce::dontSendNotification);
    };
    buttonActions[&programSaveButton] = [this] (juce::Button& b) {
        saveProgramFile();
        b.setToggleState (false, juce::dontSendNotification);
    };
}
