// Page, section and panel switching. Pages show what they hold; the controls that later page groups add
// (the LIVE pads and mixer, the song lists, the timbre select lists, the shared EFFECTS controls) join these
// switches with their groups.
#include "editor/MainComponent.h"
#include "editor/pages/ViewIndices.h"
#include "editor/QuietWrites.h"

#include "data/Records.h"

namespace
{
using P = kestova::ProgramData;


/** A component moved into a new parent: visible, then added (which takes it out of its old parent). */
void moveInto (juce::Component& component, juce::Component& parent)
{
    // Making the component visible before adding it keeps it showing, since addChildComponent
    // leaves its visibility as it is; index -1 puts it in front of the parent's other children.
    component.setVisible (true);
    parent.addChildComponent (component, -1);
}
} // namespace

void MainComponent::showPage (int page, bool show)
{
    // Each page hides and shows its own frames; a page number outside PageIndex changes nothing.
    switch (page)
    {
        case livePageIndex: showLivePage (show); break;
        case songPageIndex:
            // The song list goes back into songListPanel at its own place, because the LIVE page's
            // SONG MODE moves the same bank and song lists into livePage.
            placeSongList (songListPanel, SongLayout::leftListX, SongLayout::listHeight);
            songListPanel.setVisible (show);
            // The edit panel closes whether the page is shown or hidden, so the page always opens
            // on the plain list.
            songEditPanel.setVisible (false);
            songEditButton.setToggleState (false, quiet); // the edit panel it opened is closed
            break;
        case programPageIndex:
            programStrip.setVisible (show);
            sectionColumn.setVisible (show);
            // The section last chosen (currentSection) is shown or hidden with the page, so
            // returning to PROGRAM reopens it.
            showSection (currentSection, show);
            break;
        case timbrePageIndex: showTimbrePage (show); break;
        case systemPageIndex:
            systemPage.setVisible (show);
            if (show)
                refreshSystemPage();
            break;
        default: break;
    }
}

juce::ImageButton* MainComponent::pageTabOf (int page)
{
    // The tabs are listed in PageIndex order, so a page number indexes its tab; a number outside
    // 0..4 gives nullptr.
    juce::ImageButton* const tabs[] = {&liveTabButton, &songTabButton, &programTabButton, &timbreTabButton,
                                       &systemTabButton};
    return page >= 0 && page < (int)std::size (tabs) ? tabs[page] : nullptr;
}

juce::Component* MainComponent::pageFrameOf (int page)
{
    // Each page's frame is the component whose visibility tells switchToPage whether that page is
    // on screen.
    switch (page)
    {
        case livePageIndex: return &livePage;
        case songPageIndex: return &songListPanel;
        case programPageIndex: return &programStrip;
        case timbrePageIndex: return &timbreStrip;
        case systemPageIndex: return &systemPage;
        default: return nullptr;
    }
}

void MainComponent::switchToPage (int page)
{
    // An unknown page returns before anything is committed or hidden.
    if (pageFrameOf (page) == nullptr)
        return;
    // The open entry is committed while currentPage still names the old page, so isInShownView
    // still treats the edited label as shown and its text is applied.
    commitOpenEntry();
    // Every other page whose frame is visible is hidden, not only currentPage, because more than
    // one page can be left visible.
    for (int other = livePageIndex; other <= systemPageIndex; ++other)
        if (other != page && pageFrameOf (other)->isVisible())
            showPage (other, false);
    showPage (page, true);
    // currentPage changes only after the new page is shown.
    currentPage = page;
}

void MainComponent::showLivePage (bool show)
{
    // The mode's arrangement is applied whether the page is being shown or hidden.
    using namespace LiveLayout;
    // The mode numbers come from currentLiveMode; only the song and program modes are compared
    // here, and live-set modes are handled below by isLiveSetMode.
    livePage.setVisible (show);

    const int mode = currentLiveMode;
    const bool songMode = mode == LiveLayout::songMode;
    const bool programMode = mode == LiveLayout::programMode;

    // In SONG MODE the SONG page's bank and song lists move into livePage at the LIVE layout's
    // places; in other modes they are only hidden.
    moveSongListTo (livePage, {songBankComboPlace.x, songBankComboPlace.y},
                    {songListBounds.x, songListBounds.y, songListBounds.width, songListBounds.height}, songMode);
    liveMixerButton.setVisible (! songMode);
    if (! songMode)
        liveMixerButton.setToggleState (false, quiet);
    songListBackdrop.setVisible (songMode);
    // The mixer is shown only in SONG MODE; in every other mode this call hides it.
    showLiveMixer (songMode);

    for (auto& pad : songPartPads)
        pad.setVisible (songMode);
    for (auto& pad : programPads)
        pad.setVisible (programMode);
    for (auto& pad : bankPads)
        pad.setVisible (programMode);
    // Live-set pads all start hidden; refreshLiveSetPads shows the ones the current set needs.
    for (auto& pad : liveSetPads)
        pad.setVisible (false);

    if (programMode)
        liveMixerButton.setEnabled (true);
    else if (isLiveSetMode (mode))
        refreshLiveSetPads(); // shows the set's pads; the mixer button waits for a highlighted pad
}

void MainComponent::showLiveMixer (bool show)
{
    // The view shows the whole mixer, except beside the SONG MODE song list, where a mixer of more than
    // seven columns scrolls sideways instead of running off the page.
    const auto mixerSize = mixerContainer.getLocalBounds();
    // The mixer's own bounds (mixerContainer) give its full size, and mixerView is sized from
    // them.
    if (currentLiveMode == LiveLayout::songMode)
    {
        const bool scrolls = mixerSize.getWidth() > LiveLayout::songModeMixerWidth;
        // The view is never wider than songModeMixerWidth; when the mixer is wider, the view's
        // height grows by the scroll bar's thickness so the bar sits below the columns instead of
        // covering them.
        mixerView.setBounds (LiveLayout::songModeMixerPlace.x, LiveLayout::songModeMixerPlace.y,
                             juce::jmin (mixerSize.getWidth(), LiveLayout::songModeMixerWidth),
                             mixerSize.getHeight() + (scrolls ? LiveLayout::mixerScrollBarThickness : 0));
        // The backdrop is hidden in SONG MODE, where songListBackdrop is used instead.
        mixerBackdrop.setVisible (false);
    }
    else
    {
        // Outside SONG MODE the view takes the mixer's full size, offset sideways by mixerOffset.
        mixerView.setBounds (mixerSize.withPosition (mixerOffset + LiveLayout::mixerPlace.x, LiveLayout::mixerPlace.y));
        mixerBackdrop.setVisible (show);
    }
    mixerContainer.setVisible (show);
    mixerView.setVisible (show);
}

void MainComponent::moveSongListTo (juce::Component& page, juce::Point<int> bankPlace, juce::Rectangle<int> listBounds,
                                    bool show)
{
    // The SONG page's bank list and song list: moved into the page and shown, or hidden where they are.
    if (! show)
    {
        // Hidden components keep their current parent; only a show moves them.
        songBankComboBox.setVisible (false);
        songListBox.setVisible (false);
        return;
    }

    songBankComboBox.setTopLeftPosition (bankPlace);
    // The bank list only changes its top-left corner, while the song list takes the full bounds it
    // is given.
    songListBox.setBounds (listBounds);
    for (juce::Component* component :
         {static_cast<juce::Component*> (&songBankComboBox), static_cast<juce::Component*> (&songListBox)})
    {
        component->setVisible (true);
        page.addChildComponent (component, -1);
    }
}

void MainComponent::showSongEditPanel (bool show)
{
    using kestova::SongDirectory;
    const int bank = currentSongBank;
    // Only a bank below editBank is copied, so the edit bank is never copied onto itself; a bank
    // outside that range shows the panel without refilling its lists.
    if (show && bank >= 0 && bank < SongDirectory::editBank)
    {
        // The edited list starts as a copy of the current bank, which is also the first source.
        std::copy (std::begin (data.songs[bank]), std::end (data.songs[bank]),
                   std::begin (data.songs[SongDirectory::editBank]));
        selectComboBoxIndex (editBankComboBox, bank);
        // The edit list's bank list is disabled so the edited list stays tied to the bank it was
        // copied from.
        editBankComboBox.setEnabled (false);
        fillSongList (editListBox, SongDirectory::editBank);
        selectListRow (editListBox, currentSongSlot);
        selectComboBoxIndex (sourceBankComboBox, bank);
        fillSongList (sourceListBox, bank);
        selectListRow (sourceListBox, currentSongSlot);
        songAnswers.supersede (kestova::SongOperation::loadStoreListBank); // a list asked for before it opened
    }
    // Hiding also turns the edit button off quietly, so the button and the panel agree.
    if (! show)
        songEditButton.setToggleState (false, quiet);
    songEditPanel.setVisible (show);
}

void MainComponent::showTimbrePage (bool show)
{
    timbreStrip.setVisible (show);
    timbreColumn.setVisible (show);
    // Groups 0 to 4 each have a panel; any other group shows only the strip and column.
    switch (currentTimbreGroup)
    {
        case 0: showTimbreEmptyPanel (show); break;
        case 1: showEPianoTimbrePanel (show); break;
        case 2: showAPianoTimbrePanel (show); break;
        case 3: showClaviTimbrePanel (show); break;
        case 4: showSoundCollectionTimbrePanel (show); break;
        default: break;
    }
}

//==============================================================================
// PROGRAM sections

void MainComponent::showSection (int section, bool show)
{
    // Each section shows or hides its own panel; a number outside SectionIndex changes nothing.
    switch (section)
    {
        case commonSection: showCommonSection (show); break;
        case keyRangeSection: showKeyRangeSection (show); break;
        case ePianoSectionIndex: showEPianoSection (show); break;
        case aPianoSectionIndex: showAPianoSection (show); break;
        case claviSectionIndex: showClaviSection (show); break;
        case soundCollectionSectionIndex: showSoundCollectionSection (show); break;
        case externalSectionIndex: showExternalSection (show); break;
        case synthSectionIndex: showSynthSection (show); break;
        case effectsSectionIndex: showEffectsSection (show); break;
        case reverbSectionIndex: showReverbSection (show); break;
        default: break;
    }
}

void MainComponent::movePedalDestLabels (juce::Component& content, std::size_t count)
{
    // The pedal destination labels are one shared set moved into whichever section is being shown;
    // count is capped at the array size.
    for (std::size_t i = 0; i < count && i < std::size (pedalDestLabels); ++i)
        moveInto (pedalDestLabels[i], content);
}

void MainComponent::showCommonSection (bool show) { commonPanel.setVisible (show); }
void MainComponent::showReverbSection (bool show) { reverbPanel.setVisible (show); }

void MainComponent::showKeyRangeSection (bool show)
{
    // The zone selection is cleared on both show and hide, so the zone and split panels stay
    // hidden until a strip is clicked again.
    if (selectedKeyRange != nullptr)
        selectedKeyRange->setHighlighted (false);
    selectedZone = -1;
    zoneRangePanel.setVisible (false);
    splitPanel.setVisible (false);
    keyRangePanel.setVisible (show);
}

void MainComponent::showEPianoSection (bool show)
{
    if (show)
        movePedalDestLabels (ePianoContent, ProgramLayout::numPedalDestLabels);
    ePianoPanel.setVisible (show);
}

void MainComponent::showAPianoSection (bool show)
{
    if (show)
        movePedalDestLabels (aPianoContent, ProgramLayout::numPedalDestLabels);
    aPianoPanel.setVisible (show);
}

void MainComponent::showClaviSection (bool show)
{
    if (show)
        movePedalDestLabels (claviContent, ProgramLayout::numPedalDestLabels);
    claviPanel.setVisible (show);
}

void MainComponent::showSynthSection (bool show)
{
    if (show)
        movePedalDestLabels (synthContent, ProgramLayout::numPedalDestLabels);
    synthPanel.setVisible (show);
}

void MainComponent::showSoundCollectionSection (bool show)
{
    if (show)
        movePedalDestLabels (soundCollectionContent, ProgramLayout::numPedalDestLabels);
    // The unit buttons are shared by SOUND COLLECTION, EXTERNAL and EFFECTS; each of these
    // sections shows or hides them with its panel.
    soundCollectionPanel.setVisible (show);
    for (auto& button : unitButtons)
        button.setVisible (show);
    // Any nonzero selection byte counts as unit 1; this runs even when the section is hidden, and
    // showUnitButton then lights a button only if this section is currentSection.
    currentSoundCollectionUnit = data.editProgram.get (P::pageSelections + 1) != 0 ? 1 : 0;
    showUnitButton (soundCollectionSectionIndex, currentSoundCollectionUnit);
    refreshSoundCollectionPanel();
}

void MainComponent::showExternalSection (bool show)
{
    if (show)
        movePedalDestLabels (externalContent, ProgramLayout::numExternalPedalDestLabels);
    externalPanel.setVisible (show);
    for (auto& button : unitButtons)
        button.setVisible (show);
    currentExternalUnit = data.editProgram.get (P::pageSelections + 2) != 0 ? 1 : 0;
    showUnitButton (externalSectionIndex, currentExternalUnit);
    refreshExternalPanel();
}

void MainComponent::showEffectsSection (bool show)
{
    effectsPanel.setVisible (show);
    for (auto& button : unitButtons)
        button.setVisible (show);
    // The EFFECTS unit is read from pageSelections + 0, while SOUND COLLECTION uses + 1 and
    // EXTERNAL + 2.
    currentFx = data.editProgram.get (P::pageSelections) != 0 ? 1 : 0;
    showUnitButton (effectsSectionIndex, currentFx);
    refreshEffectsPage();
}

void MainComponent::showEffectPresetComboBox()
{
    // Every preset list and the placeholder are hidden first, so exactly one of them shows
    // afterwards.
    for (auto& comboBox : effectPresetComboBoxes)
        comboBox.setVisible (false);
    effectPresetPlaceholder.setVisible (false);

    // Panels 0..4 and 6..12 have a preset list (Amp, panel 5, has none); their lists are in panel order.
    const int preset = EffectsLayout::presetComboOf (currentEffectPanel);
    // A negative index from presetComboOf means the panel has no preset list, so the placeholder
    // shows.
    if (preset >= 0)
        effectPresetComboBoxes[preset].setVisible (true);
    else
        effectPresetPlaceholder.setVisible (true);
}

//==============================================================================
// TIMBRE panels

void MainComponent::showEPianoTimbrePanel (bool show)
{
    auto& selectComboBox = timbreSelectComboBoxes[TimbreLayout::ePianoType];
    selectComboBox.setVisible (show);
    // All three e-piano panels are hidden first; when showing, exactly one is made visible again.
    tineEPianoPanel.setVisible (false);
    reedEPianoPanel.setVisible (false);
    electricGrandPanel.setVisible (false);
    if (! show)
        return;

    // The selected timbre's panel; one without a timbre shows the tine panel.
    switch (kestova::ePianoPanelOf (selectComboBox.getSelectedItemIndex()))
    {
        case 1: reedEPianoPanel.setVisible (true); break;
        case 2: electricGrandPanel.setVisible (true); break;
        default: tineEPianoPanel.setVisible (true); break;
    }
}

void MainComponent::showAPianoTimbrePanel (bool show)
{
    timbreSelectComboBoxes[TimbreLayout::aPianoType].setVisible (show);
    aPianoTimbrePanel.setVisible (show);
}

void MainComponent::showClaviTimbrePanel (bool show)
{
    timbreSelectComboBoxes[TimbreLayout::claviType].setVisible (show);
    claviTimbrePanel.setVisible (show);
}

void MainComponent::showSoundCollectionTimbrePanel (bool show)
{
    timbreSelectComboBoxes[TimbreLayout::soundCollectionType].setVisible (show);
    soundCollectionTimbrePanel.setVisible (show);
}
void MainComponent::showTimbreEmptyPanel (bool show) { timbreEmptyPanel.setVisible (show); }

//==============================================================================
// The live-set pad program menu

void MainComponent::liveSetPadMenuCallback (int result, MainComponent* editor, LiveSetMenuTarget target)
{
    // Applies only to the pad and live-set mode captured when the menu opened, and only while that mode is
    // still shown: a mode changed meanwhile, or a pad outside the set, changes nothing.
    if (editor == nullptr || result <= 0 || result > kestova::numPrograms)
        return;
    // Only modes 2 and 3 have stored sets (liveSets rows 0 and 1 via liveMode - 2); the menu's
    // mode must also still be the current one.
    if (target.liveMode != editor->currentLiveMode || (target.liveMode != 2 && target.liveMode != 3))
        return;
    // The pad bound comes from the size of a live-set row, so one check covers both sets.
    if (target.pad < 0 || target.pad >= (int) std::size (editor->liveSets[0]))
        return;

    // The menu's item ids are 1-based; result 38 stores program 37.
    const int program = result - 1;
    editor->liveSets[target.liveMode - 2][target.pad] = program;
    // The pad text takes the program split as program >> 4 and program & 15; program 37 gives 2
    // and 5.
    editor->setProgramPadText (editor->liveSetPads[target.pad], program >> 4, program & 15);
    // The list is set with an async notification, so its change is reported later rather than
    // during this callback.
    editor->programComboBox.setSelectedId (program + 1, juce::sendNotificationAsync);
    editor->awaitLiveSetProgram();
    editor->sendSelectProgram (false);
}
