/*
 * Keeps the sent song requests in a deque in the order sent, so the front is always the oldest.
 * sent appends to it. wouldAnswer matches an acknowledgement to a waiting request, answer removes
 * that request, and shownAnswer also checks that the request's box still wants to show it.
 * supersede only clears the shown flag. expire and giveUpAll remove requests from the front and
 * return them oldest first.
 */
#include "SongAnswers.h"

#include <algorithm>
#include <utility>

namespace kestova
{

void SongAnswers::sent (SongOperation operation, int command, int bank, uint32_t nowMs, int slot)
{
    waiting.push_back ({ operation, command, bank, slot, nowMs });
}

const SongRequest* SongAnswers::wouldAnswer (int command, int bank) const noexcept
{
    // Only the oldest waiting request of this command can match, even when a later one names the
    // bank: with (0x22 bank 2) then (0x22 bank 3) waiting, an acknowledgement of 0x22 bank 3
    // answers nothing.
    const auto oldest = std::find_if (waiting.begin(), waiting.end(),
                                      [command] (const SongRequest& r) { return r.command == command; });
    return oldest != waiting.end() && oldest->bank == bank ? &*oldest : nullptr;
}

std::optional<SongRequest> SongAnswers::answer (int command, int bank)
{
    const auto* answered = wouldAnswer (command, bank);
    if (answered == nullptr)
        return std::nullopt;
    // The request is copied before the erase, because the erase invalidates the answered pointer.
    const auto request = *answered;
    waiting.erase (waiting.begin() + (answered - &waiting.front()));
    return request;
}

const SongRequest* SongAnswers::shownAnswer (int command, int bank) const noexcept
{
    // A later request of the same box is what the box now waits for.
    const auto* request = wouldAnswer (command, bank);
    if (request == nullptr || ! request->shown)
        return nullptr;
    const auto operation = request->operation;
    // The request is shown only if it is its box's sole waiting request; any later request of the
    // same box replaces it.
    const bool last = std::count_if (waiting.begin(), waiting.end(),
                                     [operation] (const SongRequest& r) { return r.operation == operation; }) == 1;
    return last ? request : nullptr;
}

bool SongAnswers::awaits (SongOperation operation) const noexcept
{
    return std::any_of (waiting.begin(), waiting.end(),
                        [operation] (const SongRequest& r) { return r.operation == operation; });
}

void SongAnswers::supersede (SongOperation operation) noexcept
{
    for (auto& request : waiting)
        if (request.operation == operation)
            request.shown = false;
}

std::optional<uint32_t> SongAnswers::nextDeadline (uint32_t timeoutMs) const noexcept
{
    if (waiting.empty())
        return std::nullopt;
    // The sum wraps modulo 2^32, like the clock that expire compares it with.
    return waiting.front().sentAtMs + timeoutMs;
}

std::deque<SongRequest> SongAnswers::expire (uint32_t nowMs, uint32_t timeoutMs)
{
    std::deque<SongRequest> givenUp;
    // The millisecond counter wraps: the age is taken modulo 2^32.
    while (! waiting.empty() && (uint32_t) (nowMs - waiting.front().sentAtMs) >= timeoutMs)
    {
        givenUp.push_back (waiting.front());
        waiting.pop_front();
    }
    return givenUp;
}

std::deque<SongRequest> SongAnswers::giveUpAll()
{
    // The exchange leaves waiting empty and returns its old contents in send order.
    return std::exchange (waiting, {});
}

} // namespace kestova
