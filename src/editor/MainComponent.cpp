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
    setUpLivePageControls();
    setUpSystemPageFrame();
    setUpSystemPageControls();
    setUpTimbreFrame();
    setUpTimbreControls();
    setUpStoreTimbrePanelFrame();
    setUpConfirmPanels();
    registerShownViews();
    registerNavigationActions();
    registerLinkMessageHandlers();
    registerProgramMessageHandlers();
    registerProgramEditing();
    registerSystemEditing();
    registerTimbreEditing();
    registerEffectsMessageHandlers();
    registerEffectsEditing();
    registerSynthEditing();
    registerSynthMessageHandlers();
    registerSongEditing();
    registerSongMessageHandlers();
    registerLiveActions();
    registerConfirmationActions();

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
    // Each control's action is looked up, not searched: every page group registers its own. A control acts
    // only in the view shown (page, section, effect panel); one of another view is not reachable there.
    const auto action = buttonActions.find (button);
    if (action != buttonActions.end() && isInShownView (*button, ViewMatch::section))
        action->second (*button);
}

void MainComponent::comboBoxChanged (juce::ComboBox* comboBox)
{
    // Lists act on their page whatever section is shown (only the shown section's lists are reachable).
    const auto action = comboBoxActions.find (comboBox);
    if (action != comboBoxActions.end() && isInShownView (*comboBox, ViewMatch::page))
        action->second (*comboBox);
}

void MainComponent::sliderValueChanged (juce::Slider* slider)
{
    const auto action = sliderActions.find (slider);
    if (action != sliderActions.end() && isInShownView (*slider, ViewMatch::page))
        action->second (*slider);
}

void MainComponent::labelTextChanged (juce::Label* label)
{
    // Typed values land in the section shown; an entry still open when the view changes is committed first.
    const auto action = labelActions.find (label);
    if (action != labelActions.end() && isInShownView (*label, ViewMatch::section))
        action->second (*label);
}
