// The SYSTEM page's controls, set up from the rows of SystemLayout: the STORE button, the scrolled settings
// content, and on it the value labels with their -/+ pairs and the choice lists.
#include "editor/MainComponent.h"

#include "data/NameTables.h"
#include "editor/system/SystemNames.h"

namespace
{
using SystemLayout::Kind;

// Builds a default font, then sets the typeface by name and the height; the value labels use it at
// 23.
juce::Font arialOfHeight (float height)
{
    juce::Font font;
    font.setTypefaceName ("Arial");
    font.setHeight (height);
    return font;
}
} // namespace

// Every name list maps to its shared table in NameTables. Names::none, and any value the switch
// does not list, falls through to the empty array, so a combo set up with it gets no items.
const juce::StringArray& SystemNames::of (SystemLayout::Names names)
{
    // Function-local static, so the reference returned for "no names" stays valid after the call.
    static const juce::StringArray none;
    switch (names)
    {
    case SystemLayout::Names::velocityCurve:
        return kestova::velocityCurveNames;
    case SystemLayout::Names::eqShape:
        return kestova::eqShapeNames;
    case SystemLayout::Names::halfToFour:
        return kestova::halfToFourNames;
    case SystemLayout::Names::usbMidi:
        return kestova::usbMidiNames;
    case SystemLayout::Names::offOn:
        return kestova::offOnNames;
    case SystemLayout::Names::midiRouting:
        return kestova::midiRoutingNames;
    case SystemLayout::Names::damperMode:
        return kestova::damperModeNames;
    case SystemLayout::Names::polarity:
        return kestova::polarityNames;
    case SystemLayout::Names::autoOpenClosed:
        return kestova::autoOpenClosedNames;
    case SystemLayout::Names::typeOneTwo:
        return kestova::typeOneTwoNames;
    case SystemLayout::Names::none:
        break;
    }
    return none;
}

// Returns pointers into the member arrays, not copies. A combo row fills only comboBox; a value
// row fills label and the two step buttons. A row index past numRows gives the default-constructed
// controls.
MainComponent::SystemRowControls MainComponent::systemRowControlsOf (std::size_t rowIndex)
{
    SystemRowControls controls;
    if (rowIndex >= SystemLayout::numRows)
        return controls;

    // slotOf gives the row's place among rows of its own kind. That slot indexes either the combo
    // array or the label array.
    const int slot = SystemLayout::slotOf (rowIndex);
    if (SystemLayout::rows[rowIndex].kind == Kind::combo)
    {
        controls.comboBox = &systemComboBoxes[slot];
        return controls;
    }
    controls.label = &systemValueLabels[slot];
    // Two step buttons per value slot: slot 3 uses buttons 6 (decrement) and 7 (increment).
    controls.decrement = &systemStepButtons[2 * slot];
    controls.increment = &systemStepButtons[2 * slot + 1];
    return controls;
}

// Items get ids from 1, so item index i has id i + 1 and id 0 stays free for "no selection".
// Refreshing an unusable row relies on that free id. Clearing first keeps a repeated set-up from
// doubling the list.
void MainComponent::setUpSystemComboBox (CustomComboBox& comboBox, int x, int y, int width,
                                         const juce::StringArray& items, juce::Component& parent)
{
    beginComboBoxSetUp (comboBox, {x, y, width, SystemLayout::comboHeight}, 23.0f, juce::Colour (0xFF000000));
    comboBox.setJustificationType (juce::Justification::left);
    comboBox.clear (juce::dontSendNotification);
    comboBox.addItemList (items, 1);
    finishComboBoxSetUp (comboBox, parent);
}

// The label is not editable, so a value changes only through its -/+ buttons. It starts at "0"
// until the page refresh writes the stored byte. It is added to systemContent, so it scrolls with
// the settings.
void MainComponent::setUpSystemValueLabel (juce::Label& label, int x, int y, int width)
{
    label.setFont (arialOfHeight (23.0f));
    label.setBounds (x, y, width, SystemLayout::valueHeight);
    label.setColour (juce::Label::textColourId, juce::Colour (0xFF000000));
    label.setColour (juce::Label::backgroundColourId, juce::Colour (0x00000000));
    label.setColour (juce::Label::outlineColourId, juce::Colour (0x00000000));
    label.setJustificationType (juce::Justification::centredRight);
    label.setEditable (false, false, false);
    systemContent.addAndMakeVisible (label);
    label.setText ("0", juce::dontSendNotification);
}

void MainComponent::setUpSystemPageControls()
{
    const auto store = SystemLayout::storeButtonPlace;
    setUpActionButton (systemStoreButton, store.x, store.y, "action.store.normal", "action.store.down", systemPage);

    // The content gets its picture and full size before the viewport views it, so the scroll range
    // covers the whole page.
    setFramePicture (systemContent, SystemLayout::contentPicture,
                     {0, 0, SystemLayout::contentWidth, SystemLayout::contentHeight});
    const auto view = SystemLayout::viewportBounds;
    systemViewport.setBounds (view.x, view.y, view.width, view.height);
    systemViewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    // Both scroll bars show when needed; the mouse wheel may also scroll vertically without a bar,
    // but not horizontally.
    systemViewport.setScrollBarsShown (true, true, true, false);
    systemViewport.setScrollBarThickness (FrameLayout::viewportScrollBarThickness);
    // The viewport reaches the default look-and-feel: the thumb colour holds for every scroll bar it draws.
    systemViewport.getLookAndFeel().setColour (juce::ScrollBar::thumbColourId,
                                               juce::Colour (FrameLayout::scrollBarThumbColour));
    // false: the viewport does not take ownership, as systemContent is a member and is destroyed
    // with this component.
    systemViewport.setViewedComponent (&systemContent, false);
    systemPage.addAndMakeVisible (systemViewport);

    for (std::size_t i = 0; i < SystemLayout::numRows; ++i)
    {
        const auto& row = SystemLayout::rows[i];
        const auto controls = systemRowControlsOf (i);
        const auto [x, y] = row.place;
        // Combo rows need only the list, placed at the row's x and y with its width. Value rows
        // get a label plus a step pair.
        if (row.kind == Kind::combo)
        {
            setUpSystemComboBox (*controls.comboBox, x, y, row.width, SystemNames::of (row.names), systemContent);
            continue;
        }
        setUpSystemValueLabel (*controls.label, x, y, row.width);
        // Both buttons sit stepButtonRise above the label's top. The decrement is at the row's
        // decrementX and the increment at decrementX + incrementOffset.
        setUpDecrementButton (*controls.decrement, row.decrementX, y - SystemLayout::stepButtonRise, systemContent);
        setUpIncrementButton (*controls.increment, row.decrementX + SystemLayout::incrementOffset,
                              y - SystemLayout::stepButtonRise, systemContent);
    }
}
