// Start-up of the editor against an empty JUCE window program built the same way.
//
// In-process: constructing the main window with the editor as content (every control and all artwork,
// the image cache emptied between runs so each run decodes the pictures again) against the same window
// with an empty 1024 x 715 component as content.
// In-process, shown: the same with the window put on screen (needs a display): the pictures of what the
// window shows at start are decoded then; the hidden frames' pictures wait until they are first shown.
// First show: the latency a page or panel switch adds the first time a hidden frame is shown, i.e.
// making it visible with its pictures decoded then (the editor already on screen, the cache emptied).
// Whole process: this program started again in a child process that initialises JUCE, installs the
// look-and-feel, builds the window with the chosen content, shows it when a display is there and exits;
// measured are the wall time from spawn to exit and the child's peak resident memory (VmHWM of its own
// address space, which the child writes to its standard output just before it exits; ru_maxrss cannot be
// used, as the kernel carries the spawning parent's peak over the exec). Run it under xvfb-run to include
// showing the window.
#include "app/AppLookAndFeel.h"
#include "editor/MainComponent.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
constexpr const char* constructFlag = "--construct=";

enum class Content
{
    empty,
    editor
};

/** The main window as the program builds it, with the editor or an empty component as content. */
std::unique_ptr<juce::DocumentWindow> makeWindow (Content content, bool show)
{
    auto window = std::make_unique<juce::DocumentWindow> (
        "Kestova Editor",
        juce::Desktop::getInstance().getDefaultLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId),
        juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton);
    window->setUsingNativeTitleBar (true);

    if (content == Content::editor)
    {
        window->setContentOwned (new MainComponent(), true);
    }
    else
    {
        auto* component = new juce::Component();
        component->setSize (1024, 715);
        window->setContentOwned (component, true);
    }

    window->centreWithSize (window->getWidth(), window->getHeight());
    if (show)
        window->setVisible (true);
    return window;
}

juce::JUCEApplicationBase* noApplication() { return nullptr; }

bool hasDisplay() { return std::getenv ("DISPLAY") != nullptr; }

/** Lets the message loop take the window system's events: left in the queue they pile up over the
    iterations, and each window's destruction scans all of them. */
void drainWindowEvents() { juce::MessageManager::getInstance()->runDispatchLoopUntil (5); }

/** The child process: start, build, show, quit. */
int runChild (Content content)
{
    juce::ScopedJuceInitialiser_GUI juce;
    AppLookAndFeel::installAsDefault();
    {
        const bool show = hasDisplay();
        auto window = makeWindow (content, show);
        if (show)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);

    // Peak resident memory of this process's own address space.
    const auto status = juce::File ("/proc/self/status").loadFileAsString();
    const auto line = status.fromFirstOccurrenceOf ("VmHWM:", false, false).upToFirstOccurrenceOf ("\n", false, false);
    std::printf ("%d\n", line.trim().getIntValue());
    std::fflush (stdout);
    return 0;
}

struct ChildRun
{
    double seconds = 0;
    long peakKiB = 0;
    bool ok = false;
};

ChildRun spawnChild (const char* mode)
{
    const auto self = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();
    const juce::String flag = juce::String (constructFlag) + mode;
    char* argv[] = {const_cast<char*> (self.toRawUTF8()), const_cast<char*> (flag.toRawUTF8()), nullptr};

    ChildRun run;
    int pipeEnds[2];
    if (pipe (pipeEnds) != 0)
        return run;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_adddup2 (&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose (&actions, pipeEnds[0]);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn (&pid, argv[0], &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy (&actions);
    close (pipeEnds[1]);

    std::string output;
    char buffer[64];
    for (ssize_t n; spawned && (n = read (pipeEnds[0], buffer, sizeof (buffer))) > 0;)
        output.append (buffer, (size_t)n);
    close (pipeEnds[0]);

    int status = 0;
    if (!spawned || waitpid (pid, &status, 0) != pid)
        return run;

    run.seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    run.peakKiB = std::atol (output.c_str());
    run.ok = WIFEXITED (status) && WEXITSTATUS (status) == 0 && run.peakKiB > 0;
    return run;
}

void constructWindow (benchmark::State& state, Content content, bool decodeArtwork, bool show = false)
{
    if (show && !hasDisplay())
    {
        state.SkipWithError ("no display");
        return;
    }
    for (auto _ : state)
    {
        auto window = makeWindow (content, show);
        benchmark::DoNotOptimize (window.get());
        state.PauseTiming();
        window.reset();
        if (show)
            drainWindowEvents();
        if (decodeArtwork)
            juce::ImageCache::releaseUnusedImages(); // the next run decodes every picture again
        state.ResumeTiming();
    }
}

void startProcess (benchmark::State& state, const char* mode)
{
    long peakKiB = 0;
    for (auto _ : state)
    {
        const auto run = spawnChild (mode);
        if (!run.ok)
        {
            state.SkipWithError ("child process failed");
            return;
        }
        state.SetIterationTime (run.seconds);
        peakKiB = std::max (peakKiB, run.peakKiB);
    }
    state.counters["peakRSS_KiB"] = (double)peakKiB;
}

void BM_ConstructEmptyWindow (benchmark::State& state) { constructWindow (state, Content::empty, true); }
void BM_ConstructEditorWindow (benchmark::State& state) { constructWindow (state, Content::editor, true); }
/** The same with the pictures already decoded (kept in the image cache): the controls' own share. */
void BM_ConstructEditorWindowDecodedArtwork (benchmark::State& state)
{
    constructWindow (state, Content::editor, false);
}
void BM_ConstructAndShowEmptyWindow (benchmark::State& state) { constructWindow (state, Content::empty, true, true); }
void BM_ConstructAndShowEditorWindow (benchmark::State& state) { constructWindow (state, Content::editor, true, true); }

/** Hidden frames as a page or panel switch first shows them. */
struct FrameToShow
{
    const char* name;
    juce::Component& (*frame) (MainComponent&);
};

const FrameToShow framesToShow[] = {
    {"SYNTH-8 panel with its content", [] (MainComponent& e) -> juce::Component& { return e.synthPanel; }},
    {"COMMON panel", [] (MainComponent& e) -> juce::Component& { return e.commonPanel; }},
    {"PROGRAM strip", [] (MainComponent& e) -> juce::Component& { return e.programStrip; }},
    {"section column", [] (MainComponent& e) -> juce::Component& { return e.sectionColumn; }},
    {"LIVE mixer backdrop", [] (MainComponent& e) -> juce::Component& { return e.mixerBackdrop; }},
};

void BM_FirstShowOfHiddenFrame (benchmark::State& state)
{
    if (!hasDisplay())
    {
        state.SkipWithError ("no display");
        return;
    }
    const auto& row = framesToShow[state.range (0)];
    state.SetLabel (row.name);
    for (auto _ : state)
    {
        state.PauseTiming();
        juce::ImageCache::releaseUnusedImages();
        auto window = makeWindow (Content::editor, true);
        auto& frame = row.frame (*dynamic_cast<MainComponent*> (window->getContentComponent()));
        state.ResumeTiming();

        frame.setVisible (true);

        state.PauseTiming();
        window.reset();
        drainWindowEvents();
        state.ResumeTiming();
    }
}

void BM_StartEmptyWindowProgram (benchmark::State& state) { startProcess (state, "empty"); }
void BM_StartEditorProgram (benchmark::State& state) { startProcess (state, "editor"); }
} // namespace

BENCHMARK (BM_ConstructEmptyWindow)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_ConstructEditorWindow)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_ConstructEditorWindowDecodedArtwork)->Unit (benchmark::kMillisecond);
// Shown windows: a fixed count, as each destroyed window makes the X library scan the events still queued.
BENCHMARK (BM_ConstructAndShowEmptyWindow)->Unit (benchmark::kMillisecond)->Iterations (20);
BENCHMARK (BM_ConstructAndShowEditorWindow)->Unit (benchmark::kMillisecond)->Iterations (20);
BENCHMARK (BM_FirstShowOfHiddenFrame)
    ->DenseRange (0, (int)std::size (framesToShow) - 1)
    ->Unit (benchmark::kMillisecond)
    ->Iterations (20);
BENCHMARK (BM_StartEmptyWindowProgram)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (20);
BENCHMARK (BM_StartEditorProgram)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (20);

int main (int argc, char** argv)
{
    // As a standalone program JUCE installs its X error handlers; without a window manager some
    // window-manager atoms do not exist, and Xlib's default handler would end the process.
    juce::JUCEApplicationBase::createInstance = &noApplication;

    for (int i = 1; i < argc; ++i)
        if (std::strncmp (argv[i], constructFlag, std::strlen (constructFlag)) == 0)
            return runChild (std::strcmp (argv[i] + std::strlen (constructFlag), "editor") == 0 ? Content::editor
                                                                                                : Content::empty);

    juce::ScopedJuceInitialiser_GUI juce;
    AppLookAndFeel::installAsDefault();
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return 0;
}
