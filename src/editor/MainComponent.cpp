#include "MainComponent.h"

MainComponent::MainComponent()
{
    resetState();

    connected = false;
    alertWindow = nullptr;
    midiInput.reset();
    midiOutput.reset();

    setSize (1024, 715);

    currentPage = 2;
}

MainComponent::~MainComponent()
{
    // The input goes first so that no MIDI callback can reach a member being destroyed.
    midiInput.reset();
    setMidiOutput (nullptr);
}

void MainComponent::resetState()
{
    currentPage = 2;
    currentLiveMode = 0;
    currentSection = 0;
    currentSoundCollectionUnit = 0;
    currentExternalUnit = 0;
    currentFx = 0;
    currentOsc = 0;
    currentEnvelope = 0;
    currentLfo = 0;
    currentUserSequence = 0;
    padBank = 0;
    highlightedProgramPad = 0;
    highlightedLiveSetPad = 0;
    currentSongBank = 0;
    currentSongSlot = 0;
    currentSongPart = 0;
    currentProgram = 0;
    mixerOffset = 0;
    currentTimbreGroup = 1;
    selectedZone = -1;
    std::fill (std::begin (markedSteps), std::end (markedSteps), uint8_t { 0 });
    std::fill (std::begin (data.moduleVersions), std::end (data.moduleVersions), uint16_t { 0 });
}

void MainComponent::buttonClicked (juce::Button*) {}
void MainComponent::comboBoxChanged (juce::ComboBox*) {}
void MainComponent::sliderValueChanged (juce::Slider*) {}
void MainComponent::labelTextChanged (juce::Label*) {}
void MainComponent::timerCallback (int) {}
