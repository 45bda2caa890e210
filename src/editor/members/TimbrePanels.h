// Member fragment of MainComponent (included inside the class): the TIMBRE panels, one per timbre kind.

juce::ImageComponent timbreEmptyPanel;
juce::ImageComponent tineEPianoPanel;
juce::ImageComponent reedEPianoPanel;
juce::ImageComponent electricGrandPanel;
juce::ImageComponent aPianoTimbrePanel;
juce::ImageComponent claviTimbrePanel;
juce::ImageComponent soundCollectionTimbrePanel;
