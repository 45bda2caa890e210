// Method fragment of MainComponent (included inside the class, public section).
// The file commands: program, synth-preset and sequence files, and storing the edited sequence as a user
// sequence. Every command runs modally: it returns once its dialog and its messages are answered.

void saveProgramFile();
void openProgramFile();
void saveSynthPresetFile();
void openSynthPresetFile();
void saveSequenceFile();
void openSequenceFile();
void storeUserSequence();

/** Asks for the file of a command; a chosen file's folder becomes currentDirectory at once. */
std::optional<juce::File> chooseFile (const kestova::FileFormat& format, bool save, const juce::File& initialLocation);

/** Asks for a file to open and reads it when its extension and size pass; nothing when cancelled or refused
    (the refusal is shown). */
std::optional<std::pair<juce::File, juce::MemoryBlock>> chooseFileToOpen (const kestova::FileFormat& format);

/** Asks for a file to save (proposing proposedName with the format's extension in folder, or the folder alone
    when the name is empty) and writes the file's bytes there under the format's extension. A target that
    differs from the chosen file and exists is replaced only after a "Yes"; a failed write is shown and leaves
    any existing file as it was. */
void saveFile (const kestova::FileFormat& format, const juce::File& folder, const juce::String& proposedName,
               const std::function<juce::MemoryBlock()>& fileBytes);

/** A message of the file commands: title "Kestova", one "OK" button, modal. */
void showFileMessage (const juce::String& message);
