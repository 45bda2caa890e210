// Member fragment of MainComponent (included inside the class): the TIMBRE page's strip and column, and
// the store timbre panel.

juce::ImageComponent timbreStrip;
juce::ImageComponent timbreColumn;
juce::ImageButton timbreStoreButton;
juce::ImageComponent storeTimbrePanel;
