#pragma once

// Places of the SONG pages' controls inside their panels (songListPanel, songEditPanel), with the picture
// ids they show. Plain constexpr data, read by the editor and by the artwork generator (which draws the
// wells and boxes behind the lists and combos at these places).

#include "FrameLayout.h"

#include <cstddef>

namespace SongLayout
{
using FrameLayout::Bounds;
using FrameLayout::Point;

//==============================================================================
// Bank combos and song lists (both panels)

constexpr int bankComboWidth = 308;
constexpr int bankComboHeight = 44;
constexpr float bankComboFontHeight = 25.0f;

constexpr int listY = 78;
constexpr int listWidth = 323;
constexpr int listHeight = 506;
constexpr int listRowHeight = 46;
constexpr float listFontHeight = 25.0f;

/** A bank combo and the song list below it share their x. */
constexpr int leftListX = 195;  // songListPanel's list, the edited list
constexpr int rightListX = 655; // the source list
constexpr int bankComboY = 24;

constexpr Bounds listBounds (int x) { return {x, listY, listWidth, listHeight}; }
constexpr Bounds bankComboBounds (int x) { return {x, bankComboY, bankComboWidth, bankComboHeight}; }

/** Where the LIVE page shows the SONG page's bank combo and list in its song mode (a shorter list). */
constexpr int liveListX = 108;
constexpr int liveListHeight = 414;

//==============================================================================
// songListPanel: the selected song and its parts

constexpr int selectedSongLabelY = 29;
constexpr int selectedSongLabelHeight = 40;
constexpr float selectedSongFontHeight = 34.0f;
constexpr Bounds selectedSongNumberBounds{590, selectedSongLabelY, 110, selectedSongLabelHeight};
constexpr Bounds selectedSongNameBounds{710, selectedSongLabelY, 270, selectedSongLabelHeight};

constexpr int numSongParts = 4;
constexpr int partButtonX = 574;
constexpr int partButtonY = 84;
constexpr int partComboX = 683;
constexpr int partComboY = 97;
constexpr int partSpacing = 80;
constexpr int partRadioGroup = 5;
constexpr Bounds partNumberBounds{27, 19, 30, 30}; // inside the part button
constexpr float partNumberFontHeight = 25.0f;
constexpr const char* partButtonPicture = "song.part.normal";
constexpr const char* partButtonDownPicture = "song.part.down";

constexpr Point partButtonPlace (int part) { return {partButtonX, partButtonY + partSpacing * part}; }
constexpr Point partComboPlace (int part) { return {partComboX, partComboY + partSpacing * part}; }

/** Buttons of the panels; pictures prefix + ".normal" / ".down". */
struct ButtonRow
{
    const char* picturePrefix;
    int x, y;
};

constexpr ButtonRow editListButton{"action.editlist", 65, 540}; // songListPanel
constexpr ButtonRow songStoreButton{"action.store", 928, 540};  // songListPanel

//==============================================================================
// songEditPanel

/** CLEAR LIST, COPY LIST, REMOVE, INSERT, MOVE UP, MOVE DN: the list edits 0..5. */
constexpr ButtonRow listEditButtons[] = {
    {"song.edit.clear", 42, 94},   {"song.edit.copy", 42, 144},   {"song.edit.remove", 42, 224},
    {"song.edit.insert", 42, 274}, {"song.edit.moveup", 42, 354}, {"song.edit.movedown", 42, 404},
};
constexpr std::size_t numListEditButtons = sizeof (listEditButtons) / sizeof (listEditButtons[0]);
constexpr std::size_t firstRepeatingEditButton = 4; // MOVE UP and MOVE DN repeat while held
constexpr int editRepeatDelayMs = 400;
constexpr int editRepeatIntervalMs = 100;

constexpr ButtonRow songEditCancelButton{"button.cancel", 65, 540};
constexpr ButtonRow songEditStoreButton{"action.store", 85, 490};

} // namespace SongLayout
