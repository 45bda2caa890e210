#pragma once

#include "data/InstrumentData.h"

#include <cstdint>

/*  The receiver: what the editor does with each message the instrument sends. Pure functions over the
    instrument data and a small link state, shared by the editor, the tests, the fuzz target and the
    benchmark.

    The editor splits the work over two threads. On the MIDI input thread it routes each message
    (frame, length and index checks), answers the version handshake and the end of the dump itself, and
    hands every other message, with a copy of its bytes and the notice decided at arrival, to the message
    thread. There the stores run, immediately before the notice is dispatched, in arrival order. */

namespace kestova
{

/** A notice for the message thread: an InternalMessage kind with its value. */
struct Notice
{
    static constexpr int none = -1;

    int kind = none;
    int value = 0;

    bool isPosted() const noexcept { return kind != none; }
    bool operator== (const Notice& other) const noexcept { return kind == other.kind && value == other.value; }
};

/** How far a connect attempt's dump request has come. An attempt answers one version answer: it sends the
    dump request, or reports a mismatch; a second one belongs to an earlier attempt and sends nothing. An
    acknowledgement of the dump request ends the request once the request has gone out and data has come
    after it, whatever data and in whatever order: the protocol fixes neither. An acknowledgement before any
    data, or one when nothing was requested, changes nothing. Once an end has been accepted, data and another
    end after it are a dump the instrument sent on its own; while connected, every acknowledgement of the
    dump request ends such a dump. */
enum class DumpProgress : uint8_t
{
    noRequest,    // the attempt has had no version answer yet
    requested,    // the dump request went out (or its end came), no data since
    dataArriving, // data has come since: an acknowledgement now ends the dump
    over          // the version was refused: this attempt asks for nothing
};

/** The link state the receiver reads and writes besides the data blocks. */
struct ReceiverState
{
    // Read.
    bool connected = false;
    bool songAnswerAwaited = false; // a song request of the editor waits for its answer
    int currentSongBank = 0;
    int currentSongSlot = 0;

    // Written on the receiving thread.
    bool deviceAlive = false;
    DumpProgress dumpProgress = DumpProgress::noRequest;
    int formatLevel = 0;
    int firmwareRelease = 0; // major * 100 + minor, full width
    int modelId = 0;

    // Written by the stores.
    int currentProgram = 0;
    uint32_t ackValue = 0;
    uint32_t deviceSongBank = 0; // the bank of the last song entry
    uint32_t deviceSongSlot = 0;
    uint32_t deviceSongPart = 0;
    uint8_t stepPositions[4] {};
};

/** Where a received message is handled. */
enum class ReceiveRoute
{
    ignore,        // not the instrument's, malformed, an index outside its table, or no handler
    linkThread,    // the version answer and the acknowledgement of the dump request
    messageThread  // stores and notices
};

/** What the receiving thread must do to the link. */
enum class LinkAction
{
    none,
    sendDumpRequest,
    stopReplyTimeout
};

struct LinkAnswer
{
    LinkAction action = LinkAction::none;
    Notice notice;
    bool versionStored = false; // the handshake's format level, release and model were written
};

/** The oldest firmware release the editor works with, and the newest data format it understands. */
constexpr int minimumFirmwareRelease = 110;
constexpr int maximumFormatLevel = 5;

/** Kinds of the version-mismatch notice's value. */
enum VersionMismatchReason : int
{
    firmwareTooOld = 0,
    editorTooOld = 1
};

namespace receiver
{
    /** Checks a complete message (F0 .. F7): the instrument's maker and model, a command with a handler,
        at least its command's layout, at most the receive buffer, every index inside its table. */
    ReceiveRoute routeOf (const uint8_t* bytes, int size) noexcept;

    /** The dump request's progress once this message has arrived: any data message after the request shows
        that its data is arriving. */
    DumpProgress progressOnArrival (const uint8_t* bytes, int size, DumpProgress progress) noexcept;

    /** The receiving thread's handling of a linkThread message. */
    LinkAnswer answerOnLinkThread (const uint8_t* bytes, int size, ReceiverState& state) noexcept;

    /** The notice a messageThread message carries, from its bytes and the link state at its arrival. */
    Notice noticeOnArrival (const uint8_t* bytes, int size, const ReceiverState& state) noexcept;

    /** The stores of a messageThread message into the data and the state. A message that routeOf would
        not send to the message thread stores nothing. A timbre block is decoded as it is stored: the
        instrument sends its voicing bytes raw, the editor keeps step codes. */
    void storeReceived (const uint8_t* bytes, int size, InstrumentData& data, ReceiverState& state);

    /** Both halves in one step, as one thread sees them: what a message changes and what it posts. */
    struct Reception
    {
        LinkAction action = LinkAction::none;
        Notice notice;
    };

    Reception receive (const uint8_t* bytes, int size, InstrumentData& data, ReceiverState& state);
} // namespace receiver

} // namespace kestova
