// Arbitrary messages from the instrument through the whole editor: the MIDI input half, then the message
// thread's stores and handlers, so that the appliers, refreshers and list fills run on hostile data.
//
// An input is a view header, then messages split at F0 bytes:
//   byte 0  the page shown (LIVE, SONG, PROGRAM, TIMBRE, SYSTEM)
//   byte 1  on that page: the PROGRAM section, the TIMBRE type, the LIVE mode, or the SONG edit panel
//   byte 2  the link: connected (bit 0), the operation awaiting an answer (bits 1-3; awaiting the dump, a
//           connect attempt whose whole dump has come, so its acknowledgement ends it, not connected), the
//           song bank (bits 4-7)
//   byte 3  the song slot
// One editor serves every input. Before each, its data and link state go back to what the simulated
// instrument's complete dump gave and the header's view is shown, so earlier inputs cannot steer later ones
// into a state they never leave. The controls are not refreshed back (that would cost more than an input):
// they keep what the last input showed until the next refresh.
//
// With KESTOVA_FUZZ_SEEDS set to a folder, the target first writes seed inputs there: each message of the
// complete dump and a set of panel changes, handshakes and acknowledgements, on pages in turn.
#include "SimulatedInstrument.h"
#include "SimulatedWire.h"
#include "app/AppLookAndFeel.h"
#include "editor/MainComponent.h"
#include "link/MessageBuilders.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
using namespace kestova;
using Pending = MainComponent::PendingOperation;

constexpr int headerSize = 4;

/** What the editor waits for when an input begins: nothing, the connect attempt's dump, a song request of
    one of the three boxes, or a live-set pad's program. */
enum class Wait
{
    none,
    dump,
    songPosition,
    storeSongList,
    sourceList,
    liveSetProgram
};
constexpr Wait waits[] = {Wait::none, Wait::dump, Wait::songPosition, Wait::storeSongList, Wait::sourceList,
                          Wait::liveSetProgram};

/** Message windows that never appear: a modal one ends at once unanswered, an asynchronous one stays open. */
struct NoAlerts final : AlertBackend
{
    struct Box final : AlertBox
    {
        void setMessage (const juce::String&) override {}
        int runModal() override { return alertNotAnswered; }
        void showAsync (std::function<void (int)>) override {}
        void end (int) override {}
    };

    std::shared_ptr<AlertBox> create (const AlertContent&) override { return std::make_shared<Box>(); }
};

/** What every input starts from. */
struct Baseline
{
    InstrumentData data;
    ReceiverState link;
};

// Made once and kept for the life of the process.
juce::ScopedJuceInitialiser_GUI* juceGui = nullptr;
MainComponent* editor = nullptr;
Baseline* baseline = nullptr;

void receive (MainComponent& target, const uint8_t* bytes, size_t size)
{
    target.handleIncomingMidiMessage (nullptr, juce::MidiMessage (bytes, (int)size));
}

void press (juce::Button& button) { button.setToggleState (true, juce::sendNotificationSync); }

void showView (MainComponent& target, const uint8_t* header)
{
    juce::Button* const tabs[] = {&target.liveTabButton, &target.songTabButton, &target.programTabButton,
                                  &target.timbreTabButton, &target.systemTabButton};
    const int page = header[0] % (int)std::size (tabs);
    const int view = header[1];

    press (*tabs[page]);
    switch (page)
    {
    case 0:
        press (target.liveModeButtons[view % (int)std::size (target.liveModeButtons)]);
        break;
    case 1:
        target.showSongEditPanel ((view & 1) != 0);
        break;
    case 2:
        press (target.sectionButtons[view % (int)std::size (target.sectionButtons)]);
        break;
    case 3:
        press (target.timbreTypeButtons[view % (int)std::size (target.timbreTypeButtons)]);
        break;
    default:
        break;
    }
}

/** A connect attempt as the link begins it, with its dump come so far that the next acknowledgement of the
    dump request ends it: the version answer, then the dump's system dump and program (the whole dump for
    the baseline, only those two for each input). */
void beginAttemptWithItsDumpArrived (MainComponent& target, bool wholeDump)
{
    const SimulatedInstrument instrument{[] (const SysExMessage&) {}};
    std::vector<SysExMessage> messages{sysex::versionInfo (3, 1, 20, 2)};
    if (wholeDump)
    {
        const auto dump = instrument.completeDump();
        messages.insert (messages.end(), dump.begin(), dump.end() - 1); // all but its end
    }
    else
    {
        messages.push_back (sysex::systemDump (instrument.state.systemData));
        messages.push_back (sysex::programDump (instrument.state.editProgram, instrument.currentProgram));
    }

    target.beginConnectAttempt();
    for (const auto& message : messages)
        receive (target, message.data(), message.size());
    deliverPostedMessages();
}

void resetLink (MainComponent& target, const uint8_t* header)
{
    target.connectToDevice (false); // ends the attempt or the link an earlier input left
    target.data = baseline->data;
    target.keepReceiverState (baseline->link);
    const auto wait = waits[((header[2] >> 1) & 7) % std::size (waits)];
    target.currentSongBank = (header[2] >> 4) % SongDirectory::editBank;
    target.currentSongSlot = header[3] % SongDirectory::songsPerBank;
    target.currentSongPart = 0;
    target.pendingOperation = (uint8_t) (wait == Wait::dump ? Pending::awaitingDump
                                         : wait == Wait::liveSetProgram ? Pending::liveSetProgramSelected
                                                                        : Pending::none);

    // Awaiting the dump, the link is not connected: the attempt's dump is stored apart until its end.
    if (wait == Wait::dump)
    {
        beginAttemptWithItsDumpArrived (target, false);
        return;
    }
    target.connected = (header[2] & 1) != 0;

    // A song request waits for the current bank (only a connected editor sends one).
    const auto position = (int) SysExCommand::selectSongPosition, list = (int) SysExCommand::selectSongBank;
    if (wait == Wait::songPosition)
        target.songAnswers.sent (SongOperation::selectSongPosition, position, target.currentSongBank, 0);
    else if (wait == Wait::storeSongList)
        target.songAnswers.sent (SongOperation::refreshSongBank, list, target.currentSongBank, 0);
    else if (wait == Wait::sourceList)
        target.songAnswers.sent (SongOperation::loadStoreListBank, list, target.currentSongBank, 0);
}

//==============================================================================
std::vector<SysExMessage> seedMessages (const SimulatedInstrument& instrument)
{
    auto messages = instrument.completeDump();
    const auto& program = instrument.state.editProgram;

    const SysExMessage more[] = {
        sysex::versionInfo (3, 1, 20, 2),
        sysex::versionInfo (3, 1, 0, 2),
        sysex::versionInfo (9, 1, 20, 2),
        sysex::ack (SysExCommand::selectSongPosition, 4),
        sysex::ack (SysExCommand::selectSongBank, 8),
        sysex::parameter (0x0004, 77),
        sysex::parameter (0x0300, 5),
        sysex::parameter (0x0714, 3),
        sysex::commonValue (1, 62),
        sysex::commonValue (7, 1),
        sysex::zoneValue (2, 1, 48),
        sysex::indexedValue ((int)SysExCommand::fx1Value << 8 | 0, 6),
        sysex::indexedValue ((int)SysExCommand::fx2Value << 8 | 11, 1),
        sysex::indexedValue ((int)SysExCommand::reverbValue << 8 | 3, 0),
        sysex::systemValue (5, 2),
        sysex::programSelection (1, 1),
        sysex::programDump (program, 5),
        sysex::songPartProgram (2, 300),
        sysex::pageTab (1),
        sysex::stepPosition ({1, 2, 3, 4}),
    };
    messages.insert (messages.end(), std::begin (more), std::end (more));

    for (const auto& entry : instrument.songBank (3))
        messages.push_back (entry);
    return messages;
}

/** Header byte 2 for a seed: connected, and awaiting the operation an acknowledgement ends. */
uint8_t linkByteFor (const SysExMessage& message)
{
    constexpr uint8_t connected = 1;
    if (message.size() < 8 || message[3] != (uint8_t)SysExCommand::ack)
        return connected;

    // The request waits for the acknowledged bank, so that the acknowledgement answers it.
    const auto acknowledged = (SysExCommand)message[5];
    const auto awaited = acknowledged == SysExCommand::dumpRequest          ? Wait::dump
                         : acknowledged == SysExCommand::selectSongPosition ? Wait::songPosition
                                                                            : Wait::storeSongList;
    const auto index = std::find (std::begin (waits), std::end (waits), awaited) - std::begin (waits);
    const int bank = message[7] % SongDirectory::editBank;
    return (uint8_t)(bank << 4 | index << 1 | connected);
}

void writeSeeds (const juce::File& folder)
{
    folder.createDirectory();
    const SimulatedInstrument instrument{[] (const SysExMessage&) {}};
    const auto messages = seedMessages (instrument);

    for (size_t i = 0; i < messages.size(); ++i)
    {
        // Pages and their views in turn, connected, awaiting what an acknowledgement ends.
        const uint8_t header[headerSize] = {(uint8_t)(i % 5), (uint8_t)(i / 5), linkByteFor (messages[i]),
                                            (uint8_t)(i % 40)};
        juce::MemoryBlock seed (header, headerSize);
        seed.append (messages[i].data(), messages[i].size());
        folder.getChildFile ("seed-" + juce::String ((int)i).paddedLeft ('0', 4))
            .replaceWithData (seed.getData(), seed.getSize());
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* bytes, size_t size);

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    if (const char* folder = std::getenv ("KESTOVA_FUZZ_SEEDS"))
        writeSeeds (juce::File (juce::String (folder)));

    // JUCE's GUI layer works without a display while the editor is not on the desktop.
    juceGui = new juce::ScopedJuceInitialiser_GUI();
    AppLookAndFeel::installAsDefault();
    editor = new MainComponent();
    editor->alertBackend = std::make_unique<NoAlerts>();
    editor->sleepMilliseconds = [] (int) {};

    // The editor as a completed dump leaves it.
    beginAttemptWithItsDumpArrived (*editor, true);
    const auto dumpEnd = sysex::ack (SysExCommand::dumpRequest, 0);
    receive (*editor, dumpEnd.data(), dumpEnd.size());
    deliverPostedMessages();
    if (editor->pendingDump != nullptr)
        std::abort(); // the dump's end was not taken: every input would start from the defaults

    baseline = new Baseline{editor->data, editor->receiverState()};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* bytes, size_t size)
{
    if (size < headerSize)
        return 0;

    auto& target = *editor;
    resetLink (target, bytes);
    showView (target, bytes);
    deliverPostedMessages();

    size_t start = headerSize;
    while (start < size)
    {
        size_t end = start + 1;
        while (end < size && bytes[end] != sysexStart)
            ++end;
        receive (target, bytes + start, end - start);
        start = end;
    }
    deliverPostedMessages();
    return 0;
}
