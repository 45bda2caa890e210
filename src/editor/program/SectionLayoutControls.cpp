// The section layout: the section buttons, KEY RANGE rows and LIVE mixer strips follow the instrument's order
// of sections.
#include "editor/MainComponent.h"

#include "data/SectionLayout.h"

namespace
{
/** The section button (currentSection numbering) of a section type, -1 for other types. */
int sectionButtonOfType (int type)
{
    constexpr int buttons[] = {2, 5, 4, 3, 6, 7}; // E.PIANO, SOUND COLLECTION, CLAVI, A.PIANO, EXTERNAL, SYNTH-8
    return type >= 0 && type < (int) std::size (buttons) ? buttons[type] : -1;
}

constexpr int firstSectionButtonY = 228;
constexpr int sectionButtonStep = 52;
} // namespace

int MainComponent::placeSectionControls (int type, int row, int extra, bool visible)
{
    const int button = sectionButtonOfType (type);
    if (button >= 0)
    {
        auto& sectionButton = sectionButtons[button];
        sectionButton.setTopLeftPosition (FrameLayout::columnButtonX, firstSectionButtonY + sectionButtonStep * row);
        sectionButton.setVisible (visible);
    }
    placeTimbreTypeButton (type, firstSectionButtonY + sectionButtonStep * row, visible);

    const int keyRangeRow = ProgramLayout::keyRangeRowOfSectionType (type);
    if (keyRangeRow >= 0)
    {
        auto& rowComponent = keyRangeRows[keyRangeRow];
        rowComponent.setTopLeftPosition (ProgramLayout::keyRangeRowX,
                                         ProgramLayout::keyRangeRows[0].y + ProgramLayout::keyRangeRowStep * row);
        rowComponent.setVisible (visible);
    }

    const int strip = LiveLayout::stripOfSectionType (type);
    if (strip >= 0)
    {
        mixerStrips[strip].setTopLeftPosition ((row + extra) * LiveLayout::mixerColumnWidth, 0);
        mixerStrips[strip].setVisible (visible);
    }

    return kestova::mixerColumnsOf (type);
}

void MainComponent::hideSectionControls()
{
    for (int type = 0; type < 8; ++type)
        placeSectionControls (type, 0, 0, false);
}

void MainComponent::layoutSectionControls()
{
    hideSectionControls();
    hideTimbreTypePanels();

    const auto layout = kestova::layOutSections (data.sectionOrder, kestova::InstrumentData::numSectionTypes);
    for (const auto& placement : layout.placements)
        placeSectionControls (placement.type, placement.row, placement.column - placement.row, true);

    if (! layout.hasTimbreSection)
        currentTimbreGroup = 0;
    mixerOffset = layout.mixerOffset;

    // The mixer holds every column in use: with all six sections that is eight, one more than its
    // constructed width, which would cut the last strip off.
    mixerContainer.setSize (LiveLayout::mixerColumnWidth * juce::jmax (7, layout.columns), mixerContainer.getHeight());

    if (currentPage == 3)
        showTimbrePage (true);
    showLiveMixer (mixerContainer.isVisible());
}
