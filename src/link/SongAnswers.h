#pragma once

#include <cstdint>
#include <deque>
#include <optional>

/*  The song requests the editor has sent and the instrument has not answered yet. The instrument answers
    selectSongPosition and selectSongBank in the order they were sent, each with an acknowledgement that
    names the request's command and bank; an acknowledgement says nothing more about which request it
    answers. So the n-th acknowledgement of a command answers the n-th request of that command still
    waiting. One that names another bank, or a command with nothing waiting, answers nothing: the
    instrument reports a song position with the same acknowledgement when it sends its whole dump on its
    own.

    Each request belongs to the box that sent it (the SONG page's bank choice, the store song panel's list,
    the EDIT LIST panel's source list); a box shows the answer to its own last request only. A request
    that stays unanswered for the reply time-out is given up, and every request is when the link ends:
    nothing waits for ever. */

namespace kestova
{

/** The boxes that ask the instrument for a song bank, each named by the operation its answer completes. */
enum class SongOperation : uint8_t
{
    selectSongPosition, // the SONG page (and the stores that select the stored song): the current song moves
    refreshSongBank,    // the store song panel's list: its places
    loadStoreListBank   // the EDIT LIST panel's source list
};

struct SongRequest
{
    SongOperation operation = SongOperation::selectSongPosition;
    int command = 0; // the request's command: selectSongPosition or selectSongBank
    int bank = 0;
    int slot = 0; // the song a position request selects
    uint32_t sentAtMs = 0;
    bool shown = true; // false once its box showed something else of its own accord: the answer only ends the wait
};

class SongAnswers
{
public:
    /** A request went out. */
    void sent (SongOperation operation, int command, int bank, uint32_t nowMs, int slot = 0);

    /** The request an acknowledgement of `command` naming `bank` answers, if any; it stops waiting. */
    std::optional<SongRequest> answer (int command, int bank);

    /** The request that acknowledgement would answer, without taking it. */
    const SongRequest* wouldAnswer (int command, int bank) const noexcept;

    /** The request that acknowledgement would answer, if its box is to show the answer: the box's last
        request, not superseded. */
    const SongRequest* shownAnswer (int command, int bank) const noexcept;

    /** The box now shows something not asked for (a panel opened afresh): the answers to its requests still
        waiting end their wait and show nothing. */
    void supersede (SongOperation operation) noexcept;

    /** Whether anything waits, and whether a request of that box does. */
    bool isWaiting() const noexcept { return ! waiting.empty(); }
    bool awaits (SongOperation operation) const noexcept;

    /** When the oldest request gives up, if any waits. */
    std::optional<uint32_t> nextDeadline (uint32_t timeoutMs) const noexcept;

    /** Gives up the requests unanswered for `timeoutMs` or more, oldest first. */
    std::deque<SongRequest> expire (uint32_t nowMs, uint32_t timeoutMs);

    /** Gives up every request (the link ended), oldest first. */
    std::deque<SongRequest> giveUpAll();

private:
    std::deque<SongRequest> waiting; // in the order sent
};

} // namespace kestova
