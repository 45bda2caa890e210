// The set-up routines as later pages call them: value entries with their -/+ pair, switches and the
// combo recipes.
#include "data/NameTables.h"
#include "editor/MainComponent.h"

#include <gtest/gtest.h>

namespace
{
// One editor is created for the whole suite and shared by every test, so a test that changes it,
// such as a combo box selection, must set it back. parent is a member, so each test gets a fresh
// one.
class FrameSetUp : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite.
    static void SetUpTestSuite() { editor = new MainComponent(); }
    static void TearDownTestSuite()
    {
        // Runs after the last test, and nulling the pointer leaves no dangling editor.
        delete editor;
        editor = nullptr;
    }
    // Each test's parent is 890 by 566 before any set-up routine adds children to it.
    void SetUp() override { parent.setBounds (0, 0, 890, 566); }

    static MainComponent* editor;
    juce::Component parent;
};

MainComponent* FrameSetUp::editor = nullptr;

juce::String textOfId (juce::ComboBox& box, int id)
{
    box.setSelectedId (id, juce::dontSendNotification);
    return box.getSelectedId() == id ? box.getText() : juce::String ("<none>");
}
} // namespace

TEST_F (FrameSetUp, SteppedEntryPlacesItsPairBesideTheEntry)
{
    CustomLabel entry;
    juce::ImageButton minus, plus;
    // The entry at 187,116 is 76 by 21 and ends at 263. Minus sits 20 pixels past that at 283 and
    // 8 higher at 108, and plus is another 61 along at 344: minus's 48 width plus a 13-pixel gap.
    editor->setUpSteppedEntry (FrameLayout::EntryKind::number, entry, minus, plus, 187, 116, parent);

    EXPECT_EQ (entry.getBounds(), juce::Rectangle<int> (187, 116, 76, 21));
    EXPECT_EQ (minus.getBounds(), juce::Rectangle<int> (283, 108, 48, 38));
    EXPECT_EQ (plus.getBounds(), juce::Rectangle<int> (344, 108, 48, 38));
    for (auto* c : {(juce::Component*)&entry, (juce::Component*)&minus, (juce::Component*)&plus})
    {
        EXPECT_EQ (c->getParentComponent(), &parent);
        EXPECT_TRUE (c->isVisible());
    }
    // The index order shows the three were added to the parent as entry, then minus, then plus.
    EXPECT_LT (parent.getIndexOfChildComponent (&entry), parent.getIndexOfChildComponent (&minus));
    EXPECT_LT (parent.getIndexOfChildComponent (&minus), parent.getIndexOfChildComponent (&plus));

    // The steps never stay down; only + takes the keyboard focus.
    for (auto* b : {&minus, &plus})
    {
        EXPECT_FALSE (b->getClickingTogglesState());
        EXPECT_TRUE (b->getTriggeredOnMouseDown());
    }
    EXPECT_FALSE (minus.getWantsKeyboardFocus());
    EXPECT_TRUE (plus.getWantsKeyboardFocus());
}

TEST_F (FrameSetUp, ValueEntriesStartAtZeroRightAlignedAndEditableOnOneClickButTheDisplay)
{
    CustomLabel display, number, volume;
    editor->setUpValueLabel (display, 10, 20, parent);
    editor->setUpNumberEntryLabel (number, 30, 40, parent);
    editor->setUpVolumeEntryLabel (volume, 1, 2, parent);

    // The three recipes share the same text, right alignment, 21-pixel font and editing colours;
    // they differ only in editability and placement.
    for (auto* label : {&display, &number, &volume})
    {
        EXPECT_EQ (label->getText(), "0");
        EXPECT_EQ (label->getJustificationType(), juce::Justification (juce::Justification::right));
        EXPECT_EQ (label->getFont().getHeight(), 21.0f);
        EXPECT_EQ (label->findColour (juce::Label::textColourId), juce::Colour (0xFFF0F0F0));
        EXPECT_EQ (label->findColour (juce::TextEditor::highlightColourId), juce::Colour (0xFF388AF9));
        EXPECT_EQ (label->findColour (juce::Label::outlineWhenEditingColourId), juce::Colour (0x00000000));
    }
    // The display only shows values. The number entry opens its editor on a single click but not
    // on a double click.
    EXPECT_FALSE (display.isEditableOnSingleClick());
    EXPECT_TRUE (number.isEditableOnSingleClick());
    EXPECT_FALSE (number.isEditableOnDoubleClick());
    EXPECT_EQ (volume.getBounds(), juce::Rectangle<int> (786, 37, 60, 21)); // x and y are not used
    EXPECT_TRUE (volume.isEditableOnSingleClick());
}

TEST_F (FrameSetUp, NameDisplayIsCentredReadOnlyAndBlank)
{
    juce::Label name;
    // Placed where asked at 120 by 21, with no text until something sets a name.
    editor->setUpNameDisplayLabel (name, 707, 102, parent);
    EXPECT_EQ (name.getBounds(), juce::Rectangle<int> (707, 102, 120, 21));
    EXPECT_EQ (name.getJustificationType(), juce::Justification (juce::Justification::horizontallyCentred));
    EXPECT_FALSE (name.isEditable());
    EXPECT_TRUE (name.getText().isEmpty());
}

TEST_F (FrameSetUp, SwitchesToggleAtMouseDownAndKeepTheirPictureSize)
{
    juce::ImageButton onOff, enable;
    editor->setUpOnOffButton (onOff, 167, 406, parent);
    editor->setUpSectionEnableButton (enable, 500, 500, parent);
    EXPECT_EQ (onOff.getBounds(), juce::Rectangle<int> (167, 406, 92, 38));
    EXPECT_EQ (enable.getBounds(), juce::Rectangle<int> (18, 26, 62, 44)); // fixed place
    for (auto* b : {&onOff, &enable})
    {
        // Both switches flip their own state on mouse down, and radio group 0 means neither turns
        // another off.
        EXPECT_TRUE (b->getClickingTogglesState());
        EXPECT_TRUE (b->getTriggeredOnMouseDown());
        EXPECT_EQ (b->getRadioGroupId(), 0);
    }
}

TEST_F (FrameSetUp, AnImageButtonHasItsNormalPictureSizeBeforeAndAfterItsPicturesAreBound)
{
    juce::ImageButton button;
    editor->setUpImageButton (
        button,
        {"synth.preset.save.normal", "synth.preset.save.normal", "synth.preset.save.down", false, true, 0, true, true},
        {5, 6}, parent);
    // The bounds already have the normal picture's 85 by 40 size while the picture is still
    // waiting in pictureBinder to be decoded.
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (5, 6, 85, 40)); // before any picture is decoded
    EXPECT_TRUE (editor->pictureBinder.isPending (button));

    // After binding, the down picture is also 85 by 40 and the bounds are unchanged, so binding
    // does not move this button.
    editor->pictureBinder.bindAll();
    EXPECT_EQ (button.getDownImage().getBounds(), juce::Rectangle<int> (85, 40));
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (5, 6, 85, 40));
}

TEST_F (FrameSetUp, EffectTypeIdsAreThePanelIndexPlusOne)
{
    auto& box = editor->effectTypeComboBox;
    // Ids run from 1 (panel index 0 plus one) to 13, so id 8 is panel index 7.
    EXPECT_EQ (box.getNumItems(), 13);
    EXPECT_EQ (textOfId (box, 1), "Tremolo");
    EXPECT_EQ (textOfId (box, 7), "Delay");
    EXPECT_EQ (textOfId (box, 8), "PEQ3");
    EXPECT_EQ (textOfId (box, 13), "Ring Mod");
    // Clears the selection, because the shared editor would carry it into later tests.
    box.setSelectedId (0, juce::dontSendNotification);
}

TEST_F (FrameSetUp, ReverbTypeIdsAreEightPerTypePlusSubType)
{
    auto& box = editor->reverbTypeComboBox;
    EXPECT_EQ (box.getNumItems(), 13);
    // Id is 8 times the type plus the sub-type plus 1. Large Hall (type 1, sub-type 2) gets 8 + 2
    // + 1 = 11, and Spring 2 (type 4, sub-type 1) gets 34. Ids 3 and 12 fall in gaps and hold no
    // item.
    const std::pair<int, const char*> rows[] = {
        {1, "Small Room"},    {2, "Large Room"}, {9, "Small Hall"}, {11, "Large Hall"}, {17, "Stage1"}, {18, "Stage2"},
        {25, "Medium Plate"}, {34, "Spring 2"},  {41, "Tape 1"},    {42, "Tape 2"},     {3, "<none>"},  {12, "<none>"},
    };
    for (const auto& [id, text] : rows)
        EXPECT_EQ (textOfId (box, id), text) << id;
    box.setSelectedId (0, juce::dontSendNotification);
}

TEST_F (FrameSetUp, ParameterComboReplacesItsItemsOnASecondSetUp)
{
    CustomComboBox box;
    // Ids are numbered from 1 in table order, and nothing is selected after set-up.
    editor->setUpParameterComboBox (box, 178, 184, 225, kestova::internalExternalNames, parent);
    EXPECT_EQ (box.getNumItems(), kestova::internalExternalNames.size());
    EXPECT_EQ (box.getItemId (0), 1);
    EXPECT_EQ (box.getSelectedId(), 0);

    // A second set-up leaves only the new table's items, not both lists. Numbering still runs 1 to
    // n, so the last id equals the item count.
    editor->setUpParameterComboBox (box, 178, 184, 225, kestova::pedalFunctionNames, parent);
    EXPECT_EQ (box.getNumItems(), kestova::pedalFunctionNames.size());
    EXPECT_EQ (box.getItemId (box.getNumItems() - 1), box.getNumItems());
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (178, 184, 225, 40));
    EXPECT_EQ (box.getComboLookAndFeel().comboBoxFont.getHeight(), 23.0f);
}

TEST_F (FrameSetUp, ComboRecipesDifferInSizeFontColourAndArrow)
{
    CustomComboBox nameList, synth;
    // The width of 999 is ignored and the name list comes out 290 by 44, empty and with an arrow.
    // The synth box keeps the size it is given and has no arrow.
    editor->setUpNameListComboBox (nameList, 134, 14, 999, parent);
    editor->setUpSynthComboBox (synth, 40, 50, 130, kestova::internalExternalNames, parent);

    EXPECT_EQ (nameList.getBounds(), juce::Rectangle<int> (134, 14, 290, 44)); // width not used
    EXPECT_EQ (nameList.getNumItems(), 0);
    EXPECT_EQ (nameList.getComboLookAndFeel().popupMenuFont.getHeight(), 25.0f);
    EXPECT_TRUE (nameList.getComboLookAndFeel().showArrow);
    EXPECT_EQ (nameList.findColour (juce::ComboBox::textColourId), juce::Colour (0xFFF0F0F0));
    EXPECT_EQ (nameList.getJustificationType(), juce::Justification (juce::Justification::left));
    EXPECT_FALSE (nameList.isTextEditable());

    EXPECT_EQ (synth.getBounds(), juce::Rectangle<int> (40, 50, 130, 35));
    EXPECT_FALSE (synth.getComboLookAndFeel().showArrow);
    EXPECT_EQ (synth.findColour (juce::ComboBox::textColourId), juce::Colour (0xFFE29047));
    EXPECT_EQ (synth.getJustificationType(), juce::Justification (juce::Justification::centred));

    // Box, outline, button and arrow transparent; the pop-up's row under the mouse blue.
    auto& lf = synth.getComboLookAndFeel();
    // Alpha 0 checks transparency whatever the RGB values are.
    EXPECT_EQ (lf.findColour (juce::ComboBox::outlineColourId).getAlpha(), 0);
    EXPECT_EQ (lf.findColour (juce::ComboBox::backgroundColourId).getAlpha(), 0);
    EXPECT_EQ (lf.findColour (juce::PopupMenu::highlightedBackgroundColourId), juce::Colour (0xFF388AF9));
}

TEST_F (FrameSetUp, SectionSoundListsComeFromTheirTables)
{
    auto& e = *editor;
    EXPECT_EQ (e.sectionTimbreComboBoxes[0].getNumItems(), kestova::electricPianoSoundNames.size());
    EXPECT_EQ (e.sectionTimbreComboBoxes[1].getNumItems(), kestova::pianoSoundNames.size());
    EXPECT_EQ (e.sectionTimbreComboBoxes[2].getNumItems(), kestova::claviSoundNames.size());
    // Before a dump the sound module version is 0: the lists of the older modules, 109 sounds.
    EXPECT_EQ (e.sectionTimbreComboBoxes[3].getNumItems(), 11 + 11 + 11 + 17 + 16 + 15 + 12 + 16);
    EXPECT_EQ (e.sectionTimbreComboBoxes[4].getNumItems(), kestova::gmProgramNames.size());
    // Only effect list 0 is checked for a leading Custom item; list 11 takes the ring-mod table.
    EXPECT_EQ (e.effectPresetComboBoxes[0].getItemText (0), "Custom");
    EXPECT_EQ (e.effectPresetComboBoxes[11].getNumItems(), kestova::ringModPresetNames.size());
}

TEST_F (FrameSetUp, VolumeSliderStepsWholeNumbersFromZeroTo127)
{
    // Only section 2 is checked; an interval of 1 keeps its values whole across 0 to 127.
    auto& slider = editor->sectionVolumeSliders[2];
    EXPECT_EQ (slider.getMinimum(), 0.0);
    EXPECT_EQ (slider.getMaximum(), 127.0);
    EXPECT_EQ (slider.getInterval(), 1.0);
    EXPECT_EQ (slider.findColour (juce::Slider::trackColourId), juce::Colour (0xFF388AF9));
}
