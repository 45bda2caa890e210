// A development host: the editor in its window, connected through simulated ports to the simulated
// instrument in the same process (for machines without MIDI devices). Lines on standard input play the
// instrument's panel as a player would, or print some of its state: "help" lists them (PanelCommands).
// With --showcase the instrument starts with the showcase program (every field the PROGRAM page shows at a
// value other than the default) as its edited and current program.
#include "PanelCommands.h"
#include "ShowcaseProgram.h"
#include "SimulatedPorts.h"
#include "app/AppLookAndFeel.h"
#include "app/WindowStateAtom.h"
#include "editor/MainComponent.h"

#include <iostream>
#include <thread>

namespace
{
class DevHost : public juce::JUCEApplication, private juce::Timer
{
public:
    const juce::String getApplicationName() override { return "Kestova Editor (simulated instrument)"; }
    const juce::String getApplicationVersion() override { return "1.10"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String& commandLine) override
    {
        createWindowStateAtom();

        if (commandLine.contains ("--showcase"))
        {
            auto& instrument = wire.instrument;
            instrument.state.editProgram = kestova::showcaseProgram();
            instrument.storedPrograms[instrument.currentProgram] = instrument.state.editProgram;
            instrument.state.programNames.set (instrument.currentProgram, "Showcase Program");
        }

        AppLookAndFeel::installAsDefault();
        editor = std::make_unique<MainComponent>();
        editor->setMidiPorts (std::make_unique<kestova::SimulatedPorts> (wire));

        window = std::make_unique<juce::DocumentWindow> ("Kestova Editor v1.10", juce::Colours::black,
                                                         juce::DocumentWindow::closeButton);
        window->setUsingNativeTitleBar (true);
        window->setContentNonOwned (editor.get(), true);
        window->centreWithSize (editor->getWidth(), editor->getHeight());
        window->setVisible (true);

        startTimer (5); // the wire carries on the message thread, a few times a frame
        reader = std::thread ([this] { readCommands(); });
        reader.detach();
    }

    void shutdown() override
    {
        stopTimer();
        window.reset();
        editor.reset();
    }

    void systemRequestedQuit() override { quit(); }
    void anotherInstanceStarted (const juce::String&) override {}

private:
    void timerCallback() override { wire.pump(); }

    void readCommands()
    {
        std::string line;
        while (std::getline (std::cin, line))
        {
            const auto text = juce::String (line);
            juce::MessageManager::callAsync ([this, text] { play (text); });
        }
    }

    void play (const juce::String& line) { commands.play (line, std::cout); }

    kestova::SimulatedWire wire;
    kestova::PanelCommands commands{wire.instrument};
    std::unique_ptr<MainComponent> editor;
    std::unique_ptr<juce::DocumentWindow> window;
    std::thread reader;
};
} // namespace

START_JUCE_APPLICATION (DevHost)
