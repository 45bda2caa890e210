// What the LIVE page's controls do: the mode and mixer buttons, the song part, bank, program and live-set
// pads, the live-set pad's program menu, and the mixer's faders, on/off buttons and sound labels. The
// mixer edits the same bytes as the PROGRAM section headers, through the same store, redraw and send.
#include "editor/MainComponent.h"
#include "editor/pages/ViewIndices.h"

#include "link/InternalMessage.h"

namespace
{
using namespace LiveLayout;

/** The section button (currentSection numbering) and unit button (-1: none) leading to a mixer channel. */
struct ChannelSection
{
    int sectionButton;
    int unitButton;
};
constexpr ChannelSection channelSectionButtons[numMixerChannels] = {
    {2, -1}, {3, -1}, {4, -1}, {5, 0}, {5, 1}, {6, 0}, {6, 1}, {7, -1},
};
} // namespace

void MainComponent::selectProgramPad (int position)
{
    if (position < 0 || position >= numProgramPads)
        return;
    const int program = padBank * 16 + position;
    highlightProgramPad (program);
    // The list's own notification comes later and sends nothing on the LIVE page: the pad sends.
    programComboBox.setSelectedItemIndex (program, juce::sendNotificationAsync);
    sendSelectProgram (false);
}

void MainComponent::selectLiveSetPad (int pad)
{
    if (!isLiveSetMode (currentLiveMode) || pad < 0 || pad >= numLiveSetPads)
        return;

    markLiveSetPad (pad);
    programComboBox.setSelectedItemIndex (liveSets[currentLiveMode - liveSet1Mode][pad], juce::sendNotificationAsync);
    // The program that arrives in answer keeps this highlight (the set may hold the program twice).
    awaitLiveSetProgram();
    sendSelectProgram (false);
}

void MainComponent::openLiveSetPadMenu (int pad)
{
    if (!isLiveSetMode (currentLiveMode) || pad < 0 || pad >= numLiveSetPads)
        return;

    // The program list's menu, drawn as the list draws it, at the pad; its result goes to this pad of this
    // mode only.
    juce::PopupMenu menu (*programComboBox.getRootMenu());
    menu.setLookAndFeel (&programComboBox.getLookAndFeel());
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetScreenArea (liveSetPads[pad].getScreenBounds()),
                        juce::ModalCallbackFunction::forComponent (liveSetPadMenuCallback, this,
                                                                   LiveSetMenuTarget{currentLiveMode, pad}));
    menu.setLookAndFeel (nullptr);
}

void MainComponent::showMixerChannelSection (int channel)
{
    if (channel < 0 || channel >= numMixerChannels)
        return;

    // The PROGRAM page shows, even when the instrument lit its tab already while this page stayed shown. Each
    // section or unit button that is off is switched on with its click handler run at once; one already on
    // stays.
    const auto& target = channelSectionButtons[channel];
    programTabButton.setToggleState (true, juce::dontSendNotification);
    switchToPage (programPageIndex);
    sectionButtons[target.sectionButton].setToggleState (true, juce::sendNotificationSync);
    if (target.unitButton >= 0)
        unitButtons[target.unitButton].setToggleState (true, juce::sendNotificationSync);
}

void MainComponent::registerLiveActions()
{
    for (int mode = 0; mode < numLiveModes; ++mode)
        buttonActions[&liveModeButtons[mode]] = [this, mode] (juce::Button& button)
        {
            const bool on = button.getToggleState();
            if (on && mode != currentLiveMode)
                dropLiveSetHighlight(); // the new set marks its own pad (each set keeps the one it had)
            if (on)
                currentLiveMode = mode;
            showLivePage (on);
        };

    buttonActions[&liveMixerButton] = [this] (juce::Button& button) { showLiveMixer (button.getToggleState()); };

    for (int part = 0; part < numSongPartPads; ++part)
        // As the SONG page's part button, without its state test.
        buttonActions[&songPartPads[part]] = [this, part] (juce::Button&) { selectSongPart (part); };

    for (int bank = 0; bank < numBankPads; ++bank)
        buttonActions[&bankPads[bank]] = [this, bank] (juce::Button&) { selectPadBank (bank); };

    for (int position = 0; position < numProgramPads; ++position)
        buttonActions[&programPads[position]] = [this, position] (juce::Button&) { selectProgramPad (position); };

    for (int pad = 0; pad < numLiveSetPads; ++pad)
        buttonActions[&liveSetPads[pad]] = [this, pad] (juce::Button&)
        {
            if (liveSetPads[pad].consumeDoubleClick())
                openLiveSetPadMenu (pad);
            else
                selectLiveSetPad (pad);
        };

    // The mixer: each channel edits its own section (and unit), whatever unit the PROGRAM page shows.
    for (int channel = 0; channel < numMixerChannels; ++channel)
    {
        const int section = channelSections[channel];
        sliderActions[&mixerFaders[channel]] = [this, section] (juce::Slider& fader)
        { setSectionVolume (section, (int)fader.getValue()); };
        buttonActions[&mixerEnableButtons[channel]] = [this, section] (juce::Button& button)
        { toggleSection (section, button.getToggleState()); };
        buttonLabelActions[&mixerSoundLabels[channel]] = [this, channel] { showMixerChannelSection (channel); };
    }

    // The instrument shows a page on its panel: the matching tab lights, the shown page stays.
    messageHandlers[InternalMessage::pageTabReceived] = [this] (int value)
    {
        if (value == 0)
            programTabButton.setToggleState (true, juce::dontSendNotification);
        else if (value == 1)
            songTabButton.setToggleState (true, juce::dontSendNotification);
    };
}
