// The header: background, page tabs, connect tab, connection indicator, model and firmware texts.
#include "editor/MainComponent.h"

#include "controls/Artwork.h"
#include "data/DisplayTexts.h"

// The header picture is added first, so the tabs, LED and labels added after it are drawn on top
// of it.
void MainComponent::setUpHeader()
{
    setFramePicture (headerImage, FrameLayout::headerPicture, FrameLayout::headerBounds);
    addAndMakeVisible (headerImage);

    juce::ImageButton* const tabButtons[] = {&liveTabButton,   &songTabButton,   &programTabButton,
                                             &timbreTabButton, &systemTabButton, &connectButton};
    // Fails to compile if the button list and the layout's tab table differ in length, so tab i
    // always gets table row i.
    static_assert (std::size (tabButtons) == FrameLayout::numTabs);

    for (size_t i = 0; i < FrameLayout::numTabs; ++i)
    {
        const juce::String prefix (FrameLayout::tabs[i].picturePrefix);
        // Each tab's three picture names are its prefix with ".normal", ".over" and ".down" added.
        setUpTabButton (*tabButtons[i], FrameLayout::tabs[i].x, 0, (prefix + ".normal").toRawUTF8(),
                        (prefix + ".over").toRawUTF8(), (prefix + ".down").toRawUTF8());
    }
    // The connect tab is an independent toggle, not one of the page tabs.
    connectButton.setRadioGroupId (0, juce::dontSendNotification);

    setFramePicture (connectionLed, FrameLayout::connectionLedOffPicture, FrameLayout::connectionLedBounds);
    addAndMakeVisible (connectionLed);

    // Both header labels share this bold Arial font at the header height.
    juce::Font font;
    font.setTypefaceName ("Arial");
    font.setHeight (FrameLayout::headerFontHeight);
    font.setBold (true);

    const std::pair<juce::Label*, juce::uint32> labels[] = {{&modelLabel, FrameLayout::modelTextColour},
                                                            {&firmwareLabel, FrameLayout::firmwareTextColour}};
    // Kept in the same order as labels, so label i takes bounds i.
    const FrameLayout::Bounds labelBounds[] = {FrameLayout::modelLabelBounds, FrameLayout::firmwareLabelBounds};
    for (size_t i = 0; i < std::size (labels); ++i)
    {
        auto& label = *labels[i].first;
        const auto b = labelBounds[i];
        label.setBounds (b.x, b.y, b.width, b.height);
        label.setFont (font);
        label.setColour (juce::Label::textColourId, juce::Colour (labels[i].second));
        label.setJustificationType (juce::Justification::right);
        label.setWantsKeyboardFocus (false);
        // The labels start empty, right-aligned and without keyboard focus, until showModelName
        // and showFirmwareRelease fill them.
        label.setText ({}, juce::dontSendNotification);
        addAndMakeVisible (label);
    }
}

void MainComponent::showFirmwareRelease (uint32_t release)
{
    // Replaces the firmware text with the text made from the release number.
    firmwareLabel.setText (kestova::firmwareReleaseText (release), juce::dontSendNotification);
}

void MainComponent::showModelName (int id)
{
    // An id with no model text leaves the previous model name shown.
    if (const auto text = kestova::modelNameText (id))
        modelLabel.setText (*text, juce::dontSendNotification);
}
