// Refreshing the PROGRAM page from the edited program, as a received program, a file load or a program
// selection does: the whole view, each whole-panel refresher, and a single field after one edit. Each
// iteration alternates between two programs that differ in every shown byte, so every control is
// rewritten; the program name stays the same unless the benchmark is about a new name (which refills the
// 256-item program list).
#include "editor/MainComponent.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace
{
using P = kestova::ProgramData;

P distinctProgram (int seed, const char* name)
{
    P program{};
    auto bytes = program.view();
    for (int i = 0; i < P::size; ++i)
        bytes.set (i, (uint8_t)((i * 7 + seed) % 128));
    std::fill (std::begin (program.nameChars), std::end (program.nameChars), uint8_t{0});
    for (int i = 0; name[i] != 0 && i < kestova::programNameLength; ++i)
        program.nameChars[i] = (uint8_t)name[i];
    return program;
}

void runRefresh (benchmark::State& state, const std::function<void (MainComponent&)>& refresh, bool newNames)
{
    MainComponent editor;
    const P programs[] = {distinctProgram (1, "Stage Rhodes"),
                          distinctProgram (2, newNames ? "Grand Hall" : "Stage Rhodes")};
    editor.data.editProgram = programs[1];
    editor.refreshProgramView();

    int which = 0;
    for (auto _ : state)
    {
        editor.data.editProgram = programs[which];
        which ^= 1;
        refresh (editor);
    }
}

struct Case
{
    const char* name;
    std::function<void (MainComponent&)> refresh;
    bool newNames;
};

const Case cases[] = {
    {"refreshProgramView", [] (MainComponent& e) { e.refreshProgramView(); }, false},
    {"refreshProgramView/newName", [] (MainComponent& e) { e.refreshProgramView(); }, true},
    {"commonAndKeyRange",
     [] (MainComponent& e)
     {
         e.refreshSplitMode();
         e.refreshSplitPoint();
         e.refreshFs1Dest();
         e.refreshFs2Dest();
         e.refreshFc1Dest();
         e.refreshFc2Dest();
         e.refreshModWheelDest();
         e.refreshMasterClock();
         e.refreshMasterTempo();
     },
     false},
    {"refreshEPianoPanel", [] (MainComponent& e) { e.refreshEPianoPanel(); }, false},
    {"refreshAPianoPanel", [] (MainComponent& e) { e.refreshAPianoPanel(); }, false},
    {"refreshClaviPanel", [] (MainComponent& e) { e.refreshClaviPanel(); }, false},
    {"refreshSoundCollectionUnit", [] (MainComponent& e) { e.refreshSoundCollectionUnit(); }, false},
    {"refreshExternalUnit", [] (MainComponent& e) { e.refreshExternalUnit(); }, false},
    {"refreshReverbPanel", [] (MainComponent& e) { e.refreshReverbPanel(); }, false},
    {"fillProgramComboBoxes", [] (MainComponent& e) { e.fillProgramComboBoxes(); }, false},
    {"fillSoundCollectionComboBox", [] (MainComponent& e) { e.fillSoundCollectionComboBox(); }, false},
    {"oneField/ePianoNoteShift", [] (MainComponent& e) { e.refreshSectionField (kestova::ePianoSection, 6); }, false},
    {"oneField/splitPoint", [] (MainComponent& e) { e.refreshProgramByte (P::splitPoint); }, false},
    {"refreshSynthPage", [] (MainComponent& e) { e.refreshSynthPage(); }, false},
    {"refreshStepSequence",
     [] (MainComponent& e)
     {
         // Every cell and row destination changes at each iteration.
         const bool odd = e.data.editSequence.bytes[4] == 10;
         std::fill (std::begin (e.data.editSequence.bytes), std::end (e.data.editSequence.bytes),
                    uint8_t (odd ? 20 : 10));
         e.data.editSequence.bytes[1] = e.data.editSequence.bytes[2] = e.data.editSequence.bytes[3] = odd ? 3 : 8;
         e.refreshStepSequence (false);
     },
     false},
    {"oneField/synthAmpAttack", [] (MainComponent& e) { e.refreshSynthPresetByte (35); }, false},
    {"oneField/synthLfo1Sync", [] (MainComponent& e) { e.refreshSynthPresetByte (23); }, false},
};

const bool registered = []
{
    for (const auto& c : cases)
        benchmark::RegisterBenchmark (c.name,
                                      [&c] (benchmark::State& state) { runRefresh (state, c.refresh, c.newNames); })
            ->Unit (benchmark::kMicrosecond);
    return true;
}();
} // namespace
