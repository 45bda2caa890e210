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
//   steps P0 P1 P2 P3               the arpeggiator's running step per grid row (127: none)
//   state                           prints a few of the instrument's program bytes
//   system PARAMETER VALUE          a system setting changed on the panel
//   timbre GROUP NUMBER             prints the instrument's voicing bytes 16..29 of a timbre
//   settings                        prints the instrument's system bytes 0..47
//   fx UNIT BYTE VALUE              one byte of effect unit 0 (FX1) or 1 (FX2) changed
//   effect UNIT PANEL PRESET        effect unit loaded with the effect of panel 0..12 (0 Tremolo .. 12 Ring
//                                   Mod), a preset byte and values that differ field by field (as a dump)
//   reverb INDEX VALUE              a reverb value (0 on/off, 1 type, 2 sub-type, 3 time .. 7 dry/wet)
//   fxstate                         prints the instrument's two effect units
//   song BANK SLOT                  a song selected (banks 0..8, slots 0..39)
//   part PART PROGRAM               a part (0..3) of the current song given a program
//   songs BANK                      prints the names of a bank's songs (9: none, the editor's own list)
#include "SimulatedPorts.h"
#include "link/MessageBuilders.h"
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
        else if (command == "system" && words.size() == 3)
            instrument.setSystemValueOnPanel (n (1), n (2));
        else if (command == "timbre" && words.size() == 3)
        {
            if (const auto* timbre = instrument.state.timbre (n (1), n (2)))
            {
                juce::String bytes;
                for (int i = 16; i < 30; ++i)
                    bytes << (int) timbre->bytes[i] << " ";
                std::cout << "timbre bytes 16..29: " << bytes << std::endl;
            }
        }
        else if (command == "settings")
        {
            juce::String bytes;
            for (int i = 0; i < 48; ++i)
                bytes << (int) instrument.state.systemData.get (i) << " ";
            std::cout << "system bytes 0..47: " << bytes << std::endl;
        }
        else if (command == "fx" && words.size() == 4)
            instrument.setEffectValueOnPanel (n (1), n (2), n (3));
        else if (command == "effect" && words.size() == 4 && n (2) >= 0 && n (2) < EffectsLayout::numPanels)
            instrument.loadEffectOnPanel (n (1), kestova::effectUnitFor (n (2), n (3)));
        else if (command == "reverb" && words.size() == 3)
            instrument.setReverbValueOnPanel (n (1), n (2));
        else if (command == "fxstate")
        {
            for (int unit = 0; unit < 2; ++unit)
            {
                juce::String bytes;
                for (auto b : instrument.state.editProgram.fx[unit].bytes)
                    bytes << (int) b << " ";
                std::cout << "FX" << unit + 1 << ": " << bytes << std::endl;
            }
        }
        else if (command == "steps" && words.size() == 5)
        {
            // The arpeggiator's running step per grid row (127: none), as the instrument reports it.
            const uint8_t positions[4] = {(uint8_t) n (1), (uint8_t) n (2), (uint8_t) n (3), (uint8_t) n (4)};
            instrument.sendUnprompted (kestova::sysex::stepPosition (positions));
        }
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
        else if (command == "stored" && words.size() == 2 && kestova::ProgramNumber::isValid (n (1)))
        {
            // What the instrument holds at a program location: its listed name and its stored program's name.
            const auto& stored = instrument.storedPrograms[n (1)];
            std::cout << "program " << n (1) << ": listed \"" << instrument.state.programNames[n (1)]
                      << "\", stored \"" << juce::String ((const char*) stored.nameChars, (size_t) stored.nameLength())
                      << "\"" << std::endl;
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
