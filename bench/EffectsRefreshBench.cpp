// Refreshing the EFFECTS section as a received effect unit (or a unit switch, a type or preset change) does:
// the whole page for each panel in its full and its short form, and one received value. Each iteration
// alternates between two units that differ in every shown byte, so every control is rewritten.
#include "SimulatedInstrument.h"
#include "editor/MainComponent.h"

#include <benchmark/benchmark.h>

namespace
{
kestova::FxData shifted (kestova::FxData fx)
{
    // The same panel and form, every value moved within its field's bounds.
    for (const auto& row : EffectsLayout::panelRows)
        if (row.panel == EffectsLayout::panelOf (fx.bytes[4], fx.bytes[6]) && row.kind != EffectsLayout::Kind::combo)
            fx.bytes[row.byte] = (uint8_t)(fx.bytes[row.byte] == row.minimum ? row.maximum : row.minimum);
    return fx;
}

void refreshEffectsPage (benchmark::State& state)
{
    const int panel = (int)state.range (0);
    const int preset = (int)state.range (1);
    MainComponent editor;
    const kestova::FxData units[] = {kestova::effectUnitFor (panel, preset),
                                     shifted (kestova::effectUnitFor (panel, preset))};
    editor.data.editProgram.fx[0] = units[0];
    editor.refreshEffectsUnit();

    int which = 0;
    for (auto _ : state)
    {
        editor.data.editProgram.fx[0] = units[which ^= 1];
        editor.refreshEffectsPage();
    }
}
BENCHMARK (refreshEffectsPage)->ArgsProduct ({benchmark::CreateDenseRange (0, 12, 1), {0, 1}});

void receivedEffectValue (benchmark::State& state)
{
    MainComponent editor;
    editor.data.editProgram.fx[0] = kestova::effectUnitFor (EffectsLayout::chorus, 0);
    editor.refreshEffectsUnit();

    uint8_t value = 0;
    for (auto _ : state)
    {
        editor.data.editProgram.fx[0].bytes[8] = value;
        value = (uint8_t)((value + 1) & 0x7F);
        editor.applyEffectParameterChange (0x0B08);
    }
}
BENCHMARK (receivedEffectValue);
} // namespace
