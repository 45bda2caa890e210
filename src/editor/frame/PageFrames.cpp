// The frames of the SONG, LIVE, SYSTEM and TIMBRE pages and the confirmation panels.
#include "editor/MainComponent.h"

// Each page panel gets its full-page picture and is added hidden before its controls are set up;
// each confirmation panel is added after its page, so it is drawn above it.
void MainComponent::setUpSongPageFrames()
{
    setFramePicture (songListPanel, "page.songlist", FrameLayout::fullPageBounds);
    addChildComponent (songListPanel);
    setUpSongListControls();
    setUpConfirmPanelFrame (storeSongPanel, "confirm.storesong");
    setFramePicture (songEditPanel, "page.songedit", FrameLayout::fullPageBounds);
    addChildComponent (songEditPanel);
    setUpSongEditControls();
    setUpConfirmPanelFrame (storeSongListPanel, "confirm.storelist");
}

// The live page is added hidden, to be shown by page switching.
void MainComponent::setUpLivePageFrame()
{
    setFramePicture (livePage, "page.live", FrameLayout::fullPageBounds);
    addChildComponent (livePage);
}

// The system page is added hidden, followed by its store confirmation panel.
void MainComponent::setUpSystemPageFrame()
{
    setFramePicture (systemPage, "page.system", FrameLayout::fullPageBounds);
    addChildComponent (systemPage);
    setUpConfirmPanelFrame (storeSystemPanel, "confirm.storesystem");
}

// The store button is a child of the timbre strip, so it moves and hides with the strip.
void MainComponent::setUpTimbreFrame()
{
    setFramePicture (timbreStrip, FrameLayout::timbreStripPicture, FrameLayout::stripBounds);
    addChildComponent (timbreStrip);
    const auto& store = FrameLayout::timbreStoreButtonRow;
    const juce::String prefix (store.picturePrefix);
    setUpActionButton (timbreStoreButton, store.x, store.y, (prefix + ".normal").toRawUTF8(),
                       (prefix + ".down").toRawUTF8(), timbreStrip);

    setFramePicture (timbreColumn, FrameLayout::columnPicture, FrameLayout::columnBounds);
    addChildComponent (timbreColumn);

    juce::ImageComponent* const panels[] = {&timbreEmptyPanel,          &tineEPianoPanel,   &reedEPianoPanel,
                                            &electricGrandPanel,        &aPianoTimbrePanel, &claviTimbrePanel,
                                            &soundCollectionTimbrePanel};
    // Fails to compile if the panel list and the layout's picture table differ in length.
    static_assert (std::size (panels) == FrameLayout::numTimbrePanels);
    for (size_t i = 0; i < std::size (panels); ++i)
        setUpPagePanel (panels[i], FrameLayout::timbrePanelPictures[i]);
}

// The timbre store confirmation uses the same frame set-up as the other confirmation panels.
void MainComponent::setUpStoreTimbrePanelFrame() { setUpConfirmPanelFrame (storeTimbrePanel, "confirm.storetimbre"); }
