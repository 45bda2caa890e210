// Places on the SYNTH-8 overlays checked against the pictures drawn there.
#include "editor/layout/SynthLayout.h"
#include "controls/Artwork.h"
#include "controls/NumKnob.h"

#include <gtest/gtest.h>

TEST (SynthLayout, PitchDestinationButtonCoversNoDrawnPixelOfTheKnobsBesideIt)
{
    // The button is drawn over the MOD ENV knobs' components; it must leave their rings whole at every value.
    const auto place = SynthLayout::pitchDestinationPlace;
    const auto size = Artwork::bounds (SynthLayout::pitchDestinationPictures[0]);
    const juce::Rectangle<int> button{place.x, place.y, size.getWidth(), size.getHeight()};

    int knobsBeside = 0;
    for (const auto& row : SynthLayout::knobRows)
    {
        const juce::Rectangle<int> knob{row.place.x, row.place.y, NumKnob::width, NumKnob::height};
        if (row.parent != SynthLayout::Parent::modEnvelopeOverlay || !knob.intersects (button))
            continue;
        ++knobsBeside;

        const auto shared = knob.getIntersection (button) - knob.getPosition();
        for (const char* strip : {"knob.unipolar", "knob.bipolar"})
        {
            const auto image = Artwork::get (strip);
            ASSERT_TRUE (image.isValid()) << strip;
            const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
            for (int frame = 0; frame < NumKnob::numFrames; ++frame)
                for (int y = shared.getY(); y < shared.getBottom(); ++y)
                    for (int x = shared.getX(); x < shared.getRight(); ++x)
                        ASSERT_EQ (pixels.getPixelColour (x, frame * NumKnob::height + y).getAlpha(), 0)
                            << row.caption << " (" << strip << " frame " << frame << ") at " << x << ", " << y;
        }
    }
    EXPECT_GT (knobsBeside, 0); // the button sits among the knobs: the check above looked at some
}
