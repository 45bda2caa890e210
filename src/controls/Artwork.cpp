#include "Artwork.h"

#include <ArtworkData.h>

#include <string_view>
#include <unordered_map>

namespace
{
/** Index of the embedded pictures by id, built once on first use. */
const std::unordered_map<std::string_view, const ArtworkData::Entry*>& pictureIndex()
{
    static const auto index = []
    {
        std::unordered_map<std::string_view, const ArtworkData::Entry*> byId;
        for (int i = 0; i < ArtworkData::numEntries; ++i)
            byId.emplace (ArtworkData::entries[i].id, &ArtworkData::entries[i]);
        return byId;
    }();
    return index;
}
} // namespace

juce::Image Artwork::get (juce::StringRef id)
{
    const auto& index = pictureIndex();
    const auto found = index.find (std::string_view (id.text.getAddress()));
    if (found == index.end())
        return {};

    // The cache keys a picture by its data address: every control that shows it shares one decoded copy.
    return juce::ImageCache::getFromMemory (found->second->data, found->second->size);
}
