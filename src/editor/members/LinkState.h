// Member fragment of MainComponent (included inside the class): connection and receive state.
// Fields read on both the MIDI input thread and the message thread are atomic.

/** Ids of the multi-timer: the reply time-out of a connection attempt and the keep-alive tick. */
static constexpr int replyTimeoutTimer = 0;
static constexpr int keepAliveTimer = 3;

/** An operation waiting for the instrument's answer. */
enum class PendingOperation : uint8_t
{
    none = 0,
    awaitingDump = 1,
    selectSongPosition = 5,
    refreshSongBank = 6,
    loadStoreListBank = 7,
    liveSetProgramSelected = 10
};

CustomAlertWindow* alertWindow = nullptr;
std::unique_ptr<juce::MidiInput> midiInput;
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
uint8_t sysexBuffer[1024]{};
std::atomic<uint8_t> pendingOperation{0};
uint32_t ackValue = 0;
uint32_t deviceSongSlot = 0;
uint32_t deviceSongPart = 0;
uint8_t stepPositions[4]{};
