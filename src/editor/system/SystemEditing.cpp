// Editing the SYSTEM page: every edit stores the byte in systemData, redraws it and what depends on it,
// and sends it with its system parameter. Offline the store and the redraw happen and only the message
// is missing.
#include "editor/MainComponent.h"

#include "data/Conversions.h"
#include "link/InternalMessage.h"

void MainComponent::stepSystemRow (std::size_t rowIndex, int direction)
{
    if (rowIndex >= SystemLayout::numRows)
        return;
    const auto& row = SystemLayout::rows[rowIndex];
    auto* target = data.systemData.view().at (row.byte);
    if (target == nullptr)
        return;

    // Values stop at their bounds, and the bound is sent again.
    *target = (uint8_t)kestova::clampValue (*target + (direction < 0 ? -1 : 1), row.minimum, row.maximum);
    refreshSystemByte (row.byte);
    sendSystemValue (row.parameter, *target);
}

void MainComponent::chooseSystemRow (std::size_t rowIndex, const juce::ComboBox& comboBox)
{
    if (rowIndex >= SystemLayout::numRows)
        return;
    const auto& row = SystemLayout::rows[rowIndex];
    const int index = comboBox.getSelectedItemIndex();
    auto* target = data.systemData.view().at (row.byte);
    if (index < 0 || target == nullptr)
        return; // no selection ("----" included): nothing changes and nothing is sent

    *target = (uint8_t)juce::jmin (index, 127);
    refreshSystemByte (row.byte);
    sendSystemValue (row.parameter, *target);
}

void MainComponent::registerSystemEditing()
{
    for (std::size_t i = 0; i < SystemLayout::numRows; ++i)
    {
        const auto controls = systemRowControlsOf (i);
        if (controls.comboBox != nullptr)
            comboBoxActions[controls.comboBox] = [this, i] (juce::ComboBox& c) { chooseSystemRow (i, c); };
        if (controls.decrement != nullptr)
            buttonActions[controls.decrement] = [this, i] (juce::Button&) { stepSystemRow (i, -1); };
        if (controls.increment != nullptr)
            buttonActions[controls.increment] = [this, i] (juce::Button&) { stepSystemRow (i, +1); };
    }

    messageHandlers[InternalMessage::systemValueChanged] = [this] (int value)
    { refreshSystemParameter (value & 0xFF); };
}
