// Method fragment of MainComponent (included inside the class, public section).
// The TIMBRE page (editor/timbre): its controls set up from TimbreLayout's rows, the refreshers that copy
// the shown timbres into them, and its edits. Each type edits the timbre its program section uses.

void setUpTimbreSelectComboBox (CustomComboBox& comboBox, int x, int y, int width, juce::StringArray items);
void setUpTimbreControls();
void setUpTimbrePanelRows (TimbreLayout::Panel panel);
juce::Component* timbrePanelOf (TimbreLayout::Panel panel);

/** The timbre number the program gives a group (0 E.PIANO, 1 A.PIANO, 2 CLAVI), unchecked. */
int programTimbreNumber (int group);
/** The timbre a group edits now, or nullptr when the program's number lies outside the group. */
kestova::TimbreData* editedTimbre (int group);

void refreshTimbreRow (int rowIndex);
void refreshTimbrePanel (TimbreLayout::Panel panel);
void refreshTimbreModel (int modelIndex);
void refreshEPianoTimbrePage();
void refreshTineEPianoPanel();
void refreshReedEPianoPanel();
void refreshElectricGrandPanel();
void refreshAPianoTimbrePage();
void refreshClaviTimbrePage();
void fillAPianoModelComboBox();
/** After the program's timbre of section 0, 3 or 2 changed: the select list of that type and its panel. */
void refreshTimbreSelection (int section);
/** Hides the select lists and panels of the E.PIANO, A.PIANO and CLAVI types (the section layout). */
void hideTimbreTypePanels();
/** Places the type button of a section type (0 E.PIANO, 2 CLAVI, 3 A.PIANO) at a column row. */
void placeTimbreTypeButton (int sectionType, int y, bool visible);

void sendTimbreRow (int rowIndex, int timbre);
/** The byte a row edits in the timbre its section uses now; nullptr outside the rows or the group. */
uint8_t* timbreRowByte (int rowIndex);
/** Redraws a row and sends it, after its byte changed. */
void commitTimbreRow (int rowIndex);
void stepTimbreRow (int rowIndex, int direction);
void typeTimbreRow (int rowIndex, const juce::String& text);
void chooseTimbreModel (int modelIndex, const juce::ComboBox& comboBox);
void chooseTimbreType (int type, bool on);
void registerTimbreEditing();
