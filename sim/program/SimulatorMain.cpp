// The simulated instrument as a program: it offers the instrument on virtual ALSA MIDI ports named as the
// real instrument's, so that the editor finds and connects to it with its ordinary connect tab.
//
// Usage: kestova_simulator [--release 1.20] [--format 3] [--model 2] [--silent] [--truncate N]
//                          [--late-ack] [--stop-keepalive] [--noisy] [--seconds N]
#include "SimulatedInstrument.h"
#include "SimulatedPorts.h"
#include "link/SysExProtocol.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <mutex>

using namespace kestova;

namespace
{
// Written by the signal handler and read by main's loop.
std::atomic<bool> quit { false };

void requestQuit (int) { quit = true; }

/** The acknowledgement held back by --late-ack goes out this long after the dump request. */
constexpr juce::int64 lateAcknowledgementMs = 4500;

/** The instrument between the two virtual ports: what the editor sends arrives here on ALSA's thread, and
    the answers go out at once. */
class VirtualInstrument final : public juce::MidiInputCallback
{
public:
    // Replies go straight out through send on the thread that called the instrument: ALSA's for
    // answers, the main loop's for releaseWhenDue.
    VirtualInstrument() : instrument ([this] (const SysExMessage& message) { send (message); }) {}

    bool open()
    {
        const auto name = juce::String (SimulatedPorts::instrumentOutputName);
        toEditor = juce::MidiOutput::createNewDevice (name);
        fromEditor = juce::MidiInput::createNewDevice (name, this);
        // If either creation fails, open fails; a port that was created stays until close or
        // destruction.
        if (toEditor == nullptr || fromEditor == nullptr)
            return false;
        // The input starts last, so no message arrives before the output exists.
        fromEditor->start();
        return true;
    }

    void close()
    {
        // The input goes first so no further messages come in; the output is reset under the lock,
        // since every send happens while that lock is held.
        fromEditor.reset();
        const std::lock_guard<std::mutex> lock (instrumentLock);
        toEditor.reset();
    }

    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message) override
    {
        // Only SysEx reaches the instrument; other MIDI messages are dropped uncounted.
        if (! message.isSysEx())
            return;

        const std::lock_guard<std::mutex> lock (instrumentLock);
        const auto* bytes = message.getRawData();
        const int size = message.getRawDataSize();
        // The size check guarantees a fourth byte to compare with the dump-request command; a
        // second request before release restarts the timing.
        if (size > 3 && bytes[3] == (uint8_t) SysExCommand::dumpRequest && instrument.faults.lateDumpAcknowledgement)
            heldSince = juce::Time::currentTimeMillis();

        // received counts every SysEx message, including those a silent instrument ignores.
        ++received;
        instrument.receive (bytes, size);
    }

    /** Sends what --late-ack held back once its time has come. */
    void releaseWhenDue()
    {
        const std::lock_guard<std::mutex> lock (instrumentLock);
        // heldSince 0 means nothing waits. Example: a request at t is checked every 50 ms, so the
        // release comes at the first check at or after t + 4500 ms.
        if (heldSince > 0 && juce::Time::currentTimeMillis() - heldSince >= lateAcknowledgementMs)
        {
            heldSince = 0;
            // Every held reply goes out here, the acknowledgement and anything queued behind it.
            instrument.releaseHeldReplies();
        }
    }

    SimulatedInstrument instrument;
    int received = 0;

private:
    void send (const SysExMessage& message)
    {
        // After close the output is null and replies are dropped.
        if (toEditor != nullptr)
            toEditor->sendMessageNow (juce::MidiMessage (message.data(), (int) message.size()));
    }

    std::mutex instrumentLock; // ALSA's thread and the main loop both reach the instrument
    std::unique_ptr<juce::MidiOutput> toEditor;
    std::unique_ptr<juce::MidiInput> fromEditor;
    // The time in milliseconds of the dump request whose acknowledgement is held, or 0.
    juce::int64 heldSince = 0;
};

bool parseRelease (const juce::String& text, SimulatedInstrument::Version& version)
{
    // A release must be "major.minor": "1.20" gives 1 and 20, "1.5" gives 1 and 5 (printed back as
    // "1.05"). The major must be 0..127 and the minor 0..99.
    if (! text.containsChar ('.'))
        return false;
    version.releaseMajor = text.upToFirstOccurrenceOf (".", false, false).getIntValue();
    version.releaseMinor = text.fromFirstOccurrenceOf (".", false, false).getIntValue();
    return juce::isPositiveAndBelow (version.releaseMajor, 128) && juce::isPositiveAndBelow (version.releaseMinor, 100);
}

int usage (const juce::String& problem)
{
    std::cerr << problem << "\n"
              << "usage: kestova_simulator [--release 1.20] [--format 3] [--model 2] [--silent] [--truncate N]\n"
              << "                         [--late-ack] [--stop-keepalive] [--noisy] [--seconds N]\n";
    // Exit code 2 marks bad usage; --help also prints this but main then returns 0.
    return 2;
}
} // namespace

int main (int argc, char** argv)
{
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);

    SimulatedInstrument::Version version;
    SimulatedInstrument::Faults faults;
    int seconds = 0;

    for (int i = 0; i < args.size(); ++i)
    {
        const auto& arg = args[i];
        // StringArray returns an empty string past its end, and hasValue decides whether next is
        // used.
        const auto next = args[i + 1];
        const bool hasValue = i + 1 < args.size();

        // An option with a value consumes it with ++i; a value that fails its check, as in
        // "--format x", falls through to the usage error.
        if (arg == "--release" && hasValue && parseRelease (next, version)) ++i;
        else if (arg == "--format" && hasValue && next.containsOnly ("0123456789")) { version.formatLevel = juce::jlimit (0, 127, next.getIntValue()); ++i; }
        else if (arg == "--model" && hasValue && next.containsOnly ("0123456789")) { version.model = juce::jlimit (0, 127, next.getIntValue()); ++i; }
        else if (arg == "--truncate" && hasValue && next.containsOnly ("0123456789")) { faults.dumpMessageLimit = next.getIntValue(); ++i; }
        else if (arg == "--seconds" && hasValue && next.containsOnly ("0123456789")) { seconds = next.getIntValue(); ++i; }
        else if (arg == "--silent") faults.silent = true;
        else if (arg == "--late-ack") faults.lateDumpAcknowledgement = true;
        else if (arg == "--stop-keepalive") faults.ignoreKeepAlive = true;
        else if (arg == "--noisy") faults.noisyDump = true;
        else if (arg == "--help")
        {
            usage ("The simulated instrument on virtual ALSA MIDI ports.");
            return 0;
        }
        else return usage ("unknown or incomplete option: " + arg);
    }

    // Virtual ports need the ALSA sequencer; without it there is nothing to offer.
    if (! juce::File ("/dev/snd/seq").exists())
    {
        std::cerr << "kestova_simulator: no ALSA sequencer on this machine (/dev/snd/seq is missing), so no\n"
                     "virtual MIDI ports can be offered. Run it on a Linux desktop with ALSA.\n";
        return 1;
    }

    // Declared before device, so JUCE is set up before the ports are created and torn down only
    // after device is destroyed.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    VirtualInstrument device;
    // Version and faults are set before open, so the first message already meets them.
    device.instrument.version = version;
    device.instrument.faults = faults;

    if (! device.open())
    {
        std::cerr << "kestova_simulator: the ALSA sequencer refused to create the virtual MIDI ports.\n";
        return 1;
    }

    // The handlers only set quit; the loop notices within one 50 ms sleep.
    std::signal (SIGINT, requestQuit);
    std::signal (SIGTERM, requestQuit);
    std::cout << "kestova_simulator: offering \"" << SimulatedPorts::instrumentOutputName << "\" (release "
              << version.releaseMajor << "." << juce::String (version.releaseMinor).paddedLeft ('0', 2)
              << ", format " << version.formatLevel << "); Ctrl+C ends." << std::endl;

    // seconds 0 runs until a signal; "--seconds 10" sets the end 10000 ms ahead.
    const auto end = juce::Time::currentTimeMillis() + (juce::int64) seconds * 1000;
    while (! quit && (seconds == 0 || juce::Time::currentTimeMillis() < end))
    {
        juce::Thread::sleep (50);
        device.releaseWhenDue();
    }

    // Closing first stops new messages, so the count printed below is final.
    device.close();
    std::cout << "kestova_simulator: " << device.received << " messages received." << std::endl;
    return 0;
}
