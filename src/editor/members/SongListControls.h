// Member fragment of MainComponent (included inside the class): the controls of songListPanel, in
// construction order.

CustomLabel selectedSongNumberLabel;
CustomLabel selectedSongNameLabel;
juce::ImageButton songEditButton;  // EDIT LIST
juce::ImageButton songStoreButton; // STORE
CustomComboBox songBankComboBox;
juce::ImageButton songPartButtons[SongLayout::numSongParts];
juce::Label songPartNumberLabels[SongLayout::numSongParts];
CustomComboBox songPartComboBoxes[SongLayout::numSongParts];
CustomListBox songListBox;

/** The bank each song list shows (-1: none yet). A selection in a list, or a drop from it, uses the bank
    the list actually shows, which differs from the bank combos' choice until the instrument answers. */
int songListShownBank = -1;
// The row the song list shows selected, by code or by the musician: a click refused while the page waits for
// a song position goes back to it.
int songListShownSlot = -1;
