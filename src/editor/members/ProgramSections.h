// Member fragment of MainComponent (included inside the class): the PROGRAM section panels and their
// shared frame (on/off switch, sound list, volume slider and entry, scrolled content in a viewport), and
// the store program panel. Each content is declared before its viewport, so the viewport goes first.

juce::ImageComponent commonPanel;
juce::ImageComponent keyRangePanel;

juce::ImageComponent ePianoPanel;
juce::ImageComponent ePianoContent;
juce::Viewport ePianoViewport;

juce::ImageComponent aPianoPanel;
juce::ImageComponent aPianoContent;
juce::Viewport aPianoViewport;

juce::ImageComponent claviPanel;
juce::ImageComponent claviContent;
juce::Viewport claviViewport;

juce::ImageComponent soundCollectionPanel;
juce::ImageComponent soundCollectionContent;
juce::Viewport soundCollectionViewport;

juce::ImageComponent externalPanel;
juce::ImageComponent externalContent;
juce::Viewport externalViewport;

juce::ImageComponent synthPanel;
juce::ImageComponent synthContent;
juce::Viewport synthViewport;

juce::ImageComponent effectsPanel;
juce::ImageComponent reverbPanel;

// Header controls of the section panels, in panel order.
juce::ImageButton sectionEnableButtons[8]; // E.PIANO .. SYNTH-8, EFFECTS, REVERB
CustomComboBox sectionTimbreComboBoxes[5]; // E.PIANO, A.PIANO, CLAVI, SOUND COLLECTION, EXTERNAL
OSlider sectionVolumeSliders[6];           // E.PIANO .. SYNTH-8
CustomLabel sectionVolumeLabels[6];        // E.PIANO .. SYNTH-8
CustomComboBox effectTypeComboBox;
CustomComboBox effectPresetComboBoxes[12]; // one per effect type but Amp, at one place
CustomComboBox reverbTypeComboBox;

juce::ImageComponent storeProgramPanel;
