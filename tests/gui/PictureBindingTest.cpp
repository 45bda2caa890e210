// The editor's pictures on a window: decoded when their frame is first on screen, at once (before the
// next paint) when a hidden frame is made visible, and never over a picture set directly.
#include "controls/Artwork.h"
#include "editor/MainComponent.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class PictureBinding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<juce::DocumentWindow> ("Pictures", juce::Colours::black, 0);
        window->setUsingNativeTitleBar (true);
        window->setContentNonOwned (&editor, true);
    }

    void TearDown() override
    {
        window->clearContentComponent();
        window.reset();
    }

    static bool samePixels (const juce::Image& a, const juce::Image& b)
    {
        if (a.getBounds() != b.getBounds())
            return false;
        const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData db (b, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (da.getPixelColour (x, y) != db.getPixelColour (x, y))
                    return false;
        return true;
    }

    static bool isBound (const juce::ImageComponent& c, const char* id)
    {
        return c.getImage().isValid() && c.getImage().getBounds() == Artwork::bounds (id);
    }

    MainComponent editor;
    std::unique_ptr<juce::DocumentWindow> window;
};
} // namespace

TEST_F (PictureBinding, ShowingTheWindowBindsTheHeaderAndTheStartPageOnly)
{
    EXPECT_TRUE (editor.headerImage.getImage().isNull());
    EXPECT_TRUE (editor.pictureBinder.isPending (editor.liveTabButton));

    window->setVisible (true);
    ASSERT_TRUE (editor.isShowing());

    EXPECT_TRUE (isBound (editor.headerImage, "header.background"));
    EXPECT_TRUE (isBound (editor.connectionLed, "indicator.off"));
    for (auto* tab : {&editor.liveTabButton, &editor.programTabButton, &editor.connectButton})
    {
        EXPECT_TRUE (tab->getNormalImage().isValid());
        EXPECT_TRUE (tab->getOverImage().isValid());
        EXPECT_TRUE (tab->getDownImage().isValid());
    }
    EXPECT_EQ (editor.liveTabButton.getBounds(), juce::Rectangle<int> (242, 0, 104, 78));

    // The start page (LIVE, SONG MODE with the mixer) is bound; every other frame is hidden at start, and
    // so still without its pictures.
    ASSERT_EQ (editor.currentLiveMode, 0);
    EXPECT_TRUE (isBound (editor.livePage, "page.live"));
    EXPECT_TRUE (isBound (editor.songListBackdrop, "live.songbackdrop"));
    EXPECT_TRUE (isBound (editor.mixerStrips[0], "mixer.strip.ep"));
    EXPECT_TRUE (isBound (editor.mixerStrips[3], "mixer.strip.sc"));
    EXPECT_TRUE (editor.liveModeButtons[0].getNormalImage().isValid());
    EXPECT_TRUE (editor.mixerEnableButtons[7].getDownImage().isValid());
    for (auto* hidden : {&editor.programStrip, &editor.commonPanel, &editor.synthPanel, &editor.synthContent,
                         &editor.ePianoPanel, &editor.keyRangePanel, &editor.systemPage, &editor.storeTimbrePanel,
                         &editor.mixerBackdrop})
        EXPECT_TRUE (hidden->getImage().isNull());
    EXPECT_TRUE (editor.sectionButtons[0].getNormalImage().isNull());
    EXPECT_TRUE (editor.sectionEnableButtons[5].getNormalImage().isNull());
}

TEST_F (PictureBinding, AHiddenFrameHasItsPicturesAsSoonAsItIsMadeVisible)
{
    window->setVisible (true);
    ASSERT_TRUE (editor.synthPanel.getImage().isNull());

    // No message loop runs between: the pictures are there before the frame is next painted.
    editor.synthPanel.setVisible (true);
    EXPECT_TRUE (isBound (editor.synthPanel, "panel.synth"));
    EXPECT_EQ (editor.synthPanel.getImage().getBounds(), juce::Rectangle<int> (0, 0, 890, 566));
    EXPECT_TRUE (isBound (editor.synthContent, "content.synth")); // inside the panel's viewport
    EXPECT_TRUE (editor.sectionEnableButtons[5].getDownImage().isValid());
    EXPECT_TRUE (editor.ePianoPanel.getImage().isNull()); // the other panels stay as they were

    // KEY RANGE: its visible rows are bound with the panel, the hidden sub-panel only once it shows.
    editor.keyRangePanel.setVisible (true);
    EXPECT_TRUE (isBound (editor.keyRangePanel, "panel.keyrange"));
    EXPECT_TRUE (isBound (editor.keyRangeRows[0], "keyrange.row.epiano"));
    EXPECT_TRUE (editor.zoneRangePanel.getImage().isNull());

    editor.zoneRangePanel.setVisible (true);
    EXPECT_TRUE (isBound (editor.zoneRangePanel, "keyrange.zone"));

    // Hiding and showing again keeps the pictures.
    editor.synthPanel.setVisible (false);
    editor.synthPanel.setVisible (true);
    EXPECT_TRUE (isBound (editor.synthPanel, "panel.synth"));
}

TEST_F (PictureBinding, AnEditorPutIntoAShownWindowBindsWhatItShows)
{
    window->clearContentComponent();
    window->setVisible (true);
    ASSERT_TRUE (editor.headerImage.getImage().isNull());

    window->setContentNonOwned (&editor, true);
    EXPECT_TRUE (isBound (editor.headerImage, "header.background"));
    EXPECT_TRUE (editor.connectButton.getNormalImage().isValid());
    EXPECT_TRUE (isBound (editor.livePage, "page.live"));
    EXPECT_TRUE (editor.programStrip.getImage().isNull());
    EXPECT_TRUE (editor.synthPanel.getImage().isNull());
}

TEST_F (PictureBinding, APictureSetDirectlyIsNeverOverwrittenByAPendingOne)
{
    // The indicator lit before the window shows: the pending unlit picture must not come back.
    editor.connectionLed.setImage (Artwork::get ("indicator.on"));
    window->setVisible (true);
    EXPECT_EQ (editor.connectionLed.getImage().getPixelData(), Artwork::get ("indicator.on").getPixelData());

    // Through the recipe on screen: at once.
    editor.setFramePicture (editor.connectionLed, "indicator.off", FrameLayout::connectionLedBounds);
    EXPECT_EQ (editor.connectionLed.getImage().getPixelData(), Artwork::get ("indicator.off").getPixelData());
}

TEST_F (PictureBinding, WhatShowsLooksAsIfEveryPictureHadBeenSetAtConstruction)
{
    window->setVisible (true);
    editor.synthPanel.setVisible (true);

    MainComponent eager; // off screen, every picture assigned up front
    eager.pictureBinder.bindAll();
    eager.synthPanel.setVisible (true);

    const juce::Rectangle<int> header (0, 0, 1024, 78);
    EXPECT_TRUE (samePixels (editor.createComponentSnapshot (header), eager.createComponentSnapshot (header)));
    const auto panel = editor.synthPanel.getLocalBounds();
    EXPECT_TRUE (samePixels (editor.synthPanel.createComponentSnapshot (panel),
                             eager.synthPanel.createComponentSnapshot (panel)));
}
