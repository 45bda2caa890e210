// Refreshing the SONG page, as the end of a dump, a bank acknowledgement, a song selected on the instrument
// and a list edit do. The banks alternate between two whose every song differs, so the list is refilled
// each time where the refresh refills it.
#include "data/SongLists.h"
#include "editor/MainComponent.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>

namespace
{
void nameSongs (MainComponent& editor)
{
    for (int bank = 0; bank < kestova::SongDirectory::numBanks; ++bank)
        for (int slot = 0; slot < kestova::SongDirectory::songsPerBank; ++slot)
        {
            auto& song = editor.data.songs[bank][slot];
            const auto name = ("Song " + juce::String (bank) + "-" + juce::String (slot)).toStdString();
            std::memset (song.nameChars, 0, kestova::songNameLength);
            std::memcpy (song.nameChars, name.data(), name.size());
            for (int part = 0; part < kestova::SongEntry::numParts; ++part)
                song.setPartProgram (part, (slot * 4 + part + bank) % kestova::numPrograms);
        }
}

void runSongRefresh (benchmark::State& state, const std::function<void (MainComponent&, int)>& refresh)
{
    MainComponent editor;
    nameSongs (editor);
    editor.showCurrentSongPosition();
    editor.showSongEditPanel (true); // the edited list filled

    int which = 0;
    for (auto _ : state)
    {
        refresh (editor, which);
        which ^= 1;
    }
}
} // namespace

/** The end of a dump or a bank acknowledgement: bank list, 40 rows, selection, song, parts. */
static void showSongPosition (benchmark::State& state)
{
    runSongRefresh (state,
                    [] (MainComponent& e, int which)
                    {
                        e.currentSongBank = 2 + which;
                        e.currentSongSlot = 10 + which;
                        e.showCurrentSongPosition();
                    });
}

/** A song selected on the instrument in the bank shown: the list is not refilled. */
static void receivedSelectionInShownBank (benchmark::State& state)
{
    runSongRefresh (state, [] (MainComponent& e, int which) { e.showSongSelection (0 << 8 | (5 + which)); });
}

/** A song selected on the instrument in another bank: the list is refilled. */
static void receivedSelectionInOtherBank (benchmark::State& state)
{
    runSongRefresh (state, [] (MainComponent& e, int which) { e.showSongSelection ((3 + which) << 8 | 7); });
}

/** MOVE DN on the edited list: the list edit, the 40 rows refilled, the row selected. */
static void listEdit (benchmark::State& state)
{
    runSongRefresh (state,
                    [] (MainComponent& e, int which)
                    {
                        e.selectListRow (e.editListBox, 20 + which);
                        e.editSongList ((int)kestova::SongListEdit::moveDown);
                    });
}

BENCHMARK (showSongPosition)->Unit (benchmark::kMicrosecond);
BENCHMARK (receivedSelectionInShownBank)->Unit (benchmark::kMicrosecond);
BENCHMARK (receivedSelectionInOtherBank)->Unit (benchmark::kMicrosecond);
BENCHMARK (listEdit)->Unit (benchmark::kMicrosecond);
