#include "Artwork.h"
#include "PictureDecoder.h"

#include <ArtworkData.h>
#include <artgen/Manifest.h>

#include <string_view>
#include <unordered_map>

namespace
{
struct IndexEntry
{
    const ArtworkData::Entry* data = nullptr;          // the embedded PNG
    const ArtworkManifest::Picture* picture = nullptr; // its manifest row
};

/** Index of the pictures by id, built once on first use. */
const std::unordered_map<std::string_view, IndexEntry>& pictureIndex()
{
    static const auto index = []
    {
        std::unordered_map<std::string_view, IndexEntry> byId;
        for (const auto& picture : ArtworkManifest::pictures)
            byId[picture.id].picture = &picture;
        for (int i = 0; i < ArtworkData::numEntries; ++i)
            byId[ArtworkData::entries[i].id].data = &ArtworkData::entries[i];
        return byId;
    }();
    return index;
}

const IndexEntry* findEntry (juce::StringRef id)
{
    const auto& index = pictureIndex();
    const auto found = index.find (std::string_view (id.text.getAddress()));
    return found == index.end() ? nullptr : &found->second;
}
} // namespace

juce::Image Artwork::get (juce::StringRef id)
{
    const auto* entry = findEntry (id);
    if (entry == nullptr || entry->data == nullptr)
        return {};

    // The cache keys a picture by its data address: every control that shows it shares one decoded copy.
    const auto key = (juce::int64) (juce::pointer_sized_int) entry->data->data;
    auto image = juce::ImageCache::getFromHashCode (key);
    if (image.isValid())
        return image;

    image = PictureDecoder::decodeEmbedded (entry->data->data, (size_t) entry->data->size);
    if (! image.isValid())
        return juce::ImageCache::getFromMemory (entry->data->data, entry->data->size);

    juce::ImageCache::addImageToCache (image, key);
    return image;
}

juce::Rectangle<int> Artwork::bounds (juce::StringRef id)
{
    const auto* entry = findEntry (id);
    if (entry == nullptr || entry->picture == nullptr)
        return {};
    return {entry->picture->width, entry->picture->height};
}
