// Method fragment of MainComponent (included inside the class, public section).
// Set-up routines of the recurring frame pieces, each a thin preset over one shared recipe (image button,
// value entry, combo box), and the constructor's layout steps, one per page group.
// Pictures are given by their artwork id; these recipes hand them to pictureBinder, which decodes and assigns
// each one when its control is first on screen. Any other picture assignment goes through pictureBinder too.

/** What an image button routine sets: its three state pictures and its flags. */
struct ImageButtonRecipe
{
    const char* normalPicture;
    const char* overPicture;
    const char* downPicture;
    bool togglesOnClick;
    bool triggeredOnMouseDown;
    int radioGroup; // 0: none
    bool wantsKeyboardFocus;
    bool visible; // false: added hidden
};

/** The shared image-button recipe: the normal picture's size (from the manifest), whole rectangle
    clickable, top-left corner at position, the recipe's flags, the editor as listener (once), added to the parent. */
void setUpImageButton (juce::ImageButton& button, const ImageButtonRecipe& recipe, juce::Point<int> position,
                       juce::Component& parent);

void setUpTabButton (juce::ImageButton& button, int x, int y, const char* normalPicture, const char* overPicture,
                     const char* downPicture);
void setUpActionButton (juce::ImageButton& button, int x, int y, const char* normalPicture, const char* downPicture,
                        juce::Component& parent);
void setUpColumnButton (int radioGroup, juce::ImageButton& button, int x, int y, const char* normalPicture,
                        const char* overPicture, const char* downPicture, juce::Component& column);
void setUpUnitButton (juce::ImageButton& button, int x, int y, const char* normalPicture, const char* overPicture,
                      const char* downPicture);
void setUpSectionLed (juce::ImageButton& led, int x, int y, juce::Component& sectionButton);
void setUpSectionEnableButton (juce::ImageButton& button, int x, int y, juce::Component& panel);
void setUpDecrementButton (juce::ImageButton& button, int x, int y, juce::Component& parent);
void setUpIncrementButton (juce::ImageButton& button, int x, int y, juce::Component& parent);
void setUpOnOffButton (juce::ImageButton& button, int x, int y, juce::Component& parent);

// Panels, contents and viewports.
void setUpPagePanel (juce::ImageComponent* panel, const char* picture);
void setPanelImage (juce::ImageComponent& content, const char* picture, int height);
void setFramePicture (juce::ImageComponent& component, const char* picture, FrameLayout::Bounds bounds);
void setUpSectionViewport (juce::Viewport& viewport, juce::Component& content, juce::Component& panel);
void setUpVolumeSlider (OSlider& slider, int x, int y, juce::Component& panel);
void setUpConfirmPanelFrame (juce::ImageComponent& panel, const char* picture);

// Value entries and name displays.
void setUpValueLabel (CustomLabel& label, int x, int y, juce::Component& parent);
void setUpEntryLabel (FrameLayout::EntryKind kind, CustomLabel& label, int x, int y, juce::Component& parent);
void setUpNumberEntryLabel (CustomLabel& label, int x, int y, juce::Component& parent);
void setUpDecimalEntryLabel (CustomLabel& label, int x, int y, juce::Component& parent);
void setUpTextEntryLabel (CustomLabel& label, int x, int y, juce::Component& parent);
void setUpNoteEntryLabel (CustomLabel& label, int x, int y, juce::Component& parent);
void setUpVolumeEntryLabel (CustomLabel& label, int x, int y, juce::Component& panel);
void setUpNameDisplayLabel (juce::Label& label, int x, int y, juce::Component& parent);
/** An entry of the given kind at (x, y) with its - and + buttons at the usual offsets. */
void setUpSteppedEntry (FrameLayout::EntryKind kind, CustomLabel& label, juce::ImageButton& decrement,
                        juce::ImageButton& increment, int x, int y, juce::Component& parent);

// Combo boxes: the shared recipe in two halves around each routine's own steps.
void beginComboBoxSetUp (CustomComboBox& comboBox, juce::Rectangle<int> bounds, float fontHeight,
                         juce::Colour textColour, bool showArrow = true);
/** The shared look-and-feel of the boxes with this font height, arrow and text colour, made on first use. */
std::shared_ptr<CBLookAndFeel> comboLookAndFeel (float fontHeight, bool showArrow, juce::Colour textColour);
void finishComboBoxSetUp (CustomComboBox& comboBox, juce::Component& parent);
void setUpNameListComboBox (CustomComboBox& comboBox, int x, int y, int widthUnused, juce::Component& parent);
void setUpParameterComboBox (CustomComboBox& comboBox, int x, int y, int widthUnused, const juce::StringArray& names,
                             juce::Component& parent);
void setUpSynthComboBox (CustomComboBox& comboBox, int x, int y, int width, const juce::StringArray& names,
                         juce::Component& parent);
void setUpEffectPresetComboBox (CustomComboBox& comboBox, const juce::StringArray& presets);
void setUpEffectTypeComboBox();
void setUpReverbTypeComboBox();
void setUpSoundCollectionComboBox();

// The constructor's layout steps, in construction order.
void setUpHeader();
void setUpProgramStrip();
void setUpProgramSectionPanels();
void setUpSectionButtons();
void setUpSongPageFrames();
void setUpUnitButtons();
void setUpLivePageFrame();
void setUpSystemPageFrame();
void setUpTimbreFrame();
void setUpStoreTimbrePanelFrame();
