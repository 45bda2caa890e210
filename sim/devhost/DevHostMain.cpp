// A development host: the editor in its window, connected through simulated ports to the simulated
// instrument in the same process (for machines without MIDI devices). Lines on standard input play the
// instrument's panel, as a player would:
//   param SECTION PARAMETER VALUE   a section parameter turned
//   common INDEX VALUE              a common value (0 split mode .. 8 master tempo)
//   zone ZONE FIELD VALUE           a key zone (field 0 side, 1 low note, 2 high note)
//   unit INDEX UNIT                 the shown unit (0 EFFECTS, 1 SOUND COLLECTION, 2 EXTERNAL)
//   program NUMBER                  a program selected
//   showcase NUMBER                 stores a program whose every shown field differs from the default as
//                                   program NUMBER (select it with "program NUMBER")
// With --showcase the instrument starts with that program as its edited program.
//   state                           prints a few of the instrument's program bytes
//   song BANK SLOT                  a song selected (banks 0..8, slots 0..39)
//   part PART PROGRAM               a part (0..3) of the current song given a program
//   songs BANK                      prints the names of a bank's songs (9: none, the editor's own list)
#include "SimulatedPorts.h"
#include "app/AppLookAndFeel.h"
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

    void play (const juce::String& line)
    {
        auto words = juce::StringArray::fromTokens (line, false);
        if (words.isEmpty())
            return;

        auto& instrument = wire.instrument;
        const auto n = [&words] (int i) { return words[i].getIntValue(); };
        const auto& command = words[0];

        if (command == "param" && words.size() == 4)
            instrument.turnParameter (n (1), n (2), n (3));
        else if (command == "common" && words.size() == 3)
            instrument.setCommonValueOnPanel (n (1), n (2));
        else if (command == "zone" && words.size() == 4)
            instrument.setZoneOnPanel (n (1), n (2), n (3));
        else if (command == "unit" && words.size() == 3)
            instrument.selectUnitOnPanel (n (1), n (2));
        else if (command == "program" && words.size() == 2)
            instrument.selectProgramOnPanel (n (1));
        else if (command == "showcase" && words.size() == 2 && kestova::ProgramNumber::isValid (n (1)))
            instrument.storedPrograms[n (1)] = kestova::showcaseProgram();
        else if (command == "song" && words.size() == 3)
            instrument.selectSongOnPanel (n (1), n (2));
        else if (command == "part" && words.size() == 3)
            instrument.setSongPartOnPanel (n (1), n (2));
        else if (command == "songs" && words.size() == 2 && n (1) >= 0 && n (1) < kestova::SongDirectory::editBank)
        {
            for (const auto& song : instrument.state.songs[n (1)])
                std::cout << juce::String::fromUTF8 ((const char*) song.nameChars, kestova::songNameLength) << "|";
            std::cout << std::endl;
        }
        else if (command == "state")
        {
            juce::String bytes;
            for (int i = 20; i < 120; ++i)
                bytes << (int) instrument.state.editProgram.get (i) << " ";
            std::cout << "program bytes 20..119: " << bytes << std::endl;
        }
        else
            std::cout << "unknown command: " << line << std::endl;
    }

    kestova::SimulatedWire wire;
    std::unique_ptr<MainComponent> editor;
    std::unique_ptr<juce::DocumentWindow> window;
    std::thread reader;
};
} // namespace

START_JUCE_APPLICATION (DevHost)
