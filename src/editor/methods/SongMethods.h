// Method fragment of MainComponent (included inside the class, public section).
// The SONG pages (editor/song): set-up of their controls, the song lists and the selected song, the list
// edits, and the lists' listener callbacks. Refreshers never notify, never send and never change the data.

//==============================================================================
// Set-up

void setUpSongBankComboBox (CustomComboBox& comboBox, int x, int y, int width, int count, const char* const* names,
                            juce::Component& parent);
void setUpSongListBox (CustomListBox& list, int x, int y, int width, int height, juce::Component& parent);
void setUpSelectedSongLabel (CustomLabel& label, int x, int y, int width, bool bold, int unused);
void setUpSongPartRow (int part);
void setUpSongEditButton (juce::ImageButton& button, int x, int y, const char* normalPicture, const char* downPicture);
/** The controls of songListPanel and of songEditPanel, each right after its panel. */
void setUpSongListControls();
void setUpSongEditControls();

//==============================================================================
// Song lists and the selected song

/** The list shows the 40 songs of a bank (banks 0..9; any other changes nothing) and remembers it. */
void fillSongList (CustomListBox& list, int bank);
/** The bank a song list shows, -1 for none (and for a list that is not a song list). */
int shownBankOf (const CustomListBox& list) const;
void refreshSongBank();
void refreshSongNumber();
void refreshSongName();
void refreshSongPart (int part);
void refreshSongPartSelection();
/** Selects exactly that row, scrolled into view, without notifying (none for a row outside the list). */
void selectListRow (CustomListBox& list, int row);
/** The SONG page shows currentSongBank with currentSongSlot selected, the song and its part selection. */
void showCurrentSongPosition();
void editSongList (int operation);
/** The EDIT LIST panel's two lists shown again from the directory, each keeping its bank and selected row:
    the edited list is always what its STORE stores. */
void refreshSongEditLists();

/** Shows the bank combo and song list of songListPanel inside a parent: songListPanel (the SONG page) or
    the LIVE page in its song mode, at x with the list listHeight high. */
void placeSongList (juce::Component& parent, int x, int listHeight);

//==============================================================================
// Editing and received changes

void chooseSongBank (int bank);
void chooseSourceBank (int bank);
void chooseSongPartProgram (int part, const juce::ComboBox& comboBox);
void selectSongPart (int part);
void registerSongEditing();
void registerSongMessageHandlers();

//==============================================================================
// CustomListBox::Listener
void listBoxSelectionChanged (CustomListBox* listBox) override;
void listBoxItemDropped (CustomListBox* listBox, int rowUnderDrop,
                         juce::DragAndDropTarget::SourceDetails details) override;
void listBoxRowClicked (CustomListBox*, int, const juce::MouseEvent&) override {}
