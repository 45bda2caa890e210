#include "controls/Artwork.h"

#include <ArtworkData.h>
#include <artgen/Manifest.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace
{
using ArtworkManifest::Picture;

bool isWellFormedId (const std::string& id)
{
    if (id.empty() || id.front() == '.' || id.back() == '.' || id.find ("..") != std::string::npos)
        return false;
    for (char c : id)
        if (! ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.'))
            return false;
    return true;
}
} // namespace

TEST (Artwork, ManifestIdsAreUniqueAndDottedLowercase)
{
    std::set<std::string> seen;
    for (const auto& picture : ArtworkManifest::pictures)
    {
        EXPECT_TRUE (isWellFormedId (picture.id)) << picture.id;
        EXPECT_TRUE (seen.insert (picture.id).second) << "duplicate id " << picture.id;
        EXPECT_GT (picture.width, 0) << picture.id;
        EXPECT_GT (picture.height, 0) << picture.id;
    }
}

TEST (Artwork, EmbeddedDataHoldsExactlyTheManifestPictures)
{
    ASSERT_EQ (ArtworkData::numEntries, (int) ArtworkManifest::numPictures);
    for (int i = 0; i < ArtworkData::numEntries; ++i)
    {
        const auto& entry = ArtworkData::entries[i];
        EXPECT_NE (ArtworkManifest::find (entry.id), nullptr) << entry.id;
        EXPECT_GT (entry.size, 8) << entry.id;
    }
}

TEST (Artwork, EveryPictureDecodesWithTheManifestSizeAndAlpha)
{
    for (const auto& picture : ArtworkManifest::pictures)
    {
        const auto image = Artwork::get (picture.id);
        ASSERT_TRUE (image.isValid()) << picture.id;
        EXPECT_EQ (image.getWidth(), picture.width) << picture.id;
        EXPECT_EQ (image.getHeight(), picture.height) << picture.id;
        EXPECT_EQ (image.hasAlphaChannel(), picture.alpha) << picture.id;
        EXPECT_EQ (Artwork::bounds (picture.id), image.getBounds()) << picture.id; // known before decoding
    }
}

TEST (Artwork, APictureIsDecodedOnceAndShared)
{
    const auto first = Artwork::get ("slider.vertical.thumb");
    const auto second = Artwork::get ("slider.vertical.thumb");
    ASSERT_TRUE (first.isValid());
    EXPECT_EQ (first.getPixelData(), second.getPixelData());
}

TEST (Artwork, UnknownIdsGiveANullImage)
{
    for (const char* id :
         { "", "no.such.picture", "slider.vertical", "slider.vertical.thumb.", "SLIDER.VERTICAL.THUMB" })
        EXPECT_FALSE (Artwork::get (id).isValid()) << id;
}

TEST (Artwork, TheWidgetsThumbsHaveTheirFixedIds)
{
    const auto vertical = Artwork::get ("slider.vertical.thumb");
    const auto horizontal = Artwork::get ("slider.horizontal.thumb");
    EXPECT_EQ (vertical.getBounds(), juce::Rectangle<int> (36, 30));
    EXPECT_EQ (horizontal.getBounds(), juce::Rectangle<int> (30, 40));
    EXPECT_TRUE (vertical.hasAlphaChannel() && horizontal.hasAlphaChannel());
}

namespace
{
// Share of the pixels (over the common area) whose colour differs clearly between two pictures.
float differingShare (const juce::Image& a, const juce::Image& b)
{
    const int width = juce::jmin (a.getWidth(), b.getWidth());
    const int height = juce::jmin (a.getHeight(), b.getHeight());
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            const int d = std::abs (p.getRed() - q.getRed()) + std::abs (p.getGreen() - q.getGreen())
                          + std::abs (p.getBlue() - q.getBlue()) + std::abs (p.getAlpha() - q.getAlpha());
            differing += d > 60 ? 1 : 0;
        }
    return width * height > 0 ? (float) differing / (float) (width * height) : 0.0f;
}

std::string siblingOf (const std::string& id)
{
    const auto dot = id.rfind ('.');
    const auto state = id.substr (dot + 1);
    if (state == "down")
        return id.substr (0, dot) + ".normal";
    if (state == "on")
        return id.substr (0, dot) + ".off";
    return {};
}
} // namespace

TEST (Artwork, PressedAndLitStatesVisiblyDifferFromTheirRestingState)
{
    int pairs = 0;
    for (const auto& picture : ArtworkManifest::pictures)
    {
        const auto sibling = siblingOf (picture.id);
        if (sibling.empty())
            continue;

        ASSERT_NE (ArtworkManifest::find (sibling), nullptr) << picture.id;
        EXPECT_GT (differingShare (Artwork::get (picture.id), Artwork::get (sibling)), 0.08f) << picture.id;
        ++pairs;
    }
    EXPECT_GT (pairs, 50);
}

TEST (Artwork, KnobPointerSweepsEvenlyFromMinimumToMaximum)
{
    using namespace ArtworkManifest;
    for (const char* id : { "knob.unipolar", "knob.bipolar" })
    {
        const auto strip = Artwork::get (id);
        ASSERT_TRUE (strip.isValid()) << id;

        for (int frame : { 0, 21, 42, 64, 85, 106, 127 })
        {
            // the pointer is the bright dot on the ring, outside the dark disc in the middle
            const float cx = knobFrameWidth * 0.5f, cy = (float) (frame * knobFrameHeight) + 30.0f;
            float sumX = 0, sumY = 0;
            int count = 0;
            for (int y = frame * knobFrameHeight; y < (frame + 1) * knobFrameHeight; ++y)
                for (int x = 0; x < knobFrameWidth; ++x)
                {
                    const auto c = strip.getPixelAt (x, y);
                    const float r = std::hypot ((float) x + 0.5f - cx, (float) y + 0.5f - cy);
                    if (r > 22.0f && c.getAlpha() > 200 && c.getBrightness() > 0.85f && c.getSaturation() < 0.2f)
                    {
                        sumX += (float) x + 0.5f;
                        sumY += (float) y + 0.5f;
                        ++count;
                    }
                }

            ASSERT_GT (count, 5) << id << " frame " << frame;
            const float angle = std::atan2 (sumX / (float) count - cx, cy - sumY / (float) count);
            const float expected = juce::degreesToRadians (-135.0f + 270.0f * (float) frame / 127.0f);
            EXPECT_NEAR (angle, expected, juce::degreesToRadians (4.0f)) << id << " frame " << frame;
        }
    }
}

TEST (Artwork, KeyboardKeysLineUpWithEightPixelColumns)
{
    using ArtworkManifest::keyWidth;
    const auto keyboard = Artwork::get ("keyrange.keyboard");
    ASSERT_TRUE (keyboard.isValid());

    for (int key = 0; key < ArtworkManifest::numKeys; ++key)
    {
        const int n = key % 12;
        const bool black = n == 1 || n == 3 || n == 6 || n == 8 || n == 10;
        // the whole inside of a key has the key's colour near the top; its left edge is column 8 * key
        for (int x = keyWidth * key + 1; x < keyWidth * (key + 1); ++x)
            EXPECT_EQ (keyboard.getPixelAt (x, 6).getBrightness() < 0.4f, black) << "key " << key << " x " << x;
        EXPECT_LT (keyboard.getPixelAt (keyWidth * key, 25).getBrightness(),
                   keyboard.getPixelAt (keyWidth * key + 4, 25).getBrightness())
            << "key " << key;
    }
}
