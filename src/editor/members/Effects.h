// Member fragment of MainComponent (included inside the class): the EFFECTS section's effect panels, the
// controls they share and every panel's own controls (EffectsLayout). The panel header (on/off switch,
// type list, preset lists) is declared with the section panels.

juce::ImageComponent effectPresetPlaceholder;                // stands where the preset list would be while Amp is shown
juce::ImageComponent effectPanels[EffectsLayout::numPanels]; // by panel index (currentEffectPanel)
juce::Viewport effectsViewport;

// Shared by every panel, moved into the panel shown.
CustomComboBox fxOutRoutingComboBox;
CustomComboBox fxConfigComboBox;
CustomLabel fxReverbSendLabel;
juce::ImageButton fxReverbSendButtons[2]; // -, +

// Each panel's controls, one array per class in the order of EffectsLayout::panelRows; value label k has
// its - and + at effectStepButtons 2k and 2k + 1.
juce::ImageButton effectSwitches[EffectsLayout::countOf (EffectsLayout::ControlClass::button)];
CustomLabel effectLabels[EffectsLayout::countOf (EffectsLayout::ControlClass::label)];
juce::ImageButton effectStepButtons[2 * EffectsLayout::countOf (EffectsLayout::ControlClass::label)];
CustomComboBox effectComboBoxes[EffectsLayout::countOf (EffectsLayout::ControlClass::comboBox)];

// Covers and caption pictures of the Tremolo, Wah and Ring Mod panels.
juce::ImageComponent tremoloWaveCover;
juce::ImageComponent wahCaptionCover;
juce::ImageComponent wahSyncCover;
juce::ImageComponent ringModCaptionCover;
