// Method fragment of MainComponent (included inside the class, public section).
// The instrument link: senders, receiver and connection.

//==============================================================================
// Senders: each builds one complete message and hands it to the output at once. While no output is open,
// and (except for the ping and the dump request) while the link is not connected, they send nothing;
// callers behave the same either way.
void sendPing();
void sendParameter (int code, int value);
void sendCommonValue (int index, int value);
void sendZoneValue (int zone, int field, int value);
void sendIndexedValue (int code, int value);
void sendSystemValue (int parameter, int value);
void sendProgramSelection (int index);
void sendProgram();
/** Selects the program list's selected program on the instrument (nothing while none is selected). */
void sendSelectProgram (bool afterStore);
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

/** Sends one edit, selection or store: only while connected (see sendOnLink). */
void sendToInstrument (const kestova::SysExMessage& message);
/** Marks the editor's data as edited offline when the link is not connected (an edit kept from the
    instrument, or one it gets only later, such as the song list STORE sends): a late end of the connect
    attempt's dump then does not replace it. */
void noteOfflineEdit();

/** Sends one complete message whenever an output is open; serialised, since the dump request goes out
    from the MIDI input thread. */
void sendOnLink (const kestova::SysExMessage& message);

/** Installs (or with nullptr closes) the output, under the same lock as the sends. */
void setMidiOutput (std::unique_ptr<kestova::MidiOutputPort> output);
bool isOutputOpen();

//==============================================================================
// Receiver. The MIDI input thread answers the handshake and the end of the dump; every other message
// reaches the message thread with its bytes, whose stores run just before its notice is handled.
kestova::ReceiverState receiverState() const;
void keepReceiverState (const kestova::ReceiverState& state);
/** Stores a received data message (into the connect attempt's dump while one is open) and returns the notice
    it carries, decided with the link and the song requests as they are now. */
kestova::Notice takeReceived (const std::vector<uint8_t>& bytes);
void postToMessageThread (int kind, int value, uint32_t fromInput = InternalMessage::notFromAnInput);

// The link kinds of the message-thread dispatch.
void registerLinkMessageHandlers();
void handleDumpComplete();
/** Every page from a dump just taken or received: the song position it reported, the lists and the pages. */
void showReceivedDump();
/** An acknowledgement of a song request: value = the acknowledged command << 8 | its bank. */
void handleValueAcknowledged (int value);
/** The song the instrument selected: value = bank << 8 | slot (positions outside the directory ignored). */
void showSongSelection (int value);
void handleVersionMismatch (int reason);
/** The version-mismatch state: the tab on, the reason in the search box (opened again when closed). */
void showVersionMismatch (const juce::String& text);
/** Shows the mismatch that waited for a modal alert, once no modal alert is left. */
void showWaitingVersionMismatch();

//==============================================================================
// Connection: finding and opening the instrument's ports, the handshake's time-out, the keep-alive and the
// common end of every failure.
bool findDevicePorts();
void connectToDevice (bool shouldConnect);
/** A connect attempt begins (no input open): it answers one version answer, nothing has been edited since it
    began, and what the instrument sends from now on is stored apart until a whole dump has come. */
void beginConnectAttempt();
/** Closes the input; what it posted and is still queued is dropped, and so is an attempt's dump. */
void closeMidiInput();
void setConnected (bool isConnected);

//==============================================================================
// The answers the editor's own requests wait for: song requests, answered in the order sent, and a live-set
// pad's program. None waits beyond the reply time-out or past the link's end.
/** Sends a box's song request and waits for its answer; not connected, the box shows the bank at once. */
void requestSongBank (kestova::SongOperation operation, int bank, int slot);
/** A box's last request is answered, or given up: the box shows the bank it asked for, from the data held. */
void showSongAnswer (const kestova::SongRequest& request);
/** Requests given up, oldest first: each box whose last request is among them shows it. */
void giveUpSongRequests (const std::deque<kestova::SongRequest>& requests);
/** The song the SONG page shows: its bank, slot and the programs its part lists show. */
std::array<int, 2 + SongLayout::numSongParts> shownSongState() const;
/** Whether the SONG page waits for a song position: it shows a song the editor has already left. */
bool songPositionAwaited() const;
/** A live-set pad asked for its program (while connected). */
void awaitLiveSetProgram();
/** Gives up every wait (the link ended). */
void endAnswerWaits();
/** Starts the answers' time-out for the oldest wait, or stops it when nothing waits. */
void scheduleAnswerTimeout();
/** Gives up the waits that are older than the reply time-out. */
void answerTimedOut();
void connectionFailed (juce::String message);

/** The search box's callback: logs the result, then hands it to searchBoxClosed. */
static void messageBoxCallback (int result, MainComponent* editor);

/** Replaces the system's MIDI ports (the simulated instrument's, in tests). Closes any open port first. */
void setMidiPorts (std::unique_ptr<kestova::MidiPorts> ports);

//==============================================================================
// Alert presenter: at most one message window at a time, referred to by alertWindow.
using AlertCallback = void (*) (int result, MainComponent* editor);

/** Shows a window with up to three buttons (an empty text makes none). Without a callback it runs modally
    and returns the code of the button pressed, or kestova::alertNotAnswered when the program or the system
    ended it. With a callback it returns 0 at once; the callback later receives the code and this editor. */
int showAlert (const juce::String& title, const juce::String& message, const juce::String& button1Text,
               int button1Code, const juce::String& button2Text = {}, int button2Code = 0,
               const juce::String& button3Text = {}, int button3Code = 0, AlertCallback callback = nullptr);
void setAlertMessage (juce::String message);
void closeAlert();
void searchBoxClosed (int result);
