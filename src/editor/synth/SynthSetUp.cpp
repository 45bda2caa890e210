// The SYNTH-8 section's own controls, set up from the rows of SynthLayout: preset buttons, selector pairs
// and overlays, knobs, lamp switches, choice boxes, voice and noise buttons, envelope drawings, the step
// grid with its row destinations and the sequence buttons.
#include "editor/MainComponent.h"
#include "editor/frame/FrameStyle.h"

#include "controls/Artwork.h"
#include "data/NameTables.h"
#include "data/ValueFormText.h"

namespace
{
using SynthParent = SynthLayout::Parent;

// The prefix and state are joined as they are, so "knob" with ".down" gives "knob.down".
juce::String pictureId (const char* prefix, const char* state) { return juce::String (prefix) + state; }

} // namespace

juce::Component& MainComponent::synthRowParent (SynthParent parent)
{
    // Each overlay parent returns its overlay. Content, and any value not listed, returns
    // synthContent.
    switch (parent)
    {
    case SynthParent::osc2Overlay:
        return osc2Overlay;
    case SynthParent::modEnvelopeOverlay:
        return modEnvelopeOverlay;
    case SynthParent::lfo2Overlay:
        return lfo2Overlay;
    case SynthParent::content:
        break;
    }
    return synthContent;
}

//==============================================================================
// The routines

void MainComponent::setUpKnob (NumKnob& knob, int x, int y, int minimum, int maximum, juce::Component& parent)
{
    knob.setViewportIgnoreDragFlag (true);
    knob.setTopLeftPosition (x, y);
    knob.setRange (minimum, maximum, 1.0);
    // MainComponent listens to every knob it sets up.
    knob.addListener (this);
    parent.addAndMakeVisible (knob);
}

void MainComponent::setUpSynthSwitch (juce::ImageButton& button, int x, int y, juce::Component& parent)
{
    // The switch uses the off picture for two states and the on picture for the third, and is
    // added to the given parent at x, y.
    setUpImageButton (button, {"switch.synth.off", "switch.synth.off", "switch.synth.on", true, true, 0, true, true},
                      {x, y}, parent);
}

// x and y are not used. The drawing's place comes from the origin that envelopePath applies to the
// path.
void MainComponent::setUpEnvelopeShape (juce::DrawablePath& shape, int, int, juce::Component& parent)
{
    shape.setFill (juce::FillType (juce::Colours::transparentBlack));
    shape.setStrokeFill (juce::FillType (juce::Colour (SynthLayout::envelopeColour)));
    const juce::PathStrokeType stroke (SynthLayout::envelopeThickness, juce::PathStrokeType::beveled,
                                       juce::PathStrokeType::rounded);
    if (shape.getStrokeType() != stroke)
        shape.setStrokeType (stroke);
    // The drawing takes no clicks, so controls under it still receive them.
    shape.setInterceptsMouseClicks (false, false);
    parent.addAndMakeVisible (shape);
}

void MainComponent::setUpSynthPresetButtons()
{
    // The buttons pair with presetButtonRows by index: save with row 0 and load with row 1. They
    // are placed on synthPanel, not synthContent.
    juce::ImageButton* const buttons[] = {&synthPresetSaveButton, &synthPresetLoadButton};
    for (std::size_t i = 0; i < std::size (buttons); ++i)
    {
        const auto& row = SynthLayout::presetButtonRows[i];
        const auto normal = pictureId (row.picturePrefix, ".normal");
        const auto down = pictureId (row.picturePrefix, ".down");
        setUpImageButton (*buttons[i],
                          {normal.toRawUTF8(), normal.toRawUTF8(), down.toRawUTF8(), true, true, 0, true, true},
                          {row.place.x, row.place.y}, synthPanel);
    }
}

void MainComponent::setUpSynthSelectorButtons()
{
    for (std::size_t i = 0; i < SynthLayout::numSelectors; ++i)
    {
        const auto& row = SynthLayout::selectorRows[i];
        const auto normal = pictureId (row.picturePrefix, ".normal");
        const auto down = pictureId (row.picturePrefix, ".down");
        // Every selector sits at selectorX. The radio group from each row makes the two buttons of
        // a pair exclusive.
        setUpImageButton (
            synthSelectorButtons[i],
            {normal.toRawUTF8(), normal.toRawUTF8(), down.toRawUTF8(), true, true, row.radioGroup, true, true},
            {SynthLayout::selectorX, row.y}, synthContent);
    }
}

void MainComponent::setUpStepSequenceGrid()
{
    const auto font = arialFont (19.0f);
    const juce::Colour none (0x00000000), text (SynthLayout::stepCellTextColour);

    for (int r = 0; r < SynthLayout::gridRows; ++r)
        for (int c = 0; c < SynthLayout::gridColumns; ++c)
        {
            auto& cell = stepSequenceLabels[SynthLayout::gridColumns * r + c];
            const auto place = SynthLayout::cellPlace (r, c);
            cell.setBounds (place.x, place.y, SynthLayout::cellWidth, SynthLayout::cellHeight);
            if (cell.getFont() != font)
                cell.setFont (font);
            if (cell.getJustificationType() != juce::Justification::centred)
                cell.setJustificationType (juce::Justification::centred);

            // Row 0 holds notes (END, H, R, -60 .. +60) and never starts with an end or a hold; rows 1..3
            // hold signed values.
            const auto& names = r == 0 ? kestova::holdRestStepNames : kestova::signedStepNames;
            // Row 0, column 0 allows 2..size-1, and every other cell allows 0..size-1 of its names
            // list.
            cell.setRange (r == 0 && c == 0 ? 2.0 : 0.0, names.size() - 1, 1.0);
            cell.setValueNames (names);

            cell.setViewportIgnoreDragFlag (true);
            if (!cell.getBorderSize().isEmpty())
                cell.setBorderSize ({0, 0, 0, 0});
            // A single click opens the editor, and losing focus keeps the typed text.
            cell.setEditable (true, false, false);
            cell.setEditorBorder ({7, 4, 0, 0});
            cell.enableUpperCaseEntry();
            cell.setColour (juce::TextEditor::backgroundColourId, none);
            cell.setColour (juce::TextEditor::focusedOutlineColourId, none);
            cell.setColour (juce::TextEditor::textColourId, text);
            cell.setColour (juce::TextEditor::highlightedTextColourId, text);
            cell.setColour (juce::TextEditor::highlightColourId, juce::Colour (0xFF388AF9));
            cell.setColour (juce::TextEditor::shadowColourId, none);
            cell.setColour (juce::Label::textColourId, text);
            // The transparent background is what refreshStepPositionMarks restores when it clears
            // a running-step mark.
            cell.setColour (juce::Label::backgroundColourId, none);
            cell.addListener (this);
            synthContent.addAndMakeVisible (cell);
        }
}

//==============================================================================
// The whole section below its header and shared rows

void MainComponent::setUpSynthSection()
{
    setUpSynthPresetButtons();
    setUpSynthSelectorButtons();

    // The content's own controls first, then the overlays over them, then what the overlays carry.
    const auto setUpRowsOf = [this] (SynthParent parent)
    {
        auto& container = synthRowParent (parent);
        for (std::size_t i = 0; i < SynthLayout::numKnobs; ++i)
        {
            const auto& row = SynthLayout::knobRows[i];
            if (row.parent == parent)
                setUpKnob (synthKnobs[i], row.place.x, row.place.y, row.minimum, row.maximum, container);
        }
        for (std::size_t i = 0; i < SynthLayout::numSwitches; ++i)
        {
            const auto& row = SynthLayout::switchRows[i];
            if (row.parent == parent)
                setUpSynthSwitch (synthSwitches[i], row.place.x, row.place.y, container);
        }
        for (std::size_t i = 0; i < SynthLayout::numCombos; ++i)
        {
            const auto& row = SynthLayout::comboRows[i];
            if (row.parent == parent)
                setUpSynthComboBox (synthComboBoxes[i], row.place.x, row.place.y, row.width,
                                    kestova::nameList (row.names), container);
        }
    };

    // Content rows are added before the overlays, so the overlays lie above them.
    setUpRowsOf (SynthParent::content);

    // The ARP tempo shows tempo labels and is not typed into.
    for (std::size_t i = 0; i < SynthLayout::numKnobs; ++i)
        if (SynthLayout::knobRows[i].rule == SynthLayout::KnobRule::arpTempo)
        {
            // refreshArpTempo later replaces these names with division names while the tempo is
            // synced.
            synthKnobs[i].setValueNames (kestova::tempoLabels);
            synthKnobs[i].setTextBoxIsEditable (false);
        }

    // The loop runs over the rows, so each button array must have at least as many entries as its
    // rows table.
    const auto setUpChoiceButtons = [this] (auto& buttons, const auto& rows, int radioGroup)
    {
        for (std::size_t i = 0; i < std::size (rows); ++i)
        {
            const auto normal = pictureId (rows[i].picturePrefix, ".normal");
            const auto down = pictureId (rows[i].picturePrefix, ".down");
            setUpImageButton (
                buttons[i],
                {normal.toRawUTF8(), normal.toRawUTF8(), down.toRawUTF8(), true, true, radioGroup, true, true},
                {rows[i].place.x, rows[i].place.y}, synthContent);
        }
    };
    setUpChoiceButtons (voiceModeButtons, SynthLayout::voiceModeRows, SynthLayout::voiceModeRadioGroup);
    setUpChoiceButtons (noiseTypeButtons, SynthLayout::noiseTypeRows, SynthLayout::noiseTypeRadioGroup);

    // The amp drawing goes on the content. The mod drawing is added to its overlay only after the
    // overlay's own rows, so it lies over them.
    setUpEnvelopeShape (envelopeShapes[0], 0, 0, synthContent);

    for (const auto& overlay : SynthLayout::overlays)
    {
        // Each overlay's parent must be one of the three overlays, which are picture components.
        // Each is added hidden, and the showSelected routines make it visible.
        auto& component = static_cast<juce::ImageComponent&> (synthRowParent (overlay.parent));
        setFramePicture (component, SynthLayout::pictureOf (overlay.parent), overlay.bounds);
        synthContent.addChildComponent (component);
        setUpRowsOf (overlay.parent);
    }

    setUpEnvelopeShape (envelopeShapes[1], 0, 0, modEnvelopeOverlay);

    // The pitch destination: a picture of the destination (given by its refresher), stepped by clicks.
    const auto destination = SynthLayout::pitchDestinationPlace;
    // The button takes the size of the first destination picture. refreshModPitchDest supplies the
    // picture itself.
    const auto size = Artwork::bounds (SynthLayout::pitchDestinationPictures[0]);
    modPitchDestButton.setBounds (destination.x, destination.y, size.getWidth(), size.getHeight());
    // The destination steps on mouse press rather than on release.
    modPitchDestButton.setTriggeredOnMouseDown (true);
    modPitchDestButton.addListener (this);
    modEnvelopeOverlay.addAndMakeVisible (modPitchDestButton);

    setUpStepSequenceGrid();
    // Step row combos list modSourceNames. Combo index 0 serves grid row 1, as in
    // registerSynthEditing.
    for (std::size_t row = 0; row < std::size (stepRowComboBoxes); ++row)
    {
        const auto place = SynthLayout::stepRowComboPlaces[row];
        setUpSynthComboBox (stepRowComboBoxes[row], place.x, place.y, SynthLayout::stepRowComboWidth,
                            kestova::modSourceNames, synthContent);
    }

    // The buttons pair with sequenceButtonRows by index: load, save, store.
    juce::ImageButton* const sequenceButtons[] = {&sequenceLoadButton, &sequenceSaveButton, &sequenceStoreButton};
    for (std::size_t i = 0; i < std::size (sequenceButtons); ++i)
    {
        const auto& row = SynthLayout::sequenceButtonRows[i];
        setUpActionButton (*sequenceButtons[i], row.place.x, row.place.y,
                           pictureId (row.picturePrefix, ".normal").toRawUTF8(),
                           pictureId (row.picturePrefix, ".down").toRawUTF8(), synthContent);
    }
}
