// Member fragment of MainComponent (included inside the class): the LIVE page, in construction order.

juce::ImageComponent livePage;
juce::ImageComponent songListBackdrop;
juce::ImageButton liveModeButtons[LiveLayout::numLiveModes]; // by currentLiveMode
juce::ImageButton liveMixerButton;
Pad songPartPads[LiveLayout::numSongPartPads];
Pad programPads[LiveLayout::numProgramPads];
Pad bankPads[LiveLayout::numBankPads];
Pad liveSetPads[LiveLayout::numLiveSetPads];
juce::ImageComponent mixerBackdrop;
juce::Viewport mixerView; // shows mixerContainer; beside the SONG MODE song list it scrolls sideways
juce::Component mixerContainer;
juce::ImageComponent mixerStrips[LiveLayout::numMixerStrips];

// The mixer channels EP, AP, CL, SC1, SC2, EXT1, EXT2, S-8 (LiveLayout::channelSections).
juce::Label mixerRoutingLabels[LiveLayout::numMixerChannels];
VSlider mixerFaders[LiveLayout::numMixerChannels];
juce::Label mixerVolumeLabels[LiveLayout::numMixerChannels];
juce::ImageButton mixerEnableButtons[LiveLayout::numMixerChannels];
ButtonLabel mixerSoundLabels[LiveLayout::numMixerChannels];
