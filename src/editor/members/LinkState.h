// Member fragment of MainComponent (included inside the class): connection and receive state.
// Fields read on both the MIDI input thread and the message thread are atomic.

CustomAlertWindow* alertWindow = nullptr;
std::unique_ptr<juce::MidiInput> midiInput;
std::unique_ptr<juce::MidiOutput> midiOutput;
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
