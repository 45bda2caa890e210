// Member fragment of MainComponent (included inside the class): the PROGRAM page's strip under the
// header, the column of section buttons with their lamps, and the unit tabs.

juce::ImageComponent programStrip;
juce::ImageComponent sectionColumn;
juce::ImageButton sectionButtons[FrameLayout::numSectionButtons]; // by section index (currentSection)
juce::ImageButton sectionLeds[FrameLayout::numSectionLeds];       // the section buttons' lamps, in order
juce::ImageButton unitButtons[2];
CustomComboBox programComboBox;
juce::ImageButton programStoreButton;
juce::ImageButton programSaveButton;
juce::ImageButton programLoadButton;
