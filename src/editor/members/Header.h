// Member fragment of MainComponent (included inside the class): the header with the page tabs, the
// connect tab, the status indicator and the instrument's model and firmware texts.

juce::ImageComponent headerImage;
juce::ImageComponent connectionLed;
juce::ImageButton liveTabButton;
juce::ImageButton songTabButton;
juce::ImageButton programTabButton;
juce::ImageButton timbreTabButton;
juce::ImageButton systemTabButton;
juce::ImageButton connectButton;
juce::Label modelLabel;
juce::Label firmwareLabel;
