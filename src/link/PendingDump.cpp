/*
 * Keeps a copy of the editor's data and link state for one connect attempt. store writes each
 * received message into the copy through receiver::storeReceived, and commitInto copies the dumped
 * blocks and link values back.
 */
#include "PendingDump.h"

#include <algorithm>

namespace kestova
{

PendingDump::PendingDump (const InstrumentData& editorData, const ReceiverState& editorState)
    : received (editorData), link (editorState)
{
}

void PendingDump::store (const uint8_t* bytes, int size, int currentSongBank, int currentSongSlot)
{
    // Set from the editor before each store, because a song part change writes into the current
    // song and the copy's own may be stale.
    link.currentSongBank = currentSongBank;
    link.currentSongSlot = currentSongSlot;
    receiver::storeReceived (bytes, size, received, link);
}

void PendingDump::commitInto (InstrumentData& editorData, ReceiverState& editorState) const
{
    // Blocks the dump did not carry still hold what the attempt started from, so they come back
    // with those values.
    editorData.systemData = received.systemData;
    editorData.editProgram = received.editProgram;
    std::copy (std::begin (received.timbres), std::end (received.timbres), std::begin (editorData.timbres));
    // The instrument's nine lists; the edited list stays the editor's.
    for (int bank = 0; bank < SongDirectory::editBank; ++bank)
        std::copy (std::begin (received.songs[bank]), std::end (received.songs[bank]), std::begin (editorData.songs[bank]));
    std::copy (std::begin (received.userSequences), std::end (received.userSequences),
               std::begin (editorData.userSequences));
    std::copy (std::begin (received.sectionOrder), std::end (received.sectionOrder), std::begin (editorData.sectionOrder));
    std::copy (std::begin (received.moduleVersions), std::end (received.moduleVersions),
               std::begin (editorData.moduleVersions));
    editorData.programNames = received.programNames;

    // Exactly the six fields storeReceived writes are taken; connected, dumpProgress and the
    // current song stay the editor's.
    editorState.currentProgram = link.currentProgram;
    editorState.ackValue = link.ackValue;
    editorState.deviceSongBank = link.deviceSongBank;
    editorState.deviceSongSlot = link.deviceSongSlot;
    editorState.deviceSongPart = link.deviceSongPart;
    std::copy (std::begin (link.stepPositions), std::end (link.stepPositions), std::begin (editorState.stepPositions));
}

} // namespace kestova
