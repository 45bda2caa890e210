// Method fragment of MainComponent (included inside the class, public section).
// The SYNTH-8 section (editor/synth): its set-up from SynthLayout's rows, the refreshers of the synth sound
// and the step sequence, the selector pairs, and editing. Refreshers never notify, never send and never
// change the data (a step-row destination shown by a refresh is not stored back).

//==============================================================================
// Set-up

void setUpKnob (NumKnob& knob, int x, int y, int minimum, int maximum, juce::Component& parent);
void setUpSynthSwitch (juce::ImageButton& button, int x, int y, juce::Component& parent);
void setUpEnvelopeShape (juce::DrawablePath& shape, int x, int y, juce::Component& parent);
void setUpSynthPresetButtons();
void setUpSynthSelectorButtons();
void setUpStepSequenceGrid();
/** Everything of the section below its header and shared rows, in construction order. */
void setUpSynthSection();
juce::Component& synthRowParent (SynthLayout::Parent parent);

//==============================================================================
// Refreshers

/** One synth preset byte: the control(s) showing it and the controls that follow it (drawings, synced
    rates, the ARP mode's grid). Bytes no control shows do nothing. */
void refreshSynthPresetByte (int byte);
void refreshSynthKnob (std::size_t knob);
void refreshSynthSwitch (std::size_t index);
void refreshSynthCombo (std::size_t index);

void refreshOscShape (bool osc2);
void refreshFilterType();
void refreshFilterKeytrack();
void refreshNoiseType();
void refreshAmpAttack();
void refreshAmpDecay();
void refreshAmpSustain();
void refreshAmpRelease();
void refreshModAttack();
void refreshModDecay();
void refreshModFilterAmount();
void refreshModPitchAmount();
void refreshModPitchDest();
void refreshLfoShape (bool lfo2);
void refreshLfoDestination (bool lfo2);
void refreshLfoRate (bool lfo2);
void refreshVoiceMode();
void refreshUnisonMode();
void refreshArpMode();
void refreshArpTempo();
void refreshSynthAssign (uint8_t index);
void refreshAmpEnvelopeShape();
void refreshModEnvelopeShape();
void showSelectedOsc();
void showSelectedEnvelope();
void showSelectedLfo();
void refreshStepRowDestination (uint8_t row);
void refreshStepPositionMarks();

//==============================================================================
// Editing: store, redraw (the refresh a received change runs), send.

void turnSynthKnob (std::size_t knob, double value);
void toggleSynthSwitch (std::size_t index, bool on);
void chooseSynthCombo (std::size_t index, const juce::ComboBox& comboBox);
void chooseSynthByteValue (int byte, int value);
void stepPitchDestination();
void selectSynthPage (std::size_t selector);
void editStepCell (int row, int column);
void chooseStepRowDestination (int row, const juce::ComboBox& comboBox);
/** Sends a synth preset byte with its section-5 parameter (nothing for a byte no parameter addresses). */
void sendSynthPresetByte (int byte);

void registerSynthEditing();
void registerSynthMessageHandlers();
