// Deferred picture assignments off screen: what stays pending, which assignment wins, and components or
// binders that go first. (Binding on show needs a window: tests/gui/PictureBindingTest.cpp.)
#include "controls/PictureBinder.h"
#include "controls/Artwork.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
const juce::RectanglePlacement placement (juce::RectanglePlacement::doNotResize);

bool shows (const juce::ImageComponent& component, const char* id)
{
    return component.getImage().getPixelData() == Artwork::get (id).getPixelData();
}
} // namespace

TEST (PictureBinder, AnAssignmentOffScreenWaitsAndBindAllPerformsIt)
{
    juce::Component parent;
    juce::ImageComponent picture;
    juce::ImageButton button;
    parent.addAndMakeVisible (picture);
    parent.addAndMakeVisible (button);
    button.setSize (14, 11);

    PictureBinder binder;
    binder.assignPicture (picture, "indicator.off", placement);
    binder.assignButtonPictures (button, "lamp.off", "lamp.off", "lamp.on");
    EXPECT_TRUE (picture.getImage().isNull());
    EXPECT_TRUE (button.getNormalImage().isNull());
    EXPECT_EQ (binder.getNumPending(), 2);

    // Nothing here is on a window: visibility changes alone bind nothing.
    parent.setVisible (true);
    picture.setVisible (false);
    picture.setVisible (true);
    EXPECT_EQ (binder.getNumPending(), 2);

    binder.bindAll();
    EXPECT_EQ (binder.getNumPending(), 0);
    EXPECT_TRUE (shows (picture, "indicator.off"));
    EXPECT_EQ (button.getNormalImage().getPixelData(), Artwork::get ("lamp.off").getPixelData());
    EXPECT_EQ (button.getDownImage().getPixelData(), Artwork::get ("lamp.on").getPixelData());
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (0, 0, 14, 11)); // binding never resizes
}

TEST (PictureBinder, TheLatestAssignmentWins)
{
    juce::ImageComponent picture;
    PictureBinder binder;

    // Through the binder: the newer assignment replaces the pending one.
    binder.assignPicture (picture, "indicator.off", placement);
    binder.assignPicture (picture, "indicator.on", placement);
    EXPECT_EQ (binder.getNumPending(), 1);
    binder.bindAll();
    EXPECT_TRUE (shows (picture, "indicator.on"));

    // A component that has a picture takes a new one at once, shown or not.
    binder.assignPicture (picture, "indicator.off", placement);
    EXPECT_FALSE (binder.isPending (picture));
    EXPECT_TRUE (shows (picture, "indicator.off"));

    // Set directly while an assignment waits: the pending one never overwrites it.
    juce::ImageComponent led;
    binder.assignPicture (led, "indicator.off", placement);
    led.setImage (Artwork::get ("indicator.on"));
    binder.bindAll();
    EXPECT_TRUE (shows (led, "indicator.on"));
}

TEST (PictureBinder, ADeletedComponentOrAncestorIsForgotten)
{
    PictureBinder binder;
    {
        juce::Component parent;
        juce::ImageComponent child;
        parent.addChildComponent (child);
        binder.assignPicture (child, "indicator.off", placement);
        EXPECT_TRUE (binder.isPending (child));
    }
    EXPECT_EQ (binder.getNumPending(), 0);

    // The ancestor goes first; the orphan keeps waiting and is bound later.
    juce::ImageComponent orphan;
    {
        juce::Component parent;
        parent.addChildComponent (orphan);
        binder.assignPicture (orphan, "indicator.on", placement);
    }
    EXPECT_TRUE (binder.isPending (orphan));
    binder.bindAll();
    EXPECT_TRUE (shows (orphan, "indicator.on"));
}

TEST (PictureBinder, ABinderDeletedFirstStopsListening)
{
    juce::Component parent;
    juce::ImageComponent child;
    parent.addChildComponent (child);
    {
        PictureBinder binder;
        binder.assignPicture (child, "indicator.off", placement);
    }
    // Callbacks to a deleted listener would crash here (or be reported by the sanitizers).
    parent.setVisible (true);
    child.setVisible (true);
    juce::Component other;
    other.addChildComponent (parent);
    EXPECT_TRUE (child.getImage().isNull());
}

TEST (PictureBinder, UnknownIdsGiveNullPicturesAndEmptyBounds)
{
    juce::ImageComponent picture;
    PictureBinder binder;
    binder.assignPicture (picture, "no.such.picture", placement);
    binder.bindAll();
    EXPECT_TRUE (picture.getImage().isNull());

    EXPECT_TRUE (Artwork::bounds ("no.such.picture").isEmpty());
    EXPECT_TRUE (Artwork::bounds ("").isEmpty());
    EXPECT_EQ (Artwork::bounds ("panel.synth"), juce::Rectangle<int> (0, 0, 890, 566));
}
