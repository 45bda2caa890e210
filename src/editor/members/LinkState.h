// Member fragment of MainComponent (included inside the class): connection and receive state.
// Fields read on both the MIDI input thread and the message thread are atomic.

/** Ids of the multi-timer: the reply time-out of a connection attempt, the keep-alive tick, and the time-out
    of the answers the editor's own requests wait for. */
static constexpr int replyTimeoutTimer = 0;
static constexpr int keepAliveTimer = 3;
static constexpr int answerTimeoutTimer = 4;
/** How long an answer of the instrument is waited for: a connect attempt's handshake and dump, a song
    request's answer, a live-set pad's program. */
static constexpr int replyTimeoutMs = 4000;

/** An operation waiting for the instrument's answer, besides the song requests (songAnswers). */
enum class PendingOperation : uint8_t
{
    none = 0,
    awaitingDump = 1,
    liveSetProgramSelected = 10
};

// The alert presenter's windows and the one currently shown (null when none). A window that JUCE deletes
// is never reached through it: every operation of an AlertBox is safe once its window is gone.
std::unique_ptr<kestova::AlertBackend> alertBackend = std::make_unique<kestova::WindowAlertBackend>();
std::shared_ptr<kestova::AlertBox> alertWindow;
// Modal alerts whose loops are running (nested ones count too), and the text of a version mismatch whose box
// waits until none is left.
int modalAlertsWaiting = 0;
juce::String waitingMismatchText;

// The system's MIDI ports (tests put the simulated instrument's in their place), and the ones open.
std::unique_ptr<kestova::MidiPorts> midiPorts = std::make_unique<kestova::DeviceMidiPorts>();
std::unique_ptr<kestova::MidiInputPort> midiInput;
// The output is replaced and used only under outputLock: sends come from both threads. The lock is never
// held while the input is being closed, since the input's callback may be waiting for it.
std::unique_ptr<kestova::MidiOutputPort> midiOutput;
std::mutex outputLock;
int midiInputIndex = 0;
int midiOutputIndex = 0;
std::atomic<bool> deviceAlive{false};
std::atomic<bool> connected{false};
std::atomic<uint8_t> formatLevel{0};
std::atomic<int> firmwareRelease{0}; // full width: release 2.60 is 260, never taken modulo 256
std::atomic<uint8_t> modelId{0};
uint8_t sysexBuffer[kestova::receiveBufferSize]{};
std::atomic<uint8_t> pendingOperation{0};
// When a live-set pad asked for its program (pendingOperation liveSetProgramSelected).
uint32_t liveSetProgramAskedAtMs = 0;
// The song requests sent and not answered yet, in the order sent. Message thread only.
kestova::SongAnswers songAnswers;
// The message thread's millisecond clock, which the answers' time-out reads; tests replace it.
std::function<uint32_t()> millisecondClock = [] { return juce::Time::getMillisecondCounter(); };
// The data was edited while the link was not connected (an edit, selection or store kept from the instrument,
// or the song list changed) since the latest connect attempt began: a late end of that attempt's dump (after
// Cancel) then drops the dump and closes the link instead of connecting it.
bool editsNotSent = false;
// How far the connect attempt's dump request has come (an acknowledgement ends its dump once data has come
// since the request or the last end). Read and written on the MIDI input thread; closing the input and
// beginning an attempt start it afresh while no input is open.
std::atomic<kestova::DumpProgress> dumpProgress{kestova::DumpProgress::noRequest};
// The tag of the open input, raised each time an input is closed: a message that a closed input posted and
// that is still queued is dropped when it is handled. Written on the message thread while no input is open.
std::atomic<uint32_t> inputTag{0};
// The connect attempt's dump: what the instrument sends until the link connects is stored there, and taken
// into the data only when its end is accepted. Null while connected and while no attempt is open. Message
// thread only.
std::unique_ptr<kestova::PendingDump> pendingDump;
uint32_t ackValue = 0;
uint32_t deviceSongBank = 0;
uint32_t deviceSongSlot = 0;
uint32_t deviceSongPart = 0;
// The editor chose the current song itself (a song clicked, a song request answered) after the instrument's
// last song entry: a dump whose end comes later shows that choice, not the older report. Message thread only.
bool songChosenSinceReport = false;
uint8_t stepPositions[4] {};

// Blocks the message thread for a while (the pause after the search box appears); tests redirect it.
std::function<void (int milliseconds)> sleepMilliseconds = [] (int milliseconds) { juce::Thread::sleep (milliseconds); };
