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

    /** Shows the page and section of a control as a user reaches them, through the page tab and the section
        button: a control outside the shown view does nothing. */
    void reach (const juce::Component& control)
    {
        const auto view = editor.shownViewOf (control);
        if (auto* tab = editor.pageTabOf (view.page))
            tab->setToggleState (true, juce::sendNotificationSync);
        if (view.section >= 0 && view.section < (int)std::size (editor.sectionButtons))
            editor.sectionButtons[view.section].setToggleState (true, juce::sendNotificationSync);
    }

    /** Times one edit per iteration. An edit that sends nothing was dropped (a control outside the shown view,
        a link not connected, a value unchanged): the case then stops with an error instead of timing that. */
    template <typename Edit> void measure (benchmark::State& state, Edit&& edit)
    {
        for (auto _ : state)
        {
            const auto before = port->bytes;
            edit();
            if (port->bytes == before)
            {
                state.SkipWithError ("an edit sent nothing: the benchmark would time a dropped edit");
                break;
            }
        }
        state.counters["bytes_sent_per_edit"] =
            benchmark::Counter ((double)port->bytes, benchmark::Counter::kAvgIterations);
    }

    MainComponent editor;
    CountingPort* port = nullptr;
};

void stepButton (benchmark::State& state)
{
    EditFixture f;
    auto controls = f.row (ProgramLayout::Parent::ePianoContent, "Detune");
    f.reach (*controls.increment);
    int direction = 0;
    f.measure (state,
               [&] { f.editor.buttonClicked ((direction++ & 1) != 0 ? controls.increment : controls.decrement); });
}

void typedValue (benchmark::State& state)
{
    EditFixture f;
    auto& label = *f.row (ProgramLayout::Parent::ePianoContent, "Note Shift").label;
    f.reach (label);
    int n = 0;
    f.measure (state,
               [&]
               {
                   label.setText ((n++ & 1) != 0 ? "+3" : "-7", juce::dontSendNotification);
                   f.editor.labelTextChanged (&label);
               });
}

void comboChoice (benchmark::State& state)
{
    EditFixture f;
    auto& comboBox = *f.row (ProgramLayout::Parent::ePianoContent, "Output").comboBox;
    f.reach (comboBox);
    int n = 0;
    f.measure (state,
               [&]
               {
                   comboBox.setSelectedId (1 + (n++ % 7), juce::dontSendNotification);
                   f.editor.comboBoxChanged (&comboBox);
               });
}
} // namespace

BENCHMARK (stepButton)->Unit (benchmark::kMicrosecond);
BENCHMARK (typedValue)->Unit (benchmark::kMicrosecond);
BENCHMARK (comboChoice)->Unit (benchmark::kMicrosecond);
