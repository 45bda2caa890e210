// The children of the five confirmation panels: name entries, location and list combos, message labels and
// the CONFIRM, CANCEL and OK buttons.
#include "editor/MainComponent.h"

#include "data/SongLists.h"
#include "data/StoredNames.h"

namespace
{
// One font serves every panel child: Arial at the layout's height, built anew on each call so each
// label gets its own copy.
juce::Font panelFont()
{
    juce::Font font;
    font.setTypefaceName ("Arial");
    font.setHeight (ConfirmLayout::fontHeight);
    return font;
}

// Turns a layout entry into JUCE's rectangle, field for field; for example x 10, y 20, width 100,
// height 16 keeps those four numbers.
juce::Rectangle<int> toRectangle (ConfirmLayout::Bounds b) { return {b.x, b.y, b.width, b.height}; }
} // namespace

// Message labels show white text that the show functions set quietly when a panel opens, such as
// the song list question or the system notice.
void MainComponent::setUpConfirmMessageLabel (juce::Label& label, juce::Component& panel)
{
    label.setFont (panelFont());
    label.setBounds (toRectangle (ConfirmLayout::messageLabelBounds));
    label.setColour (juce::Label::textColourId, juce::Colour (0xFFFFFFFF));
    panel.addAndMakeVisible (label);
}

void MainComponent::setUpConfirmNameLabel (CustomLabel& label, juce::Component& panel)
{
    label.setFont (panelFont());
    label.setBounds (toRectangle (ConfirmLayout::nameEntryBounds));
    // The border offsets the text editor inside the entry by the layout's top and left amounts, so
    // typing lines up with the shown name.
    label.setEditorBorder ({ConfirmLayout::nameEditorBorderTop, ConfirmLayout::nameEditorBorderLeft, 0, 0});

    const juce::Colour black (0xFF000000), none (0x00000000);
    label.setColour (juce::Label::textColourId, black);
    label.setColour (juce::Label::backgroundColourId, juce::Colour (0xFFDDDDDD));
    // Transparent colours remove the outline, focus outline and shadow, so editing adds no frame
    // around the entry.
    label.setColour (juce::Label::outlineColourId, none);
    label.setColour (juce::Label::textWhenEditingColourId, black);
    label.setColour (juce::Label::backgroundWhenEditingColourId, none);
    label.setColour (juce::Label::outlineWhenEditingColourId, none);
    label.setColour (juce::TextEditor::backgroundColourId, none);
    label.setColour (juce::TextEditor::focusedOutlineColourId, none);
    label.setColour (juce::TextEditor::textColourId, black);
    label.setColour (juce::TextEditor::highlightedTextColourId, black);
    label.setColour (juce::TextEditor::highlightColourId, juce::Colour (0xFF388AF9));
    label.setColour (juce::TextEditor::shadowColourId, none);
    label.setColour (juce::CaretComponent::caretColourId, black);

    // A single click opens the entry; leaving it commits the typed name.
    label.setEditable (true, false, false);
    // Typing is cut at the stored name length and limited to the name character set. CONFIRM still
    // passes the text through the stored-name writers, and commitNameEntry first closes an open
    // editor so the typed text counts.
    label.setInputRestrictions (kestova::maxStoredNameLength, kestova::nameCharacters);
    // The cast picks the editor's CustomLabel::Listener base for the registration.
    label.addListener (static_cast<CustomLabel::Listener*> (this));
    panel.addAndMakeVisible (label);
}

void MainComponent::setUpConfirmPanelButton (juce::ImageButton& button, const char* picturePrefix,
                                             ConfirmLayout::Point place, juce::Component& panel)
{
    const juce::String prefix (picturePrefix);
    const auto normal = prefix + ".normal", down = prefix + ".down";
    // The picture names are the prefix plus ".normal" and ".down": "button.confirm" gives
    // "button.confirm.normal" twice and "button.confirm.down" once.
    setUpImageButton (button, {normal.toRawUTF8(), normal.toRawUTF8(), down.toRawUTF8(), false, true, 0, false, true},
                      {place.x, place.y}, panel);
}

void MainComponent::setUpStoreProgramPanel()
{
    setUpConfirmNameLabel (storeProgramNameLabel, storeProgramPanel);
    // The location combo stays empty here; showStoreProgramPanel copies the program combo's menu
    // into it each time the panel opens.
    setUpNameListComboBox (storeProgramLocationComboBox, ConfirmLayout::programLocationPlace.x,
                           ConfirmLayout::programLocationPlace.y, 0, storeProgramPanel);
    setUpConfirmPanelButton (storeProgramConfirmButton, "button.confirm", ConfirmLayout::confirmButtonPlace,
                             storeProgramPanel);
    setUpConfirmPanelButton (storeProgramCancelButton, "button.cancel", ConfirmLayout::cancelButtonPlace,
                             storeProgramPanel);
}

void MainComponent::setUpStoreSongPanel()
{
    setUpConfirmNameLabel (storeSongNameLabel, storeSongPanel);
    // The bank combo's item index is the bank that confirmStoreSong stores into. A choice below
    // the edit bank asks the instrument for that list.
    setUpSongBankComboBox (storeSongBankComboBox, ConfirmLayout::songBankPlace.x, ConfirmLayout::songBankPlace.y,
                           ConfirmLayout::songBankWidth, kestova::numSongListNames, kestova::songListNames,
                           storeSongPanel);
    // fillSongChoiceComboBox refills these places with item IDs of slot plus one whenever the
    // panel opens or a list arrives.
    setUpNameListComboBox (storeSongLocationComboBox, ConfirmLayout::songLocationPlace.x,
                           ConfirmLayout::songLocationPlace.y, 0, storeSongPanel);
    setUpConfirmPanelButton (storeSongConfirmButton, "button.confirm", ConfirmLayout::confirmButtonPlace,
                             storeSongPanel);
    setUpConfirmPanelButton (storeSongCancelButton, "button.cancel", ConfirmLayout::cancelButtonPlace, storeSongPanel);
}

void MainComponent::setUpStoreSongListPanel()
{
    setUpConfirmMessageLabel (storeSongListMessageLabel, storeSongListPanel);
    setUpConfirmPanelButton (storeSongListConfirmButton, "button.confirm", ConfirmLayout::confirmButtonPlace,
                             storeSongListPanel);
    setUpConfirmPanelButton (storeSongListCancelButton, "button.cancel", ConfirmLayout::cancelButtonPlace,
                             storeSongListPanel);
}

void MainComponent::setUpStoreSystemPanel()
{
    setUpConfirmMessageLabel (storeSystemMessageLabel, storeSystemPanel);
    // The system panel has only the OK button, at CANCEL's place. The store went out when the
    // panel opened, so OK only closes it.
    setUpConfirmPanelButton (storeSystemOkButton, "button.ok", ConfirmLayout::cancelButtonPlace, storeSystemPanel);
}

void MainComponent::setUpStoreTimbrePanel()
{
    setUpConfirmMessageLabel (storeTimbreMessageLabel, storeTimbrePanel);
    setUpConfirmPanelButton (storeTimbreConfirmButton, "button.confirm", ConfirmLayout::confirmButtonPlace,
                             storeTimbrePanel);
    setUpConfirmPanelButton (storeTimbreCancelButton, "button.cancel", ConfirmLayout::cancelButtonPlace,
                             storeTimbrePanel);
}

// Only the children are built here; registerConfirmationActions attaches what their buttons do.
void MainComponent::setUpConfirmPanels()
{
    setUpStoreProgramPanel();
    setUpStoreSongPanel();
    setUpStoreSongListPanel();
    setUpStoreSystemPanel();
    setUpStoreTimbrePanel();
}
