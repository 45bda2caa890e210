#pragma once

#include "Receiver.h"

/*  A connect attempt's dump, kept apart from the editor's data. Everything the instrument sends while an
    attempt has not connected is stored here, panel changes included, in arrival order; only a whole dump,
    accepted at its end, becomes the editor's data. An attempt that fails, is cancelled and never ends, or
    ends after the musician went on editing offline drops it: the editor's data stays as it was. */

namespace kestova
{

class PendingDump
{
public:
    /** Starts from the editor's data and link values as they are when the attempt begins. */
    PendingDump (const InstrumentData& editorData, const ReceiverState& editorState);

    /** Stores one received data message as the receiver stores it into the editor's data. The current song,
        which a song part change addresses, is the editor's. */
    void store (const uint8_t* bytes, int size, int currentSongBank, int currentSongSlot);

    /** Takes the blocks the dump carries and the link values the stores write into the editor's. The edit
        sequence, which no dump carries, stays as the editor has it. */
    void commitInto (InstrumentData& editorData, ReceiverState& editorState) const;

    const InstrumentData& data() const noexcept { return received; }

private:
    InstrumentData received;
    ReceiverState link;
};

} // namespace kestova
