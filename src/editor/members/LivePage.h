// Member fragment of MainComponent (included inside the class): the LIVE page.

juce::ImageComponent livePage;
