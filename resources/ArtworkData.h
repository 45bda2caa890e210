#pragma once

// The editor's pictures as PNG data, keyed by manifest id. artgen writes the definitions at build time.

namespace ArtworkData
{
struct Entry
{
    const char* id;
    const unsigned char* data;
    int size;
};

extern const Entry entries[];
extern const int numEntries;
} // namespace ArtworkData
