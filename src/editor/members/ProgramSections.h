// Member fragment of MainComponent (included inside the class): the PROGRAM section panels and their
// shared frame (on/off switch, sound list, volume slider and entry, scrolled content in a viewport), and
// the store program panel. Each content is declared before its viewport, so the viewport goes first.

juce::ImageComponent commonPanel;
juce::ImageComponent keyRangePanel;

// COMMON: the program-wide settings (ProgramLayout::commonPanelRows).
juce::ImageButton splitModeButton;
CustomLabel splitPointLabel;
CustomComboBox masterClockComboBox;
CustomLabel masterTempoLabel;
CustomComboBox pedalDestComboBoxes[5]; // FS1, FS2, FC1, FC2, M.Wheel destinations

// Read-only destination names beside the controller switches, moved into the sound section shown:
// FS1, FS2, FC1, FC2, M.Wheel, Alt. Keyb channel.
juce::Label pedalDestLabels[ProgramLayout::numPedalDestLabels];

// KEY RANGE: the split switch, one row picture per sound section with its zone strips (in panel order EP,
// AP, CL, SC1, SC2, EXT1, EXT2, S-8: zones 0, 3, 2, 1, 6, 4, 7, 5), and the two sub-panels of the
// selected zone.
juce::ImageButton keyRangeSplitModeButton;
juce::ImageComponent keyRangeRows[ProgramLayout::numKeyRangeRows];
KeyRange zoneKeyRanges[kestova::numKeyZones];
juce::ImageComponent zoneRangePanel;
juce::ImageComponent splitPanel;
CustomLabel zoneLowLabel;
CustomLabel zoneHighLabel;
CustomLabel splitPanelPointLabel;
CustomLabel zoneSideLabel;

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

// The sound contents' controls, one array per kind and content, in the order of their rows in
// ProgramLayout::rows.
juce::ImageButton ePianoSwitches[ProgramLayout::countOf (ProgramLayout::Group::ePianoSwitches)];
CustomLabel ePianoLabels[ProgramLayout::countOf (ProgramLayout::Group::ePianoLabels)];
CustomComboBox ePianoComboBoxes[ProgramLayout::countOf (ProgramLayout::Group::ePianoComboBoxes)];
juce::ImageButton aPianoSwitches[ProgramLayout::countOf (ProgramLayout::Group::aPianoSwitches)];
CustomLabel aPianoLabels[ProgramLayout::countOf (ProgramLayout::Group::aPianoLabels)];
CustomComboBox aPianoComboBoxes[ProgramLayout::countOf (ProgramLayout::Group::aPianoComboBoxes)];
juce::ImageButton claviSwitches[ProgramLayout::countOf (ProgramLayout::Group::claviSwitches)];
juce::ImageButton claviRockerSwitches[ProgramLayout::countOf (ProgramLayout::Group::claviRockerSwitches)];
CustomLabel claviLabels[ProgramLayout::countOf (ProgramLayout::Group::claviLabels)];
CustomComboBox claviComboBoxes[ProgramLayout::countOf (ProgramLayout::Group::claviComboBoxes)];
juce::ImageButton soundCollectionSwitches[ProgramLayout::countOf (ProgramLayout::Group::soundCollectionSwitches)];
CustomLabel soundCollectionLabels[ProgramLayout::countOf (ProgramLayout::Group::soundCollectionLabels)];
CustomComboBox soundCollectionComboBoxes[ProgramLayout::countOf (ProgramLayout::Group::soundCollectionComboBoxes)];
juce::Label soundParameterLabels[ProgramLayout::countOf (ProgramLayout::Group::soundParameterLabels)];
juce::ImageButton externalSwitches[ProgramLayout::countOf (ProgramLayout::Group::externalSwitches)];
CustomLabel externalLabels[ProgramLayout::countOf (ProgramLayout::Group::externalLabels)];
CustomComboBox externalComboBoxes[ProgramLayout::countOf (ProgramLayout::Group::externalComboBoxes)];

// REVERB values: time, high damp, dry/wet, EQ low gain, EQ high gain.
CustomLabel reverbValueLabels[ProgramLayout::countOf (ProgramLayout::Group::reverbValueLabels)];

// The - and + buttons of every value entry of these panels: pair k (decrement 2k, increment 2k + 1) belongs
// to the k-th entry row of ProgramLayout::rows.
juce::ImageButton programStepButtons[2 * ProgramLayout::numSteppedRows()];

// Header controls of the section panels, in panel order.
juce::ImageButton sectionEnableButtons[8]; // E.PIANO .. SYNTH-8, EFFECTS, REVERB
CustomComboBox sectionTimbreComboBoxes[5]; // E.PIANO, A.PIANO, CLAVI, SOUND COLLECTION, EXTERNAL
OSlider sectionVolumeSliders[6];           // E.PIANO .. SYNTH-8
CustomLabel sectionVolumeLabels[6];        // E.PIANO .. SYNTH-8
CustomComboBox effectTypeComboBox;
CustomComboBox effectPresetComboBoxes[12]; // one per effect type but Amp, at one place
CustomComboBox reverbTypeComboBox;

juce::ImageComponent storeProgramPanel;
