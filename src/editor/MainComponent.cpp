#include "MainComponent.h"

MainComponent::MainComponent()
{
    resetState();

    connected = false;
    alertWindow = nullptr;
    midiInput.reset();
    midiOutput.reset();

    setSize (1024, 715);

    // Set-up and placement in construction order: the order of adding is the z-order.
    setUpHeader();
    setUpProgramStrip();
    setUpProgramSectionPanels();
    setUpSectionButtons();
    setUpSongPageFrames();
    setUpUnitButtons();
    setUpLivePageFrame();
    setUpSystemPageFrame();
    setUpTimbreFrame();
    setUpStoreTimbrePanelFrame();

    currentPage = 2;
    initialiseData();
}

MainComponent::~MainComponent()
{
    // The input goes first so that no MIDI callback can reach a member being destroyed.
    midiInput.reset();
    setMidiOutput (nullptr);
}

void MainComponent::buttonClicked (juce::Button*) {}
void MainComponent::comboBoxChanged (juce::ComboBox*) {}
void MainComponent::sliderValueChanged (juce::Slider*) {}
void MainComponent::labelTextChanged (juce::Label*) {}
void MainComponent::timerCallback (int) {}
