// Member fragment of MainComponent (included inside the class): the TIMBRE page's controls: the select
// lists (E.PIANO, A.PIANO, CLAVI, SOUND COLLECTION), the panels' model lists and value entries with their
// -/+ pairs (rows of TimbreLayout), the A.PIANO panel's layer cover and resonance sub-panel, and the type
// buttons.

CustomComboBox timbreSelectComboBoxes[TimbreLayout::numTypes];
CustomComboBox timbreModelComboBoxes[TimbreLayout::numModelComboBoxes];
CustomLabel timbreLabels[TimbreLayout::numRows];
juce::ImageButton timbreStepButtons[2 * TimbreLayout::numRows];
juce::ImageComponent aPianoLayerCover;
juce::ImageComponent resonancePanel;
juce::ImageButton resonanceButton;
juce::ImageButton timbreTypeButtons[TimbreLayout::numTypes];
