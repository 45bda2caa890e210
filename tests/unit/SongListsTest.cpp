// The song list texts and the six edits of the edited song list, on plain records.
#include "data/SongLists.h"
#include "data/Defaults.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace kestova;

namespace
{
using SongList = SongEntry[SongDirectory::songsPerBank];

// Builds song records whose part programs count up from a chosen number, whole numbered lists, and
// the expected names of such lists, so each test can check an edit by its names alone. The first
// test runs editSongList on a fresh list and source once per table case and compares the changed
// flag, the row to select and the resulting names. The second compares whole records byte for
// byte, to show that part programs move with the names and that resets take the default song. The
// last test checks the slot texts, the drag descriptions and the name reading.
SongEntry songNamed (const std::string& name, int firstPart)
{
    SongEntry song{};
    // Only up to songNameLength characters are copied, and the rest stays zero from the value
    // initialisation, so a name of exactly that length is stored with no closing zero.
    std::memcpy (song.nameChars, name.data(), std::min (name.size(), (size_t)songNameLength));
    for (int part = 0; part < SongEntry::numParts; ++part)
        song.setPartProgram (part, firstPart + part);
    return song;
}

/** A list whose song i is named "s<i>" (the default song's name is "Init Song"). */
void fillNumbered (SongList& list, const char* prefix = "s")
{
    for (int i = 0; i < SongDirectory::songsPerBank; ++i)
        list[i] = songNamed (prefix + std::to_string (i), i);
}

/** The names of the list in order, for comparing a whole list at once. */
std::vector<std::string> namesOf (const SongList& list)
{
    std::vector<std::string> names;
    for (const auto& song : list)
        names.push_back (songNameOf (song).toStdString());
    return names;
}

// The names of an untouched numbered list, with the given rows overwritten; a move up at 5 is {{4,
// "s5"}, {5, "s4"}}.
std::vector<std::string> numbered (std::initializer_list<std::pair<int, std::string>> replaced = {})
{
    std::vector<std::string> names;
    for (int i = 0; i < SongDirectory::songsPerBank; ++i)
        names.push_back ("s" + std::to_string (i));
    for (const auto& [row, name] : replaced)
        names[(size_t)row] = name;
    return names;
}
} // namespace

TEST (SongLists, EachEditChangesTheListAndSelectsItsRow)
{
    // Remove shifts the later songs up and puts "Init Song" in the last row, while insert shifts
    // them down and drops the last song; at row 39 both of them only reset row 39.
    std::vector<std::string> removedAt0 = numbered(), removedAt39 = numbered(), insertedAt0, insertedAt39 = numbered(),
                             removedAt5 = numbered(), insertedAt5;
    removedAt0.erase (removedAt0.begin());
    removedAt0.push_back ("Init Song");
    removedAt39.back() = "Init Song";
    removedAt5.erase (removedAt5.begin() + 5);
    removedAt5.push_back ("Init Song");
    insertedAt0 = numbered();
    insertedAt0.insert (insertedAt0.begin(), "Init Song");
    insertedAt0.pop_back();
    insertedAt5 = numbered();
    insertedAt5.insert (insertedAt5.begin() + 5, "Init Song");
    insertedAt5.pop_back();
    insertedAt39.back() = "Init Song";

    const struct
    {
        const char* name;
        SongListEdit edit;
        int row;
        bool withSource;
        bool changed;
        int rowAfter;
        std::vector<std::string> names;
    } cases[] = {
        {"clear", SongListEdit::clear, 7, false, true, 7, std::vector<std::string> (40, "Init Song")},
        {"clear without a row", SongListEdit::clear, -1, false, true, -1, std::vector<std::string> (40, "Init Song")},
        {"copy", SongListEdit::copy, 3, true, true, 3,
         []
         {
             std::vector<std::string> n;
             for (int i = 0; i < 40; ++i)
                 n.push_back ("c" + std::to_string (i));
             return n;
         }()},
        {"copy without a source", SongListEdit::copy, 3, false, false, -1, numbered()},
        {"remove at 0", SongListEdit::remove, 0, false, true, 0, removedAt0},
        {"remove at 5", SongListEdit::remove, 5, false, true, 5, removedAt5},
        {"remove at 39 resets only 39", SongListEdit::remove, 39, false, true, 39, removedAt39},
        {"remove without a row", SongListEdit::remove, -1, false, false, -1, numbered()},
        {"insert at 0 drops the last", SongListEdit::insert, 0, false, true, 0, insertedAt0},
        {"insert at 5", SongListEdit::insert, 5, false, true, 5, insertedAt5},
        {"insert at 39 resets only 39", SongListEdit::insert, 39, false, true, 39, insertedAt39},
        {"insert beyond the list", SongListEdit::insert, 40, false, false, -1, numbered()},
        {"move up", SongListEdit::moveUp, 5, false, true, 4, numbered ({{4, "s5"}, {5, "s4"}})},
        {"move up at 0", SongListEdit::moveUp, 0, false, false, -1, numbered()},
        {"move down", SongListEdit::moveDown, 5, false, true, 6, numbered ({{5, "s6"}, {6, "s5"}})},
        {"move down at 39", SongListEdit::moveDown, 39, false, false, -1, numbered()},
        {"move down without a row", SongListEdit::moveDown, -1, false, false, -1, numbered()},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A fresh list and source for each case, so no edit carries into the next case.
        SongList list, source;
        fillNumbered (list);
        fillNumbered (source, "c");

        // The source is passed only when the case asks for it; without a source, copy leaves the
        // list unchanged.
        const auto result = editSongList (list, (int)c.edit, c.row, c.withSource ? &source : nullptr);
        EXPECT_EQ (result.changed, c.changed);
        // The row to select is checked only for edits that changed the list.
        if (c.changed)
        {
            EXPECT_EQ (result.rowToSelect, c.rowAfter);
        }
        EXPECT_EQ (namesOf (list), c.names);
    }
}

TEST (SongLists, MovesAndCopiesCarryTheWholeSongAndResetsTakeTheDefaultSong)
{
    SongList list, source;
    fillNumbered (list);
    fillNumbered (source, "c");

    editSongList (list, (int)SongListEdit::moveDown, 10, nullptr);
    const auto moved = songNamed ("s10", 10);
    // The song now in row 11 equals a freshly made "s10" byte for byte, part programs included.
    EXPECT_EQ (std::memcmp (&list[11], &moved, sizeof (SongEntry)), 0);
    // Row 10 now holds s11, whose part 3 is 11 + 3 = 14.
    EXPECT_EQ (list[10].partProgram (3), 14);

    editSongList (list, (int)SongListEdit::insert, 2, nullptr);
    // The inserted row is the default bank's first song, whose part 3 is program 3.
    EXPECT_EQ (std::memcmp (&list[2], &defaultSongBank[0], sizeof (SongEntry)), 0);
    EXPECT_EQ (list[2].partProgram (3), 3);

    // Copy takes the whole source list even with row -1.
    editSongList (list, (int)SongListEdit::copy, -1, &source);
    EXPECT_EQ (std::memcmp (list, source, sizeof (SongList)), 0);

    // Edit codes 6 and -1 are not among the edits; they report no change and leave the copied list
    // as it was.
    EXPECT_FALSE (editSongList (list, 6, 3, &source).changed);
    EXPECT_FALSE (editSongList (list, -1, 3, &source).changed);
    EXPECT_EQ (std::memcmp (list, source, sizeof (SongList)), 0);
}

TEST (SongLists, TextsAndDragDescriptions)
{
    const struct
    {
        int slot;
        const char* text;
    } numbers[] = {{0, "SNG01"}, {6, "SNG07"}, {39, "SNG40"}, {40, ""}, {-1, ""}};
    // Slots outside 0..39 give an empty text.
    for (const auto& n : numbers)
        EXPECT_EQ (songNumberText (n.slot), n.text) << n.slot;

    const struct
    {
        const char* description;
        int row;
    } rows[] = {{"2,5", 2}, {"0", 0},   {"39", 39}, {"1,2,5", 1}, {"40", -1},
                {"", -1},   {"-1", -1}, {"x", -1},  {"007", -1},  {" 3", 3}};
    // A description yields its first number only when that number is a row from 0 to 39; "40", "x"
    // and "007" give -1, while " 3" gives 3.
    for (const auto& r : rows)
        EXPECT_EQ (firstDraggedRow (r.description), r.row) << r.description;

    juce::SparseSet<int> selected;
    // The ranges are half-open: {5, 6} selects row 5 and {1, 3} selects rows 1 and 2, so the rows
    // come out in order as "1,2,5".
    selected.addRange ({5, 6});
    selected.addRange ({1, 3});
    EXPECT_EQ (dragDescriptionOf (selected), "1,2,5");
    EXPECT_EQ (dragDescriptionOf ({}), "");

    const auto full = songNamed ("ABCDEFGHIJKLMNOPQRST", 0); // 20 characters, no closing zero
    EXPECT_EQ (songNameOf (full), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ (songNameOf (songNamed ("Ballad", 0)), "Ballad");
}
