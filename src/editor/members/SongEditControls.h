// Member fragment of MainComponent (included inside the class): the controls of songEditPanel, in
// construction order.

juce::ImageButton listEditButtons[SongLayout::numListEditButtons];
juce::ImageButton songEditCancelButton;
CustomComboBox editBankComboBox;
CustomListBox editListBox;
CustomComboBox sourceBankComboBox;
CustomListBox sourceListBox;
juce::ImageButton songEditStoreButton; // STORE

int sourceListShownBank = -1;
