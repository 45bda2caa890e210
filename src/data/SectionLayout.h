#pragma once

#include <cstdint>
#include <vector>

/*  Where the sound sections go on the pages: the instrument reports which section types it has, in its
    order (sectionOrder: types 0 E.PIANO, 1 SOUND COLLECTION, 2 CLAVI, 3 A.PIANO, 4 EXTERNAL, 5 SYNTH-8;
    127 where none). Each present type takes the next row (section button, KEY RANGE row, timbre type
    button) and the next mixer columns (two for the sections with two units). EXTERNAL is always placed. */

namespace kestova
{

struct SectionPlacement
{
    int type;
    int row;
    int column; // first mixer column
};

struct SectionLayout
{
    std::vector<SectionPlacement> placements; // in row order
    int rows = 0;
    int columns = 0;
    bool hasTimbreSection = false; // any of E.PIANO, CLAVI, A.PIANO, SYNTH-8
    int mixerOffset = 0;           // (7 - columns) x 40: the mixer moves right 40 pixels per unused column
};

/** Mixer columns a section type takes: 2 for SOUND COLLECTION and EXTERNAL, else 1. */
int mixerColumnsOf (int type) noexcept;

SectionLayout layOutSections (const uint8_t* order, int count);

} // namespace kestova
