/*
 * Computes the page layout from the instrument's section order. Each present type gets the next
 * row and its mixer columns, EXTERNAL is added when the order lacks it, and the mixer offset
 * follows from the columns used.
 */
#include "SectionLayout.h"

namespace kestova
{

int mixerColumnsOf (int type) noexcept { return type == 1 || type == 4 ? 2 : 1; }

SectionLayout layOutSections (const uint8_t* order, int count)
{
    constexpr int externalType = 4;
    constexpr int absent = 127;

    SectionLayout layout;
    bool external = false;

    auto place = [&layout] (int type) {
        layout.placements.push_back ({type, layout.rows, layout.columns});
        layout.columns += mixerColumnsOf (type);
        ++layout.rows;
    };

    for (int i = 0; i < count; ++i)
    {
        const int type = order[i];
        if (type == absent)
            continue;
        // A type the editor does not know takes a row and a column but places nothing.
        place (type);
        external = external || type == externalType;
        layout.hasTimbreSection = layout.hasTimbreSection || type == 0 || type == 2 || type == 3 || type == 5;
    }

    if (! external)
        place (externalType);

    // Example: E.PIANO, SOUND COLLECTION and EXTERNAL use 1 + 2 + 2 = 5 columns, so the offset is
    // 2 * 40 = 80.
    layout.mixerOffset = (7 - layout.columns) * 40;
    return layout;
}

} // namespace kestova
