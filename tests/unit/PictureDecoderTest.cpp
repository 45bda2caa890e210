/*
 * These tests check PictureDecoder::decodeEmbedded against JUCE's own image reader. Every embedded
 * artwork entry, and PNGs freshly written by JUCE from a translucent picture and its opaque
 * conversion, must decode to the same format, size and pixels. The helpers encode an image into
 * memory with a JUCE format and compare two images pixel by pixel. Empty, non-PNG and truncated
 * data must come back as an invalid image instead of failing.
 */
#include "controls/PictureDecoder.h"

#include <ArtworkData.h>

#include <gtest/gtest.h>

namespace
{
// The reference result that decodeEmbedded must match.
juce::Image decodeWithJuce (const void* data, size_t size) { return juce::ImageFileFormat::loadFrom (data, size); }

/** Pixel-for-pixel equality, format included. */
::testing::AssertionResult samePixels (const juce::Image& actual, const juce::Image& expected)
{
    // Format is compared before pixels, so a decoder that returned ARGB for opaque data fails here
    // even if every colour matches.
    if (actual.getFormat() != expected.getFormat() || actual.getBounds() != expected.getBounds())
        return ::testing::AssertionFailure() << "format or size differs";
    // Stops at the first differing pixel and names its coordinates.
    for (int y = 0; y < expected.getHeight(); ++y)
        for (int x = 0; x < expected.getWidth(); ++x)
            if (actual.getPixelAt (x, y) != expected.getPixelAt (x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs";
    return ::testing::AssertionSuccess();
}

juce::MemoryBlock encodeWith (juce::ImageFileFormat&& format, const juce::Image& image)
{
    juce::MemoryOutputStream out;
    // Writes the whole image into an in-memory stream and returns the bytes.
    format.writeImageToStream (image, out);
    return out.getMemoryBlock();
}

/** A picture with every alpha level, as JUCE's own PNG writer stores it (adaptive row filters). */
juce::Image translucentPicture()
{
    // The picture is 256 wide, so x gives each alpha level once. The uint8 casts wrap the red
    // channel: x = 40 gives 280, stored as 24.
    juce::Image image (juce::Image::ARGB, 256, 3, true);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 3; ++y)
            image.setPixelAt (
                x, y,
                juce::Colour ((juce::uint8) (x * 7), (juce::uint8) (255 - x), (juce::uint8) (y * 90), (juce::uint8)x));
    return image;
}
} // namespace

TEST (PictureDecoder, GivesTheSameImageAsJucesReaderForEveryEmbeddedPicture)
{
    for (int i = 0; i < ArtworkData::numEntries; ++i)
    {
        const auto& entry = ArtworkData::entries[i];
        const auto decoded = PictureDecoder::decodeEmbedded (entry.data, (size_t)entry.size);
        ASSERT_TRUE (decoded.isValid()) << entry.id;
        EXPECT_TRUE (samePixels (decoded, decodeWithJuce (entry.data, (size_t)entry.size))) << entry.id;
    }
}

TEST (PictureDecoder, ReadsFilteredTranslucentAndOpaqueData)
{
    // The RGB conversion drops alpha, so the loop covers both translucent and opaque PNG output
    // from JUCE's writer.
    for (const auto& image : {translucentPicture(), translucentPicture().convertedToFormat (juce::Image::RGB)})
    {
        const auto png = encodeWith (juce::PNGImageFormat(), image);
        const auto decoded = PictureDecoder::decodeEmbedded (png.getData(), png.getSize());
        ASSERT_TRUE (decoded.isValid());
        EXPECT_TRUE (samePixels (decoded, decodeWithJuce (png.getData(), png.getSize())));
    }
}

TEST (PictureDecoder, RefusesWhatItDoesNotReadWithoutFailing)
{
    // Both encodings come from the same translucent picture, so the JPEG differs only in format.
    const auto png = encodeWith (juce::PNGImageFormat(), translucentPicture());
    const auto jpeg = encodeWith (juce::JPEGImageFormat(), translucentPicture());

    const struct
    {
        const char* what;
        const void* data;
        size_t size;
    } cases[] = {
        {"nothing", nullptr, 0},
        {"a JPEG", jpeg.getData(), jpeg.getSize()},
        {"the signature alone", png.getData(), 8},
        {"the header without rows", png.getData(), 40},
        {"all but the last bytes", png.getData(), png.getSize() - 20},
    };
    // Cut points are 8 bytes (the signature only), 40 bytes (past the header but no rows) and all
    // but the last 20 bytes. Each must give an invalid image without throwing or crashing.
    for (const auto& c : cases)
        EXPECT_FALSE (PictureDecoder::decodeEmbedded (c.data, c.size).isValid()) << c.what;
}
