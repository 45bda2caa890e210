// The SONG pages' controls: the bank combos, the song lists, the selected song's labels and part rows, and
// the list edit buttons, placed from SongLayout.
#include "editor/MainComponent.h"
#include "editor/frame/FrameStyle.h"

#include "data/SongLists.h"

namespace
{
// ARGB values: alpha is the top byte, so black is opaque and transparent has zero alpha.
constexpr juce::uint32 black = 0xFF000000;
constexpr juce::uint32 transparent = 0x00000000;

juce::String pictureOf (const SongLayout::ButtonRow& row, const char* state)
{
    // Picture names are the row's prefix plus a state suffix such as ".normal" or ".down".
    return juce::String (row.picturePrefix) + state;
}
} // namespace

//==============================================================================
// Set-up routines

void MainComponent::setUpSongBankComboBox (CustomComboBox& comboBox, int x, int y, int width, int count,
                                           const char* const* names, juce::Component& parent)
{
    beginComboBoxSetUp (comboBox, {x, y, width, SongLayout::bankComboHeight}, SongLayout::bankComboFontHeight,
                        juce::Colour (lightText));
    comboBox.setJustificationType (juce::Justification::left);
    // Item ids are index + 1, so id 0 means no choice and id - 1 gives the bank; a null or empty
    // name is skipped but its id is not reused, which keeps that mapping for the names after it.
    for (int i = 0; i < count; ++i)
        if (names[i] != nullptr && names[i][0] != 0)
            comboBox.addItem (names[i], i + 1);
    finishComboBoxSetUp (comboBox, parent);
}

// The unnamed position and size arguments are ignored: the bounds come from SongLayout::listBounds
// for the column x.
void MainComponent::setUpSongListBox (CustomListBox& list, int x, int, int, int, juce::Component& parent)
{
    const auto b = SongLayout::listBounds (x);
    list.setBounds (b.x, b.y, b.width, b.height);
    list.setColour (juce::ListBox::backgroundColourId, juce::Colour (transparent));
    list.setColour (juce::ListBox::textColourId, juce::Colour (black));
    list.setColour (juce::ListBox::outlineColourId, juce::Colour (black));
    list.setColour (CustomListBox::selectedRowColourId, juce::Colour (selectionBlue));
    list.setColour (juce::ScrollBar::thumbColourId, juce::Colour (FrameLayout::scrollBarThumbColour));
    list.setTextFont (arialFont (SongLayout::listFontHeight));
    list.setLabelFont (arialFont (SongLayout::listFontHeight, true));
    list.setRowHeight (SongLayout::listRowHeight);
    // Registering the editor delivers user selections to listBoxSelectionChanged and drops to
    // listBoxItemDropped.
    list.addListener (this);
    parent.addAndMakeVisible (list);
}

// The y and final integer arguments are ignored; the height and y come from SongLayout.
void MainComponent::setUpSelectedSongLabel (CustomLabel& label, int x, int, int width, bool bold, int)
{
    label.setFont (arialFont (SongLayout::selectedSongFontHeight, bold));
    label.setBounds (x, SongLayout::selectedSongLabelY, width, SongLayout::selectedSongLabelHeight);
    label.setColour (juce::Label::textColourId, juce::Colour (black));
    label.setColour (juce::Label::backgroundColourId, juce::Colour (transparent));
    label.setColour (juce::Label::outlineColourId, juce::Colour (transparent));
    label.setEditable (false, false, false); // a song is named through the store song panel
    songListPanel.addAndMakeVisible (label);
}

void MainComponent::setUpSongPartRow (int part)
{
    if (part < 0 || part >= SongLayout::numSongParts)
        return;

    // The part number label is a child of the part button, so it moves and shows with the button.
    auto& number = songPartNumberLabels[part];
    const auto n = SongLayout::partNumberBounds;
    number.setFont (arialFont (SongLayout::partNumberFontHeight, true));
    number.setBounds (n.x, n.y, n.width, n.height);
    number.setText (juce::String (part + 1), juce::dontSendNotification);
    number.setColour (juce::Label::textColourId, juce::Colour (black));
    number.setInterceptsMouseClicks (false, false); // a click on the number reaches the button
    auto& button = songPartButtons[part];
    button.addAndMakeVisible (number);

    const auto place = SongLayout::partButtonPlace (part);
    // Every part button joins SongLayout::partRadioGroup, so only one part stays on at a time.
    setUpImageButton (button,
                      {SongLayout::partButtonPicture, SongLayout::partButtonPicture, SongLayout::partButtonDownPicture,
                       true, true, SongLayout::partRadioGroup, false, true},
                      {place.x, place.y}, songListPanel);

    const auto combo = SongLayout::partComboPlace (part);
    // The part's program list; fillProgramComboBoxes later gives it the 16 bank submenus with ids
    // program + 1.
    setUpNameListComboBox (songPartComboBoxes[part], combo.x, combo.y, 290, songListPanel);
}

void MainComponent::setUpSongEditButton (juce::ImageButton& button, int x, int y, const char* normalPicture,
                                         const char* downPicture)
{
    // List edit and cancel buttons all sit on the song edit panel, shown only while a list is
    // edited.
    setUpImageButton (button, {normalPicture, normalPicture, downPicture, false, true, 0, false, true}, {x, y},
                      songEditPanel);
}

//==============================================================================
// The constructor's steps

void MainComponent::setUpSongListControls()
{
    const auto& number = SongLayout::selectedSongNumberBounds;
    const auto& name = SongLayout::selectedSongNameBounds;
    // The number is bold and the name plain; both are read-only and written quietly by
    // refreshSongNumber and refreshSongName.
    setUpSelectedSongLabel (selectedSongNumberLabel, number.x, number.y, number.width, true, 0);
    setUpSelectedSongLabel (selectedSongNameLabel, name.x, name.y, name.width, false, 0);

    // The list edit button opens the edit panel; the store button sits beside it on the song list
    // panel.
    for (auto [button, row] : {std::pair (&songEditButton, SongLayout::editListButton),
                               std::pair (&songStoreButton, SongLayout::songStoreButton)})
        setUpActionButton (*button, row.x, row.y, pictureOf (row, ".normal").toRawUTF8(),
                           pictureOf (row, ".down").toRawUTF8(), songListPanel);

    // The bank combo lists the song list names with ids index + 1, as chooseSongBank expects.
    setUpSongBankComboBox (songBankComboBox, SongLayout::leftListX, SongLayout::bankComboY, SongLayout::bankComboWidth,
                           kestova::numSongListNames, kestova::songListNames, songListPanel);
    for (int part = 0; part < SongLayout::numSongParts; ++part)
        setUpSongPartRow (part);
    setUpSongListBox (songListBox, SongLayout::leftListX, SongLayout::listY, SongLayout::listWidth,
                      SongLayout::listHeight, songListPanel);
}

void MainComponent::setUpSongEditControls()
{
    for (std::size_t i = 0; i < SongLayout::numListEditButtons; ++i)
    {
        const auto& row = SongLayout::listEditButtons[i];
        setUpSongEditButton (listEditButtons[i], row.x, row.y, pictureOf (row, ".normal").toRawUTF8(),
                             pictureOf (row, ".down").toRawUTF8());
    }
    // From firstRepeatingEditButton on, a held button repeats its click after the delay, so each
    // repeat runs editSongList again.
    for (auto i = SongLayout::firstRepeatingEditButton; i < SongLayout::numListEditButtons; ++i)
        listEditButtons[i].setRepeatSpeed (SongLayout::editRepeatDelayMs, SongLayout::editRepeatIntervalMs);

    const auto& cancel = SongLayout::songEditCancelButton;
    setUpSongEditButton (songEditCancelButton, cancel.x, cancel.y, pictureOf (cancel, ".normal").toRawUTF8(),
                         pictureOf (cancel, ".down").toRawUTF8());

    // The edited list stands in the left column and the source list in the right, each under its
    // own bank combo.
    const std::pair<CustomComboBox*, CustomListBox*> lists[] = {{&editBankComboBox, &editListBox},
                                                                {&sourceBankComboBox, &sourceListBox}};
    const int xs[] = {SongLayout::leftListX, SongLayout::rightListX};
    for (std::size_t i = 0; i < std::size (lists); ++i)
    {
        setUpSongBankComboBox (*lists[i].first, xs[i], SongLayout::bankComboY, SongLayout::bankComboWidth,
                               kestova::numSongListNames, kestova::songListNames, songEditPanel);
        setUpSongListBox (*lists[i].second, xs[i], SongLayout::listY, SongLayout::listWidth, SongLayout::listHeight,
                          songEditPanel);
    }
    // Only the source list drags; listBoxItemDropped accepts drops only from it onto the edited
    // list.
    sourceListBox.setDragEnabled (true);

    const auto& store = SongLayout::songEditStoreButton;
    // The store button here stores the edited list; drops and edits send nothing until then.
    setUpActionButton (songEditStoreButton, store.x, store.y, pictureOf (store, ".normal").toRawUTF8(),
                       pictureOf (store, ".down").toRawUTF8(), songEditPanel);
}
