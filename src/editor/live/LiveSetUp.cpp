// The LIVE page's controls: mode buttons, the four pad grids, the backdrops and the mixer, set up in
// construction order (the order of adding is the z-order). Every pad and strip starts hidden; the page's
// mode and the section layout decide what shows.
#include "editor/MainComponent.h"
#include "editor/frame/FrameStyle.h"

#include "controls/Artwork.h"

namespace
{
using namespace LiveLayout;

// Copies a layout Bounds into a JUCE rectangle field for field; the mixer container, the fader
// track and the program pads' line areas all go through it.
juce::Rectangle<int> toRectangle (Bounds b) { return {b.x, b.y, b.width, b.height}; }

/** The mixer's read-only texts: light, centred, over transparent ground. */
void setUpMixerText (juce::Label& label, juce::Rectangle<int> bounds, float fontHeight, bool bold,
                     const juce::String& text, juce::Component& strip)
{
    label.setFont (arialFont (fontHeight, bold));
    label.setBounds (bounds);
    label.setColour (juce::Label::textColourId, juce::Colour (lightText));
    // Fully transparent ground and outline let the strip's picture show behind the text.
    label.setColour (juce::Label::backgroundColourId, juce::Colour (0x00000000));
    label.setColour (juce::Label::outlineColourId, juce::Colour (0x00000000));
    label.setJustificationType (juce::Justification::centred);
    // No single or double click opens an editor, so the texts change only through the refreshers'
    // writes.
    label.setEditable (false, false, false);
    label.setText (text, juce::dontSendNotification);
    // The label joins the strip, not the page, so its bounds are in the strip's coordinates.
    strip.addAndMakeVisible (label);
}
} // namespace

// Every control is added hidden with addChildComponent except the mixer texts, faders and on/off
// buttons, which are made visible inside strips that are themselves hidden.
void MainComponent::setUpLivePageControls()
{
    setFramePicture (songListBackdrop, songListBackdropPicture,
                     {songListBackdropBounds.x, songListBackdropBounds.y, songListBackdropBounds.width,
                      songListBackdropBounds.height});
    // Added hidden; the page's mode decides when it shows.
    livePage.addChildComponent (songListBackdrop);

    for (int mode = 0; mode < numLiveModes; ++mode)
    {
        // Each mode uses its normal picture for both normal and hover, so hovering changes
        // nothing; the pressed picture has the ".down" suffix.
        const juce::String prefix (modeButtons[mode].picturePrefix);
        const auto normal = prefix + ".normal";
        setUpLiveModeButton (liveModeButtons[mode], modeButtonX, modeButtons[mode].y, normal.toRawUTF8(),
                             normal.toRawUTF8(), (prefix + ".down").toRawUTF8());
    }

    // The mixer button toggles the mixer in PROGRAM MODE and the live-set modes; SONG MODE hides it.
    const juce::String mixerPrefix (mixerButton.picturePrefix);
    const auto mixerNormal = mixerPrefix + ".normal";
    // Same column as the mode buttons, but it passes 0 where they pass modeButtonRadioGroup, so it
    // is left out of their group and toggles on its own.
    setUpImageButton (liveMixerButton,
                      {mixerNormal.toRawUTF8(), mixerNormal.toRawUTF8(), (mixerPrefix + ".down").toRawUTF8(), true,
                       true, 0, false, false},
                      {modeButtonX, mixerButton.y}, livePage);

    // Song part, program and live-set pads share the program pad's look and row step and are
    // numbered from 1, so the fifth pad shows 5.
    for (int k = 0; k < numSongPartPads; ++k)
    {
        const auto place = padPlace (k, songPartPadsY, programPadRowStep);
        setUpProgramPad (songPartPads[k], place.x, place.y, k + 1);
    }
    for (int i = 0; i < numProgramPads; ++i)
    {
        const auto place = padPlace (i, programPadsY, programPadRowStep);
        setUpProgramPad (programPads[i], place.x, place.y, i + 1);
    }
    for (int i = 0; i < numBankPads; ++i)
    {
        const auto place = padPlace (i, bankPadsY, bankPadRowStep);
        // Bank pads take the bank index from 0; setBankPadText turns bank 3 into "Bank D".
        setUpBankPad (bankPads[i], place.x, place.y, i);
    }
    for (int i = 0; i < numLiveSetPads; ++i)
    {
        const auto place = padPlace (i, liveSetPadsY, programPadRowStep);
        setUpProgramPad (liveSetPads[i], place.x, place.y, i + 1);
    }

    setFramePicture (
        mixerBackdrop, mixerBackdropPicture,
        {mixerBackdropBounds.x, mixerBackdropBounds.y, mixerBackdropBounds.width, mixerBackdropBounds.height});
    livePage.addChildComponent (mixerBackdrop);
    // The viewport and the container it scrolls share the same bounds.
    mixerContainer.setBounds (toRectangle (mixerContainerBounds));
    mixerView.setBounds (toRectangle (mixerContainerBounds));
    // Horizontal scroll bar only: the strips are laid out side by side.
    mixerView.setScrollBarsShown (false, true);
    mixerView.setScrollBarThickness (mixerScrollBarThickness);
    // false: the viewport does not own the container, which is a member of the editor.
    mixerView.setViewedComponent (&mixerContainer, false);
    mixerContainer.setVisible (false);
    livePage.addChildComponent (mixerView);

    for (std::size_t s = 0; s < numMixerStrips; ++s)
        setUpMixerStrip (mixerStrips[s], LiveLayout::mixerStrips[s].picture, LiveLayout::mixerStrips[s].x, 0,
                         LiveLayout::mixerStrips[s].units);

    // Maps a channel to the strip it sits on through channelStrips; a unit's strip can carry more
    // than one channel.
    auto stripOf = [this] (int channel) -> juce::Component& { return mixerStrips[channelStrips[channel]]; };
    // One loop per control kind, so in every strip the routing labels lie lowest and the sound
    // labels on top. The x is channelLeftEdge plus the layout offset, in the coordinates of the
    // strip the control joins.
    for (int c = 0; c < numMixerChannels; ++c)
        setUpMixerRoutingLabel (mixerRoutingLabels[c], channelLeftEdge (c) + routingLabelBounds.x, routingLabelBounds.y,
                                stripOf (c));
    for (int c = 0; c < numMixerChannels; ++c)
        setUpMixerFader (mixerFaders[c], channelLeftEdge (c) + faderBounds.x, faderBounds.y, stripOf (c));
    for (int c = 0; c < numMixerChannels; ++c)
        setUpMixerValueLabel (mixerVolumeLabels[c], channelLeftEdge (c) + volumeLabelBounds.x, volumeLabelBounds.y,
                              stripOf (c));
    for (int c = 0; c < numMixerChannels; ++c)
        setUpMixerOnOffButton (mixerEnableButtons[c], channelLeftEdge (c) + onOffButtonPlace.x, onOffButtonPlace.y,
                               stripOf (c));
    for (int c = 0; c < numMixerChannels; ++c)
        setUpMixerSoundLabel (mixerSoundLabels[c], channelLeftEdge (c) + soundLabelBounds.x, soundLabelBounds.y,
                              stripOf (c));
}

//==============================================================================
// Mixer

void MainComponent::setUpMixerStrip (juce::ImageComponent& strip, const char* picture, int x, int, int units)
{
    // The y argument is unused: every strip starts at the container's top, and its width is
    // mixerColumnWidth times the number of units it carries.
    strip.setBounds (x, 0, mixerColumnWidth * units, mixerStripHeight);
    pictureBinder.assignPicture (strip, picture, juce::RectanglePlacement (centredTop));
    // Added hidden; the section layout decides which strips show.
    mixerContainer.addChildComponent (strip);
}

// The y argument is unused; the height and y come from routingLabelBounds. "Main L/R" shows until
// refreshMixerRouting writes the channel's routing.
void MainComponent::setUpMixerRoutingLabel (juce::Label& label, int x, int, juce::Component& strip)
{
    setUpMixerText (label, {x, routingLabelBounds.y, routingLabelBounds.width, routingLabelBounds.height},
                    channelNameFontHeight, true, "Main L/R", strip);
}

void MainComponent::setUpMixerSoundLabel (ButtonLabel& label, int x, int, juce::Component& strip)
{
    // A double-click reports to the editor and never opens a text editor.
    label.addListener (static_cast<ButtonLabel::Listener*> (this));
    // "---" shows until refreshMixerSound writes a sound name.
    setUpMixerText (label, {x, soundLabelBounds.y, soundLabelBounds.width, soundLabelBounds.height},
                    channelNameFontHeight, true, "---", strip);
}

void MainComponent::setUpMixerValueLabel (juce::Label& label, int x, int, juce::Component& strip)
{
    // Regular weight, unlike the bold channel texts; "0" shows until refreshMixerVolume writes the
    // volume.
    setUpMixerText (label, {x, volumeLabelBounds.y, volumeLabelBounds.width, volumeLabelBounds.height},
                    volumeFontHeight, false, "0", strip);
}

void MainComponent::setUpMixerFader (VSlider& fader, int x, int, juce::Component& strip)
{
    fader.setBounds (x, faderBounds.y, faderBounds.width, faderBounds.height);
    fader.setThumbImage();
    fader.setTrackArea (toRectangle (faderTrack));
    fader.setColour (juce::Slider::trackColourId, juce::Colour (selectionBlue));
    // Whole steps from 0 to 127; setSectionVolume receives the value cast to int.
    fader.setRange (0.0, 127.0, 1.0);
    // The editor listens, and sliderActions maps this fader to its section's volume.
    fader.addListener (this);
    strip.addAndMakeVisible (fader);
}

void MainComponent::setUpMixerOnOffButton (juce::ImageButton& button, int x, int, juce::Component& strip)
{
    // The off picture serves for both normal and hover, and the on picture for pressed.
    setUpImageButton (button, {onOffOffPicture, onOffOffPicture, onOffOnPicture, true, true, 0, false, true},
                      {x, onOffButtonPlace.y}, strip);
}

//==============================================================================
// Pads and mode buttons

void MainComponent::setUpBankPad (Pad& pad, int x, int y, int bank)
{
    pad.setBounds (x, y, bankPadWidth, bankPadHeight);
    pad.lineBounds[1] = toRectangle (bankPadLineBounds);
    pad.setFont (1, arialFont (bankPadFontHeight, true));
    setBankPadText (pad, bank);
    // Reacts on mouse down without toggling; selectPadBank shows the selection through colours
    // only.
    pad.setTriggeredOnMouseDown (true);
    pad.setClickingTogglesState (false);
    pad.setColour (Pad::backgroundColourId, juce::Colour (bankPadNormal.fill));
    pad.lineColours[1] = juce::Colour (bankPadNormal.lines[1]);
    pad.lineColours[2] = juce::Colour (bankPadNormal.lines[2]);
    pad.repaint();
    pad.addListener (this);
    livePage.addChildComponent (pad);
}

void MainComponent::setUpProgramPad (Pad& pad, int x, int y, int number)
{
    pad.setBounds (x, y, programPadWidth, programPadHeight);
    for (int line = 0; line < Pad::numLines; ++line)
    {
        pad.lineBounds[line] = toRectangle (programPadLineBounds[line]);
        pad.setFont (line, arialFont (programPadFontHeights[line], programPadFontBold[line]));
    }
    pad.setText (0, juce::String (number), juce::Justification::right);
    pad.setTriggeredOnMouseDown (true);
    pad.setClickingTogglesState (false);
    // Starts in the normal colours; the highlight functions repaint it when it marks the current
    // entry.
    setPadHighlight (pad, false);
    pad.addListener (this);
    livePage.addChildComponent (pad);
}

void MainComponent::setUpLiveModeButton (juce::ImageButton& button, int, int y, const char* normalPicture,
                                         const char* overPicture, const char* downPicture)
{
    // The x argument is unused: every mode button sits at modeButtonX. The radio group keeps only
    // one mode button on at a time.
    setUpImageButton (button, {normalPicture, overPicture, downPicture, true, true, modeButtonRadioGroup, false, true},
                      {modeButtonX, y}, livePage);
}
