// Method fragment of MainComponent (included inside the class, public section).
// The SYSTEM page (editor/system): its controls set up from SystemLayout's rows, the refreshers that copy
// systemData into them, and its edits. Refreshers never notify, never send and never change the data.

/** The controls of one row of SystemLayout::rows. */
struct SystemRowControls
{
    juce::Label* label = nullptr; // value rows
    juce::ImageButton* decrement = nullptr;
    juce::ImageButton* increment = nullptr;
    CustomComboBox* comboBox = nullptr; // combo rows
};

SystemRowControls systemRowControlsOf (std::size_t rowIndex);

void setUpSystemComboBox (CustomComboBox& comboBox, int x, int y, int width, const juce::StringArray& items,
                          juce::Component& parent);
void setUpSystemValueLabel (juce::Label& label, int x, int y, int width);
void setUpSystemPageControls();

/** One row from systemData, by its form and rule. */
void refreshSystemRow (std::size_t rowIndex);
/** The rows showing a SystemData byte, and the rows that depend on it. */
void refreshSystemByte (int byte);
/** A system parameter the instrument reports changed (0..29; others, and those without a control,
    refresh nothing). */
void refreshSystemParameter (int parameter);
/** The sustain polarity list, refilled for the sustain type (empty for Triple). */
void refillSustainPolarity();

void stepSystemRow (std::size_t rowIndex, int direction);
void chooseSystemRow (std::size_t rowIndex, const juce::ComboBox& comboBox);
void registerSystemEditing();
