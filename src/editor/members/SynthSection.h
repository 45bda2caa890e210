// Member fragment of MainComponent (included inside the class): the SYNTH-8 section's controls. The
// shared rows and Assign choices follow ProgramLayout's rows; the sound's own controls follow
// SynthLayout's rows, one array per kind, in row order.

// Rows of ProgramLayout in the SYNTH-8 content (output, sends, switches, Assign 1..4).
juce::ImageButton synthRowSwitches[ProgramLayout::countOf (ProgramLayout::Group::synthSwitches)];
CustomLabel synthRowLabels[ProgramLayout::countOf (ProgramLayout::Group::synthLabels)];
CustomComboBox synthRowComboBoxes[ProgramLayout::countOf (ProgramLayout::Group::synthComboBoxes)];

// Panel header: the preset file buttons.
juce::ImageButton synthPresetSaveButton;
juce::ImageButton synthPresetLoadButton;

// OSC 1 / OSC 2, AMP ENV / MOD ENV, LFO 1 / LFO 2, and the overlays that the second of each pair shows.
juce::ImageButton synthSelectorButtons[SynthLayout::numSelectors];
juce::ImageComponent osc2Overlay;
juce::ImageComponent modEnvelopeOverlay;
juce::ImageComponent lfo2Overlay;

NumKnob synthKnobs[SynthLayout::numKnobs];
juce::ImageButton synthSwitches[SynthLayout::numSwitches];
CustomComboBox synthComboBoxes[SynthLayout::numCombos];
juce::ImageButton voiceModeButtons[std::size (SynthLayout::voiceModeRows)];
juce::ImageButton noiseTypeButtons[std::size (SynthLayout::noiseTypeRows)];
juce::ImageButton modPitchDestButton;
juce::DrawablePath envelopeShapes[2]; // amplitude (content), modulation (its overlay)

// The user sequence grid: row r, step s is entry 16 r + s; the destinations of rows 2..4; its buttons.
ScrollableLabel stepSequenceLabels[SynthLayout::gridRows * SynthLayout::gridColumns];
CustomComboBox stepRowComboBoxes[std::size (SynthLayout::stepRowComboPlaces)];
juce::ImageButton sequenceLoadButton;
juce::ImageButton sequenceSaveButton;
juce::ImageButton sequenceStoreButton;
