// Method fragment of MainComponent (included inside the class, public section).
// Page, section and panel switching (editor/pages): the editor never creates or destroys controls while it
// runs; switching shows, hides, moves and re-parents the existing ones. Nothing here sends, except the
// program selection of the live-set menu.

void showPage (int page, bool show);

/** Shows the page of a tab switched on or clicked again: an entry still being typed is committed, every
    other page on screen is hidden, so that exactly this page shows and currentPage names it, whichever tab
    was lit before (the instrument may light one without switching the page). */
void switchToPage (int page);
/** A page's tab; nullptr for a number outside 0..4. */
juce::ImageButton* pageTabOf (int page);
/** The frame whose visibility tells whether a page is on screen; nullptr for a number outside 0..4. */
juce::Component* pageFrameOf (int page);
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

/** The view in which a frame's controls act: the page shown and, on the PROGRAM page, the section and the
    effect panel shown (-1: any). */
struct ShownView
{
    int page = -1;
    int section = -1;
    int effectPanel = -1;
};

/** How much of the shown view a control must lie in for its action to run: its page (lists and sliders,
    whose reports may arrive just after a section switch) or also its section (buttons, typed values). A
    control of an effect panel, of whatever kind, acts only while that panel is the one shown. */
enum class ViewMatch
{
    page,
    section
};

/** The view of the nearest of the control and its ancestors that has one, so that a control moved into
    another frame follows it. The header's controls have none: they act on every page. */
ShownView shownViewOf (const juce::Component& control) const;
bool isInShownView (const juce::Component& control, ViewMatch match) const;
void registerShownViews();

/** Ends the entry still being typed in, as a return key would: its value lands in the view it was typed in,
    before that view changes. */
void commitOpenEntry();
