// Member fragment of MainComponent (included inside the class): the SYSTEM page's controls, in
// construction order. The content is viewed by the viewport, not owned by it.

juce::ImageButton systemStoreButton;
juce::ImageComponent systemContent;
juce::Viewport systemViewport;
juce::Label systemValueLabels[SystemLayout::numValueLabels];
juce::ImageButton systemStepButtons[2 * SystemLayout::numValueLabels];
CustomComboBox systemComboBoxes[SystemLayout::numComboBoxes];
