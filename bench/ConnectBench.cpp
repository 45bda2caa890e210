// A complete connect against the simulated instrument: the connect tab switched on, the ports found and
// opened, the search box, the handshake, the full dump with its stores, and the connected state. The
// 100 ms pause after the search box appears is left out (it is a fixed wait, not work).
#include "SimulatedPorts.h"
#include "editor/MainComponent.h"

#include <benchmark/benchmark.h>

using namespace kestova;

namespace
{
/** Message windows that are never put on a screen: the search box just stays open until closed. */
struct OffScreenAlerts final : AlertBackend
{
    struct Box final : AlertBox
    {
        void setMessage (const juce::String&) override {}
        int runModal() override { return 1; }
        void showAsync (std::function<void (int)>) override {}
        void end (int) override {}
    };

    std::shared_ptr<AlertBox> create (const AlertContent&) override { return std::make_shared<Box>(); }
};

void completeConnect (benchmark::State& state)
{
    SimulatedWire wire;
    MainComponent editor;
    editor.setMidiPorts (std::make_unique<SimulatedPorts> (wire));
    editor.alertBackend = std::make_unique<OffScreenAlerts>();
    editor.sleepMilliseconds = [] (int) {};

    for (auto _ : state)
    {
        editor.connectButton.setToggleState (true, juce::dontSendNotification);
        editor.buttonClicked (&editor.connectButton);
        do
            deliverPostedMessages();
        while (wire.pump() > 0);
        deliverPostedMessages();

        if (! editor.connected)
            state.SkipWithError ("not connected");

        state.PauseTiming();
        editor.connectButton.setToggleState (false, juce::dontSendNotification);
        editor.buttonClicked (&editor.connectButton);
        state.ResumeTiming();
    }
}
} // namespace

BENCHMARK (completeConnect)->Unit (benchmark::kMillisecond)->UseRealTime()->Repetitions (7)->ReportAggregatesOnly (true);
