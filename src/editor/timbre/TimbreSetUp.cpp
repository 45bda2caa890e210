// The TIMBRE page's controls, set up from the rows of TimbreLayout: the select lists on the strip, each
// panel's model list and value entries, the A.PIANO panel's layer cover and resonance sub-panel, and the
// type buttons on the column (placed and shown by the section layout).
#include "editor/MainComponent.h"

#include "data/NameTables.h"

namespace
{
using TimbreLayout::ModelList;
using TimbreLayout::Panel;

// CLAVI, and any list the switch does not name, gets the clavi model names.
const juce::StringArray& modelNamesOf (ModelList list)
{
    switch (list)
    {
    case ModelList::tine:
        return kestova::rhodesModelNames;
    case ModelList::reed:
        return kestova::wurliModelNames;
    case ModelList::grand:
        return kestova::electricGrandModelNames;
    case ModelList::aPiano:
        return kestova::pianoModelNames;
    case ModelList::clavi:
        break;
    }
    return kestova::claviModelNames;
}
} // namespace

// Null only for a value outside the enum; setUpTimbrePanelRows uses the result without checking.
juce::Component* MainComponent::timbrePanelOf (Panel panel)
{
    switch (panel)
    {
    case Panel::tine:
        return &tineEPianoPanel;
    case Panel::reed:
        return &reedEPianoPanel;
    case Panel::grand:
        return &electricGrandPanel;
    case Panel::aPiano:
        return &aPianoTimbrePanel;
    case Panel::resonance:
        return &resonancePanel;
    case Panel::clavi:
        return &claviTimbrePanel;
    }
    return nullptr;
}

// The unnamed position arguments are ignored. Every select list is stacked at the strip's one
// place and added hidden, and callers show the one wanted. Ids start at 1, so item index equals
// timbre number.
void MainComponent::setUpTimbreSelectComboBox (CustomComboBox& comboBox, int, int, int, juce::StringArray items)
{
    // One place on the strip for every type's list, whatever the caller asks.
    const auto place = FrameLayout::stripComboPlace;
    beginComboBoxSetUp (comboBox, {place.x, place.y, FrameLayout::stripComboWidth, FrameLayout::stripComboHeight},
                        25.0f, juce::Colour (0xFFF0F0F0));
    comboBox.setJustificationType (juce::Justification::left);
    comboBox.clear (juce::dontSendNotification);
    comboBox.addItemList (items, 1);
    comboBox.addListener (this);
    timbreStrip.addChildComponent (comboBox);
}

void MainComponent::setUpTimbrePanelRows (Panel panel)
{
    auto* parent = timbrePanelOf (panel);
    // Each panel's model list sits at the same modelComboPlace within that panel.
    for (int m = 0; m < TimbreLayout::numModelComboBoxes; ++m)
        if (TimbreLayout::models[m].panel == panel)
        {
            const auto place = TimbreLayout::modelComboPlace;
            setUpParameterComboBox (timbreModelComboBoxes[m], place.x, place.y, TimbreLayout::modelComboWidth,
                                    modelNamesOf (TimbreLayout::models[m].list), *parent);
        }

    for (int i = 0; i < TimbreLayout::numRows; ++i)
    {
        const auto& row = TimbreLayout::rows[i];
        // Every row is a number entry with its label and its step pair 2 * i and 2 * i + 1.
        if (row.panel == panel)
            setUpSteppedEntry (FrameLayout::EntryKind::number, timbreLabels[i], timbreStepButtons[2 * i],
                               timbreStepButtons[2 * i + 1], row.place.x, row.place.y, *parent);
    }
}

void MainComponent::setUpTimbreControls()
{
    const auto place = FrameLayout::stripComboPlace;
    const auto width = FrameLayout::stripComboWidth;
    setUpTimbreSelectComboBox (timbreSelectComboBoxes[TimbreLayout::ePianoType], place.x, place.y, width,
                               kestova::numberedElectricPianoNames);
    setUpTimbrePanelRows (Panel::tine);
    setUpTimbrePanelRows (Panel::reed);
    setUpTimbrePanelRows (Panel::grand);

    setUpTimbreSelectComboBox (timbreSelectComboBoxes[TimbreLayout::aPianoType], place.x, place.y, width,
                               kestova::numberedPianoNames);
    setUpTimbrePanelRows (Panel::aPiano);
    // Runs after the A.PIANO rows are set up: it replaces the full piano name list set up there
    // with the list the module allows.
    fillAPianoModelComboBox();
    setFramePicture (aPianoLayerCover, TimbreLayout::layerCoverPicture, TimbreLayout::layerCoverBounds);
    // Added after the panel's entries, so the cover lies above them when visible.
    aPianoTimbrePanel.addAndMakeVisible (aPianoLayerCover);
    setFramePicture (resonancePanel, "timbre.resonance", TimbreLayout::resonanceBounds);
    // Added hidden. The resonance rows come next because this panel is their parent; the resonance
    // button shows the panel later.
    aPianoTimbrePanel.addChildComponent (resonancePanel);
    setUpTimbrePanelRows (Panel::resonance);
    const juce::String resonance (TimbreLayout::resonanceButtonPrefix);
    // The temporary strings live until the call returns, so the raw UTF-8 pointers stay valid
    // during it.
    setUpActionButton (resonanceButton, TimbreLayout::resonanceButtonPlace.x, TimbreLayout::resonanceButtonPlace.y,
                       (resonance + ".normal").toRawUTF8(), (resonance + ".down").toRawUTF8(), aPianoTimbrePanel);

    setUpTimbreSelectComboBox (timbreSelectComboBoxes[TimbreLayout::claviType], place.x, place.y, width,
                               kestova::numberedClaviNames);
    setUpTimbrePanelRows (Panel::clavi);

    // SOUND COLLECTION's select list holds the acoustic piano names and has no panel rows here.
    setUpTimbreSelectComboBox (timbreSelectComboBoxes[TimbreLayout::soundCollectionType], place.x, place.y, width,
                               kestova::numberedAcousticPianoNames);

    for (int type = 0; type < TimbreLayout::numTypes; ++type)
    {
        const auto& row = TimbreLayout::types[type];
        const juce::String prefix (row.picturePrefix);
        const auto normal = prefix + ".normal";
        // The buttons share one radio group, so selecting one turns the previous one off and gives
        // chooseTimbreType its off and on reports. Each starts at its row's y, and
        // placeTimbreTypeButton moves it later.
        setUpColumnButton (FrameLayout::timbreTypeButtonRadioGroup, timbreTypeButtons[type], FrameLayout::columnButtonX,
                           row.y, normal.toRawUTF8(), normal.toRawUTF8(), (prefix + ".down").toRawUTF8(), timbreColumn);
    }
}
