// Editing the EFFECTS section and applying the instrument's effect changes. Every edit stores the byte in
// the shown unit (currentFx), redraws what shows it (as a received change would) and sends it with the
// unit's message (command 0x0B for FX1, 0x0C for FX2, index = the unit's byte). Received changes redraw
// only, and only while their unit is shown.
#include "editor/MainComponent.h"
#include "editor/pages/ViewIndices.h"

#include "data/Conversions.h"
#include "link/InternalMessage.h"
#include "link/SysExProtocol.h"

namespace
{
using EffectsLayout::Form;
using Fx = kestova::FxData;

constexpr int ringModFrequencyByte = 8, ringModSpeedByte = 10, ringModRateControlByte = 7;
constexpr int ringModLinked = 2; // rate control "Freq + LFO Speed"

int fxCommandOf (int unit)
{
    return (int)(unit == 1 ? kestova::SysExCommand::fx2Value : kestova::SysExCommand::fx1Value);
}
} // namespace

//==============================================================================
// Received changes

void MainComponent::applyEffectParameterChange (int value)
{
    const int unit = ((value >> 8) & 0xFF) - fxCommandOf (0);
    const int byte = value & 0xFF;
    if (unit != (currentFx == 1 ? 1 : 0))
        return; // the unit not shown: its data is stored, the next refresh shows it

    switch (byte)
    {
    case Fx::unitOn:
        refreshFxEnabled (unit);
        return;
    case Fx::config:
        refreshFxConfig();
        refreshFxOutRouting();
        refreshFxReverbSend();
        return;
    case Fx::outRouting:
        refreshFxOutRouting();
        return;
    case Fx::reverbSend:
        refreshFxReverbSend();
        return;
    default:
        break;
    }

    // A new type, module or preset changes the panel or its form: the whole page follows at once. A panel
    // that does not show the unit's type never takes another type's values.
    const auto& fx = shownFx();
    const int type = fx.get (Fx::effectType);
    if (byte == Fx::effectType || byte == Fx::preset
        || (byte == Fx::firstTypeParameter && type == EffectsLayout::othersType))
    {
        refreshEffectsPage();
        return;
    }
    if (EffectsLayout::panelOf (type, fx.get (Fx::firstTypeParameter)) != currentEffectPanel)
        return;

    refreshEffectByte (byte);
}

void MainComponent::registerEffectsMessageHandlers()
{
    messageHandlers[InternalMessage::fxValueChanged] = [this] (int value) { applyEffectParameterChange (value); };
    messageHandlers[InternalMessage::fxReceived] = [this] (int) { refreshEffectsPage(); };
}

//==============================================================================
// Editing

void MainComponent::sendEffectByte (int byte)
{
    const int unit = currentFx == 1 ? 1 : 0;
    sendIndexedValue (fxCommandOf (unit) << 8 | byte, shownFx().get (byte));
}

void MainComponent::stepEffectRow (std::size_t rowIndex, int direction)
{
    const auto* row = effectRowAt (rowIndex);
    if (row == nullptr)
        return;

    auto& fx = shownFx();
    auto& target = fx.bytes[row->byte];
    const int8_t delta = (int8_t)(direction < 0 ? -1 : 1);

    // Rates step along the tempo divisions while synced; the Wah's fourth row is a rate only for Auto.
    const bool synced = row->syncByte >= 0 && fx.get (row->syncByte) != 0
                        && (row->form != Form::wahSpeed || fx.get (Fx::firstTypeParameter) == 1);
    if (synced)
        kestova::stepByteCoarse (target, (int8_t)(8 * delta));
    else
        kestova::stepByte (target, delta, (uint8_t)row->minimum, (uint8_t)row->maximum);

    if (rowIndex >= EffectsLayout::numRows)
    {
        refreshEffectRow (rowIndex);
        sendEffectByte (row->byte);
        return;
    }

    refreshEffectByte (row->byte);
    sendEffectByte (row->byte);

    // Ring Mod with "Freq + LFO Speed": the frequency and the LFO speed pairs move both bytes.
    const bool linkedPair = row->byte == ringModFrequencyByte || row->byte == ringModSpeedByte;
    if (currentEffectPanel == EffectsLayout::ringMod && linkedPair && fx.get (ringModRateControlByte) == ringModLinked)
    {
        const int other = row->byte == ringModFrequencyByte ? ringModSpeedByte : ringModFrequencyByte;
        fx.bytes[other] = target;
        refreshEffectByte (other);
        sendEffectByte (other);
    }
}

void MainComponent::toggleEffectRow (std::size_t rowIndex, bool on)
{
    const auto* row = effectRowAt (rowIndex);
    if (row == nullptr || rowIndex >= EffectsLayout::numRows)
        return;
    shownFx().bytes[row->byte] = on ? 1 : 0;
    refreshEffectByte (row->byte);
    sendEffectByte (row->byte);
}

void MainComponent::typeEffectRow (std::size_t rowIndex, const juce::String& text)
{
    const auto* row = effectRowAt (rowIndex);
    if (row == nullptr)
        return;

    // A text that names nothing keeps the byte; the label shows it again and it is sent again. Typed values
    // move only their own byte (the Ring Mod link belongs to the pairs).
    const int value = kestova::typedEffectByte (row->form, text, row->minimum, row->maximum, effectContextOf (*row));
    if (value >= 0)
        shownFx().bytes[row->byte] = (uint8_t)value;

    if (rowIndex >= EffectsLayout::numRows)
        refreshEffectRow (rowIndex);
    else
        refreshEffectByte (row->byte);
    sendEffectByte (row->byte);
}

void MainComponent::chooseEffectRow (std::size_t rowIndex, const juce::ComboBox& comboBox)
{
    const auto* row = effectRowAt (rowIndex);
    const int id = comboBox.getSelectedId();
    if (row == nullptr || id <= 0)
        return; // no selection: nothing changes and nothing is sent

    const auto v = (uint8_t)juce::jlimit (0, 127, id - 1);
    auto& program = data.editProgram;

    if (row->byte == Fx::config && rowIndex >= EffectsLayout::numRows)
    {
        // Both units share their configuration; only the shown unit's message carries it.
        program.fx[0].bytes[Fx::config] = v;
        program.fx[1].bytes[Fx::config] = v;
        refreshFxConfig();
        refreshFxOutRouting();
        refreshFxReverbSend();
        sendEffectByte (Fx::config);
        return;
    }

    if (row->byte == Fx::outRouting && rowIndex >= EffectsLayout::numRows)
    {
        shownFx().bytes[Fx::outRouting] = (uint8_t)(v + 1); // routings count from 1
        refreshFxOutRouting();
        sendEffectByte (Fx::outRouting);
        return;
    }

    shownFx().bytes[row->byte] = v;
    refreshEffectByte (row->byte);
    sendEffectByte (row->byte);
}

void MainComponent::chooseEffectType (const juce::ComboBox& comboBox)
{
    const int id = comboBox.getSelectedId();
    if (id <= 0)
        return;
    const int v = id - 1;
    auto& fx = shownFx();

    // The list holds the seven types, then the modules of "Others".
    if (v < EffectsLayout::othersType)
    {
        fx.bytes[Fx::effectType] = (uint8_t)v;
        refreshEffectsPage();
        sendEffectByte (Fx::effectType);
        return;
    }

    fx.bytes[Fx::firstTypeParameter] = (uint8_t)juce::jlimit (0, 127, v - EffectsLayout::othersType);
    fx.bytes[Fx::effectType] = (uint8_t)EffectsLayout::othersType;
    refreshEffectsPage();
    sendEffectByte (Fx::effectType);
    sendEffectByte (Fx::firstTypeParameter);
}

void MainComponent::chooseEffectPreset (const juce::ComboBox& comboBox)
{
    const int id = comboBox.getSelectedId();
    if (id <= 0)
        return;
    shownFx().bytes[Fx::preset] = (uint8_t)juce::jlimit (0, 127, id - 1);
    showEffectPanel (currentEffectPanel);
    sendEffectByte (Fx::preset);
}

void MainComponent::toggleFx (int unit, bool on)
{
    if (unit != 0 && unit != 1)
        return;
    data.editProgram.fx[unit].bytes[Fx::unitOn] = on ? 1 : 0;
    refreshFxEnabled (unit);
    sendIndexedValue (fxCommandOf (unit) << 8 | Fx::unitOn, on ? 1 : 0);
}

void MainComponent::registerEffectsEditing()
{
    for (std::size_t i = 0; i < numEffectRows; ++i)
    {
        const auto controls = effectRowControlsOf (i);
        if (controls.button != nullptr)
            buttonActions[controls.button] = [this, i] (juce::Button& b) { toggleEffectRow (i, b.getToggleState()); };
        if (controls.decrement != nullptr)
            buttonActions[controls.decrement] = [this, i] (juce::Button&) { stepEffectRow (i, -1); };
        if (controls.increment != nullptr)
            buttonActions[controls.increment] = [this, i] (juce::Button&) { stepEffectRow (i, +1); };
        if (controls.label != nullptr)
            labelActions[controls.label] = [this, i] (juce::Label& l) { typeEffectRow (i, l.getText()); };
        if (controls.comboBox != nullptr)
            comboBoxActions[controls.comboBox] = [this, i] (juce::ComboBox& c) { chooseEffectRow (i, c); };
    }

    comboBoxActions[&effectTypeComboBox] = [this] (juce::ComboBox& c) { chooseEffectType (c); };
    for (auto& presets : effectPresetComboBoxes)
        comboBoxActions[&presets] = [this] (juce::ComboBox& c) { chooseEffectPreset (c); };

    // The header switch acts on the shown unit, each lamp on its own unit.
    buttonActions[&sectionEnableButtons[effectsEnableButton]] = [this] (juce::Button& b)
    { toggleFx (currentFx == 1 ? 1 : 0, b.getToggleState()); };
    for (int unit = 0; unit < 2; ++unit)
        buttonActions[&sectionLeds[ProgramLayout::fx1Lamp + unit]] = [this, unit] (juce::Button& b)
        { toggleFx (unit, b.getToggleState()); };
}
