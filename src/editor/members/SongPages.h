// Member fragment of MainComponent (included inside the class): the SONG pages and their confirmation
// panels.

juce::ImageComponent songListPanel;
juce::ImageComponent storeSongPanel;
juce::ImageComponent songEditPanel;
juce::ImageComponent storeSongListPanel;
