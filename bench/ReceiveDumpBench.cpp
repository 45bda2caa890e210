// The editor receiving the simulated instrument's complete dump, message by message, through the same
// path as real input: the MIDI callback's routing and hand-off, then the message thread's stores.
#include "SimulatedInstrument.h"
#include "SimulatedWire.h"
#include "editor/MainComponent.h"
#include "link/MessageBuilders.h"
#include "link/Receiver.h"

#include <benchmark/benchmark.h>

using namespace kestova;

namespace
{
constexpr double midiBitsPerByte = 10.0;
constexpr double midiBaud = 31250.0;

struct Dump
{
    Dump()
    {
        SimulatedInstrument instrument { [] (const SysExMessage&) {} };
        messages = instrument.completeDump();
        for (const auto& message : messages)
        {
            asMidi.emplace_back (message.data(), (int) message.size());
            bytes += message.size();
        }
    }

    double wireSeconds() const { return (double) bytes * midiBitsPerByte / midiBaud; }

    std::vector<SysExMessage> messages;
    std::vector<juce::MidiMessage> asMidi;
    size_t bytes = 0;
};

void addCounters (benchmark::State& state, const Dump& dump)
{
    using Counter = benchmark::Counter;
    state.counters["bytes"] = (double) dump.bytes;
    state.counters["messages"] = (double) dump.messages.size();
    state.counters["per_message"] = Counter ((double) dump.messages.size(), Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["of_wire_time"] = Counter (dump.wireSeconds(), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

void receiveCompleteDump (benchmark::State& state)
{
    const Dump dump;
    MainComponent editor;

    // Each round is a connect attempt as the link begins it: the version answer (which asks for the dump),
    // then the dump, stored apart and taken into the data with every page refreshed at its end.
    const auto versionAnswer = sysex::versionInfo (3, 1, 20, 2);
    const juce::MidiMessage versionMidi (versionAnswer.data(), (int) versionAnswer.size());

    for (auto _ : state)
    {
        editor.beginConnectAttempt();
        editor.handleIncomingMidiMessage (nullptr, versionMidi);
        for (const auto& message : dump.asMidi)
            editor.handleIncomingMidiMessage (nullptr, message);
        deliverPostedMessages();
        if (editor.pendingDump != nullptr)
        {
            state.SkipWithError ("the dump's end was not handled: no refresh after it");
            break;
        }
    }
    addCounters (state, dump);
}

void receiverStoresOnly (benchmark::State& state)
{
    const Dump dump;
    InstrumentData data;
    ReceiverState link;

    for (auto _ : state)
    {
        for (const auto& message : dump.messages)
            benchmark::DoNotOptimize (receiver::receive (message.data(), (int) message.size(), data, link));
        benchmark::ClobberMemory();
    }
    addCounters (state, dump);
}
} // namespace

BENCHMARK (receiveCompleteDump)->Unit (benchmark::kMicrosecond)->UseRealTime();
BENCHMARK (receiverStoresOnly)->Unit (benchmark::kMicrosecond);
