// Member fragment of MainComponent (included inside the class): the settings file.

juce::ApplicationProperties appProperties;
