#include "Artwork.h"
#include "PictureDecoder.h"

#include <ArtworkData.h>
#include <artgen/Manifest.h>

#include <algorithm>
#include <atomic>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>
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

/** The cache keys a picture by its data address: every control that shows it shares one decoded copy. */
juce::int64 cacheKey (const ArtworkData::Entry& data) { return (juce::int64) (juce::pointer_sized_int) data.data; }

struct DecodeJob
{
    const IndexEntry* entry;
    juce::Image image;
};

/** Runs the jobs on up to `threads` threads (this one included), each taking the next job not yet taken. */
void decodeInParallel (std::vector<DecodeJob>& jobs, unsigned threads)
{
    std::atomic<size_t> next {0};
    auto work = [&jobs, &next]
    {
        for (size_t i; (i = next.fetch_add (1)) < jobs.size();)
            jobs[i].image = PictureDecoder::decodeEmbedded (jobs[i].entry->data->data, (size_t) jobs[i].entry->data->size);
    };

    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t)
    {
        try
        {
            helpers.emplace_back (work);
        }
        catch (const std::system_error&)
        {
            break; // no more threads to be had: the ones running and this one share the rest
        }
    }
    work();
    for (auto& helper : helpers)
        helper.join();
}
} // namespace

juce::Image Artwork::get (juce::StringRef id)
{
    const auto* entry = findEntry (id);
    if (entry == nullptr || entry->data == nullptr)
        return {};

    const auto key = cacheKey (*entry->data);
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

void Artwork::preload (const juce::StringArray& ids)
{
    std::vector<DecodeJob> jobs;
    for (const auto& id : ids)
    {
        const auto* entry = findEntry (id);
        if (entry == nullptr || entry->data == nullptr
            || juce::ImageCache::getFromHashCode (cacheKey (*entry->data)).isValid()
            || std::any_of (jobs.begin(), jobs.end(), [entry] (const DecodeJob& job) { return job.entry == entry; }))
            continue;
        jobs.push_back ({entry, {}});
    }
    if (jobs.size() < 2)
        return; // one picture gains nothing from a thread: get() decodes it

    // The largest first, so the longest decode starts at once.
    auto pixels = [] (const DecodeJob& job)
    { return job.entry->picture != nullptr ? job.entry->picture->width * job.entry->picture->height : 0; };
    std::sort (jobs.begin(), jobs.end(), [&pixels] (const DecodeJob& a, const DecodeJob& b) { return pixels (a) > pixels (b); });

    constexpr unsigned mostThreads = 8;
    const unsigned threads = std::min ({(unsigned) jobs.size(), std::max (1u, std::thread::hardware_concurrency()), mostThreads});
    decodeInParallel (jobs, threads);

    // Cached here, on the message thread; a picture that did not decode is left to get(), which falls back
    // to JUCE's reader.
    for (const auto& job : jobs)
        if (job.image.isValid())
            juce::ImageCache::addImageToCache (job.image, cacheKey (*job.entry->data));
}
