// Refreshers of the SYSTEM page: every row of SystemLayout shown from systemData, and the settings that
// make others usable or not (the fixed velocity, the shelving EQ's Q values, the sustain polarity).
// Nothing here notifies, sends or writes the data.
#include "editor/MainComponent.h"
#include "editor/QuietWrites.h"

#include "data/NameTables.h"
#include "data/SystemTexts.h"

namespace
{
using SystemLayout::Rule;
const juce::String unusedText ("----");

/** Whether a row's control can be used with the settings it depends on. */
bool rowUsable (const SystemLayout::Row& row, const kestova::SystemData& system)
{
    switch (row.rule)
    {
    case Rule::fixedVelocity:
        return system.get (SystemLayout::velocityCurveByte) == SystemLayout::fixedVelocityCurve;
    case Rule::shelvingQ:
        return system.get (SystemLayout::eqFilterTypeByte) != 0;
    case Rule::sustainPolarity:
        return system.get (SystemLayout::sustainTypeByte) != SystemLayout::tripleSustainType;
    case Rule::plain:
    case Rule::sustainType:
        break;
    }
    return true;
}

/** The byte a row's state depends on, -1 for none. */
int dependencyOf (Rule rule)
{
    switch (rule)
    {
    case Rule::fixedVelocity:
        return SystemLayout::velocityCurveByte;
    case Rule::shelvingQ:
        return SystemLayout::eqFilterTypeByte;
    case Rule::sustainPolarity:
        return SystemLayout::sustainTypeByte;
    case Rule::plain:
    case Rule::sustainType:
        break;
    }
    return -1;
}
} // namespace

void MainComponent::refreshSystemRow (std::size_t rowIndex)
{
    if (rowIndex >= SystemLayout::numRows)
        return;

    const auto& row = SystemLayout::rows[rowIndex];
    const auto controls = systemRowControlsOf (rowIndex);
    const auto& system = data.systemData;
    const int byte = system.get (row.byte);
    const bool usable = rowUsable (row, system);

    if (row.kind == SystemLayout::Kind::value)
    {
        for (juce::Component* c : {(juce::Component*)controls.label, (juce::Component*)controls.decrement,
                                   (juce::Component*)controls.increment})
            c->setEnabled (usable);
        controls.label->setText (usable ? kestova::systemValueText (row.form, byte) : unusedText, quiet);

        // The Alt. Keyb channel also names the destination beside the sound sections' Alt. Keyb switch.
        if (row.byte == SystemLayout::altKeybChannelByte)
            pedalDestLabels[ProgramLayout::numPedalDestLabels - 1].setText (controls.label->getText(), quiet);
        return;
    }

    auto& comboBox = *controls.comboBox;
    comboBox.setEnabled (usable);
    if (usable)
    {
        selectComboBoxIndex (comboBox, byte);
        return;
    }
    comboBox.setSelectedId (0, quiet);
    comboBox.setText (unusedText, quiet);
}

void MainComponent::refillSustainPolarity()
{
    for (std::size_t i = 0; i < SystemLayout::numRows; ++i)
    {
        if (SystemLayout::rows[i].rule != Rule::sustainPolarity)
            continue;
        auto& comboBox = *systemRowControlsOf (i).comboBox;
        comboBox.clear (quiet);
        const int type = data.systemData.get (SystemLayout::sustainTypeByte);
        if (type == 0)
            comboBox.addItemList (kestova::autoTypeNames, 1);
        else if (type == 1)
            comboBox.addItemList (kestova::autoOpenClosedNames, 1);
    }
}

void MainComponent::refreshSystemByte (int byte)
{
    for (std::size_t i = 0; i < SystemLayout::numRows; ++i)
        if (SystemLayout::rows[i].byte == byte)
        {
            refreshSystemRow (i);
            if (SystemLayout::rows[i].rule == Rule::sustainType)
                refillSustainPolarity();
        }

    for (std::size_t i = 0; i < SystemLayout::numRows; ++i)
        if (dependencyOf (SystemLayout::rows[i].rule) == byte)
            refreshSystemRow (i);
}

void MainComponent::refreshSystemParameter (int parameter)
{
    // Parameters without a control (21, 25, 27, and 30 on) have no row.
    for (const auto& row : SystemLayout::rows)
        if (row.parameter == parameter)
        {
            refreshSystemByte (row.byte);
            return;
        }
}

void MainComponent::refreshSystemPage()
{
    for (std::size_t i = 0; i < SystemLayout::numRows; ++i)
    {
        refreshSystemRow (i);
        if (SystemLayout::rows[i].rule == Rule::sustainType)
            refillSustainPolarity();
    }
}
