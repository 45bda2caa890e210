#include "controls/Artwork.h"

#include <ArtworkData.h>
#include <artgen/Manifest.h>

#include <gtest/gtest.h>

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
    for (const char* id : { "", "no.such.picture", "slider.vertical", "slider.vertical.thumb.", "SLIDER.VERTICAL.THUMB" })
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
