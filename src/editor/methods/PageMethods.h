// Method fragment of MainComponent (included inside the class, public section).
// Page, section and panel switching (editor/pages): the editor never creates or destroys controls while it
// runs; switching shows, hides, moves and re-parents the existing ones. Nothing here sends, except the
// program selection of the live-set menu.

void showPage (int page, bool show);
void showLivePage (bool show);
void showLiveMixer (bool show);
void showSongEditPanel (bool show);
void showTimbrePage (bool show);

void showCommonSection (bool show);
void showKeyRangeSection (bool show);
void showEPianoSection (bool show);
void showAPianoSection (bool show);
void showClaviSection (bool show);
void showSoundCollectionSection (bool show);
void showExternalSection (bool show);
void showSynthSection (bool show);
void showEffectsSection (bool show);
void showReverbSection (bool show);

/** The show method of a section by its number in currentSection order (0 COMMON .. 9 REVERB). */
void showSection (int section, bool show);

void showEPianoTimbrePanel (bool show);
void showAPianoTimbrePanel (bool show);
void showClaviTimbrePanel (bool show);
void showSoundCollectionTimbrePanel (bool show);
void showTimbreEmptyPanel (bool show);

void showEffectPresetComboBox();

/** Moves the first `count` pedal destination labels into a section's content (made visible). */
void movePedalDestLabels (juce::Component& content, std::size_t count);

/** The live-set pad whose program menu is open: the menu's result applies to this pad of this mode only. */
struct LiveSetMenuTarget
{
    int liveMode = -1;
    int pad = -1;
};

/** The live-set pad program menu's callback: result 0 is a dismissed menu; item ids are program + 1. */
static void liveSetPadMenuCallback (int result, MainComponent* editor, LiveSetMenuTarget target);

// The navigation buttons: page tabs, the connect tab, section buttons and unit buttons.
void registerNavigationActions();
