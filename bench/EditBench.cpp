// One edit on the PROGRAM page, from the listener call to the message handed to the output port: a -/+ step,
// a typed value and a combo choice, each stored, redrawn and sent.
#include "editor/MainComponent.h"
#include "link/MidiOutputPort.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace
{
/** An output that only counts what it is given, as a port driver's queue would take it. */
struct CountingPort final : kestova::MidiOutputPort
{
    void sendSysEx (const uint8_t*, int size) override { bytes += size; }
    long long bytes = 0;
};

struct EditFixture
{
    EditFixture()
    {
        auto output = std::make_unique<CountingPort>();
        port = output.get();
        editor.setMidiOutput (std::move (output));
        editor.connected = true; // edits go out only while connected
    }

    MainComponent::ProgramRowControls row (ProgramLayout::Parent parent, const char* caption)
    {
        for (std::size_t i = 0; i < ProgramLayout::rows.size; ++i)
            if (ProgramLayout::rows[i].parent == parent && std::strcmp (ProgramLayout::rows[i].caption, caption) == 0)
                return editor.programRowControlsOf (i);
        return {};
    }

    MainComponent editor;
    CountingPort* port = nullptr;
};

void stepButton (benchmark::State& state)
{
    EditFixture f;
    auto controls = f.row (ProgramLayout::Parent::ePianoContent, "Detune");
    int direction = 0;
    for (auto _ : state)
        f.editor.buttonClicked ((direction++ & 1) != 0 ? controls.increment : controls.decrement);
    state.counters["bytes_sent_per_edit"] = benchmark::Counter ((double) f.port->bytes,
                                                                benchmark::Counter::kAvgIterations);
}

void typedValue (benchmark::State& state)
{
    EditFixture f;
    auto& label = *f.row (ProgramLayout::Parent::ePianoContent, "Note Shift").label;
    int n = 0;
    for (auto _ : state)
    {
        label.setText ((n++ & 1) != 0 ? "+3" : "-7", juce::dontSendNotification);
        f.editor.labelTextChanged (&label);
    }
}

void comboChoice (benchmark::State& state)
{
    EditFixture f;
    auto& comboBox = *f.row (ProgramLayout::Parent::ePianoContent, "Output").comboBox;
    int n = 0;
    for (auto _ : state)
    {
        comboBox.setSelectedId (1 + (n++ % 7), juce::dontSendNotification);
        f.editor.comboBoxChanged (&comboBox);
    }
}
} // namespace

BENCHMARK (stepButton)->Unit (benchmark::kMicrosecond);
BENCHMARK (typedValue)->Unit (benchmark::kMicrosecond);
BENCHMARK (comboChoice)->Unit (benchmark::kMicrosecond);
