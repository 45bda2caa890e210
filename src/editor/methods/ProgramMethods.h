// Method fragment of MainComponent (included inside the class, public section).
// The PROGRAM page's section panels (editor/program): their set-up from ProgramLayout's rows, the
// refreshers that copy editProgram into them, and the section layout. Refreshers never notify, never send
// and never change the data.

//==============================================================================
// Set-up

/** The controls of one row of ProgramLayout::rows. */
struct ProgramRowControls
{
    juce::Component* control = nullptr;
    juce::ImageButton* button = nullptr; // switches
    CustomLabel* label = nullptr;        // value entries
    CustomComboBox* comboBox = nullptr;
    juce::Label* nameLabel = nullptr;    // read-only names
    juce::ImageButton* decrement = nullptr;
    juce::ImageButton* increment = nullptr;
};

juce::Component* programRowParent (ProgramLayout::Parent parent);
ProgramRowControls programRowControlsOf (std::size_t rowIndex);

/** Sets up the controls of every row whose parent is the given one, in row order. */
void setUpProgramRows (ProgramLayout::Parent parent);
void setUpKeyRangeSection();
void setUpKeyRange (KeyRange& strip, int x, int y, int zone, juce::Component& row);
void setUpClaviRockerSwitch (juce::ImageButton& button, int x, int y, juce::Component& parent);
void setUpPedalDestLabels();

/** Called after each section panel's frame is set up (index into FrameLayout::sectionPanels). */
void setUpSectionPanelControls (std::size_t panelIndex);

//==============================================================================
// Value texts: each writes one control without notification.

static void setNumberText (juce::Label& label, uint8_t value);
static void setIntegerText (juce::Label& label, int value);
static void setOffsetText (juce::Label& label, int value);
static void setPlusMinusFiveText (juce::Label& label, uint8_t value);
static void setZeroToTenText (juce::Label& label, uint8_t value);
static void setLabelText (juce::Label& label, const juce::String& text);

/** Selects the item at an index counting only items with an id (submenus included); nothing selected when
    there is no such item. */
static void selectComboBoxIndex (juce::ComboBox& comboBox, int index);

//==============================================================================
// Row refreshers

/** The section a content shows now (the shown unit's for SOUND COLLECTION and EXTERNAL), -1 for a parent
    that shows no section block. */
int sectionShownBy (ProgramLayout::Parent parent) const;

/** The byte a row shows now; false when it shows none (no zone selected, no section). */
bool programRowByte (const ProgramLayout::Row& row, int& byte);

void refreshProgramRow (std::size_t rowIndex);
void refreshProgramRows (ProgramLayout::Parent parent);
void refreshProgramGroup (ProgramLayout::Group group);

/** One field of a section after a single change: the rows showing that block byte, only while their
    panel shows that section (unit), and the header, LED and mixer controls the byte drives. */
void refreshSectionField (int section, int byteInBlock);

/** One COMMON, zone or REVERB field after a single change (program byte). */
void refreshProgramByte (int programByte);

//==============================================================================
// Section header controls (panel header, LED; the LIVE mixer joins with its page)

void refreshSectionEnabled (int section);
void refreshSectionVolume (int section);
void refreshOutputRouting (int section);
void refreshSectionTimbre (int section);
void refreshSoundCollectionKnob (int unit, int row);

//==============================================================================
// Whole panels

void refreshEPianoPanel();
void refreshAPianoPanel();
void refreshClaviPanel();
void refreshSoundCollectionPanel();
void refreshExternalPanel();
void refreshReverbPanel();
void refreshReverbEnabled();
void refreshReverbType();
void fillSoundCollectionComboBox();

//==============================================================================
// COMMON and KEY RANGE, unit switches

void refreshSplitMode();
void refreshSplitPoint();
void refreshFs1Dest();
void refreshFs2Dest();
void refreshFc1Dest();
void refreshFc2Dest();
void refreshModWheelDest();
/** Destination d (0 FS1 .. 4 M.Wheel): its COMMON combo and its name beside the switches. */
void refreshPedalDestination (int destination);
void refreshMasterClock();
void refreshMasterTempo();
void refreshKeyZone (int zone);
void refreshZoneLowKey();
void refreshZoneHighKey();
void refreshZoneSideLabel();
void refreshSoundCollectionUnit();
void refreshExternalUnit();
void refreshEffectsUnit();

/** The unit button of unit u (0 or 1) on, without notification, while section `section` is shown. */
void showUnitButton (int section, int unit);

//==============================================================================
// Section layout: the section buttons, KEY RANGE rows and LIVE mixer strips in the instrument's order of
// sections (sectionOrder); the other pages' section-dependent controls join with those pages.

int placeSectionControls (int type, int row, int extra, bool visible);
void hideSectionControls();
void layoutSectionControls();

//==============================================================================
// KeyRange::Listener: selecting a zone strip on KEY RANGE.
void keyRangeClicked (KeyRange* strip) override;

//==============================================================================
// Changes received from the instrument (its panel): each refreshes only the controls of the changed byte,
// without notifications, so nothing goes back to the instrument.

/** A section parameter: code = section << 8 | parameter. Codes outside the sections' parameters do nothing. */
void applyParameterChange (int code);
void applyZoneChange (int zone);
/** A common value 0..8 (split mode .. master tempo); others do nothing. */
void applyCommonValueChange (int index);
/** A reverb value 0..7 (on/off, type, sub-type, time, high damp, EQ low, EQ high, dry/wet). */
void applyReverbValueChange (int index);
/** A unit selection 0 EFFECTS, 1 SOUND COLLECTION, 2 EXTERNAL. */
void applySelectionChange (int index);

void registerProgramMessageHandlers();

//==============================================================================
// Editing (editor/program/ProgramEditing.cpp): store, redraw as a received change would, send.

uint8_t* programRowTarget (const ProgramLayout::Row& row);
/** The row and its byte when the row addresses one now (nullptr: an index outside, no zone selected...). */
const ProgramLayout::Row* editableProgramRow (std::size_t rowIndex, uint8_t*& target);
void commitProgramRow (const ProgramLayout::Row& row);
/** Sends a section block byte with its parameter message (nothing for a byte no parameter addresses). */
void commitSectionByte (int section, int byteInBlock);
void stepProgramRow (std::size_t rowIndex, int direction);
void toggleProgramRow (std::size_t rowIndex, bool on);
void typeProgramRow (std::size_t rowIndex, const juce::String& text);
void chooseProgramRow (std::size_t rowIndex, const juce::ComboBox& comboBox);
void toggleSection (int section, bool on);
void setSectionVolume (int section, int volume);
void chooseSectionSound (int section, const juce::ComboBox& comboBox);
void chooseReverbType (const juce::ComboBox& comboBox);
void toggleReverb (bool on);
void registerProgramEditing();
