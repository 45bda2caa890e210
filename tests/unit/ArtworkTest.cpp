/*
 * Checks the embedded artwork against the manifest that lists it: well-formed, unique ids; one
 * embedded entry per picture; decoded sizes and alpha that match the manifest; a shared decode
 * cache and preloading; and lookups that fail for unknown ids. The remaining tests read pixels
 * directly: pressed or lit states must differ from resting ones, knob pointers must sweep evenly,
 * keyboard keys must align to their columns, page backgrounds must span the page, and captions
 * must be centred and readable. Helpers in anonymous namespaces measure pixel differences, pair
 * state ids, and locate caption ink against the control's face colour.
 */
#include "controls/Artwork.h"
#include "editor/layout/FrameLayout.h"

#include <ArtworkData.h>
#include <artgen/Manifest.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace
{
using ArtworkManifest::Picture;

// Accepts non-empty ids made of lowercase letters, digits and dots, with no dot at either end and
// no two dots together. For example, "slider.vertical.thumb" passes, while "slider..thumb",
// ".thumb" and "Slider" fail.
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
        // insert reports false in second when the id is already in the set, which flags a
        // duplicate.
        EXPECT_TRUE (seen.insert (picture.id).second) << "duplicate id " << picture.id;
        EXPECT_GT (picture.width, 0) << picture.id;
        EXPECT_GT (picture.height, 0) << picture.id;
    }
}

TEST (Artwork, EmbeddedDataHoldsExactlyTheManifestPictures)
{
    // Equal counts, combined with every entry being found in the manifest, tie the embedded data
    // to the manifest's list.
    ASSERT_EQ (ArtworkData::numEntries, (int) ArtworkManifest::numPictures);
    for (int i = 0; i < ArtworkData::numEntries; ++i)
    {
        const auto& entry = ArtworkData::entries[i];
        EXPECT_NE (ArtworkManifest::find (entry.id), nullptr) << entry.id;
        // Each embedded picture must hold more than 8 bytes of data.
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
    // Both lookups return the same pixel-data object, so the picture was decoded once and the
    // result is shared.
    EXPECT_EQ (first.getPixelData(), second.getPixelData());
}

TEST (Artwork, PreloadDecodesTheUncachedPicturesIntoTheCache)
{
    // Finds an id's embedded data and asks the image cache for the image stored under that data's
    // address as hash code. This reads the cache exactly as Artwork fills it; an unknown id gives
    // a null image.
    auto cached = [] (const char* id)
    {
        for (int i = 0; i < ArtworkData::numEntries; ++i)
            if (std::string (ArtworkData::entries[i].id) == id)
                return juce::ImageCache::getFromHashCode ((juce::int64) (juce::pointer_sized_int) ArtworkData::entries[i].data);
        return juce::Image();
    };
    const char* pictures[] = {"page.live", "header.background", "mixer.strip.sc", "knob.bipolar", "indicator.off"};

    // Drops cached images that nobody holds, so preload must decode most of the listed pictures
    // itself.
    juce::ImageCache::releaseUnusedImages();
    const auto heldBefore = Artwork::get ("indicator.off"); // already cached: kept as it is
    // The list repeats "page.live" and includes an unknown id and an empty one; preload has to
    // skip these while still caching every real picture.
    Artwork::preload ({"page.live", "header.background", "mixer.strip.sc", "page.live", "no.such.picture", "",
                       "knob.bipolar", "indicator.off"});
    for (const char* id : pictures)
    {
        const auto image = cached (id);
        ASSERT_TRUE (image.isValid()) << id;
        EXPECT_EQ (Artwork::get (id).getPixelData(), image.getPixelData()) << id;
        EXPECT_EQ (image.getBounds(), Artwork::bounds (id)) << id;
    }
    // The image held before preload is still the cached one, so preload does not replace an entry
    // that is already cached.
    EXPECT_EQ (cached ("indicator.off").getPixelData(), heldBefore.getPixelData());
}

TEST (Artwork, UnknownIdsGiveANullImage)
{
    // Lookup is exact: a prefix, a trailing dot or different case does not match
    // "slider.vertical.thumb".
    for (const char* id :
         { "", "no.such.picture", "slider.vertical", "slider.vertical.thumb.", "SLIDER.VERTICAL.THUMB" })
        EXPECT_FALSE (Artwork::get (id).isValid()) << id;
}

TEST (Artwork, TheWidgetsThumbsHaveTheirFixedIds)
{
    const auto vertical = Artwork::get ("slider.vertical.thumb");
    const auto horizontal = Artwork::get ("slider.horizontal.thumb");
    // A rectangle of width 36 and height 30 at the origin.
    EXPECT_EQ (vertical.getBounds(), juce::Rectangle<int> (36, 30));
    EXPECT_EQ (horizontal.getBounds(), juce::Rectangle<int> (30, 40));
    EXPECT_TRUE (vertical.hasAlphaChannel() && horizontal.hasAlphaChannel());
}

namespace
{
// Share of the pixels (over the common area) whose colour differs clearly between two pictures.
float differingShare (const juce::Image& a, const juce::Image& b)
{
    // Compares only the area the two pictures share, counting a pixel when its four channel
    // differences add up to more than 60. For example, red differing by 61 alone is enough. An
    // empty common area gives 0 rather than dividing by zero.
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

// Pairs a pressed or lit state with its resting state: "x.down" gives "x.normal" and "x.on" gives
// "x.off"; any other final word gives an empty string, and the picture is skipped.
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
        // More than 8% of the pixels must differ clearly between the two states.
        EXPECT_GT (differingShare (Artwork::get (picture.id), Artwork::get (sibling)), 0.08f) << picture.id;
        ++pairs;
    }
    // Requiring more than 50 pairs keeps the test from passing when the manifest has no state
    // pairs at all.
    EXPECT_GT (pairs, 50);
}

TEST (Artwork, KnobPointerSweepsEvenlyFromMinimumToMaximum)
{
    using namespace ArtworkManifest;
    for (const char* id : { "knob.unipolar", "knob.bipolar" })
    {
        const auto strip = Artwork::get (id);
        ASSERT_TRUE (strip.isValid()) << id;

        // Samples frames from first (0) to last (127) at roughly even steps. Frame f occupies rows
        // f·knobFrameHeight up to the next frame, with the knob centre half the frame width across
        // and 30 rows below the frame's top.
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
                    // Counts only pixels more than 22 px from the centre that are nearly opaque,
                    // very bright and close to grey: the pointer, not the disc or a coloured ring.
                    if (r > 22.0f && c.getAlpha() > 200 && c.getBrightness() > 0.85f && c.getSaturation() < 0.2f)
                    {
                        sumX += (float) x + 0.5f;
                        sumY += (float) y + 0.5f;
                        ++count;
                    }
                }

            ASSERT_GT (count, 5) << id << " frame " << frame;
            // atan2 of the sideways offset against the upward offset measures the angle clockwise
            // from straight up, since image y grows downward.
            const float angle = std::atan2 (sumX / (float) count - cx, cy - sumY / (float) count);
            // Expected angles run linearly from −135° at frame 0 to +135° at frame 127; frame 64
            // should be about 1.06°. Each frame may be off by up to 4°.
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
        // Positions 1, 3, 6, 8 and 10 within each group of 12 are black keys, as in an octave
        // counted from C.
        const int n = key % 12;
        const bool black = n == 1 || n == 3 || n == 6 || n == 8 || n == 10;
        // the whole inside of a key has the key's colour near the top; its left edge is column 8 * key
        for (int x = keyWidth * key + 1; x < keyWidth * (key + 1); ++x)
            EXPECT_EQ (keyboard.getPixelAt (x, 6).getBrightness() < 0.4f, black) << "key " << key << " x " << x;
        // At row 25 the key's left-edge column must be darker than the column four pixels in,
        // which places the boundary exactly at keyWidth·key.
        EXPECT_LT (keyboard.getPixelAt (keyWidth * key, 25).getBrightness(),
                   keyboard.getPixelAt (keyWidth * key + 4, 25).getBrightness())
            << "key " << key;
    }
}

namespace
{
// A control's pictures are named <control>.<state>; a picture without a state word is its control's only or
// resting picture (keyrange.bar beside keyrange.bar.selected).
std::string controlOf (const std::string& id)
{
    // Strips the last word only when it is a state: "keyrange.bar.selected" gives "keyrange.bar",
    // while "keyrange.bar" stays as it is because "bar" is not a state.
    static const std::set<std::string> states { "normal", "over", "down", "off", "on", "selected" };
    const auto dot = id.rfind ('.');
    return dot != std::string::npos && states.count (id.substr (dot + 1)) > 0 ? id.substr (0, dot) : id;
}
} // namespace

TEST (Artwork, TheStatesOfOneControlShareOneSize)
{
    std::map<std::string, const Picture*> first;
    int shared = 0;
    for (const auto& picture : ArtworkManifest::pictures)
    {
        // The first picture met for each control becomes the reference that every later state of
        // that control is compared with.
        const auto [entry, isNew] = first.emplace (controlOf (picture.id), &picture);
        if (isNew)
            continue;
        ++shared;
        EXPECT_EQ (picture.width, entry->second->width) << picture.id << " vs " << entry->second->id;
        EXPECT_EQ (picture.height, entry->second->height) << picture.id << " vs " << entry->second->id;
        EXPECT_EQ (picture.alpha, entry->second->alpha) << picture.id << " vs " << entry->second->id;
    }
    EXPECT_GT (shared, 50);
}

TEST (Artwork, PageBackgroundsSpanThePageAndShowNoMoreThanOneHiddenRow)
{
    const auto page = FrameLayout::fullPageBounds;
    for (const auto& picture : ArtworkManifest::pictures)
    {
        if (picture.role != ArtworkManifest::Role::pageBackground)
            continue;
        EXPECT_EQ (picture.width, page.width) << picture.id;
        EXPECT_GE (picture.height, page.height) << picture.id;
        // A background may be the page's height or one row taller, but no more.
        EXPECT_LE (picture.height, page.height + 1) << picture.id; // the SONG and LIVE pictures are one row taller
    }
}

namespace
{
// Captions of the control pictures, read from their pixels: the picture is put over the panel colour that
// the controls sit on; the face is the commonest colour of the middle band of rows; a column of that band
// that differs from the face in every row is part of the control's frame or mark (an edge, a bar), one that
// differs in some rows carries caption ink.
struct CaptionInk
{
    int left = -1, right = -1;         // outermost columns with ink
    int roomLeft = 0, roomRight = 0;   // the columns free for the caption: between the frames around the ink
    float contrast = 0.0f;             // between the face and the ink's most distinct colour
};

// Sum of the absolute red, green and blue differences; alpha is left out because callers pass
// colours already composited over the panel.
int distance (juce::Colour a, juce::Colour b)
{
    return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen())
           + std::abs (a.getBlue() - b.getBlue());
}

// Linearises each channel from its 0–255 value and weights the results 0.2126, 0.7152 and 0.0722,
// so white gives 1 and black gives 0.
float luminance (juce::Colour c)
{
    const auto linear = [] (juce::uint8 v)
    {
        const float s = (float) v / 255.0f;
        return s <= 0.03928f ? s / 12.92f : std::pow ((s + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear (c.getRed()) + 0.7152f * linear (c.getGreen()) + 0.0722f * linear (c.getBlue());
}

// Lighter over darker, each with 0.05 added: white on black gives 1.05 / 0.05 = 21, and two equal
// colours give 1.
float contrastRatio (juce::Colour a, juce::Colour b)
{
    const float la = luminance (a), lb = luminance (b);
    return (juce::jmax (la, lb) + 0.05f) / (juce::jmin (la, lb) + 0.05f);
}

CaptionInk readCaption (const juce::Image& picture)
{
    const juce::Colour panel { 0xFF26282C };
    const int width = picture.getWidth(), height = picture.getHeight();
    // The middle band of rows: for a 40-pixel-high picture, top is 12 and bottom is 28, so 16 rows
    // are read.
    const int top = (int) std::ceil (height * 0.3f), bottom = (int) (height * 0.7f);
    // Composites each pixel over the panel colour, so translucent pixels are judged as they appear
    // on screen.
    const auto at = [&] (int x, int y) { return panel.overlaidWith (picture.getPixelAt (x, y)); };

    std::map<juce::uint32, int> counts;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < width; ++x)
            ++counts[at (x, y).getARGB()];
    juce::Colour face;
    int most = 0;
    // The face is the commonest composited colour in the band; on a tie, the strict comparison
    // keeps the colour with the lower ARGB value, since the map is ordered by it.
    for (const auto& [argb, count] : counts)
        if (count > most)
            std::tie (face, most) = std::make_pair (juce::Colour (argb), count);

    // A pixel counts as differing only when its RGB distance from the face exceeds 120.
    constexpr int inkDistance = 120;
    std::vector<int> differing ((size_t) width, 0);
    for (int x = 0; x < width; ++x)
        for (int y = top; y < bottom; ++y)
            differing[(size_t) x] += distance (at (x, y), face) > inkDistance ? 1 : 0;

    // A column that differs in every band row is treated as frame, not caption ink.
    const auto isFrame = [&] (int x) { return differing[(size_t) x] == bottom - top; };
    CaptionInk ink;
    for (int x = 0; x < width; ++x)
        if (differing[(size_t) x] > 0 && ! isFrame (x))
        {
            ink.left = ink.left < 0 ? x : ink.left;
            ink.right = x;
        }
    if (ink.left < 0)
        return ink;

    // The room widens outward from the ink until the next frame column or the picture's edge. For
    // example, with a frame at column 3 and ink starting at 10, roomLeft becomes 4.
    ink.roomLeft = ink.left;
    while (ink.roomLeft > 0 && ! isFrame (ink.roomLeft - 1))
        --ink.roomLeft;
    ink.roomRight = ink.right;
    while (ink.roomRight < width - 1 && ! isFrame (ink.roomRight + 1))
        ++ink.roomRight;

    // Keeps the highest contrast between the face and any non-frame pixel within the ink's
    // columns.
    for (int x = ink.left; x <= ink.right; ++x)
        for (int y = top; y < bottom; ++y)
            if (! isFrame (x))
                ink.contrast = juce::jmax (ink.contrast, contrastRatio (at (x, y), face));
    return ink;
}

bool isCaptionedControl (const Picture& picture)
{
    using R = ArtworkManifest::Role;
    static const std::set<R> roles { R::tab,          R::columnButton,   R::unitButton, R::actionButton,
                                     R::switchButton, R::presetButton,   R::miniButton, R::selectorButton,
                                     R::smallLabel,   R::panelButton,    R::editButton, R::modeButton };
    // A control counts as captioned only if its role is in the set and its manifest caption is
    // non-empty.
    return roles.count (picture.role) > 0 && std::string (picture.caption).size() > 0;
}
} // namespace

TEST (Artwork, ControlCaptionsAreCentredClearOfTheEdgesAndReadableInEveryState)
{
    int read = 0;
    for (const auto& picture : ArtworkManifest::pictures)
    {
        if (! isCaptionedControl (picture))
            continue;

        const auto ink = readCaption (Artwork::get (picture.id));
        ASSERT_GE (ink.left, 0) << picture.id << ": no caption found";
        ++read;
        EXPECT_GE (ink.left - ink.roomLeft, 2) << picture.id;
        EXPECT_GE (ink.roomRight - ink.right, 2) << picture.id;
        // Ink midpoint minus room midpoint. For example, with room 4..60 and ink 20..46, (20 + 46
        // − 4 − 60) / 2 = 1, which is within the 2-pixel limit.
        const float offCentre = (float) (ink.left + ink.right - ink.roomLeft - ink.roomRight) * 0.5f;
        EXPECT_LE (std::abs (offCentre), 2.0f) << picture.id << " ink " << ink.left << ".." << ink.right
                                               << " in " << ink.roomLeft << ".." << ink.roomRight;
        // The ink must reach a contrast of at least 4.5 against the face.
        EXPECT_GE (ink.contrast, 4.5f) << picture.id;
    }
    // More than 100 captions read keeps the test from passing when no picture qualifies.
    EXPECT_GT (read, 100);
}
