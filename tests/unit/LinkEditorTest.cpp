// The editor's receive path against the simulated instrument: hand-off, stores on the message thread,
// the handshake on the receiving thread, and the full dump.
#include "LinkTestSupport.h"
#include "SameBytes.h"
#include "ScriptedAlerts.h"
#include "SimulatedWire.h"
#include "editor/MainComponent.h"
#include "data/TimbreDecode.h"
#include "link/MessageBuilders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

using namespace kestova;

namespace
{
// Compares the editor's copy with the instrument's block by block, so a failure names the block
// that differs.
void expectSameData (const InstrumentData& editor, const InstrumentData& instrument)
{
    EXPECT_TRUE (sameBytes (editor.systemData, instrument.systemData));
    EXPECT_TRUE (sameBytes (editor.editProgram, instrument.editProgram));
    EXPECT_TRUE (sameBytes (editor.timbres, instrument.timbres));
    // The instrument's nine song lists; the edited list is the editor's own.
    for (int bank = 0; bank < SongDirectory::editBank; ++bank)
        EXPECT_TRUE (sameBytes (editor.songs[bank], instrument.songs[bank])) << "bank " << bank;
    EXPECT_TRUE (sameBytes (editor.userSequences, instrument.userSequences));
    EXPECT_TRUE (sameBytes (editor.sectionOrder, instrument.sectionOrder));
    EXPECT_TRUE (sameBytes (editor.moduleVersions, instrument.moduleVersions));
    // Names are compared as string values, not as bytes.
    EXPECT_EQ (editor.programNames, instrument.programNames);
}

/** The instrument's data as the editor keeps it after a complete dump: timbre voicing bytes as step codes. */
InstrumentData afterDump (const InstrumentData& instrument)
{
    auto data = instrument;
    quantiseTimbreValues (data);
    return data;
}

// Members are initialised in declaration order, so editor exists before wire is built around it,
// and wire exists before instrument binds to the wire's instrument.
struct EditorLinkTest : ::testing::Test
{
    EditorLinkTest()
    {
        // The editor sends through the wire, so everything it sends reaches the simulated
        // instrument and can be read back with sentByEditor.
        editor.setMidiOutput (wire.openEditorOutput());
        editor.alertBackend = std::make_unique<ScriptedAlerts>(); // a version problem shows its reason
    }

    ~EditorLinkTest() override { editor.closeAlert(); }

    /** What connecting does before the handshake: begin the attempt, wait for the dump, time it, ping. */
    void startHandshake()
    {
        editor.beginConnectAttempt();
        editor.pendingOperation = (uint8_t) MainComponent::PendingOperation::awaitingDump;
        editor.startTimer (MainComponent::replyTimeoutTimer, 4000);
        editor.sendPing();
    }

    // Feeds raw SysEx bytes in the way the MIDI input callback would, with no source device.
    void receiveFromInstrument (const SysExMessage& message)
    {
        editor.handleIncomingMidiMessage (nullptr, juce::MidiMessage (message.data(), (int) message.size()));
    }

    MainComponent editor;
    SimulatedWire wire { editor };
    SimulatedInstrument& instrument = wire.instrument;
};
} // namespace

TEST_F (EditorLinkTest, CompleteDumpLeavesTheEditorsDataEqualToTheInstruments)
{
    startHandshake();
    // pump carries the ping, the version answer, the dump request and the dump between the two
    // sides.
    wire.pump();

    // The end of the dump stopped the reply time-out on the receiving thread, before any dispatch.
    EXPECT_FALSE (editor.isTimerRunning (MainComponent::replyTimeoutTimer));
    // Stores are only posted until deliverPostedMessages runs them, so the data is checked after
    // delivery.
    deliverPostedMessages();

    expectSameData (editor.data, afterDump (instrument.state));
    // 200 is above any seven-bit SysEx data byte, so the program block was unpacked, not copied
    // byte for byte.
    EXPECT_EQ (editor.data.editProgram.get (28), 200); // the program's eight-bit bytes came through packed
    EXPECT_EQ (editor.currentProgram, 37);
    EXPECT_EQ (editor.firmwareRelease.load(), 120);
    EXPECT_EQ (editor.formatLevel.load(), 3);
    EXPECT_EQ (editor.modelId.load(), 2);
    EXPECT_EQ (editor.currentSongBank, 4);
    EXPECT_EQ (editor.currentSongSlot, 12);
    // pendingOperation back at 0 shows that the dump-complete step cleared the awaited dump.
    EXPECT_EQ (editor.pendingOperation.load(), 0);

    const auto sent = wire.sentByEditor();
    ASSERT_EQ (sent.size(), 2u);
    EXPECT_EQ (sent[0], sysex::ping());
    EXPECT_EQ (sent[1], sysex::dumpRequest());
}

TEST_F (EditorLinkTest, ForeignAndMalformedMessagesInTheDumpChangeNothing)
{
    instrument.faults.noisyDump = true;
    // Channel messages before the handshake, like the noise inside the dump, must be dropped
    // without touching the data.
    editor.handleIncomingMidiMessage (nullptr, juce::MidiMessage::noteOn (1, 60, 0.5f));
    editor.handleIncomingMidiMessage (nullptr, juce::MidiMessage::controllerEvent (1, 7, 100));
    startHandshake();
    wire.pump();
    deliverPostedMessages();
    expectSameData (editor.data, afterDump (instrument.state));
}

TEST_F (EditorLinkTest, StoresWaitForTheMessageThreadAndFollowArrivalOrder)
{
    const auto programByteBefore = editor.data.editProgram.get (69);
    const auto systemByteBefore = editor.data.systemData.get (3);
    receiveFromInstrument (sysex::parameter (0x0001, 40));
    receiveFromInstrument (sysex::parameter (0x0001, 41));
    receiveFromInstrument (sysex::systemValue (3, 9));
    // While the messages are only received, nothing is stored yet.
    EXPECT_EQ (editor.data.editProgram.get (69), programByteBefore);
    EXPECT_EQ (editor.data.systemData.get (3), systemByteBefore);

    deliverPostedMessages();
    // Two values for one parameter are applied in arrival order, so the later 41 is kept.
    EXPECT_EQ (editor.data.editProgram.get (69), 41);
    EXPECT_EQ (editor.data.systemData.get (3), 9);
}

TEST_F (EditorLinkTest, DumpFedFromAnotherThreadArrivesWhole)
{
    startHandshake();
    wire.pump(); // the ping out and the version answer in; the dump request goes out
    deliverPostedMessages();
    // Clears the data and the time-out left by the first dump, so only the threaded delivery can
    // fill the data.
    editor.data = {};
    editor.stopTimer (MainComponent::replyTimeoutTimer);

    const auto dump = instrument.completeDump();
    std::atomic<bool> done { false };
    std::thread midiThread ([&]
    {
        for (const auto& message : dump)
        {
            receiveFromInstrument (message);
            // Each dump message is followed by a version answer, interleaving handshake answers
            // with stores so that neither may reorder or lose the other.
            receiveFromInstrument (sysex::versionInfo (3, 1, 20, 2)); // handshake answers race the stores
        }
        done = true;
    });

    // The message thread drains posted stores while the other thread is still feeding. It drains
    // once more after join for what was posted last.
    while (! done)
        deliverPostedMessages();
    midiThread.join();
    deliverPostedMessages();

    expectSameData (editor.data, afterDump (instrument.state));
    EXPECT_EQ (wire.sentByEditor(), (std::vector<SysExMessage> { sysex::ping(), sysex::dumpRequest() }))
        << "one dump request for the attempt: the later version answers are earlier pings' answers";
}

TEST_F (EditorLinkTest, VersionProblemsCloseTheLinkAndSendNoDumpRequest)
{
    struct Case
    {
        int format, major, minor;
    };
    // Firmware 1.9 is below the accepted release and format 6 is refused, as in the receiver's
    // handshake cases. Each case must end the attempt after the ping.
    for (const auto& c : { Case { 3, 1, 9 }, Case { 6, 1, 10 } })
    {
        // The output is reopened for each case because the previous refusal closed it.
        editor.setMidiOutput (wire.openEditorOutput());
        instrument.version = { c.format, c.major, c.minor, 2 };
        const auto sentBefore = wire.sentByEditor().size();
        startHandshake();
        wire.pump();
        deliverPostedMessages();

        EXPECT_EQ (wire.sentByEditor().size(), sentBefore + 1) << "only the ping";
        EXPECT_FALSE (editor.isOutputOpen());
        EXPECT_FALSE (editor.isTimerRunning (MainComponent::replyTimeoutTimer));
        EXPECT_EQ (instrument.dumpsSent, 0);
    }
}

TEST_F (EditorLinkTest, TruncatedOrLateDumpLeavesTheTimeOutRunning)
{
    // Cutting the dump at 100 messages means no ending acknowledgement arrives, so the time-out
    // runs on and the dump is still awaited (pending operation 1).
    instrument.faults.dumpMessageLimit = 100;
    startHandshake();
    wire.pump();
    deliverPostedMessages();
    EXPECT_TRUE (editor.isTimerRunning (MainComponent::replyTimeoutTimer));
    EXPECT_EQ (editor.pendingOperation.load(), 1);

    instrument.faults = {};
    // With replies held, the new dump request is answered only on release, so the time-out must
    // still be running in between.
    instrument.faults.holdReplies = true;
    editor.sendDumpRequest();
    wire.pump();
    deliverPostedMessages();
    EXPECT_TRUE (editor.isTimerRunning (MainComponent::replyTimeoutTimer));

    instrument.faults.holdReplies = false;
    instrument.releaseHeldReplies();
    // The released replies finish the dump, which stops the time-out and leaves data equal to the
    // instrument's.
    wire.pump();
    deliverPostedMessages();
    EXPECT_FALSE (editor.isTimerRunning (MainComponent::replyTimeoutTimer));
    expectSameData (editor.data, afterDump (instrument.state));
    editor.stopTimer (MainComponent::replyTimeoutTimer);
}

TEST_F (EditorLinkTest, KeepAliveAnswerOnlyMarksTheDeviceAlive)
{
    // While connected, a version answer is only the keep-alive: it marks the device alive, keeps
    // formatLevel at 1 and leads to no dump request.
    editor.connected = true;
    editor.formatLevel = 1;
    editor.sendPing();
    wire.pump();
    deliverPostedMessages();
    EXPECT_TRUE (editor.deviceAlive.load());
    EXPECT_EQ (editor.formatLevel.load(), 1);
    EXPECT_EQ (wire.sentByEditor().size(), 1u);

    editor.deviceAlive = false;
    // With keep-alive answers ignored, the ping gets no answer, so deviceAlive stays false.
    instrument.faults.ignoreKeepAlive = true;
    instrument.receive (sysex::dumpRequest()); // a complete dump has been delivered
    wire.pump();
    editor.sendPing();
    wire.pump();
    EXPECT_FALSE (editor.deviceAlive.load());
}

TEST_F (EditorLinkTest, BankSelectionStoresTheEntriesBeforeItsAcknowledgement)
{
    editor.connected = true;
    instrument.state.songs[2][39].nameChars[0] = 'Z';
    // Slot 39, the last entry of bank 2, is changed first, so the check shows every entry up to
    // the last came across.
    editor.requestSongBank (SongOperation::selectSongPosition, 2, 0);
    wire.pump();
    deliverPostedMessages();

    EXPECT_TRUE (sameBytes (editor.data.songs[2], instrument.state.songs[2]));
    // The acknowledgement carries the bank, deviceSongSlot holds the last entry received, and
    // nothing is awaited once the acknowledgement is in.
    EXPECT_EQ (editor.ackValue, 2u);
    EXPECT_EQ (editor.deviceSongSlot, 39u);
    EXPECT_FALSE (editor.songAnswers.isWaiting());
}

TEST_F (EditorLinkTest, EditsAndStoresReachTheInstrumentsState)
{
    editor.connected = true;
    // Each send addresses a different block; the expectations below show where each one lands in
    // the instrument's state.
    editor.sendParameter (0x0513, 100);
    editor.sendZoneValue (2, 1, 30);
    editor.sendSystemValue (14, 5);
    editor.sendTimbreValue (1, 3, 4, 99);
    editor.sendSequenceValue (2, 9, 15, 100);
    editor.sendStoreUserSequence (6);
    wire.pump();

    // Parameter 0x0513 lands in synth preset byte 3, zone 2 field 1 in program byte 40, and system
    // value 14 in system byte 47.
    EXPECT_EQ (instrument.state.editProgram.synthPreset.bytes[3], 100);
    EXPECT_EQ (instrument.state.editProgram.get (40), 30);
    EXPECT_EQ (instrument.state.systemData.get (47), 5);
    EXPECT_EQ (instrument.state.timbres[8 + 3].bytes[16 + 4], 99); // index 4 is voicing byte 20
    EXPECT_EQ (*instrument.state.userSequences[6].step (2, 15), 100);
    EXPECT_EQ (*instrument.state.userSequences[6].destination (2), 9);

    // A name and a byte above 127 are set in the editor's program, sent, then stored into slot 77
    // of the instrument.
    std::memcpy (editor.data.editProgram.nameChars, "Mine\0", 5);
    editor.data.editProgram.view().set (223, 130);
    editor.sendProgram();
    editor.sendStoreProgram (77);
    wire.pump();
    EXPECT_EQ (instrument.state.programNames[77], "Mine");
    // 130 survives the trip, so the program send carries eight-bit bytes intact.
    EXPECT_EQ (instrument.storedPrograms[77].get (223), 130);
}

TEST_F (EditorLinkTest, LinkThreadMessagesAreNotStoredTwice)
{
    // The version answer changes no data block; a dump's end posts exactly one dump-complete.
    editor.beginConnectAttempt();
    // The version answer leads to the dump request, which is the only message sent in this test.
    receiveFromInstrument (sysex::versionInfo (3, 1, 20, 2));
    receiveFromInstrument (sysex::moduleVersion (0, 1, 5)); // the dump's first message
    receiveFromInstrument (sysex::systemDump (SystemData {}));
    receiveFromInstrument (sysex::programDump (ProgramData {}, 0)); // among its last
    receiveFromInstrument (sysex::ack (SysExCommand::dumpRequest, 0));
    // pendingOperation is set before delivery, so its return to 0 shows the single dump-complete
    // ran.
    editor.pendingOperation = 1;
    deliverPostedMessages();
    EXPECT_EQ (editor.pendingOperation.load(), 0);
    EXPECT_EQ (wire.sentByEditor(), std::vector<SysExMessage> { sysex::dumpRequest() });
}
