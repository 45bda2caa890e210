// Arbitrary byte strings into the receiver, stores included: each input is split into messages at F0
// bytes and fed through the same two halves the editor runs, against one data set that persists.
#include "link/Receiver.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{
kestova::InstrumentData& fuzzData()
{
    static kestova::InstrumentData data;
    return data;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* bytes, size_t size);

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* bytes, size_t size)
{
    auto& data = fuzzData();
    kestova::ReceiverState state;

    // The first byte chooses the link state, so both the handshake and the connected paths are reached.
    if (size > 0)
    {
        state.connected = (bytes[0] & 1) != 0;
        state.songAnswerAwaited = (bytes[0] & 2) != 0;
        state.currentSongBank = (bytes[0] >> 4) - 3; // also outside the directory
        state.currentSongSlot = (int) (size % 45);
    }

    size_t start = 0;
    while (start < size)
    {
        size_t end = start + 1;
        while (end < size && bytes[end] != 0xF0)
            ++end;

        const std::vector<uint8_t> message (bytes + start, bytes + end); // exact size, so ASan sees overreads
        kestova::receiver::receive (message.data(), (int) message.size(), data, state);
        start = end;
    }

    if (data.programNames.size() > kestova::numPrograms)
        __builtin_trap();
    return 0;
}
