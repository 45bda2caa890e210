#pragma once

#include "Records.h"

#include <juce_core/juce_core.h>

/*  The song directory's texts and the edits of a song list, without any control: the SONG page shows and
    edits through these, and tests check them directly. */

namespace kestova
{

/** "SNG01" .. "SNG40" for slots 0..39; empty outside. */
juce::String songNumberText (int slot);

/** The song's name: its 8-bit characters up to the first zero, at most 20. */
juce::String songNameOf (const SongEntry& song);

/** The six list edits, in the order of their buttons. */
enum class SongListEdit
{
    clear = 0,
    copy,
    remove,
    insert,
    moveUp,
    moveDown
};
constexpr int numSongListEdits = 6;

struct SongListEditResult
{
    bool changed = false;
    int rowToSelect = -1;
};

/** Applies edit `operation` (0..5) to a list of 40 songs at the selected row (-1: none). `source` is the
    list a copy takes (nullptr: none chosen). Edits that need a row do nothing without one (or with a row
    outside the list), a copy without a source does nothing, and MOVE UP at the first row or MOVE DN at the
    last changes nothing. */
SongListEditResult editSongList (SongEntry (&list)[SongDirectory::songsPerBank], int operation, int row,
                                 const SongEntry (*source)[SongDirectory::songsPerBank]);

/** The first row of a list's drag description ("2,5" gives 2); -1 when it does not start with a row
    number 0..39. */
int firstDraggedRow (const juce::String& description);

/** The comma-separated row list a list box describes its dragged rows with ("1,2,5"). */
juce::String dragDescriptionOf (const juce::SparseSet<int>& rows);

} // namespace kestova

namespace kestova
{
/** The nine song lists' names as the bank combos offer them; entry i is bank i, item id i + 1. */
constexpr const char* songListNames[] = {"LIST 1", "LIST 2", "LIST 3", "LIST 4", "LIST 5",
                                         "LIST 6", "LIST 7", "LIST 8", "LIST 9"};
constexpr int numSongListNames = (int)(sizeof (songListNames) / sizeof (songListNames[0]));
static_assert (numSongListNames == SongDirectory::editBank);
} // namespace kestova
