#pragma once

// An editor with its EFFECTS section at hand: a unit of chosen bytes shown, the rows found by panel and
// caption, the user's actions through the listener overrides and the messages they send.
#include "RecordedEditor.h"
#include "editor/MainComponent.h"
#include "link/MessageBuilders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

struct EffectsFixture : ::testing::Test, RecordedEditor
{
    using Bytes = std::vector<std::pair<int, int>>; // FxData byte, value

    /** Unit `unit` shown with the effect of a panel, preset Custom unless given, and the given bytes. */
    void show (int unit, int panel, const Bytes& bytes = {}, int preset = 0)
    {
        auto& fx = editor.data.editProgram.fx[unit];
        fx = {};
        fx.bytes[kestova::FxData::outRouting] = 1;
        fx.bytes[kestova::FxData::effectType] = (uint8_t)juce::jmin (panel, EffectsLayout::othersType);
        fx.bytes[kestova::FxData::firstTypeParameter] =
            (uint8_t)(panel >= EffectsLayout::othersType ? panel - EffectsLayout::othersType : 0);
        fx.bytes[kestova::FxData::preset] = (uint8_t)preset;
        for (const auto& [byte, value] : bytes)
            fx.bytes[byte] = (uint8_t)value;
        editor.data.editProgram.set (kestova::ProgramData::pageSelections, (uint8_t)unit);
        editor.refreshEffectsUnit();
    }

    std::size_t rowIndex (int panel, const char* caption)
    {
        for (std::size_t i = 0; i < EffectsLayout::numRows; ++i)
            if (EffectsLayout::panelRows[i].panel == panel
                && std::strcmp (EffectsLayout::panelRows[i].caption, caption) == 0)
                return i;
        for (std::size_t k = 0; k < std::size (EffectsLayout::sharedRows); ++k)
            if (std::strcmp (EffectsLayout::sharedRows[k].caption, caption) == 0)
                return EffectsLayout::numRows + k;
        ADD_FAILURE() << "no row " << caption << " on panel " << panel;
        return 0;
    }

    MainComponent::EffectRowControls row (int panel, const char* caption)
    {
        return editor.effectRowControlsOf (rowIndex (panel, caption));
    }

    /** What a row's control shows: its text, or "on"/"off" for a switch. */
    juce::String shown (int panel, const char* caption)
    {
        const auto c = row (panel, caption);
        if (c.button != nullptr)
            return c.button->getToggleState() ? "on" : "off";
        if (c.comboBox != nullptr)
            return c.comboBox->getText();
        return c.label != nullptr ? c.label->getText() : juce::String();
    }

    uint8_t& fxByte (int unit, int byte) { return editor.data.editProgram.fx[unit].bytes[byte]; }

    static kestova::SysExMessage fxMessage (int unit, int byte, int value)
    {
        return kestova::sysex::indexedValue ((unit == 1 ? 0x0C00 : 0x0B00) | byte, value);
    }
};
