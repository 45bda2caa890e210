// Method fragment of MainComponent (included inside the class, public section).
// The instrument link: senders, receiver and connection.

//==============================================================================
// Senders: each builds one complete message and hands it to the output at once. While no output is open
// they send nothing; callers behave the same either way.
void sendPing();
void sendParameter (int code, int value);
void sendCommonValue (int index, int value);
void sendZoneValue (int zone, int field, int value);
void sendIndexedValue (int code, int value);
void sendSystemValue (int parameter, int value);
void sendProgramSelection (int index);
void sendProgram();
void sendStoreProgram (int programNumber);
void sendTimbreValue (int group, int timbre, int index, int value);
void sendStoreTimbre (int group, int timbre);
void sendSongPartProgram (int part, int program);
void sendSongEntry (int bank, int slot);
void sendSelectSong (int number);
void sendSelectSongPosition (int bank, int slot);
void sendSelectSongBank (int bank);
void sendDumpRequest();
void sendStoreSystem();
void sendElectricPianoCurve (int timbre, int store);
void sendPianoCurve (int timbre, int store);
void sendSequenceValue (int row, int destination, int step, int value);
void sendStoreUserSequence (int index);
void sendEditSequence();

/** Sends one complete message; serialised, since the dump request goes out from the MIDI input thread. */
void sendToInstrument (const kestova::SysExMessage& message);

/** Installs (or with nullptr closes) the output, under the same lock as the sends. */
void setMidiOutput (std::unique_ptr<kestova::MidiOutputPort> output);
bool isOutputOpen();

//==============================================================================
// Receiver. The MIDI input thread answers the handshake and the end of the dump; every other message
// reaches the message thread with its bytes, whose stores run just before its notice is handled.
kestova::ReceiverState receiverState() const;
void keepReceiverState (const kestova::ReceiverState& state);
void storeReceivedBytes (const std::vector<uint8_t>& bytes);
void postToMessageThread (int kind, int value, const uint8_t* bytes = nullptr, int size = 0);

// The link kinds of the message-thread dispatch.
void handleDumpComplete();
void handleVersionMismatch (int reason);
