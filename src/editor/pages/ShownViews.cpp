// Which view each frame belongs to, so that a control acts only while its page (and, on the PROGRAM page,
// its section and effect panel) is the one shown; and the commit of an entry still open when the view
// changes.
#include "editor/MainComponent.h"
#include "editor/pages/ViewIndices.h"

void MainComponent::registerShownViews()
{
    const auto page = [this] (juce::Component& frame, int p) { frameViews[&frame] = {p, -1, -1}; };

    // PROGRAM: the strip, the section column (section buttons and lamps) and the unit buttons act in every
    // section; each section panel in its own section (currentSection numbering), each effect panel only
    // while it is the one shown.
    page (programStrip, programPageIndex);
    page (sectionColumn, programPageIndex);
    page (storeProgramPanel, programPageIndex);
    for (auto& button : unitButtons)
        page (button, programPageIndex);

    juce::Component* const sectionPanels[] = {&commonPanel,  &keyRangePanel,        &ePianoPanel,   &aPianoPanel,
                                              &claviPanel,   &soundCollectionPanel, &externalPanel, &synthPanel,
                                              &effectsPanel, &reverbPanel};
    for (int section = 0; section < (int)std::size (sectionPanels); ++section)
        frameViews[sectionPanels[section]] = {programPageIndex, section, -1};
    for (int panel = 0; panel < (int)std::size (effectPanels); ++panel)
        frameViews[&effectPanels[panel]] = {programPageIndex, effectsSectionIndex, panel};

    page (livePage, livePageIndex);

    page (songListPanel, songPageIndex);
    page (songEditPanel, songPageIndex);
    page (storeSongPanel, songPageIndex);
    page (storeSongListPanel, songPageIndex);

    for (juce::Component* frame :
         {static_cast<juce::Component*> (&timbreStrip), static_cast<juce::Component*> (&timbreColumn),
          static_cast<juce::Component*> (&storeTimbrePanel), static_cast<juce::Component*> (&timbreEmptyPanel),
          static_cast<juce::Component*> (&tineEPianoPanel), static_cast<juce::Component*> (&reedEPianoPanel),
          static_cast<juce::Component*> (&electricGrandPanel), static_cast<juce::Component*> (&aPianoTimbrePanel),
          static_cast<juce::Component*> (&claviTimbrePanel),
          static_cast<juce::Component*> (&soundCollectionTimbrePanel)})
        page (*frame, timbrePageIndex);

    page (systemPage, systemPageIndex);
    page (storeSystemPanel, systemPageIndex);
}

MainComponent::ShownView MainComponent::shownViewOf (const juce::Component& control) const
{
    for (auto* component = &control; component != nullptr && component != this;
         component = component->getParentComponent())
    {
        const auto view = frameViews.find (component);
        if (view != frameViews.end())
            return view->second;
    }
    return {};
}

bool MainComponent::isInShownView (const juce::Component& control, ViewMatch match) const
{
    const auto view = shownViewOf (control);
    const auto differs = [] (int place, int shown) { return place >= 0 && place != shown; };

    if (differs (view.page, currentPage))
        return false;
    if (match == ViewMatch::section && differs (view.section, currentSection))
        return false;
    return !differs (view.effectPanel, currentEffectPanel);
}

void MainComponent::commitOpenEntry()
{
    for (auto& entry : labelActions)
        if (entry.first->isBeingEdited())
            entry.first->hideEditor (false); // reports the text (labelTextChanged) if it changed
}
