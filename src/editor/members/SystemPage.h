// Member fragment of MainComponent (included inside the class): the SYSTEM page and its notice panel.

juce::ImageComponent systemPage;
juce::ImageComponent storeSystemPanel;
