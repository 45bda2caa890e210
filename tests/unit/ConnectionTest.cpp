// The connection end to end against the simulated instrument: the connect tab, the port search, the
// handshake and dump, the keep-alive, every failure with its exact message, and the alert presenter.
#include "SameBytes.h"
#include "ScriptedAlerts.h"
#include "ScriptedDialogs.h"
#include "SimulatedPorts.h"
#include "controls/Artwork.h"
#include "data/InstrumentFiles.h"
#include "data/NameTables.h"
#include "data/SongLists.h"
#include "data/TimbreDecode.h"
#include "editor/MainComponent.h"
#include "link/MessageBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>

using namespace kestova;

namespace
{
// The message texts are compared exactly, including their leading and trailing spaces and the line
// breaks inside them.
const juce::String searching = "  Searching for the connected device...  ";
const juce::String deviceNotFound = "  Device not found!  Please, check USB connection and retry...  ";
const juce::String portInUse = "  The midi port may be in use by another  \n  application. Please, close it and retry.  ";
const juce::String failedToReceive = "  Failed to receive data.  Please, reconnect to the device.  ";
const juce::String connectionLost =
    "  The connection to the device has been lost.\n        Please, reconnect to the device.       ";
const juce::String firmwareOutOfDate =
    "  Kestova firmware is out of date!       \n  Please, update firmware to rel 1.10 or later.";
const juce::String editorTooOldText = "  Kestova Editor is too old!      \n  Please, upgrade to the latest editor.";

using Buttons = std::vector<std::pair<juce::String, int>>;

// The logger collects every line, so the tests can check that the search box's callback logged its
// result.
struct LogCapture final : juce::Logger
{
    void logMessage (const juce::String& message) override { lines.add (message); }
    juce::StringArray lines;
};

struct ConnectionTest : ::testing::Test
{
    ConnectionTest()
    {
        // The log is declared before the editor and so outlives it. The destructor detaches it
        // before the fixture is destroyed.
        juce::Logger::setCurrentLogger (&log);
        // The ports take ownership of nothing but the wire. A raw pointer is kept so the counters
        // and lists stay readable after ownership moves to the editor.
        auto simulatedPorts = std::make_unique<SimulatedPorts> (wire);
        ports = simulatedPorts.get();
        editor.setMidiPorts (std::move (simulatedPorts));

        // Scripted alerts record each window and answer modal ones through answerModal; `alerts`
        // keeps access after the move.
        auto scripted = std::make_unique<ScriptedAlerts>();
        alerts = scripted.get();
        editor.alertBackend = std::move (scripted);

        editor.sleepMilliseconds = [this] (int milliseconds) { sleeps.push_back (milliseconds); };
        // Binding the pictures lets ledLit and ledUnlit compare the indicator's image even though
        // nothing is on screen.
        editor.pictureBinder.bindAll(); // the pictures as they are once shown (the editor is not on screen here)
    }

    ~ConnectionTest() override
    {
        // Any open alert is closed and both timers stopped first. Messages those steps post are
        // then delivered while the fixture is still alive.
        editor.closeAlert();
        editor.stopTimer (MainComponent::replyTimeoutTimer);
        editor.stopTimer (MainComponent::keepAliveTimer);
        deliverPostedMessages();
        juce::Logger::setCurrentLogger (nullptr);
    }

    /** The user switches the connect tab. */
    void clickConnect (bool on)
    {
        // The toggle is set first, then buttonClicked is called, as the button itself would do
        // after flipping.
        editor.connectButton.setToggleState (on, juce::dontSendNotification);
        editor.buttonClicked (&editor.connectButton);
    }

    /** The wire carries both ways and the message thread handles what arrived, until all is quiet. */
    void carry()
    {
        // Delivery may send, and pumping may post. The loop repeats while a pump moved anything,
        // and a final delivery handles what the last round posted.
        do
            deliverPostedMessages();
        while (wire.pump() > 0);
        deliverPostedMessages();
    }

    void connect()
    {
        clickConnect (true);
        carry();
        ASSERT_TRUE (editor.connected.load());
    }

    std::vector<SysExMessage> sentSince (size_t first) const
    {
        const auto sent = wire.sentByEditor();
        // first is clamped to the current size, so an index taken before a reset yields an empty
        // vector instead of running past the end.
        return { sent.begin() + (long) std::min (first, sent.size()), sent.end() };
    }

    /** A connect attempt whose version answer has asked for the dump; the dump waits until released. */
    void connectWithTheDumpHeld()
    {
        // Faults are reset, and replies are held so that the version answer can be released by
        // hand.
        instrument.faults = {};
        instrument.faults.holdReplies = true;
        clickConnect (true);
        carry();
        instrument.releaseHeldReplies(); // the version answer: the dump request goes out, its dump is held
        carry();
        // Later replies go out at once again, while the already held dump stays held until the
        // next releaseHeldReplies.
        instrument.faults.holdReplies = false;
    }

    /** The SONG page shows the song the instrument reported as current. */
    void expectTheInstrumentsSongPosition()
    {
        EXPECT_EQ (editor.currentSongBank, instrument.currentSongBank);
        EXPECT_EQ (editor.currentSongSlot, instrument.currentSongSlot);
        EXPECT_EQ (editor.songListBox.getSelectedRow(), instrument.currentSongSlot);
        EXPECT_EQ (editor.songListBox.getItemText (0), songNameOf (instrument.state.songs[instrument.currentSongBank][0]));
    }

    bool ledLit() const { return editor.connectionLed.getImage() == Artwork::get ("indicator.on"); }
    bool ledUnlit() const { return editor.connectionLed.getImage() == Artwork::get ("indicator.off"); }
    bool timerRunning (int id) const { return editor.isTimerRunning (id); }
    // Open means at least one input open and the editor's output open; closed means none of
    // either.
    bool portsOpen() { return ports->inputsOpen > 0 && editor.isOutputOpen(); }
    bool portsClosed() { return ports->inputsOpen == 0 && ! editor.isOutputOpen(); }

    /** After a failure: one "Connection Failed" with this message, everything closed and off. */
    void expectFailedWith (const juce::String& message)
    {
        // The failure alert is the last scripted window, and it must be modal with OK returning 1.
        const auto& failure = alerts->last();
        EXPECT_EQ (failure.content.title, "Connection Failed");
        EXPECT_EQ (failure.content.message, message);
        EXPECT_EQ (failure.content.buttons, (Buttons { { "OK", 1 } }));
        EXPECT_TRUE (failure.modal);
        // No window is still shown, so the search box ended as well. The editor also keeps no
        // alertWindow.
        EXPECT_EQ (alerts->shownCount(), 0);
        EXPECT_EQ (editor.alertWindow, nullptr);
        expectIdle();
    }

    /** Not connected: no timer, tab off, indicator unlit, labels empty, ports closed, nothing sent. */
    void expectIdle()
    {
        EXPECT_FALSE (editor.connected.load());
        EXPECT_FALSE (timerRunning (MainComponent::replyTimeoutTimer));
        EXPECT_FALSE (timerRunning (MainComponent::keepAliveTimer));
        EXPECT_FALSE (editor.connectButton.getToggleState());
        EXPECT_TRUE (ledUnlit());
        EXPECT_EQ (editor.modelLabel.getText(), "");
        EXPECT_EQ (editor.firmwareLabel.getText(), "");
        EXPECT_TRUE (portsClosed());

        // Even with queued traffic carried, an idle editor sends nothing more.
        const auto before = wire.sentByEditor().size();
        carry();
        EXPECT_EQ (wire.sentByEditor().size(), before);
    }

    /** The mismatch box's Cancel leads to idle; the scripted windows are forgotten for the next case. */
    void cancelMismatchBox()
    {
        // 2 is the result code of the mismatch box's Cancel button.
        alerts->press (2);
        carry();
        EXPECT_EQ (editor.alertWindow, nullptr);
        expectIdle();
        // Clearing the record makes each case's window counts start at zero.
        alerts->windows.clear();
    }

    /** In the version mismatch state: link closed, no timer, indicator unlit, tab on, box with the reason. */
    void expectVersionMismatch (const juce::String& text)
    {
        const auto& box = alerts->last();
        EXPECT_TRUE (box.shown);
        EXPECT_NE (editor.alertWindow, nullptr);
        EXPECT_EQ (box.content.title, "Kestova");
        EXPECT_EQ (box.content.message, text);
        EXPECT_EQ (box.content.buttons, (Buttons { { "Cancel", 2 } }));
        EXPECT_TRUE (portsClosed());
        EXPECT_FALSE (timerRunning (MainComponent::replyTimeoutTimer));
        EXPECT_FALSE (timerRunning (MainComponent::keepAliveTimer));
        EXPECT_FALSE (editor.connected.load());
        EXPECT_TRUE (ledUnlit());
        EXPECT_EQ (editor.modelLabel.getText(), "");
        EXPECT_EQ (editor.firmwareLabel.getText(), "");
        EXPECT_TRUE (editor.connectButton.getToggleState()) << "the tab stays on until Cancel";
    }

    LogCapture log;
    SimulatedWire wire; // outlives the editor's ports
    MainComponent editor;
    // A reference into the wire: the tests change the instrument's version, faults and state
    // through it.
    SimulatedInstrument& instrument = wire.instrument;
    SimulatedPorts* ports = nullptr;
    ScriptedAlerts* alerts = nullptr;
    std::vector<int> sleeps;
};

// Compares the whole program bytewise, including any name padding.
bool sameProgram (const ProgramData& a, const ProgramData& b)
{
    return std::memcmp (&a, &b, sizeof (ProgramData)) == 0;
}

/** An instrument whose version the editor refuses, and the reason the search box then shows. */
struct MismatchCase
{
    const char* name;
    SimulatedInstrument::Version version;
    juce::String text;
};
} // namespace

//==============================================================================
TEST_F (ConnectionTest, FoundAndConnectedWithTheDumpReceivedAndTheKeepAlivePinging)
{
    // The search starts synchronously: box, wait, time-out and ping all happen inside this click,
    // before any carry.
    clickConnect (true);

    // Searching: the box is up, the time-out runs, the ping is out.
    ASSERT_EQ (alerts->windows.size(), 1u);
    const auto& box = alerts->last();
    EXPECT_EQ (box.content.title, "Kestova");
    EXPECT_EQ (box.content.message, searching);
    EXPECT_EQ (box.content.buttons, (Buttons { { "Cancel", 2 } }));
    EXPECT_FALSE (box.modal);
    EXPECT_TRUE (box.shown);
    // One 100 ms wait comes before the ping is sent.
    EXPECT_EQ (sleeps, std::vector<int> { 100 });
    EXPECT_TRUE (timerRunning (MainComponent::replyTimeoutTimer));
    // 1 while the search waits for its answers; it returns to 0 once connected.
    EXPECT_EQ (editor.pendingOperation.load(), 1);
    EXPECT_EQ (ports->lastInputIndex, 1);
    EXPECT_EQ (ports->lastOutputIndex, 1);
    EXPECT_EQ (wire.sentByEditor(), std::vector<SysExMessage> { sysex::ping() });

    // Carrying brings the version answer, the dump request, the whole dump and its end, then the
    // keep-alive's first ping.
    carry();

    // Connected: the dump is in, the box closed by the program, the header shows the instrument.
    EXPECT_TRUE (editor.connected.load());
    EXPECT_EQ (instrument.dumpsSent, 1);
    EXPECT_EQ (editor.data.programNames, instrument.state.programNames);
    // The song position comes from the dump: the simulated instrument reports bank 4 slot 12.
    EXPECT_EQ (editor.currentSongBank, 4);
    EXPECT_EQ (editor.currentSongSlot, 12);
    EXPECT_EQ (editor.pendingOperation.load(), 0);
    EXPECT_FALSE (box.shown);
    // The program closed the box rather than a button, so it ended with alertNotAnswered.
    EXPECT_EQ (box.endedWith, alertNotAnswered);
    EXPECT_EQ (editor.alertWindow, nullptr);
    EXPECT_EQ (alerts->windows.size(), 1u);
    EXPECT_TRUE (ledLit());
    EXPECT_TRUE (editor.connectButton.getToggleState());
    EXPECT_EQ (editor.modelLabel.getText(), modelNames[2]);
    EXPECT_EQ (editor.firmwareLabel.getText(), "rel. 1.20");
    EXPECT_FALSE (timerRunning (MainComponent::replyTimeoutTimer));
    EXPECT_TRUE (timerRunning (MainComponent::keepAliveTimer));
    // The second ping, sent after the dump, is the keep-alive's first.
    EXPECT_EQ (wire.sentByEditor(), (std::vector<SysExMessage> { sysex::ping(), sysex::dumpRequest(), sysex::ping() }));

    // Each tick after an answer pings again and restarts itself.
    for (int tick = 0; tick < 3; ++tick)
    {
        // Each tick needs deviceAlive, which the answer to the previous ping sets. The tick sends
        // exactly one new ping and restarts the timer.
        EXPECT_TRUE (editor.deviceAlive.load());
        const auto sent = wire.sentByEditor().size();
        editor.timerCallback (MainComponent::keepAliveTimer);
        EXPECT_EQ (sentSince (sent), std::vector<SysExMessage> { sysex::ping() });
        EXPECT_TRUE (timerRunning (MainComponent::keepAliveTimer));
        carry();
    }
    EXPECT_TRUE (editor.connected.load());
    // Five answered pings: the connecting one, the one after the dump, and one for each of the
    // three ticks.
    EXPECT_EQ (instrument.pingsAnswered, 5);
}

TEST_F (ConnectionTest, DeviceNotFoundOpensNothingAndSendsNothing)
{
    struct Case
    {
        const char* name;
        juce::StringArray inputs, outputs;
    };
    // The port lists show the matching rules. A name must appear on both an input and an output,
    // the words must match in case, and the "2" must be present; otherwise the search finds
    // nothing.
    const juce::StringArray other { "Midi Through Port-0" };
    const juce::StringArray instrumentPort { "Midi Through Port-0", "Corbelin Kestova 2 MIDI 1" };
    const juce::StringArray withoutTwo { "Corbelin Kestova MIDI 1", "Corbelin Kestova MIDI 3" };

    for (const auto& c : { Case { "input only", instrumentPort, other }, Case { "output only", other, instrumentPort },
                           Case { "none", {}, {} }, Case { "no 2 in the names", withoutTwo, withoutTwo },
                           Case { "words in another case", { "corbelin kestova 2" }, { "CORBELIN KESTOVA 2" } } })
    {
        SCOPED_TRACE (c.name);
        ports->inputs = c.inputs;
        ports->outputs = c.outputs;
        // Sentinel indexes 7 and 8 show that a failed search leaves the chosen port indexes
        // untouched.
        editor.midiInputIndex = 7;
        editor.midiOutputIndex = 8;

        clickConnect (true);

        // The failure comes before any search box, so the failure alert is the only window.
        EXPECT_EQ (alerts->windows.size(), 1u) << "no search box before the failure";
        expectFailedWith (deviceNotFound);
        EXPECT_EQ (ports->inputsOpened + ports->outputsOpened, 0);
        EXPECT_EQ (editor.midiInputIndex, 7) << "the indexes stay as they were";
        EXPECT_EQ (editor.midiOutputIndex, 8);
        EXPECT_TRUE (wire.sentByEditor().empty());
        alerts->windows.clear();
    }
}

TEST_F (ConnectionTest, TheFirstOfTwoMatchingPortsIsUsed)
{
    // Two inputs and two outputs match. The first match on each side wins, so input 1 and output 0
    // are chosen.
    ports->inputs = { "Corbelin Kestova MIDI 1", SimulatedPorts::instrumentInputName, "Corbelin Kestova 2 MIDI 2" };
    ports->outputs = { SimulatedPorts::instrumentOutputName, "Corbelin Kestova 2 MIDI 2", "Midi Through Port-0" };

    connect();

    EXPECT_EQ (editor.midiInputIndex, 1);
    EXPECT_EQ (editor.midiOutputIndex, 0);
    EXPECT_EQ (ports->lastInputIndex, 1);
    EXPECT_EQ (ports->lastOutputIndex, 0);
}

TEST_F (ConnectionTest, APortInUseFailsAndLeavesBothClosed)
{
    // One pass refuses the input, the other refuses the output. Both must end with the port-in-use
    // failure and both ports closed.
    for (const bool inputRefused : { true, false })
    {
        SCOPED_TRACE (inputRefused ? "input in use" : "output in use");
        ports->refuseInput = inputRefused;
        ports->refuseOutput = ! inputRefused;

        clickConnect (true);

        EXPECT_EQ (alerts->windows.size(), 1u);
        expectFailedWith (portInUse);
        EXPECT_EQ (ports->outputsOpened, 0);
        EXPECT_TRUE (wire.sentByEditor().empty());
        alerts->windows.clear();
    }
    // Across both passes the input opened once: the refused-input pass opened none, and the
    // refused-output pass opened the input first.
    EXPECT_EQ (ports->inputsOpened, 1) << "the input opened before the output was refused";
}

TEST_F (ConnectionTest, NoCompleteDumpWithinTheTimeOutFails)
{
    struct Case
    {
        const char* name;
        SimulatedInstrument::Faults faults;
        size_t sent; // ping, and the dump request when the version answer came
    };
    SimulatedInstrument::Faults silent, truncated, late;
    silent.silent = true;
    truncated.dumpMessageLimit = 300;
    late.lateDumpAcknowledgement = true;

    // A silent instrument receives only the ping. The other two answered the version, so the dump
    // request also went out.
    for (const auto& c : { Case { "no answer", silent, 1 }, Case { "dump stops midway", truncated, 2 },
                           Case { "acknowledgement after the time-out", late, 2 } })
    {
        SCOPED_TRACE (c.name);
        instrument.faults = c.faults;
        const auto first = wire.sentByEditor().size();

        clickConnect (true);
        carry();
        EXPECT_TRUE (timerRunning (MainComponent::replyTimeoutTimer));
        EXPECT_FALSE (editor.connected.load());
        EXPECT_EQ (sentSince (first).size(), c.sent);

        // The time-out callback is called directly instead of waiting the 4,000 ms.
        editor.timerCallback (MainComponent::replyTimeoutTimer); // 4,000 ms after the ping

        // Two windows: the search box, which the failure replaced, and the failure alert.
        ASSERT_EQ (alerts->windows.size(), 2u);
        EXPECT_EQ (alerts->windows[0]->endedWith, alertNotAnswered) << "the search box gives way";
        expectFailedWith (failedToReceive);

        // What still arrives from the instrument connects nothing.
        instrument.releaseHeldReplies();
        carry();
        expectIdle();
        alerts->windows.clear();
    }
}

// The late end is held, so it can be released while the failure alert waits modally.
TEST_F (ConnectionTest, AnAcknowledgementDuringTheFailureAlertDoesNotReviveTheLink)
{
    instrument.faults.lateDumpAcknowledgement = true;
    clickConnect (true);
    carry();

    // The scripted modal answer runs while "Connection Failed" is open. It delivers the late end
    // and checks that the alert is still shown before answering OK.
    alerts->answerModal = [this] (ScriptedAlerts::Window& window)
    {
        instrument.releaseHeldReplies(); // arrives while "Connection Failed" waits for OK
        carry();
        EXPECT_TRUE (window.shown);
        return 1;
    };
    editor.timerCallback (MainComponent::replyTimeoutTimer);

    EXPECT_EQ (alerts->last().endedWith, 1) << "closed by its OK, not by the late end of the dump";
    expectFailedWith (failedToReceive);
}

TEST_F (ConnectionTest, VersionMismatchKeepsTheSearchBoxWithTheReason)
{
    // Each version is one the editor refuses. The release-number cases get the firmware text, and
    // the case whose first field is 6 gets the editor-too-old text.
    for (const auto& c : { MismatchCase { "release 1.09", { 3, 1, 9, 2 }, firmwareOutOfDate },
                           MismatchCase { "release 0.99", { 3, 0, 99, 2 }, firmwareOutOfDate },
                           MismatchCase { "format level 6", { 6, 1, 10, 2 }, editorTooOldText } })
    {
        SCOPED_TRACE (c.name);
        instrument.version = c.version;
        const auto first = wire.sentByEditor().size();

        clickConnect (true);
        carry();

        EXPECT_EQ (alerts->windows.size(), 1u) << "no failure alert, no time-out";
        EXPECT_TRUE (c.text.endsWith ("1.10 or later.") || c.text == editorTooOldText);
        expectVersionMismatch (c.text);
        // Only the ping went out: a mismatch sends no dump request.
        EXPECT_EQ (sentSince (first), std::vector<SysExMessage> { sysex::ping() });
        EXPECT_EQ (instrument.dumpsSent, 0);

        // Cancel returns to idle and clears the windows for the next version.
        cancelMismatchBox();
    }
}

TEST_F (ConnectionTest, AVersionMismatchAfterAnEarlierDumpsEndIsShownAndNothingConnects)
{
    // An acknowledgement of the dump request from before this attempt: sent alone before the version
    // answer it is stale and changes nothing; already taken as the end of a cancelled attempt's dump, and
    // still queued when the new attempt began, it came from an input since closed and is dropped. Either
    // way the mismatch box follows, and nothing connects.
    const auto staleBeforeTheAnswer = [this]
    {
        clickConnect (true);
        instrument.sendUnprompted (sysex::ack (SysExCommand::dumpRequest, 0));
        carry();
    };
    const auto earlierEndWaiting = [this]
    {
        // The first attempt runs with a default version, so it is accepted and asks for a dump.
        // The case's version is restored for the second attempt.
        const auto version = std::exchange (instrument.version, SimulatedInstrument::Version {});
        instrument.faults.lateDumpAcknowledgement = true;
        clickConnect (true);
        carry();
        // Cancel leaves the ports open, so the held end of the first dump can still arrive.
        alerts->press (2);
        carry();
        instrument.releaseHeldReplies();
        wire.pump(); // the end is taken; its step waits in the message queue
        instrument.faults = {};
        instrument.version = version;
        clickConnect (true);
        wire.pump(); // the version answer: the mismatch waits behind that step
        carry();
    };
    const struct
    {
        const char* name;
        std::function<void()> connect;
        int dumpsSent; // the mismatched attempt asks for none
    } ways[] = { { "a stale acknowledgement before the version answer", staleBeforeTheAnswer, 0 },
                 { "an earlier attempt's end still queued when this attempt began", earlierEndWaiting, 1 } };

    for (const auto& way : ways)
    {
        for (const auto& c : { MismatchCase { "release 1.09", { 3, 1, 9, 2 }, firmwareOutOfDate },
                               MismatchCase { "format level 6", { 6, 1, 10, 2 }, editorTooOldText } })
        {
            SCOPED_TRACE (juce::String (way.name) + ", " + c.name);
            instrument.version = c.version;
            // Each way ends with the mismatched attempt's version answer handled.
            way.connect();

            expectVersionMismatch (c.text);
            EXPECT_EQ (instrument.dumpsSent, way.dumpsSent);

            cancelMismatchBox();
            // dumpsSent is reset so the next case counts only its own dumps.
            instrument.dumpsSent = 0;
        }
    }
}

TEST_F (ConnectionTest, AVersionMismatchLetsTheOpenAlertFinishThenShowsItsOwnBox)
{
    // The version answer (release 1.09) is held until the alert is open; the mismatch it causes is then
    // handled while that alert waits. A modal alert's loop still dispatches messages, as JUCE's does.
    const auto folder = juce::File::createTempFile ("mismatch");
    ASSERT_TRUE (folder.createDirectory());
    const juce::ScopeGuard removeFolder { [&folder] { folder.deleteRecursively(); } };
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs->answer = folder.getChildFile ("steps"); // saved as steps.seq, which exists
    editor.fileDialogs = std::move (dialogs);
    const auto savedFile = folder.getChildFile ("steps.seq");

    // Releasing and pumping once leaves the mismatch posted but not yet handled, so it can be
    // handled while another alert waits.
    const auto mismatchWaiting = [this]
    {
        instrument.releaseHeldReplies();
        wire.pump(); // the answer is in; its mismatch waits in the message queue
    };
    // Cancel switches the tab off but leaves the ports open, so the held version answer can still
    // arrive and its mismatch still be raised.
    const auto cancelSearch = [this]
    {
        alerts->press (2);
        carry();
        ASSERT_FALSE (editor.connectButton.getToggleState());
        ASSERT_TRUE (portsOpen());
    };
    // The stored and edit sequences are made to differ (1 and 2), so sequenceStored holds only if
    // the store really copied them.
    const auto storeSequence = [this]
    {
        editor.data.userSequence (editor.currentUserSequence)->bytes[0] = 1;
        editor.data.editSequence.bytes[0] = 2;
        editor.storeUserSequence();
    };
    const auto sequenceStored = [this]
    {
        return std::memcmp (editor.data.userSequence (editor.currentUserSequence)->bytes,
                            editor.data.editSequence.bytes, SequenceData::size)
               == 0;
    };
    // The file is made to exist first, so saving asks the replace question and only then writes
    // the sequence file's full size.
    const auto saveSequence = [&]
    {
        ASSERT_TRUE (savedFile.replaceWithText ("x"));
        editor.saveSequenceFile();
    };

    // Each case opens a different alert while the mismatch is pending. Each case's answer must be
    // acted on before the mismatch box appears.
    const struct
    {
        const char* name;
        std::function<void()> beforeTheAlert;
        std::function<void()> openAlert; // empty: the search box itself is the alert
        int answer;
        std::function<bool()> answerActedOn;
    } cases[] = {
        { "search box", {}, {}, 0, {} },
        { "Connection Failed", mismatchWaiting, [this] { editor.timerCallback (MainComponent::replyTimeoutTimer); },
          1, [this] { return ! editor.connectButton.getToggleState(); } },
        { "store question", cancelSearch, storeSequence, fileText::yesCode, sequenceStored },
        { "file replace question", cancelSearch, saveSequence, fileText::yesCode,
          [&] { return savedFile.getSize() == SequenceFile::size; } },
    };

    // The default modal answer is kept so it can be restored after each case's own answer.
    const auto pressFirst = alerts->answerModal;
    instrument.version = { 3, 1, 9, 2 };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        instrument.faults.holdReplies = true;
        clickConnect (true);
        carry();
        if (c.beforeTheAlert)
            c.beforeTheAlert();

        if (! c.openAlert)
        {
            instrument.releaseHeldReplies();
            carry();
            EXPECT_EQ (alerts->windows.size(), 1u) << "the search box shows the reason";
        }
        else
        {
            juce::String shownBefore, shownAfter;
            bool stillOpen = false;
            // The scripted answer records the window's text, lets the mismatch be posted and
            // handled while the window waits, then records the text again.
            alerts->answerModal = [&] (ScriptedAlerts::Window& window)
            {
                shownBefore = window.content.title + window.content.message;
                mismatchWaiting();
                deliverPostedMessages();
                shownAfter = window.content.title + window.content.message;
                stillOpen = window.shown;
                return c.answer;
            };
            c.openAlert();
            // The default answer is restored at once, so later alerts in this case are answered
            // normally.
            alerts->answerModal = pressFirst;

            const auto& alert = alerts->last();
            EXPECT_TRUE (stillOpen) << "not ended by the mismatch";
            EXPECT_EQ (shownAfter, shownBefore) << "not re-labelled";
            EXPECT_EQ (alert.endedWith, c.answer);
            EXPECT_TRUE (c.answerActedOn()) << "its own answer, acted on";
            // The mismatch is handled during the wait, but its box is opened only after the
            // waiting alert's caller has acted.
            EXPECT_EQ (editor.alertWindow, nullptr) << "no mismatch box before the caller has acted";

            // Delivering the posted step opens the mismatch box, which is not modal.
            deliverPostedMessages();
            ASSERT_FALSE (alerts->last().modal) << "the mismatch box follows";
        }

        expectVersionMismatch (firmwareOutOfDate);
        // Exactly one window remains shown: the mismatch box.
        EXPECT_EQ (alerts->shownCount(), 1);
        EXPECT_EQ (instrument.dumpsSent, 0);

        cancelMismatchBox();
    }
}

TEST_F (ConnectionTest, AfterCancelALateDumpEndConnectsOnlyWithNothingEditedAndNeverUndoesAnEdit)
{
    // The search box is cancelled while the instrument's replies are late, and the musician may go on
    // editing (the LIVE mixer's E.PIANO fader). Whatever arrives late, the editor asks for no dump of its own,
    // a value the musician set after the dump's data is never replaced, and the link connects only with
    // both sides holding the same values. The next Connect then brings the instrument's state.
    constexpr int volumeByte = 70; // the E.PIANO volume, the LIVE mixer's first fader
    auto& fader = editor.mixerFaders[0];
    const int dumpedVolume = instrument.state.editProgram.get (volumeByte);
    // Returns a value that is never the dumped volume. If the dumped volume is 64, then unlike(64)
    // is 65; any other value passes through unchanged.
    const auto unlike = [dumpedVolume] (int value) { return value == dumpedVolume ? value + 1 : value; };

    const auto cancelledWithALateAcknowledgement = [this]
    {
        instrument.faults.lateDumpAcknowledgement = true;
        clickConnect (true);
        carry();
        alerts->press (2);
        carry();
    };
    const auto cancelledWithTheDumpHeld = [this]
    {
        connectWithTheDumpHeld();
        alerts->press (2);
        carry();
    };
    // Moving the fader with a synchronous notification makes the editor handle the edit at once,
    // and carry delivers whatever it sent.
    const auto move = [this, &fader] (int value)
    {
        fader.setValue (value, juce::sendNotificationSync);
        carry();
    };
    const auto release = [this]
    {
        instrument.releaseHeldReplies();
        carry();
    };

    // This chooses which value the fader and the data must show at the end: the instrument's own,
    // or the last value moved to.
    enum Shows
    {
        instrumentsValue,
        lastMove
    };
    const struct
    {
        const char* name;
        std::function<int()> play; // returns the last value moved to
        int dumpRequests;
        bool connects;
        Shows shows;
    } cases[] = {
        { "nothing edited: the late end connects after one dump",
          [&]
          {
              cancelledWithALateAcknowledgement();
              release();
              return 0;
          },
          1, true, instrumentsValue },
        { "one edit before the late end",
          [&]
          {
              cancelledWithALateAcknowledgement();
              move (unlike (64));
              release();
              return unlike (64);
          },
          1, false, lastMove },
        { "an edit in each of five successive dump windows",
          [&]
          {
              cancelledWithTheDumpHeld();
              // Each round moves the fader and then releases what is held, so every round's edit
              // falls between a dump's data and its end.
              for (int round = 0; round < 5; ++round)
              {
                  move (unlike (20 + round * 10));
                  release();
                  // The dump Connect asked for ends after the first move: it is dropped and the link closes.
                  EXPECT_EQ (fader.getValue(), unlike (20 + round * 10)) << round;
                  EXPECT_TRUE (portsClosed()) << round;
              }
              return unlike (60);
          },
          1, false, lastMove },
        { "two cancelled attempts, an edit, their late ends, a move, the rest",
          [&]
          {
              cancelledWithALateAcknowledgement();
              cancelledWithALateAcknowledgement();
              move (unlike (64));
              instrument.faults = {};
              instrument.faults.holdReplies = true; // what the editor asks for now comes late
              instrument.releaseHeldReplies();      // both acknowledgements
              carry();
              move (unlike (19));
              release();
              return unlike (19);
          },
          2, false, lastMove },
        { "a stale acknowledgement of a failed attempt, after the next request",
          [&]
          {
              instrument.faults.dumpMessageLimit = 300; // cut short before the program
              clickConnect (true);
              carry();
              editor.timerCallback (MainComponent::replyTimeoutTimer); // "Connection Failed", OK
              EXPECT_TRUE (portsClosed());
              instrument.state.editProgram.set (volumeByte, (uint8_t) unlike (117)); // on the panel meanwhile

              connectWithTheDumpHeld();
              instrument.sendUnprompted (sysex::ack (SysExCommand::dumpRequest, 0)); // the failed attempt's
              carry();
              EXPECT_FALSE (editor.connected.load());
              EXPECT_TRUE (timerRunning (MainComponent::replyTimeoutTimer)) << "the time-out still runs";
              EXPECT_TRUE (alerts->last().shown) << "still searching";
              release();
              return 0;
          },
          2, true, instrumentsValue },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The instrument's volume is reset each case, because connected cases leave it at
        // unlike(90).
        instrument.state.editProgram.set (volumeByte, (uint8_t) dumpedVolume);
        // The LIVE tab in its first mode shows the E.PIANO volume on fader 0.
        editor.liveTabButton.setToggleState (true, juce::sendNotificationSync);
        editor.liveModeButtons[0].setToggleState (true, juce::sendNotificationSync);
        const auto first = wire.sentByEditor().size();

        const int lastMoved = c.play();

        const auto sent = sentSince (first);
        // Only dump requests sent during this case count. A case with 2 asked again after an
        // earlier attempt.
        EXPECT_EQ (std::count (sent.begin(), sent.end(), sysex::dumpRequest()), c.dumpRequests);
        EXPECT_EQ (editor.connected.load(), c.connects);
        EXPECT_EQ (editor.connectButton.getToggleState(), c.connects);
        // A connected case must show the instrument's value. Any other case shows the last move,
        // or 0 when none was made.
        const int shown = c.shows == lastMove ? lastMoved : instrument.state.editProgram.get (volumeByte);
        EXPECT_EQ (fader.getValue(), shown);
        EXPECT_EQ (editor.data.editProgram.get (volumeByte), shown);
        if (c.connects)
        {
            EXPECT_TRUE (sameProgram (editor.data.editProgram, instrument.state.editProgram)) << "both sides agree";
            // Connected, a move reaches the instrument.
            move (unlike (90));
            EXPECT_EQ (instrument.state.editProgram.get (volumeByte), unlike (90));
        }
        else
        {
            EXPECT_EQ (instrument.state.editProgram.get (volumeByte), dumpedVolume) << "nothing sent after Cancel";
            EXPECT_TRUE (portsClosed()) << "the late end closed them, as the tab and the indicator say";
            EXPECT_FALSE (timerRunning (MainComponent::keepAliveTimer));
            EXPECT_TRUE (ledUnlit());
        }

        // The next Connect brings the instrument's state.
        clickConnect (false);
        instrument.faults = {};
        connect();
        EXPECT_TRUE (sameProgram (editor.data.editProgram, instrument.state.editProgram));
        EXPECT_EQ (fader.getValue(), instrument.state.editProgram.get (volumeByte));

        clickConnect (false);
        instrument.releaseHeldReplies(); // lost: the ports are closed
        carry();
        alerts->windows.clear();
    }
}

TEST_F (ConnectionTest, AnAttemptsDumpIsTakenWholeAtItsAcceptedEndOrNotAtAll)
{
    // What the instrument sends during a connect attempt is stored apart. The link connects only with one
    // whole dump taken at once, timbres decoded and every page refreshed from it, so that both sides agree;
    // an attempt that does not connect leaves the editor's data, and so the screen, as they were. Each row
    // plays one way an attempt ends, shown in the LIVE mixer (the E.PIANO fader shows volume byte 70).
    constexpr int volumeByte = 70;
    constexpr int volumeParameter = 2; // of section 0, the E.PIANO
    auto& fader = editor.mixerFaders[0];
    // Cancel is result 2 of the search box; carrying lets the box's callback run.
    const auto cancel = [this]
    {
        alerts->press (2);
        carry();
    };
    const auto release = [this]
    {
        instrument.releaseHeldReplies();
        carry();
    };
    const auto lateEnd = [this]
    {
        instrument.faults.lateDumpAcknowledgement = true;
        clickConnect (true);
        carry();
    };
    const auto move = [this, &fader] (int value)
    {
        fader.setValue (value, juce::sendNotificationSync);
        carry();
    };
    // Two pumps let the panel change fall between the receiving thread taking the dump's end and
    // the message thread handling it.
    const auto afterTheEnd = [this] (const std::function<void()>& onThePanel)
    {
        // The whole dump and its end are taken on the receiving thread; a panel change follows before the
        // message thread has taken the end.
        clickConnect (true);
        wire.pump();
        onThePanel();
        wire.pump();
        carry();
    };

    const struct
    {
        const char* name;
        std::function<void (InstrumentData& expected)> play; // updates what the editor then holds, offline
        bool connects;
        int dumpRequests;
        std::function<void()> alsoTrue; // empty: nothing more
    } rows[] = {
        { "the data came, its end did not: the time-out fails the attempt",
          [&] (InstrumentData&)
          {
              lateEnd();
              editor.timerCallback (MainComponent::replyTimeoutTimer);
          },
          false, 1, [this] { EXPECT_TRUE (portsClosed()); } },
        { "the dump cut short, queued when the time-out fails the attempt",
          [&] (InstrumentData&)
          {
              // With a 650-message limit the dump is cut short. The time-out fires while that
              // partial data is still queued.
              instrument.faults.dumpMessageLimit = 650;
              clickConnect (true);
              wire.pump(); // posted, not yet handled
              editor.timerCallback (MainComponent::replyTimeoutTimer);
              carry();
          },
          false, 1, {} },
        { "cancelled, and the end never comes",
          [&] (InstrumentData&)
          {
              lateEnd();
              cancel();
          },
          false, 1, [this] { EXPECT_TRUE (portsOpen()) << "the late end may still come"; } },
        { "an edit after Cancel, the late end, then a program chosen on the panel",
          [&] (InstrumentData& expected)
          {
              lateEnd();
              cancel();
              move (3);
              expected.editProgram.set (volumeByte, 3);
              release();
              instrument.storedPrograms[5].set (volumeByte, 111);
              instrument.selectProgramOnPanel (5);
              carry();
          },
          false, 1, [this] { EXPECT_TRUE (portsClosed()) << "as the tab and the indicator say"; } },
        { "a live-set pad tapped after Cancel, then the late end",
          [&] (InstrumentData&)
          {
              lateEnd();
              cancel();
              editor.liveModeButtons[LiveLayout::liveSet1Mode].setToggleState (true, juce::sendNotificationSync);
              editor.buttonClicked (&editor.liveSetPads[2]);
              juce::MessageManager::getInstance()->runDispatchLoopUntil (20); // the list's own notification
              release();
              editor.liveModeButtons[0].setToggleState (true, juce::sendNotificationSync);
          },
          false, 1, {} },
        { "the song edit list changed after Cancel, then the late end",
          [&] (InstrumentData& expected)
          {
              lateEnd();
              cancel();
              editor.showSongEditPanel (true); // the edited list starts as the current bank
              editor.selectListRow (editor.editListBox, 10);
              editor.editSongList ((int) SongListEdit::moveDown);
              // The edited list is the editor's own. The expected data takes it as edited, and a
              // connecting commit would also keep it.
              std::copy (std::begin (editor.data.songs[SongDirectory::editBank]),
                         std::end (editor.data.songs[SongDirectory::editBank]),
                         std::begin (expected.songs[SongDirectory::editBank]));
              release();
              editor.showSongEditPanel (false);
          },
          false, 1, {} },
        { "a song dropped into the edited list after Cancel, then the late end",
          [&] (InstrumentData& expected)
          {
              lateEnd();
              cancel();
              editor.showSongEditPanel (true);
              // The text "17" names the source row dropped into the edit list at row 4.
              editor.listBoxItemDropped (&editor.editListBox, 4,
                                         juce::DragAndDropTarget::SourceDetails (juce::var ("17"), &editor.sourceListBox, { 0, 0 }));
              std::copy (std::begin (editor.data.songs[SongDirectory::editBank]),
                         std::end (editor.data.songs[SongDirectory::editBank]),
                         std::begin (expected.songs[SongDirectory::editBank]));
              release();
              editor.showSongEditPanel (false);
          },
          false, 1, {} },
        { "Cancel before the version answer, CONNECT again: both answers arrive",
          [&] (InstrumentData&)
          {
              // Replies are held across a cancelled attempt and a new one, then released together.
              // The second attempt must still connect after asking for a single dump.
              instrument.faults.holdReplies = true;
              clickConnect (true);
              carry();
              cancel();
              clickConnect (true);
              carry();
              instrument.faults.holdReplies = false;
              release();
          },
          true, 1, {} },
        { "an earlier attempt's late end, which an in-order instrument sends before the next attempt's answers",
          [&] (InstrumentData&)
          {
              lateEnd();
              cancel();
              instrument.faults.lateDumpAcknowledgement = false;
              clickConnect (true);
              carry();
              EXPECT_FALSE (editor.connected.load()) << "the version answer waits behind the held end";
              release();
          },
          true, 2, {} },
        { "the dump's data reversed", [&] (InstrumentData&)
          {
              // Reversed and shuffled orders check that the dump is taken whole regardless of the
              // order its parts arrive in.
              instrument.faults.dumpOrder = SimulatedInstrument::DumpOrder::reversed;
              clickConnect (true);
              carry();
          },
          true, 1, [this] { expectTheInstrumentsSongPosition(); } },
        { "the dump's data shuffled, its end late after Cancel", [&] (InstrumentData&)
          {
              instrument.faults.dumpOrder = SimulatedInstrument::DumpOrder::shuffled;
              // A fixed seed makes the shuffled order the same on every run.
              instrument.faults.dumpShuffleSeed = 7;
              lateEnd();
              cancel();
              release();
          },
          true, 1, [this] { expectTheInstrumentsSongPosition(); } },
        { "connected, the instrument then sends its whole dump on its own", [&] (InstrumentData&)
          {
              connect();
              instrument.state.programNames.set (1, "Renamed On Panel");
              instrument.state.editProgram.set (volumeByte, 99);
              instrument.currentSongSlot = 21;
              instrument.sendDumpOnPanel();
              carry();
              EXPECT_EQ (fader.getValue(), 99);
          },
          true, 1, [this]
          {
              expectTheInstrumentsSongPosition();
              EXPECT_EQ (alerts->shownCount(), 0);
              EXPECT_TRUE (timerRunning (MainComponent::keepAliveTimer));
          } },
        { "a change on the panel after Cancel, then the late end",
          [&] (InstrumentData&)
          {
              lateEnd();
              cancel();
              instrument.turnParameter (0, volumeParameter, 50);
              carry();
              release();
          },
          true, 1, [&fader] { EXPECT_EQ (fader.getValue(), 50); } },
        { "a song chosen on the panel after the dump's end was taken",
          [&] (InstrumentData&) { afterTheEnd ([this] { instrument.selectSongOnPanel (3, 7); }); }, true, 1,
          [this]
          {
              EXPECT_EQ (editor.currentSongBank, 3);
              EXPECT_EQ (editor.songListBox.getSelectedRow(), 7) << "shown, as the panel chose it";
          } },
        { "a program chosen on the panel after the dump's end was taken",
          [&] (InstrumentData&)
          {
              afterTheEnd ([this]
              {
                  instrument.storedPrograms[5].set (volumeByte, 111);
                  instrument.selectProgramOnPanel (5);
              });
          },
          true, 1, [&fader] { EXPECT_EQ (fader.getValue(), 111); } },
    };

    // After each row both sides agree; the instrument then changes, so that the next row's dump differs
    // from what the editor holds in every block it checks.
    const auto changeOnTheInstrument = [this, volumeByte]
    {
        auto& state = instrument.state;
        // Returns a when the value differs from a, and b otherwise, so the field always changes:
        // 117 becomes 118, and anything else becomes 117.
        const auto other = [] (int value, int a, int b) { return (uint8_t) (value == a ? b : a); };
        state.editProgram.set (volumeByte, other (state.editProgram.get (volumeByte), 117, 118));
        state.timbres[3].bytes[17] = other (state.timbres[3].bytes[17], 10, 100); // raw: decoded 59 or 66
        state.systemData.view().set (3, other (state.systemData.get (3), 90, 100));
        state.songs[2][5].nameChars[0] = (uint8_t) other (state.songs[2][5].nameChars[0], 'X', 'Y');
        state.userSequences[1].bytes[9] = other (state.userSequences[1].bytes[9], 1, 2);
        state.programNames.set (1, state.programNames[1] == "Next" ? "Other" : "Next");
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        editor.liveTabButton.setToggleState (true, juce::sendNotificationSync);
        editor.liveModeButtons[0].setToggleState (true, juce::sendNotificationSync);
        // Rows that do not connect expect the editor's data as it was, plus only the offline edits
        // a row records here.
        auto expected = editor.data;
        const auto first = wire.sentByEditor().size();

        row.play (expected);

        const auto sent = sentSince (first);
        EXPECT_EQ (std::count (sent.begin(), sent.end(), sysex::dumpRequest()), row.dumpRequests);
        EXPECT_EQ (editor.connected.load(), row.connects);
        EXPECT_EQ (editor.connectButton.getToggleState(), row.connects);
        if (row.connects)
        {
            // The instrument's state, with the edited list the editor's own.
            const auto editedList = std::vector<SongEntry> (std::begin (expected.songs[SongDirectory::editBank]),
                                                             std::end (expected.songs[SongDirectory::editBank]));
            expected = instrument.state;
            std::copy (editedList.begin(), editedList.end(), std::begin (expected.songs[SongDirectory::editBank]));
            // Expected timbres are passed through the same quantising the editor's decode applies,
            // so a bytewise compare can match.
            quantiseTimbreValues (expected);
            // The combo box text carries a prefix before the name, so only the ending is compared.
            EXPECT_TRUE (editor.programComboBox.getItemText (1).endsWith (instrument.state.programNames[1]))
                << "the program list from the dump";
        }
        EXPECT_TRUE (sameBytes (editor.data.editProgram, expected.editProgram));
        EXPECT_TRUE (sameBytes (editor.data.timbres, expected.timbres)) << "decoded once, or as they were";
        EXPECT_TRUE (sameBytes (editor.data.systemData, expected.systemData));
        EXPECT_TRUE (sameBytes (editor.data.songs, expected.songs));
        EXPECT_TRUE (sameBytes (editor.data.userSequences, expected.userSequences));
        EXPECT_EQ (editor.data.programNames, expected.programNames);
        EXPECT_EQ (fader.getValue(), editor.data.editProgram.get (volumeByte)) << "the screen shows the data";
        if (row.alsoTrue)
            row.alsoTrue();

        // The next Connect brings the instrument's state.
        clickConnect (false);
        instrument.faults = {};
        instrument.releaseHeldReplies(); // lost: the ports are closed
        connect();
        expected = instrument.state;
        quantiseTimbreValues (expected);
        EXPECT_TRUE (sameBytes (editor.data.editProgram, expected.editProgram));
        EXPECT_TRUE (sameBytes (editor.data.timbres, expected.timbres));
        EXPECT_EQ (fader.getValue(), instrument.state.editProgram.get (volumeByte));

        clickConnect (false);
        // The instrument is changed after each row, so the next row's dump differs from the
        // editor's data in every checked block.
        changeOnTheInstrument();
        alerts->windows.clear();
    }
}

TEST_F (ConnectionTest, TheSongEditListShownIsTheListStoreStores)
{
    // The EDIT LIST panel is open while a dump is taken: its list follows the data, so that STORE with the
    // list untouched writes exactly the names the panel shows.
    const auto openEditPanel = [this]
    {
        editor.songTabButton.setToggleState (true, juce::sendNotificationSync);
        editor.showSongEditPanel (true);
    };
    const struct
    {
        const char* name;
        std::function<void()> play; // ends connected with the edit panel open
    } rows[] = {
        { "the panel opened after Cancel, then the late end connects",
          [&]
          {
              instrument.faults.lateDumpAcknowledgement = true;
              clickConnect (true);
              carry();
              alerts->press (2);
              carry();
              openEditPanel();
              instrument.releaseHeldReplies();
              carry();
          } },
        { "the panel opened while not connected, then CONNECT",
          [&]
          {
              openEditPanel();
              connect();
          } },
        { "the panel open while the instrument sends its dump on its own",
          [&]
          {
              connect();
              openEditPanel();
              // The edit bank is changed on the instrument itself. The panel must show the new
              // name once the unprompted dump is taken.
              instrument.state.songs[SongDirectory::editBank][3].nameChars[0] = 'Q';
              instrument.sendDumpOnPanel();
              carry();
          } },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        row.play();
        ASSERT_TRUE (editor.connected.load());
        ASSERT_TRUE (editor.songEditPanel.isVisible());

        // The panel's 40 item texts are recorded, to be compared with what STORE writes.
        juce::StringArray shown;
        for (int slot = 0; slot < SongDirectory::songsPerBank; ++slot)
            shown.add (editor.editListBox.getItemText (slot));
        const int bank = editor.editBankComboBox.getSelectedItemIndex();
        ASSERT_TRUE (SongDirectory::isInstrumentBank (bank));

        // The STORE path is driven directly: the toggle is switched on, the question panel shown
        // and confirmed, then carry delivers the entries.
        editor.songEditStoreButton.setToggleState (true, juce::dontSendNotification);
        editor.showStoreSongListPanel (true);
        editor.confirmStoreSongList (true);
        carry();
        for (int slot = 0; slot < SongDirectory::songsPerBank; ++slot)
            EXPECT_EQ (songNameOf (instrument.state.songs[bank][slot]), shown[slot]) << "slot " << slot;

        clickConnect (false);
        instrument.faults = {};
        alerts->windows.clear();
        editor.data.songs[SongDirectory::editBank][0].nameChars[0] = 'Z'; // the next row's list differs
    }
}

TEST_F (ConnectionTest, TheCommitKeepsWhatNoDumpCarries)
{
    // The edit sequence is the editor's own (loaded from a file after Cancel, say): taking the late dump
    // leaves it as it is.
    instrument.faults.lateDumpAcknowledgement = true;
    clickConnect (true);
    carry();
    alerts->press (2);
    carry();
    // Every byte of the edit sequence is set to 9, a value the commit must leave alone.
    for (auto& step : editor.data.editSequence.bytes)
        step = 9;
    const auto sequence = editor.data.editSequence;

    instrument.releaseHeldReplies();
    carry();
    ASSERT_TRUE (editor.connected.load());
    EXPECT_TRUE (sameBytes (editor.data.editSequence, sequence));
}

TEST_F (ConnectionTest, ReleaseTwoPointSixtyIsNewEnough)
{
    // The fourth field picks the model name, here modelNames[4], and the release shows as "rel.
    // 2.60".
    instrument.version = { 3, 2, 60, 4 };
    connect();
    EXPECT_EQ (editor.firmwareLabel.getText(), "rel. 2.60");
    EXPECT_EQ (editor.modelLabel.getText(), modelNames[4]);
}

TEST_F (ConnectionTest, CancelStopsTheSearchButALateAcknowledgementStillConnects)
{
    instrument.faults.lateDumpAcknowledgement = true;
    clickConnect (true);
    carry();
    alerts->press (2);
    carry();

    // The box's callback logs its result once, with Cancel's code 2.
    EXPECT_EQ (log.lines, juce::StringArray { "messageBoxCallback: exit with result = 2" });
    EXPECT_EQ (editor.alertWindow, nullptr);
    EXPECT_FALSE (timerRunning (MainComponent::replyTimeoutTimer));
    EXPECT_FALSE (timerRunning (MainComponent::keepAliveTimer));
    EXPECT_FALSE (editor.connectButton.getToggleState());
    EXPECT_TRUE (ledUnlit());
    EXPECT_TRUE (portsOpen()) << "Cancel leaves the ports open";
    // Two messages went out before Cancel: the ping and the dump request. Cancel sends nothing.
    EXPECT_EQ (wire.sentByEditor().size(), 2u);

    instrument.releaseHeldReplies();
    carry();
    EXPECT_TRUE (editor.connected.load());
    EXPECT_EQ (instrument.dumpsSent, 1) << "nothing was edited meanwhile: no second dump";
    EXPECT_TRUE (editor.connectButton.getToggleState());
    EXPECT_TRUE (ledLit());
    EXPECT_TRUE (timerRunning (MainComponent::keepAliveTimer));
    EXPECT_EQ (alerts->windows.size(), 1u);

    // Switching the tab on again opens both ports afresh.
    clickConnect (false);
    instrument.faults = {};
    connect();
    // Switching the tab on again opens each port a second time.
    EXPECT_EQ (ports->inputsOpened, 2);
    EXPECT_EQ (ports->outputsOpened, 2);
}

TEST_F (ConnectionTest, ALateAcknowledgementLeavesAQuestionOpenedAfterCancelToItsAnswer)
{
    // After Cancel the musician saves a sequence over an existing file; the dump's late end arrives while
    // the "replace?" question waits. The link connects, and the question stays, unchanged, until answered.
    const auto folder = juce::File::createTempFile ("late");
    ASSERT_TRUE (folder.createDirectory());
    const juce::ScopeGuard removeFolder { [&folder] { folder.deleteRecursively(); } };
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs->answer = folder.getChildFile ("steps");
    editor.fileDialogs = std::move (dialogs);
    const auto savedFile = folder.getChildFile ("steps.seq");
    // The file exists before the save, so saving asks the replace question.
    ASSERT_TRUE (savedFile.replaceWithText ("x"));

    instrument.faults.lateDumpAcknowledgement = true;
    clickConnect (true);
    carry();
    alerts->press (2);
    carry();
    ASSERT_FALSE (editor.connected.load());

    juce::String shownBefore, shownAfter;
    bool stillOpen = false, connectedMeanwhile = false;
    // While the replace question waits, the late end is delivered. The test records whether the
    // link connected and whether the question stayed as it was.
    alerts->answerModal = [&] (ScriptedAlerts::Window& window)
    {
        shownBefore = window.content.title + window.content.message;
        instrument.releaseHeldReplies();
        carry();
        shownAfter = window.content.title + window.content.message;
        stillOpen = window.shown;
        connectedMeanwhile = editor.connected.load();
        return fileText::yesCode;
    };
    editor.saveSequenceFile();

    EXPECT_TRUE (connectedMeanwhile);
    EXPECT_TRUE (stillOpen) << "not ended by the dump's end";
    EXPECT_EQ (shownAfter, shownBefore);
    EXPECT_EQ (alerts->last().endedWith, fileText::yesCode);
    EXPECT_EQ (savedFile.getSize(), SequenceFile::size) << "the answer acted on";
    EXPECT_TRUE (editor.connected.load());
    EXPECT_EQ (editor.alertWindow, nullptr);
}

TEST_F (ConnectionTest, CancelArrivingAfterTheDumpClosedTheBoxDoesNothing)
{
    // Cancel is pressed just as the dump ends: the end of the dump closes the box before the box's
    // callback runs, so the callback finds no box and the link stays connected.
    clickConnect (true);
    wire.pump();                       // the whole dump waits in the message queue
    alerts->windows.front()->end (2); // pressed; its callback waits behind the dump
    deliverPostedMessages();

    // The callback still runs and logs, but finding no box it changes nothing.
    EXPECT_EQ (log.lines, juce::StringArray { "messageBoxCallback: exit with result = 2" });
    EXPECT_EQ (editor.alertWindow, nullptr);

    EXPECT_TRUE (editor.connected.load());
    EXPECT_TRUE (editor.connectButton.getToggleState());
    EXPECT_TRUE (timerRunning (MainComponent::keepAliveTimer));
}

TEST_F (ConnectionTest, KeepAliveLostIsReportedOnceAndClosesEverything)
{
    connect();
    instrument.faults.ignoreKeepAlive = true;
    const auto first = wire.sentByEditor().size();

    // The first tick still has the answer to the connecting ping: it pings again.
    editor.timerCallback (MainComponent::keepAliveTimer);
    carry();
    EXPECT_EQ (alerts->windows.size(), 1u);
    EXPECT_EQ (sentSince (first), std::vector<SysExMessage> { sysex::ping() });

    // The second tick finds no answer to the last ping and reports the loss. This is the only
    // failure window.
    editor.timerCallback (MainComponent::keepAliveTimer);

    ASSERT_EQ (alerts->windows.size(), 2u) << "one message";
    expectFailedWith (connectionLost);
}

TEST_F (ConnectionTest, UnpluggedWhileConnectedIsReportedAsLost)
{
    connect();
    // The first tick sends a ping. After the unplug it goes unanswered, so the second tick reports
    // the loss.
    editor.timerCallback (MainComponent::keepAliveTimer);
    ports->unplug();
    carry();
    editor.timerCallback (MainComponent::keepAliveTimer);

    ASSERT_EQ (alerts->windows.size(), 2u);
    expectFailedWith (connectionLost);

    // With the device gone, a new search finds no ports.
    clickConnect (true);
    expectFailedWith (deviceNotFound);
}

TEST_F (ConnectionTest, SwitchingOffWhileConnectedClosesSilently)
{
    connect();
    const auto sent = wire.sentByEditor().size();

    // Switching off sends nothing and shows no message.
    clickConnect (false);

    EXPECT_EQ (alerts->windows.size(), 1u) << "no message";
    EXPECT_EQ (wire.sentByEditor().size(), sent);
    expectIdle();
}

TEST_F (ConnectionTest, ReconnectingRepeatsTheWholeHandshake)
{
    connect();
    clickConnect (false);
    instrument.currentSongSlot = 30;
    connect();

    EXPECT_EQ (instrument.dumpsSent, 2);
    EXPECT_EQ (editor.currentSongSlot, 30);
    EXPECT_EQ (ports->inputsOpened, 2);
    // Each connection sends ping, dump request and ping again; nothing else goes out in between.
    EXPECT_EQ (wire.sentByEditor(), (std::vector<SysExMessage> { sysex::ping(), sysex::dumpRequest(), sysex::ping(),
                                                                  sysex::ping(), sysex::dumpRequest(), sysex::ping() }));
    // Two search boxes were made, one per connection, and none is still shown.
    EXPECT_EQ (alerts->windows.size(), 2u);
    EXPECT_EQ (alerts->shownCount(), 0);
}

TEST_F (ConnectionTest, ConnectsWithTheInstrumentAnsweringOnItsOwnThread)
{
    instrument.faults.noisyDump = true;
    clickConnect (true);

    std::atomic<bool> stop { false };
    // The wire is pumped on its own thread, as MIDI input would arrive, while the message thread
    // runs the dispatch loop.
    std::thread midiThread ([&]
    {
        while (! stop)
            if (wire.pump() == 0)
                std::this_thread::yield();
    });

    // This waits for the connection, with at most 20000 dispatch rounds of 1 ms each.
    for (int spin = 0; spin < 20000 && ! editor.connected; ++spin)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);

    // A keep-alive round trip with the wire still on its own thread.
    for (int spin = 0; spin < 2000 && ! editor.deviceAlive; ++spin)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    editor.timerCallback (MainComponent::keepAliveTimer);

    // The thread is stopped and joined before the checks, so nothing changes the editor while they
    // run.
    stop = true;
    midiThread.join();
    deliverPostedMessages();

    EXPECT_TRUE (editor.connected.load());
    EXPECT_EQ (editor.alertWindow, nullptr);
    EXPECT_EQ (editor.data.programNames, instrument.state.programNames);
    EXPECT_TRUE (timerRunning (MainComponent::keepAliveTimer));

    clickConnect (false);
    expectIdle();
}

//==============================================================================
// The alert presenter.

TEST_F (ConnectionTest, AWindowEndedByTheProgramNeverCountsAsAnAnswer)
{
    // A question whose "Yes" is 0, closed by what runs while it waits, then replaced: neither is a "Yes".
    alerts->answerModal = [this] (ScriptedAlerts::Window&)
    {
        editor.closeAlert();
        return 0;
    };
    EXPECT_EQ (editor.showAlert ("Confirm File Load", "  Are you sure?  ", "Yes", 0, "No", 1), alertNotAnswered);
    EXPECT_EQ (editor.alertWindow, nullptr);

    int inner = 0;
    // The outer alert's wait opens an inner alert, which replaces it. The inner gets its answer 1,
    // and the outer ends unanswered.
    alerts->answerModal = [&] (ScriptedAlerts::Window& window)
    {
        if (window.content.title == "Outer")
            inner = editor.showAlert ("Inner", "", "OK", 1);
        return window.content.title == "Outer" ? 0 : 1;
    };
    EXPECT_EQ (editor.showAlert ("Outer", "", "Yes", 0, "No", 1), alertNotAnswered);
    EXPECT_EQ (inner, 1);
    EXPECT_EQ (editor.alertWindow, nullptr);
    EXPECT_EQ (alerts->shownCount(), 0);

    // A window without buttons ends only through the program.
    alerts->answerModal = [this] (ScriptedAlerts::Window& window)
    {
        EXPECT_TRUE (window.content.buttons.empty());
        editor.closeAlert();
        return 5;
    };
    // All three button texts are empty, so the window has no buttons and can end only through the
    // program.
    EXPECT_EQ (editor.showAlert ("Kestova", "", "", 1, "", 2, "", 3), alertNotAnswered);
}

TEST_F (ConnectionTest, ButtonsAreMadeOnlyForTextsInTheirOrder)
{
    // The empty first text makes no button, while the other two keep their order and codes.
    editor.showAlert ("A", "m", "", 1, "No", 7, "Maybe", 9);
    EXPECT_EQ (alerts->last().content.buttons, (Buttons { { "No", 7 }, { "Maybe", 9 } }));
    // The scripted default answers with the first button's code, here 0, and showAlert returns it.
    EXPECT_EQ (editor.showAlert ("B", "m", "Yes", 0, "No", 1, "Cancel", 2), 0);
    EXPECT_EQ (alerts->last().content.buttons, (Buttons { { "Yes", 0 }, { "No", 1 }, { "Cancel", 2 } }));
}

TEST_F (ConnectionTest, MessageAndCloseWithoutAWindowDoNothing)
{
    // With no window open, setting the message and closing create nothing.
    editor.setAlertMessage ("  nothing  ");
    editor.closeAlert();
    EXPECT_TRUE (alerts->windows.empty());

    // A Cancel whose box is already gone leaves the tab and the time-out alone.
    editor.connectButton.setToggleState (true, juce::dontSendNotification);
    // The time-out is started at 4000 ms by hand, as a search would.
    editor.startTimer (MainComponent::replyTimeoutTimer, 4000);
    // Cancel's code arrives with no box open, so the tab and the timer must stay as they are.
    editor.searchBoxClosed (2);
    EXPECT_TRUE (editor.connectButton.getToggleState());
    EXPECT_TRUE (timerRunning (MainComponent::replyTimeoutTimer));
}

TEST_F (ConnectionTest, AFailureAlertReplacesTheSearchBoxWhoseCallbackThenDoesNothing)
{
    clickConnect (true);
    const auto& box = *alerts->windows.front();

    // A second alert while the box is shown: the box ends without an answer.
    bool boxGoneWhileAsked = false;
    // While the new alert waits, the test checks whether the search box is already gone, then
    // delivers the box's queued callback.
    alerts->answerModal = [&] (ScriptedAlerts::Window&)
    {
        boxGoneWhileAsked = ! box.shown;
        deliverPostedMessages(); // the box's callback runs while the new window waits
        return 1;
    };
    EXPECT_EQ (editor.showAlert ("Kestova", "  The file could not be saved.  ", "OK", 1), 1);
    EXPECT_TRUE (boxGoneWhileAsked);
    EXPECT_EQ (box.endedWith, alertNotAnswered);
    EXPECT_TRUE (editor.connectButton.getToggleState()) << "the box's callback did nothing";
    EXPECT_TRUE (timerRunning (MainComponent::replyTimeoutTimer));
}

TEST (ConnectionLifetime, ASearchBoxOutlivingTheEditorNeverReachesIt)
{
    SimulatedWire wire;
    auto editor = std::make_unique<MainComponent>();
    editor->setMidiPorts (std::make_unique<SimulatedPorts> (wire));
    auto scripted = std::make_unique<ScriptedAlerts>();
    auto& windows = scripted->windows;
    editor->alertBackend = std::move (scripted);
    editor->sleepMilliseconds = [] (int) {};

    editor->connectButton.setToggleState (true, juce::dontSendNotification);
    editor->buttonClicked (&editor->connectButton);
    auto box = windows.front();
    // The box keeps its record after the editor is gone, so its result can still be checked.
    editor.reset(); // closes the box; its callback runs after the editor is gone
    deliverPostedMessages();
    EXPECT_EQ (box->endedWith, alertNotAnswered);
}

TEST_F (ConnectionTest, AnUnrequestedEndOfDumpKeepsTheTimbresAsTheyAre)
{
    connect();
    const auto timbres = editor.data.timbres[3];

    // An acknowledgement of a dump request the editor never made arrives while connected.
    instrument.sendUnprompted (sysex::ack (SysExCommand::dumpRequest, 0));
    carry();

    EXPECT_EQ (std::memcmp (&timbres, &editor.data.timbres[3], sizeof (timbres)), 0) << "step codes not mapped twice";
    EXPECT_TRUE (editor.connected.load());
}

TEST (SystemMidiPorts, IndexesOutsideTheDeviceListsOpenNothing)
{
    struct Silent final : juce::MidiInputCallback
    {
        void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override {}
    } callback;

    // The system's real MIDI ports: indexes below zero, at the list size or far past it must open
    // nothing.
    DeviceMidiPorts system;
    for (const int index : { -1, system.inputNames().size(), 1000 })
        EXPECT_EQ (system.openInput (index, callback), nullptr) << index;
    for (const int index : { -1, system.outputNames().size(), 1000 })
        EXPECT_EQ (system.openOutput (index), nullptr) << index;
}
