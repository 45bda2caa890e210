// The set-up routines of the recurring frame pieces: image buttons, panels, viewports, value entries and
// combo boxes. Each routine is a preset over one shared recipe.
#include "editor/MainComponent.h"
#include "editor/frame/FrameStyle.h"

#include "controls/Artwork.h"
#include "data/NameTables.h"

namespace
{
// The orange text colour of the synth combo boxes.
constexpr juce::uint32 synthOrange = 0xFFE29047;

juce::Rectangle<int> toRectangle (FrameLayout::Bounds b) { return {b.x, b.y, b.width, b.height}; }

// Adds xLeft to centredTop, so panel contents are pinned to their left edge, at the top and
// unscaled.
constexpr int leftTop = centredTop | juce::RectanglePlacement::xLeft;

// A child added invisible is still parented and laid out, and it stays hidden until something
// makes it visible.
void addToParent (juce::Component& child, juce::Component& parent, bool visible)
{
    if (visible)
        parent.addAndMakeVisible (child);
    else
        parent.addChildComponent (child);
}

// The seven effect types of the type list's root menu; the "Others" submenu follows with moduleTypeNames.
const char* const effectTypeRootNames[] = {"Tremolo", "Chorus", "Flanger", "Phaser", "Wah", "Amp", "Delay"};
} // namespace

//==============================================================================
// Image buttons

void MainComponent::setUpImageButton (juce::ImageButton& button, const ImageButtonRecipe& recipe,
                                      juce::Point<int> position, juce::Component& parent)
{
    // The button has its normal picture's size at once; the pictures come when it is first on screen.
    const auto size = Artwork::bounds (recipe.normalPicture);
    // A picture with empty bounds leaves the button at whatever size it already has.
    if (!size.isEmpty())
        button.setSize (size.getWidth(), size.getHeight());
    button.setTopLeftPosition (position);
    button.setClickingTogglesState (recipe.togglesOnClick);
    button.setTriggeredOnMouseDown (recipe.triggeredOnMouseDown);
    // Radio group 0 means no group, so only buttons given a non-zero id switch one another off.
    button.setRadioGroupId (recipe.radioGroup, juce::dontSendNotification);
    button.addListener (this); // a listener already present is not added again
    button.setWantsKeyboardFocus (recipe.wantsKeyboardFocus);
    addToParent (button, parent, recipe.visible);
    // The binder receives all three picture names, and the pictures arrive when the button is
    // first on screen.
    pictureBinder.assignButtonPictures (button, recipe.normalPicture, recipe.overPicture, recipe.downPicture);
}

// The y argument is unused, because tabs always sit on the top edge of the main component.
void MainComponent::setUpTabButton (juce::ImageButton& button, int x, int, const char* normalPicture,
                                    const char* overPicture, const char* downPicture)
{
    setUpImageButton (
        button, {normalPicture, overPicture, downPicture, true, true, FrameLayout::pageTabRadioGroup, false, true},
        {x, 0}, *this);
}

// The over picture is the normal one, so hovering does not change an action button.
void MainComponent::setUpActionButton (juce::ImageButton& button, int x, int y, const char* normalPicture,
                                       const char* downPicture, juce::Component& parent)
{
    setUpImageButton (button, {normalPicture, normalPicture, downPicture, true, true, 0, true, true}, {x, y}, parent);
}

// The x argument is unused, because every column button sits at columnButtonX inside its column.
void MainComponent::setUpColumnButton (int radioGroup, juce::ImageButton& button, int, int y, const char* normalPicture,
                                       const char* overPicture, const char* downPicture, juce::Component& column)
{
    setUpImageButton (button, {normalPicture, overPicture, downPicture, true, true, radioGroup, false, false},
                      {FrameLayout::columnButtonX, y}, column);
}

// The y argument is unused, because all unit buttons share unitButtonY on the main component.
void MainComponent::setUpUnitButton (juce::ImageButton& button, int x, int, const char* normalPicture,
                                     const char* overPicture, const char* downPicture)
{
    setUpImageButton (
        button, {normalPicture, overPicture, downPicture, true, true, FrameLayout::unitButtonRadioGroup, true, false},
        {x, FrameLayout::unitButtonY}, *this);
}

// The LED is a child of its section button, placed at sectionLedX, and its x argument is unused.
void MainComponent::setUpSectionLed (juce::ImageButton& led, int, int y, juce::Component& sectionButton)
{
    setUpImageButton (led, {"lamp.off", "lamp.off", "lamp.on", true, true, 0, false, true},
                      {FrameLayout::sectionLedX, y}, sectionButton);
}

// Both coordinates are ignored, so the enable switch always sits at sectionEnablePlace inside its
// panel.
void MainComponent::setUpSectionEnableButton (juce::ImageButton& button, int, int, juce::Component& panel)
{
    setUpImageButton (button, {"switch.enable.off", "switch.enable.off", "switch.enable.on", true, true, 0, true, true},
                      {FrameLayout::sectionEnablePlace.x, FrameLayout::sectionEnablePlace.y}, panel);
}

void MainComponent::setUpDecrementButton (juce::ImageButton& button, int x, int y, juce::Component& parent)
{
    setUpImageButton (button,
                      {"step.minus.normal", "step.minus.normal", "step.minus.down", false, true, 0, false, true},
                      {x, y}, parent);
    // Holding the button down repeats its click, first after 400 ms and then every 50 ms.
    button.setRepeatSpeed (400, 50, 0);
}

void MainComponent::setUpIncrementButton (juce::ImageButton& button, int x, int y, juce::Component& parent)
{
    setUpImageButton (button, {"step.plus.normal", "step.plus.normal", "step.plus.down", false, true, 0, true, true},
                      {x, y}, parent);
    // Same repeat timing as the decrement button, so both directions step at the same speed.
    button.setRepeatSpeed (400, 50, 0);
}

void MainComponent::setUpOnOffButton (juce::ImageButton& button, int x, int y, juce::Component& parent)
{
    setUpImageButton (button, {"switch.onoff.off", "switch.onoff.off", "switch.onoff.on", true, true, 0, true, true},
                      {x, y}, parent);
}

//==============================================================================
// Panels, contents and viewports

void MainComponent::setFramePicture (juce::ImageComponent& component, const char* picture, FrameLayout::Bounds bounds)
{
    // The component takes the layout bounds, and the picture is drawn at the top without scaling.
    component.setBounds (toRectangle (bounds));
    pictureBinder.assignPicture (component, picture, juce::RectanglePlacement (centredTop));
}

// A null panel trips the assertion in debug builds and is skipped without effect otherwise.
void MainComponent::setUpPagePanel (juce::ImageComponent* panel, const char* picture)
{
    jassert (panel != nullptr);
    if (panel == nullptr)
        return;
    setFramePicture (*panel, picture, FrameLayout::pagePanelBounds);
    // Added hidden; the page switching makes it visible.
    addChildComponent (panel);
}

// Content always starts at the origin with the fixed content width, so only its height varies, and
// taller content scrolls inside its viewport.
void MainComponent::setPanelImage (juce::ImageComponent& content, const char* picture, int height)
{
    content.setBounds (0, 0, FrameLayout::contentWidth, height);
    pictureBinder.assignPicture (content, picture, juce::RectanglePlacement (leftTop));
}

void MainComponent::setUpSectionViewport (juce::Viewport& viewport, juce::Component& content, juce::Component& panel)
{
    viewport.setBounds (toRectangle (FrameLayout::sectionViewportBounds));
    // Dragging anywhere on the content, by mouse or touch, scrolls it.
    viewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    // Both scroll bars show only when needed; vertical scrolling still works without a bar,
    // horizontal scrolling does not.
    viewport.setScrollBarsShown (true, true, true, false);
    viewport.setScrollBarThickness (FrameLayout::viewportScrollBarThickness);
    // Without a parent or a look-and-feel of its own the viewport reaches the default look-and-feel: the
    // thumb colour holds for every scroll bar drawn by it.
    viewport.getLookAndFeel().setColour (juce::ScrollBar::thumbColourId,
                                         juce::Colour (FrameLayout::scrollBarThumbColour));
    viewport.setViewedComponent (&content, false); // the content is a member, never deleted by the viewport
    panel.addAndMakeVisible (viewport);
}

// The position arguments are unused, because the slider's bounds and track area come from the
// layout.
void MainComponent::setUpVolumeSlider (OSlider& slider, int, int, juce::Component& panel)
{
    slider.setBounds (toRectangle (FrameLayout::volumeSliderBounds));
    slider.setThumbImage();
    const auto track = FrameLayout::volumeSliderTrack;
    slider.setTrackArea ({track.x, track.y, track.width, track.height});
    slider.setColour (juce::Slider::trackColourId, juce::Colour (selectionBlue));
    // Values run from 0 to 127 in whole steps.
    slider.setRange (0.0, 127.0, 1.0);
    slider.addListener (this);
    panel.addAndMakeVisible (slider);
}

// Confirmation panels are added hidden, at the shared confirmPanelBounds.
void MainComponent::setUpConfirmPanelFrame (juce::ImageComponent& panel, const char* picture)
{
    setFramePicture (panel, picture, FrameLayout::confirmPanelBounds);
    addChildComponent (panel);
}

//==============================================================================
// Value entries and name displays

void MainComponent::setUpValueLabel (CustomLabel& label, int x, int y, juce::Component& parent)
{
    // Every value entry gets the same font and the fixed entry size at the given position.
    label.setFont (arialFont (FrameLayout::entryFontHeight));
    label.setBounds (x, y, FrameLayout::entryWidth, FrameLayout::entryHeight);

    // Every background, outline and shadow is the fully transparent none, so only the light text
    // and the blue highlight of selected text are drawn over the picture behind, both while shown
    // and while typed into.
    const juce::Colour text (lightText), none (0x00000000);
    label.setColour (juce::Label::textColourId, text);
    label.setColour (juce::Label::backgroundColourId, none);
    label.setColour (juce::Label::outlineColourId, none);
    label.setColour (juce::Label::textWhenEditingColourId, text);
    label.setColour (juce::Label::backgroundWhenEditingColourId, none);
    label.setColour (juce::Label::outlineWhenEditingColourId, none);
    label.setColour (juce::TextEditor::backgroundColourId, none);
    label.setColour (juce::TextEditor::focusedOutlineColourId, none);
    label.setColour (juce::TextEditor::textColourId, text);
    label.setColour (juce::TextEditor::highlightedTextColourId, text);
    label.setColour (juce::TextEditor::highlightColourId, juce::Colour (selectionBlue));
    label.setColour (juce::TextEditor::shadowColourId, none);

    label.setJustificationType (juce::Justification::right);
    // Typed values arrive through juce::Label::Listener only, so each committed change is reported once.
    label.addListener (static_cast<juce::Label::Listener*> (this));
    parent.addAndMakeVisible (label);
    // The initial "0" is set without notification, so no listener reacts during set-up.
    label.setText ("0", juce::dontSendNotification);
}

void MainComponent::setUpEntryLabel (FrameLayout::EntryKind kind, CustomLabel& label, int x, int y,
                                     juce::Component& parent)
{
    const auto& row = FrameLayout::entryKindRow (kind);
    // The volume entry ignores x and y: it is placed at volumeEntryBounds, then resized to their
    // full size, since these differ from the standard entry size.
    if (kind == FrameLayout::EntryKind::volume)
    {
        const auto bounds = FrameLayout::volumeEntryBounds;
        setUpValueLabel (label, bounds.x, bounds.y, parent);
        label.setBounds (toRectangle (bounds));
    }
    else
    {
        setUpValueLabel (label, x, y, parent);
    }

    // A single click starts editing, a double click does not, and losing focus keeps the typed
    // text instead of discarding it.
    label.setEditable (true, false, false);
    if (row.upperCase)
        label.enableUpperCaseEntry();
    // The kind's row decides the longest text and the characters that may be typed.
    label.setInputRestrictions (row.maxLength, row.allowedCharacters);
}

// The number, decimal, text, note and volume wrappers only choose the entry kind passed on.
void MainComponent::setUpNumberEntryLabel (CustomLabel& label, int x, int y, juce::Component& parent)
{
    setUpEntryLabel (FrameLayout::EntryKind::number, label, x, y, parent);
}

void MainComponent::setUpDecimalEntryLabel (CustomLabel& label, int x, int y, juce::Component& parent)
{
    setUpEntryLabel (FrameLayout::EntryKind::decimal, label, x, y, parent);
}

void MainComponent::setUpTextEntryLabel (CustomLabel& label, int x, int y, juce::Component& parent)
{
    setUpEntryLabel (FrameLayout::EntryKind::text, label, x, y, parent);
}

void MainComponent::setUpNoteEntryLabel (CustomLabel& label, int x, int y, juce::Component& parent)
{
    setUpEntryLabel (FrameLayout::EntryKind::note, label, x, y, parent);
}

void MainComponent::setUpVolumeEntryLabel (CustomLabel& label, int x, int y, juce::Component& panel)
{
    setUpEntryLabel (FrameLayout::EntryKind::volume, label, x, y, panel);
}

// A name display is wider than an entry, centred and not editable, and no listener is attached.
void MainComponent::setUpNameDisplayLabel (juce::Label& label, int x, int y, juce::Component& parent)
{
    label.setFont (arialFont (FrameLayout::entryFontHeight));
    label.setBounds (x, y, FrameLayout::nameDisplayWidth, FrameLayout::entryHeight);
    label.setColour (juce::Label::textColourId, juce::Colour (lightText));
    label.setColour (juce::Label::backgroundColourId, juce::Colour (0x00000000));
    label.setColour (juce::Label::outlineColourId, juce::Colour (0x00000000));
    label.setJustificationType (juce::Justification::horizontallyCentred);
    parent.addAndMakeVisible (label);
}

// The buttons are placed at fixed offsets from x and y even for the volume kind, whose label
// itself ignores these coordinates.
void MainComponent::setUpSteppedEntry (FrameLayout::EntryKind kind, CustomLabel& label, juce::ImageButton& decrement,
                                       juce::ImageButton& increment, int x, int y, juce::Component& parent)
{
    setUpEntryLabel (kind, label, x, y, parent);
    setUpDecrementButton (decrement, x + FrameLayout::decrementOffset.x, y + FrameLayout::decrementOffset.y, parent);
    setUpIncrementButton (increment, x + FrameLayout::incrementOffset.x, y + FrameLayout::incrementOffset.y, parent);
}

//==============================================================================
// Combo boxes

std::shared_ptr<CBLookAndFeel> MainComponent::comboLookAndFeel (float fontHeight, bool showArrow,
                                                                juce::Colour textColour)
{
    // Looks up a cache keyed by font height, arrow flag and ARGB colour; the first request for a
    // key makes an empty slot, which is then filled, so each combination is built once and shared
    // by every combo box asking for it.
    auto& shared = comboLookAndFeels[{fontHeight, showArrow, textColour.getARGB()}];
    if (shared == nullptr)
    {
        shared = std::make_shared<CBLookAndFeel>();
        const auto font = arialFont (fontHeight);
        shared->comboBoxFont = font;
        shared->popupMenuFont = font;
        shared->showArrow = showArrow;
        shared->setColour (juce::ComboBox::textColourId, textColour);
        // Box, outline, button and arrow are fully transparent: the picture behind carries the visible frame.
        shared->setColour (juce::ComboBox::backgroundColourId, juce::Colour (0x00000000));
        shared->setColour (juce::ComboBox::outlineColourId, juce::Colour (0x00CCCCCC));
        shared->setColour (juce::ComboBox::buttonColourId, juce::Colour (0x00CCCCCC));
        shared->setColour (juce::ComboBox::arrowColourId, juce::Colour (0x00000000));
        shared->setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (selectionBlue));
    }
    return shared;
}

void MainComponent::beginComboBoxSetUp (CustomComboBox& comboBox, juce::Rectangle<int> bounds, float fontHeight,
                                        juce::Colour textColour, bool showArrow)
{
    comboBox.setBounds (bounds);
    comboBox.useLookAndFeel (comboLookAndFeel (fontHeight, showArrow, textColour));
    // The box only offers its items; nothing can be typed into it.
    comboBox.setEditableText (false);
}

void MainComponent::finishComboBoxSetUp (CustomComboBox& comboBox, juce::Component& parent)
{
    comboBox.addListener (this);
    parent.addAndMakeVisible (comboBox);
}

// The width argument is unused: name lists are always 290 by 44.
void MainComponent::setUpNameListComboBox (CustomComboBox& comboBox, int x, int y, int, juce::Component& parent)
{
    beginComboBoxSetUp (comboBox, {x, y, 290, 44}, 25.0f, juce::Colour (lightText));
    comboBox.setJustificationType (juce::Justification::left);
    finishComboBoxSetUp (comboBox, parent);
}

// The width argument is unused: parameter boxes are always 225 by 40.
void MainComponent::setUpParameterComboBox (CustomComboBox& comboBox, int x, int y, int, const juce::StringArray& names,
                                            juce::Component& parent)
{
    beginComboBoxSetUp (comboBox, {x, y, 225, 40}, 23.0f, juce::Colour (lightText));
    comboBox.setJustificationType (juce::Justification::left);
    // Clearing first means a repeated set-up replaces the items instead of adding them twice.
    comboBox.clear (juce::dontSendNotification);
    // Item ids start at 1 because a combo box reserves id 0 for no selection, so name i has id i +
    // 1.
    comboBox.addItemList (names, 1);
    finishComboBoxSetUp (comboBox, parent);
}

void MainComponent::setUpSynthComboBox (CustomComboBox& comboBox, int x, int y, int width,
                                        const juce::StringArray& names, juce::Component& parent)
{
    // Synth boxes take the caller's width, orange text, centred text and no arrow.
    beginComboBoxSetUp (comboBox, {x, y, width, 35}, 21.0f, juce::Colour (synthOrange), false);
    comboBox.setJustificationType (juce::Justification::centred);
    comboBox.clear (juce::dontSendNotification);
    comboBox.addItemList (names, 1);
    finishComboBoxSetUp (comboBox, parent);
}

// The 225 passed on is ignored there, because parameter boxes have a fixed width.
void MainComponent::setUpEffectPresetComboBox (CustomComboBox& comboBox, const juce::StringArray& presets)
{
    const auto place = FrameLayout::effectPresetComboPlace;
    setUpParameterComboBox (comboBox, place.x, place.y, 225, presets, effectsPanel);
}

void MainComponent::setUpEffectTypeComboBox()
{
    const auto place = FrameLayout::sectionComboPlace;
    beginComboBoxSetUp (effectTypeComboBox, {place.x, place.y, 225, 40}, 23.0f, juce::Colour (lightText));
    effectTypeComboBox.setJustificationType (juce::Justification::left);

    auto* root = effectTypeComboBox.getRootMenu();
    // Ids run on across both menus: the root names take 1 to 7, and the first "Others" entry takes
    // 8.
    int itemId = 1;
    for (auto* name : effectTypeRootNames)
        root->addItem (itemId++, name, true, false);

    juce::PopupMenu others;
    for (const auto& name : kestova::moduleTypeNames)
        others.addItem (itemId++, name, true, false);
    root->addSubMenu ("Others", others);

    finishComboBoxSetUp (effectTypeComboBox, effectsPanel);
}

void MainComponent::setUpReverbTypeComboBox()
{
    const auto place = FrameLayout::sectionComboPlace;
    beginComboBoxSetUp (reverbTypeComboBox, {place.x, place.y, 225, 40}, 23.0f, juce::Colour (lightText));
    reverbTypeComboBox.setJustificationType (juce::Justification::left);

    // Type t owns the ids 8t + 1 .. 8t + 8, one per sub-type.
    auto* root = reverbTypeComboBox.getRootMenu();
    juce::PopupMenu subMenu;
    // For example, type 2 with sub-type 3 gets 8 × 2 + 1 + 3 = 20, and sub-types past the eighth
    // are dropped so that no id runs into the next type's range.
    for (int type = 0; type < kestova::reverbTypeNames.size(); ++type)
    {
        // addSubMenu keeps its own copy, so the one menu is cleared and refilled for each type.
        subMenu.clear();
        const auto& subTypes = kestova::reverbSubtypeNamesOf (type);
        for (int sub = 0; sub < subTypes.size() && sub < 8; ++sub)
            subMenu.addItem (8 * type + 1 + sub, subTypes[sub], true, false);
        root->addSubMenu (kestova::reverbTypeNames[type], subMenu, true);
    }

    finishComboBoxSetUp (reverbTypeComboBox, reverbPanel);
}

void MainComponent::setUpSoundCollectionComboBox()
{
    // The sound list depends on the instrument's module versions: its filler writes the items later.
    auto& comboBox = sectionTimbreComboBoxes[3];
    // The box is placed, styled and attached with no items; selecting from it must wait until its
    // items are filled.
    const auto place = FrameLayout::sectionComboPlace;
    beginComboBoxSetUp (comboBox, {place.x, place.y, 225, 40}, 23.0f, juce::Colour (lightText));
    comboBox.setJustificationType (juce::Justification::left);
    finishComboBoxSetUp (comboBox, soundCollectionPanel);
}
