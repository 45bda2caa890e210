// Refreshers of the TIMBRE page: the panel of each type shows the timbre the program's section uses.
// A timbre number outside its group shows a panel with nothing to edit. Nothing here notifies, sends or
// writes the data.
#include "editor/MainComponent.h"
#include "editor/QuietWrites.h"

#include "data/NameTables.h"

namespace
{
using TimbreLayout::ModelList;
using TimbreLayout::Panel;

/** The program section whose timbre number a group follows. */
int sectionOfGroup (int group)
{
    // Groups 0, 1 and 2 follow the E.PIANO, A.PIANO and CLAVI sections; any other group gives -1.
    constexpr int sections[] = {kestova::ePianoSection, kestova::aPianoSection, kestova::claviSection};
    return group >= 0 && group < 3 ? sections[group] : -1;
}
} // namespace

// The timbre number is byte 0 of the section in the edited program. A group without a section
// gives -1.
int MainComponent::programTimbreNumber (int group)
{
    const int section = sectionOfGroup (group);
    return section >= 0 ? data.editProgram.section (section).get (0) : -1;
}

// Null whenever data.timbre has no record for the group and number. Every refresher treats null as
// "nothing to edit".
kestova::TimbreData* MainComponent::editedTimbre (int group)
{
    return data.timbre (group, programTimbreNumber (group));
}

// Without a timbre, the label and both step buttons are disabled and the label is blanked.
// Otherwise counters show the plain number and other rows the offset form of the stored code.
void MainComponent::refreshTimbreRow (int rowIndex)
{
    if (rowIndex < 0 || rowIndex >= TimbreLayout::numRows)
        return;
    const auto& row = TimbreLayout::rows[rowIndex];
    auto& label = timbreLabels[rowIndex];
    const auto* timbre = editedTimbre (TimbreLayout::groupOf (row.panel));

    for (juce::Component* c : {(juce::Component*)&label, (juce::Component*)&timbreStepButtons[2 * rowIndex],
                               (juce::Component*)&timbreStepButtons[2 * rowIndex + 1]})
        c->setEnabled (timbre != nullptr);

    if (timbre == nullptr)
        setLabelText (label, {});
    else if (row.counter)
        setIntegerText (label, timbre->get (row.byte));
    else
        setOffsetText (label, timbre->get (row.byte));
}

void MainComponent::refreshTimbreModel (int modelIndex)
{
    if (modelIndex < 0 || modelIndex >= TimbreLayout::numModelComboBoxes)
        return;
    const auto& model = TimbreLayout::models[modelIndex];
    auto& comboBox = timbreModelComboBoxes[modelIndex];
    // Without a timbre the list is disabled and id 0 clears its selection.
    const auto* timbre = editedTimbre (TimbreLayout::groupOf (model.panel));
    comboBox.setEnabled (timbre != nullptr);
    if (timbre == nullptr)
    {
        comboBox.setSelectedId (0, quiet);
        return;
    }

    const int code = timbre->get (kestova::TimbreData::modelByte);
    switch (model.list)
    {
    case ModelList::tine:
    case ModelList::reed:
        // Tine and reed share one code-to-item mapping. Grand takes the code minus its base:
        // electricGrandModelCode + 2 selects item 2.
        selectComboBoxIndex (comboBox, kestova::ePianoModelItem (code));
        return;
    case ModelList::grand:
        selectComboBoxIndex (comboBox, code - kestova::electricGrandModelCode);
        return;
    case ModelList::aPiano:
        // Its list holds the models the sound module offers, with ids model + 1.
        comboBox.setSelectedId (comboBox.indexOfItemId (code + 1) >= 0 ? code + 1 : 0, quiet);
        return;
    case ModelList::clavi:
        // Clavi codes are item indexes as they stand.
        selectComboBoxIndex (comboBox, code);
        return;
    }
}

// Refreshes the panel's model list first, then each of its rows, all from the same edited timbre.
void MainComponent::refreshTimbrePanel (Panel panel)
{
    for (int m = 0; m < TimbreLayout::numModelComboBoxes; ++m)
        if (TimbreLayout::models[m].panel == panel)
            refreshTimbreModel (m);
    for (int i = 0; i < TimbreLayout::numRows; ++i)
        if (TimbreLayout::rows[i].panel == panel)
            refreshTimbreRow (i);
}

void MainComponent::refreshTineEPianoPanel() { refreshTimbrePanel (Panel::tine); }
void MainComponent::refreshReedEPianoPanel() { refreshTimbrePanel (Panel::reed); }
void MainComponent::refreshElectricGrandPanel() { refreshTimbrePanel (Panel::grand); }

void MainComponent::refreshEPianoTimbrePage()
{
    // Reshows the E.PIANO panel only while page 3 is on screen with group 1 chosen.
    if (currentPage == 3 && currentTimbreGroup == 1)
        showEPianoTimbrePanel (true);

    // ePianoPanelOf sorts the E.PIANO timbre number: 1 means reed, 2 electric grand, and anything
    // else tine. Only that panel is redrawn.
    switch (kestova::ePianoPanelOf (programTimbreNumber (0)))
    {
    case 1:
        refreshReedEPianoPanel();
        break;
    case 2:
        refreshElectricGrandPanel();
        break;
    default:
        refreshTineEPianoPanel();
        break;
    }
}

void MainComponent::refreshAPianoTimbrePage()
{
    refreshTimbrePanel (Panel::aPiano);
    refreshTimbrePanel (Panel::resonance);

    // Layer Level can be set only for the layered models: the cover hides it for the others.
    const auto* timbre = editedTimbre (1);
    // The cover is shown when there is no timbre or the model has no layer level, so the Layer
    // Level entry stays usable only for layered models.
    aPianoLayerCover.setVisible (timbre == nullptr
                                 || !kestova::hasLayerLevel (timbre->get (kestova::TimbreData::modelByte)));
}

void MainComponent::refreshClaviTimbrePage() { refreshTimbrePanel (Panel::clavi); }

// Rebuilds the A.PIANO model list from the module's version entry 2, capped at the name table's
// size. Empty names are skipped, but ids stay i + 1, so each id still equals model + 1. Gaps in
// the list are why refresh and choose go by id.
void MainComponent::fillAPianoModelComboBox()
{
    for (int m = 0; m < TimbreLayout::numModelComboBoxes; ++m)
    {
        if (TimbreLayout::models[m].list != ModelList::aPiano)
            continue;
        auto& comboBox = timbreModelComboBoxes[m];
        comboBox.clear (quiet);
        const int count =
            juce::jmin (kestova::aPianoModelCount (data.moduleVersions[2]), kestova::pianoModelNames.size());
        for (int i = 0; i < count; ++i)
            if (kestova::pianoModelNames[i].isNotEmpty())
                comboBox.addItem (kestova::pianoModelNames[i], i + 1);
    }
}

void MainComponent::refreshTimbreSelection (int section)
{
    const int type = section == kestova::ePianoSection   ? TimbreLayout::ePianoType
                     : section == kestova::aPianoSection ? TimbreLayout::aPianoType
                     : section == kestova::claviSection  ? TimbreLayout::claviType
                                                         : -1;
    if (type < 0)
        return;

    // The select list's item index is the section's timbre number. Sections other than the three
    // listed return earlier without changing anything.
    selectComboBoxIndex (timbreSelectComboBoxes[type], data.editProgram.section (section).get (0));
    if (type == TimbreLayout::ePianoType)
        refreshEPianoTimbrePage();
    else if (type == TimbreLayout::aPianoType)
        refreshAPianoTimbrePage();
    else
        refreshClaviTimbrePage();
}

void MainComponent::hideTimbreTypePanels()
{
    for (int type : {TimbreLayout::ePianoType, TimbreLayout::aPianoType, TimbreLayout::claviType})
        timbreSelectComboBoxes[type].setVisible (false);
    // The resonance sub-panel is not in this list; it keeps its own state inside the A.PIANO
    // panel.
    for (auto* panel : {&tineEPianoPanel, &reedEPianoPanel, &electricGrandPanel, &aPianoTimbrePanel, &claviTimbrePanel})
        panel->setVisible (false);
}

// Other section types, including SOUND COLLECTION, leave the button untouched: neither moved nor
// hidden.
void MainComponent::placeTimbreTypeButton (int sectionType, int y, bool visible)
{
    // Section types 0 E.PIANO, 2 CLAVI, 3 A.PIANO have a timbre type; SOUND COLLECTION's button stays hidden.
    const int type = sectionType == 0   ? TimbreLayout::ePianoType
                     : sectionType == 3 ? TimbreLayout::aPianoType
                     : sectionType == 2 ? TimbreLayout::claviType
                                        : -1;
    if (type < 0)
        return;
    timbreTypeButtons[type].setTopLeftPosition (FrameLayout::columnButtonX, y);
    timbreTypeButtons[type].setVisible (visible);
}
