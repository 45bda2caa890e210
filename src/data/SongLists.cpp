/*
 * Formats song numbers and names from stored song entries, and applies the SONG page's list edits
 * in place to a fixed array of songsPerBank entries. editSongList chooses an edit by its operation
 * index. It shifts or swaps entries and fills any freed slot with the first entry of
 * defaultSongBank, then reports whether the list changed and which row to select next.
 * firstDraggedRow and dragDescriptionOf convert between row numbers and the comma-separated text
 * that a list box drag carries.
 */
#include "SongLists.h"

#include "Defaults.h"

#include <algorithm>
#include <utility>

namespace kestova
{

juce::String songNumberText (int slot)
{
    if (slot < 0 || slot >= SongDirectory::songsPerBank)
        return {};
    // The number is one-based and padded to two digits, so slot 4 gives "SNG05".
    return "SNG" + juce::String (slot + 1).paddedLeft ('0', 2);
}

juce::String songNameOf (const SongEntry& song)
{
    // The one extra element stays zero, so the UTF-32 buffer is terminated even when all
    // songNameLength characters are filled.
    juce::juce_wchar chars[songNameLength + 1]{};
    for (int i = 0; i < songNameLength && song.nameChars[i] != 0; ++i)
        chars[i] = (juce::juce_wchar)song.nameChars[i];
    return juce::String (juce::CharPointer_UTF32 (chars));
}

SongListEditResult editSongList (SongEntry (&list)[SongDirectory::songsPerBank], int operation, int row,
                                 const SongEntry (*source)[SongDirectory::songsPerBank])
{
    constexpr int last = SongDirectory::songsPerBank - 1;
    const bool hasRow = row >= 0 && row <= last;
    // Every slot an edit frees takes a copy of the first default song as its blank entry.
    const auto& blank = defaultSongBank[0];

    // An operation index outside the enum's values reaches default and reports no change.
    switch ((SongListEdit)operation)
    {
    case SongListEdit::clear:
        std::fill (std::begin (list), std::end (list), blank);
        // Clear and copy keep the given row as the selection, even when it is -1.
        return {true, row};

    case SongListEdit::copy:
        if (source == nullptr)
            return {};
        std::copy (std::begin (*source), std::end (*source), std::begin (list));
        return {true, row};

    case SongListEdit::remove:
        if (!hasRow)
            return {};
        // Removing row 5 moves rows 6..last up by one, and the last slot then takes the blank.
        std::move (list + row + 1, std::end (list), list + row);
        list[last] = blank;
        return {true, row};

    case SongListEdit::insert:
        if (!hasRow)
            return {};
        // Inserting at row 5 moves rows 5..last-1 down by one and drops the last entry; row 5 then
        // takes the blank.
        std::move_backward (list + row, list + last, std::end (list));
        list[row] = blank;
        return {true, row};

    case SongListEdit::moveUp:
        if (!hasRow || row == 0)
            return {};
        std::swap (list[row - 1], list[row]);
        // The selection follows the moved entry.
        return {true, row - 1};

    case SongListEdit::moveDown:
        if (!hasRow || row == last)
            return {};
        std::swap (list[row], list[row + 1]);
        return {true, row + 1};

    default:
        return {};
    }
}

int firstDraggedRow (const juce::String& description)
{
    // Only the text before the first comma is checked, and it is trimmed first, so " 7,3" gives 7.
    // Text of more than two digits is rejected before conversion, and 40..99 then fail the range
    // test.
    const auto first = description.upToFirstOccurrenceOf (",", false, false).trim();
    if (first.isEmpty() || !first.containsOnly ("0123456789") || first.length() > 2)
        return -1;
    const int row = first.getIntValue();
    return row < SongDirectory::songsPerBank ? row : -1;
}

juce::String dragDescriptionOf (const juce::SparseSet<int>& rows)
{
    juce::StringArray numbers;
    // SparseSet yields its values in ascending order, so rows 5, 1 and 2 give "1,2,5"; an empty
    // set gives an empty text.
    for (int i = 0; i < rows.size(); ++i)
        numbers.add (juce::String (rows[i]));
    return numbers.joinIntoString (",");
}

} // namespace kestova
