#include "MainComponent.h"

MainComponent::MainComponent()
{
    resetState();
    initialiseSettingsStorage();
    loadSettings();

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
    saveSettings();

    // A search box still shown ends without reaching this editor again. The input goes first so that no
    // MIDI callback can reach a member being destroyed.
    closeAlert();
    midiInput.reset();
    setMidiOutput (nullptr);
}

void MainComponent::buttonClicked (juce::Button* button)
{
    if (button == &connectButton)
    {
        setConnected (false);
        connectToDevice (connectButton.getToggleState());
    }
}

void MainComponent::comboBoxChanged (juce::ComboBox*) {}
void MainComponent::sliderValueChanged (juce::Slider*) {}
void MainComponent::labelTextChanged (juce::Label*) {}
