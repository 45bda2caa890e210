// Method fragment of MainComponent (included inside the class, public section).
// The confirmation panels (editor/confirm): STORE shows one, CONFIRM stores and closes it, CANCEL closes it.
// Every store needs an open link, at STORE and again at CONFIRM.

void setUpStoreProgramPanel();
void setUpStoreSongPanel();
void setUpStoreSongListPanel();
void setUpStoreSystemPanel();
void setUpStoreTimbrePanel();
void setUpConfirmPanels();
void setUpConfirmMessageLabel (juce::Label& label, juce::Component& panel);
void setUpConfirmNameLabel (CustomLabel& label, juce::Component& panel);
void setUpConfirmPanelButton (juce::ImageButton& button, const char* picturePrefix, ConfirmLayout::Point place,
                              juce::Component& panel);
void registerConfirmationActions();

/** True while a store can reach the instrument: connected, with an open output. */
bool storeLinkOpen();
/** Shows the panel modally, or hides it and switches its STORE button off. */
void showConfirmPanel (juce::Component& panel, juce::Button& storeButton, bool show);
/** Commits the text still being typed in a name entry (as leaving it would). */
static void commitNameEntry (CustomLabel& label);

void showStoreProgramPanel (bool show);
void showStoreSongPanel (bool show);
void showStoreSongListPanel (bool show);
void showStoreTimbrePanel (bool show);
void showStoreSystemPanel (bool show);
void confirmStoreProgram (bool accepted);
void confirmStoreSong (bool accepted);
void confirmStoreSongList (bool accepted);
void confirmStoreTimbre (bool accepted);

/** Fills storeSongLocationComboBox with a bank's songs (ids 1..40), nothing selected. */
void fillSongChoiceComboBox (int bank);
/** Whether a received notice (handled next) replaces the song the SONG page shows: another song selected on
    the instrument, the answer to a song position asked for, or another program for one of its parts. */
bool replacesShownSong (int kind, int value);
