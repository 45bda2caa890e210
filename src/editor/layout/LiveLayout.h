#pragma once

// Places of the LIVE page: the mode buttons, the four pad grids, the backdrops and the mixer with its
// strips and channel controls, with the pictures they show and the pads' colours. Plain constexpr data
// without dependencies, so that the editor and the artwork generator read one table.

#include <cstddef>
#include <cstdint>

namespace LiveLayout
{
struct Point
{
    int x, y;
};

struct Bounds
{
    int x, y, width, height;
};

//==============================================================================
// Mode buttons (radio group 4) and the mixer button, at the page's left edge

enum LiveMode
{
    songMode = 0,
    programMode = 1,
    liveSet1Mode = 2,
    liveSet2Mode = 3
};
constexpr int numLiveModes = 4;
constexpr bool isLiveSetMode (int mode) { return mode == liveSet1Mode || mode == liveSet2Mode; }

constexpr int modeButtonX = 10;
constexpr int modeButtonRadioGroup = 4;
struct ModeButtonRow
{
    const char* picturePrefix; // + ".normal" (also the over picture) and ".down"
    int y;
};
constexpr ModeButtonRow modeButtons[numLiveModes] = {
    {"live.mode.song", 19},
    {"live.mode.program", 82},
    {"live.mode.liveset1", 145},
    {"live.mode.liveset2", 208},
};
constexpr ModeButtonRow mixerButton{"live.mixer", 335};

//==============================================================================
// Backdrops (hidden until a mode shows them)

constexpr Bounds songListBackdropBounds{108, 24, 308, 468};
constexpr const char* songListBackdropPicture = "live.songbackdrop";
constexpr Bounds mixerBackdropBounds{86, 15, 932, 604};
constexpr const char* mixerBackdropPicture = "live.mixerbackdrop";

/** Where SONG MODE shows the song bank list and the song list. */
constexpr Point songBankComboPlace{108, 24};
constexpr Bounds songListBounds{108, 78, 323, 414};

//==============================================================================
// Pads: four columns 228 apart from x 108; pad i sits in column i mod 4, row i div 4

constexpr int numSongPartPads = 4;
constexpr int numProgramPads = 16;
constexpr int numBankPads = 16;
constexpr int numLiveSetPads = 24;
constexpr int numLiveSets = 2;

constexpr int padColumns = 4;
constexpr int padFirstX = 108;
constexpr int padColumnStep = 228;
constexpr int programPadWidth = 216, programPadHeight = 85, programPadRowStep = 100;
constexpr int bankPadWidth = 216, bankPadHeight = 40, bankPadRowStep = 48;

constexpr int songPartPadsY = 524;
constexpr int programPadsY = 224;
constexpr int bankPadsY = 24;
constexpr int liveSetPadsY = 24;

constexpr Point padPlace (int index, int firstY, int rowStep)
{
    return {padFirstX + padColumnStep * (index % padColumns), firstY + rowStep * (index / padColumns)};
}

/** The three lines of a program pad (number, bank and slot, name) and the one line of a bank pad. */
constexpr Bounds programPadLineBounds[3] = {{188, 9, 20, 16}, {9, 8, 70, 34}, {9, 48, 200, 28}};
constexpr float programPadFontHeights[3] = {16.0f, 34.0f, 28.0f};
constexpr bool programPadFontBold[3] = {false, true, false};
constexpr Bounds bankPadLineBounds{9, 3, 120, 34};
constexpr float bankPadFontHeight = 34.0f;

/** Fill and line colours of a pad by state. */
struct PadColours
{
    std::uint32_t fill;
    std::uint32_t lines[3]; // 0: leave the line's colour as it is
};
constexpr PadColours programPadSelected{0xFF388AF9, {0xFFDDDDDD, 0xFF000000, 0xFF000000}};
constexpr PadColours programPadNormal{0xFF323232, {0xFFDDDDDD, 0xFFFFFFFF, 0xFFE0E0E0}};
constexpr PadColours bankPadSelected{0xFFA0A0A0, {0, 0xFFFFFFFF, 0xFFE0E0E0}};
constexpr PadColours bankPadNormal{0xFFA0A0A0, {0, 0xFF1E1E1E, 0xFF1E1E1E}};

//==============================================================================
// Mixer: a container of six strips, each carrying one or two channels

constexpr Bounds mixerContainerBounds{450, 23, 560, 470};
constexpr Point songModeMixerPlace{450, 23};
/** Beside the song list there is room for seven columns: a wider mixer scrolls sideways there, with a
    scroll bar of this thickness below the strips (above the song part pads). */
constexpr int songModeMixerWidth = 560;
constexpr int mixerScrollBarThickness = 12;
/** Outside SONG MODE the mixer sits at (mixerOffset + 280, 67): centred on the columns in use. */
constexpr Point mixerPlace{280, 67};
constexpr int mixerColumnWidth = 80;
constexpr int mixerStripHeight = 470;

struct MixerStripRow
{
    const char* picture;
    int x; // the constructor's place; the section layout re-places strips by section order
    int units;
    int firstChannel;
};

/** Strips in the constructor's order: EP, AP, CL, SC1/SC2, EXT1/EXT2, S-8. */
constexpr MixerStripRow mixerStrips[] = {
    {"mixer.strip.ep", 0, 1, 0},   {"mixer.strip.ap", 80, 1, 1},   {"mixer.strip.cl", 160, 1, 2},
    {"mixer.strip.sc", 240, 2, 3}, {"mixer.strip.ext", 400, 2, 5}, {"mixer.strip.s8", 560, 1, 7},
};
constexpr std::size_t numMixerStrips = sizeof (mixerStrips) / sizeof (mixerStrips[0]);

/** Channels EP, AP, CL, SC1, SC2, EXT1, EXT2, S-8: the parameter section each shows, and its strip. */
constexpr int numMixerChannels = 8;
constexpr int channelSections[numMixerChannels] = {0, 3, 2, 1, 6, 4, 7, 5};
constexpr int channelStrips[numMixerChannels] = {0, 1, 2, 3, 3, 4, 4, 5};

/** The mixer strip of a section type (0 E.PIANO, 1 SOUND COLLECTION, 2 CLAVI, 3 A.PIANO, 4 EXTERNAL,
    5 SYNTH-8), -1 for other types. */
constexpr int stripOfSectionType (int type)
{
    constexpr int strips[] = {0, 3, 2, 1, 4, 5};
    return type >= 0 && type < 6 ? strips[type] : -1;
}

/** The mixer channel of a parameter section 0..7, -1 for others. */
constexpr int channelOfSection (int section)
{
    for (int c = 0; c < numMixerChannels; ++c)
        if (channelSections[c] == section)
            return c;
    return -1;
}

/** A channel's controls, relative to its strip, with o its left edge in the strip (0 or 80). */
constexpr Bounds routingLabelBounds{2, 5, 76, 20};
constexpr Bounds faderBounds{22, 61, 36, 250};
constexpr Bounds faderTrack{12, 9, 12, 228};
constexpr Bounds volumeLabelBounds{12, 311, 56, 23};
constexpr Point onOffButtonPlace{10, 363};
constexpr Bounds soundLabelBounds{2, 446, 76, 20};
constexpr float channelNameFontHeight = 16.0f; // routing and sound labels, bold
constexpr float volumeFontHeight = 21.0f;
constexpr const char* onOffOffPicture = "mixer.onoff.off";
constexpr const char* onOffOnPicture = "mixer.onoff.on";

constexpr int channelLeftEdge (int channel)
{
    return channel >= 0 && channel < numMixerChannels
               ? (channel - mixerStrips[channelStrips[channel]].firstChannel) * mixerColumnWidth
               : 0;
}

} // namespace LiveLayout
