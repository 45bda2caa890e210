// Editing the SYNTH-8 section. Every edit runs in one order: store the byte, redraw what shows it (the
// refresh a change received from the instrument runs), send it. Offline only the message is missing.
#include "editor/MainComponent.h"
#include "editor/QuietWrites.h"

#include "data/SynthValues.h"
#include "link/InternalMessage.h"

namespace
{
using SynthLayout::KnobRule;
} // namespace

// Bytes outside the preset are ignored. Each remaining byte is looked up in synthPresetParameters,
// and only entries at or above synthPresetParameterBase are sent. The message id carries the
// section in the high byte (synthSection << 8 | parameter, so parameter P gives synthSection * 256
// + P). The value comes from the stored preset, so the byte must already be stored when this runs.
// A byte whose table entry is below the base is stored and shown but never sent.
void MainComponent::sendSynthPresetByte (int byte)
{
    if (byte < 0 || byte >= kestova::SynthPresetData::size)
        return;
    const int parameter = kestova::synthPresetParameters[(size_t)byte];
    if (parameter >= kestova::synthPresetParameterBase)
        sendParameter (kestova::synthSection << 8 | parameter, data.editProgram.synthPreset.get (byte));
}

// The value is clamped to 0..127 before it is stored, so 130 stores 127 and -5 stores 0. When the
// view's set returns false, nothing is redrawn and nothing is sent. The redraw comes before the
// send, and the send reads the byte just stored.
void MainComponent::chooseSynthByteValue (int byte, int value)
{
    if (!data.editProgram.synthPreset.view().set (byte, (uint8_t)juce::jlimit (0, 127, value)))
        return;
    refreshSynthPresetByte (byte);
    sendSynthPresetByte (byte);
}

void MainComponent::turnSynthKnob (std::size_t knob, double value)
{
    if (knob >= SynthLayout::numKnobs)
        return;
    // Each knob's row names the preset byte it writes and the rule that turns the knob's position
    // into that byte.
    const auto& row = SynthLayout::knobRows[knob];
    const auto& preset = data.editProgram.synthPreset;
    const int v = (int)value; // towards zero, as the knob's steps are whole

    int byte = v;
    switch (row.rule)
    {
    case KnobRule::plain:
        break;
    // This is the inverse of refreshSynthKnob's byte - 64. A knob at -10 stores 54, and a knob at
    // 0 stores 64.
    case KnobRule::centred:
        byte = v + 64;
        break;
    // A rate knob's position means different bytes when synced. The sync byte is read from the
    // stored preset at the moment of the turn, so changing sync afterwards does not rewrite the
    // rate byte.
    case KnobRule::lfo1Rate:
        byte = kestova::rateByteOfKnobValue (v, preset.get (SynthLayout::lfo1SyncByte) != 0);
        break;
    case KnobRule::lfo2Rate:
        byte = kestova::rateByteOfKnobValue (v, preset.get (SynthLayout::lfo2SyncByte) != 0);
        break;
    case KnobRule::arpTempo:
        byte = kestova::rateByteOfKnobValue (v, preset.get (SynthLayout::arpSyncByte) != 0);
        break;
    }
    // Whatever the rule produced is clamped to 0..127 inside chooseSynthByteValue. The refresh it
    // runs then sets the knob again from the stored byte.
    chooseSynthByteValue (row.byte, byte);
}

// An index past the switch rows is ignored. A lit switch stores 1 and an unlit one stores 0.
void MainComponent::toggleSynthSwitch (std::size_t index, bool on)
{
    if (index < SynthLayout::numSwitches)
        chooseSynthByteValue (SynthLayout::switchRows[index].byte, on ? 1 : 0);
}

// Combo ids are one above the item index, because id 0 means no selection. Id 3 stores byte 2,
// which refreshSynthCombo shows again as item index 2.
void MainComponent::chooseSynthCombo (std::size_t index, const juce::ComboBox& comboBox)
{
    const int id = comboBox.getSelectedId();
    if (index >= SynthLayout::numCombos || id <= 0)
        return; // no selection: nothing changes and nothing is sent
    chooseSynthByteValue (SynthLayout::comboRows[index].byte, id - 1);
}

// The destination cycles 0 → 1 → 2 → 0. Any stored value of 2 or more wraps to 0; for example, 5
// gives next = 6, which is stored as 0.
void MainComponent::stepPitchDestination()
{
    const int next = data.editProgram.synthPreset.get (SynthLayout::pitchDestinationByte) + 1;
    chooseSynthByteValue (SynthLayout::pitchDestinationByte, next > 2 ? 0 : next);
}

void MainComponent::selectSynthPage (std::size_t selector)
{
    // The view selectors change no data and send nothing.
    const int choice = (int)(selector % 2);
    // Selectors come in pairs: 0 and 1 pick the oscillator, 2 and 3 the envelope, 4 and 5 the LFO.
    // Selector 3, for example, gives choice 1 under case 1 and shows the second envelope. Any
    // selector from 6 up does nothing.
    switch (selector / 2)
    {
    case 0:
        currentOsc = choice;
        showSelectedOsc();
        break;
    case 1:
        currentEnvelope = choice;
        showSelectedEnvelope();
        break;
    case 2:
        currentLfo = choice;
        showSelectedLfo();
        break;
    default:
        break;
    }
}

// A grid cell edit writes straight into the edit sequence, not the preset, so nothing is redrawn.
// The cell's own label already shows the new value.
void MainComponent::editStepCell (int row, int column)
{
    auto* step = data.editSequence.step (row, column);
    if (step == nullptr)
        return;

    // Labels are stored row after row, at gridColumns * row + column. Registration, set-up and
    // refresh all use this same index.
    const int value = (int)stepSequenceLabels[SynthLayout::gridColumns * row + column].getValue();
    *step = (uint8_t)juce::jlimit (0, 127, row == 0 ? kestova::firstRowCodeOfValue (value) : value);
    sendSequenceValue (row, data.editSequence.bytes[row], column, *step);
}

void MainComponent::chooseStepRowDestination (int row, const juce::ComboBox& comboBox)
{
    // Rows 1..3 of the grid; a combo without a selection changes and sends nothing.
    auto* destination = data.editSequence.destination (row);
    // With no selection the id is 0, so the item index passed on is -1. A negative code from
    // stepRowCodeOfItem stops the edit before anything is stored.
    const int code = kestova::stepRowCodeOfItem (comboBox.getSelectedId() - 1);
    if (destination == nullptr || code < 0)
        return;
    *destination = (uint8_t)code;
    // The new destination code is sent together with the row's column-0 step value.
    sendSequenceValue (row, code, 0, *data.editSequence.step (row, 0));
}

//==============================================================================

void MainComponent::registerSynthEditing()
{
    // Each handler captures its own index by value, so the shared action tables route a change to
    // the right row of SynthLayout.
    for (std::size_t i = 0; i < SynthLayout::numKnobs; ++i)
        sliderActions[&synthKnobs[i]] = [this, i] (juce::Slider& s) { turnSynthKnob (i, s.getValue()); };
    for (std::size_t i = 0; i < SynthLayout::numSwitches; ++i)
        buttonActions[&synthSwitches[i]] = [this, i] (juce::Button& b) { toggleSynthSwitch (i, b.getToggleState()); };
    for (std::size_t i = 0; i < SynthLayout::numCombos; ++i)
        comboBoxActions[&synthComboBoxes[i]] = [this, i] (juce::ComboBox& c) { chooseSynthCombo (i, c); };

    // Radio buttons report twice (the one switched off, then the one switched on): only "on" acts.
    for (std::size_t i = 0; i < SynthLayout::numSelectors; ++i)
        buttonActions[&synthSelectorButtons[i]] = [this, i] (juce::Button& b)
        {
            if (b.getToggleState())
                selectSynthPage (i);
        };
    // Only the button being switched on stores its row's value. The report from the button being
    // switched off is dropped.
    for (std::size_t i = 0; i < std::size (voiceModeButtons); ++i)
        buttonActions[&voiceModeButtons[i]] = [this, i] (juce::Button& b)
        {
            if (b.getToggleState())
                chooseSynthByteValue (SynthLayout::voiceModeByte, SynthLayout::voiceModeRows[i].value);
        };
    for (std::size_t i = 0; i < std::size (noiseTypeButtons); ++i)
        buttonActions[&noiseTypeButtons[i]] = [this, i] (juce::Button& b)
        {
            if (b.getToggleState())
                chooseSynthByteValue (SynthLayout::noiseTypeByte, SynthLayout::noiseTypeRows[i].value);
        };
    // Every press steps the destination once, whatever the button's toggle state.
    buttonActions[&modPitchDestButton] = [this] (juce::Button&) { stepPitchDestination(); };

    // Grid labels use the same gridColumns * r + c index as editStepCell and the refreshers.
    for (int r = 0; r < SynthLayout::gridRows; ++r)
        for (int c = 0; c < SynthLayout::gridColumns; ++c)
            labelActions[&stepSequenceLabels[SynthLayout::gridColumns * r + c]] = [this, r, c] (juce::Label&)
            { editStepCell (r, c); };
    // Combo 0 edits grid row 1. Row 0 holds notes and has no destination combo.
    for (int row = 0; row < (int)std::size (stepRowComboBoxes); ++row)
        comboBoxActions[&stepRowComboBoxes[row]] = [this, row] (juce::ComboBox& c)
        { chooseStepRowDestination (row + 1, c); };

    // The file and store buttons act once per click and then stand as push buttons again.
    const std::pair<juce::ImageButton*, void (MainComponent::*)()> commands[] = {
        {&synthPresetSaveButton, &MainComponent::saveSynthPresetFile},
        {&synthPresetLoadButton, &MainComponent::openSynthPresetFile},
        {&sequenceLoadButton, &MainComponent::openSequenceFile},
        {&sequenceSaveButton, &MainComponent::saveSequenceFile},
        {&sequenceStoreButton, &MainComponent::storeUserSequence},
    };
    // The init-capture copies the member pointer, because a structured binding cannot be captured
    // directly before C++20.
    for (const auto& [button, command] : commands)
        buttonActions[button] = [this, command = command] (juce::Button& b)
        {
            (this->*command)();
            // The toggle is cleared only after the command has run.
            b.setToggleState (false, quiet);
        };
}

void MainComponent::registerSynthMessageHandlers()
{
    // A received preset redraws the whole section from the stored data, and a received step
    // position moves the running-step marks. Neither handler uses the int argument.
    messageHandlers[InternalMessage::synthPresetReceived] = [this] (int) { refreshSynthPage(); };
    messageHandlers[InternalMessage::stepPositionReceived] = [this] (int) { refreshStepPositionMarks(); };
}
