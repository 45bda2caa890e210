// Method fragment of MainComponent (included inside the class, public section).
// The LIVE page (editor/live): its controls' set-up, the pads' texts and highlights, and what its mode
// buttons, pads and mixer do.

//==============================================================================
// Set-up (constructor only)

/** Every control of the LIVE page, in construction order, after the page's frame. */
void setUpLivePageControls();
void setUpMixerStrip (juce::ImageComponent& strip, const char* picture, int x, int y, int units);
void setUpMixerRoutingLabel (juce::Label& label, int x, int y, juce::Component& strip);
void setUpMixerFader (VSlider& fader, int x, int y, juce::Component& strip);
void setUpMixerValueLabel (juce::Label& label, int x, int y, juce::Component& strip);
void setUpMixerOnOffButton (juce::ImageButton& button, int x, int y, juce::Component& strip);
void setUpMixerSoundLabel (ButtonLabel& label, int x, int y, juce::Component& strip);
void setUpBankPad (Pad& pad, int x, int y, int bank);
void setUpProgramPad (Pad& pad, int x, int y, int number);
void setUpLiveModeButton (juce::ImageButton& button, int x, int y, const char* normalPicture, const char* overPicture,
                          const char* downPicture);

//==============================================================================
// Pads: texts and highlights (never notify, never send)

static void setPadHighlight (Pad& pad, bool selected);
static void setBankPadHighlight (Pad& pad, bool selected);
void setProgramPadText (Pad& pad, int bank, int position);
static void setBankPadText (Pad& pad, int bank);
void refreshSongPartPads();
void highlightProgramPad (int program);
void selectPadBank (int bank);
void refreshLiveSetPads();
void highlightLiveSetPad (int liveSet);
/** No live-set pad highlighted (its colours back to normal) and the mixer button disabled. */
void dropLiveSetHighlight();
/** Live-set pad 0..23 alone highlighted, and the mixer button enabled (it follows the highlight). */
void markLiveSetPad (int pad);

//==============================================================================
// Mixer channels (the PROGRAM section refreshers write them with their panels)

void refreshMixerEnabled (int section);
void refreshMixerVolume (int section);
void refreshMixerRouting (int section);
void refreshMixerSound (int section, const juce::String& text);

//==============================================================================
// Actions

/** SONG MODE shows the SONG page's bank list and song list on the LIVE page: with `show` true they are
    moved into `page` (made visible, re-parented) with the bank list at `bankPlace` and the list at
    `listBounds`; with `show` false (the other modes) both are hidden. The SONG page's controls join here. */
void moveSongListTo (juce::Component& page, juce::Point<int> bankPlace, juce::Rectangle<int> listBounds, bool show);

void selectProgramPad (int position);
void selectLiveSetPad (int pad);
void openLiveSetPadMenu (int pad);
/** A double-click on a mixer sound label: the PROGRAM page with that channel's section (and unit). */
void showMixerChannelSection (int channel);

void registerLiveActions();
