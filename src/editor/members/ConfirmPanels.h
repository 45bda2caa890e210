// Member fragment of MainComponent (included inside the class): the children of the five confirmation
// panels (the panels themselves join the editor with their pages).

CustomLabel storeProgramNameLabel;
CustomComboBox storeProgramLocationComboBox;
juce::ImageButton storeProgramConfirmButton;
juce::ImageButton storeProgramCancelButton;

CustomLabel storeSongNameLabel;
CustomComboBox storeSongBankComboBox;
CustomComboBox storeSongLocationComboBox;
// The bank whose songs storeSongLocationComboBox lists (-1: none), which the bank combo names only once the
// instrument has sent that bank.
int storeSongPlacesBank = -1;
juce::ImageButton storeSongConfirmButton;
juce::ImageButton storeSongCancelButton;

juce::Label storeSongListMessageLabel;
juce::ImageButton storeSongListConfirmButton;
juce::ImageButton storeSongListCancelButton;

juce::Label storeSystemMessageLabel;
juce::ImageButton storeSystemOkButton;

juce::Label storeTimbreMessageLabel;
juce::ImageButton storeTimbreConfirmButton;
juce::ImageButton storeTimbreCancelButton;
