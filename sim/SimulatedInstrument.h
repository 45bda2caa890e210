#pragma once

#include "data/InstrumentData.h"
#include "link/SysExProtocol.h"

#include <functional>
#include <vector>

namespace kestova
{

/** The instrument's side of the SysEx protocol, in-process: it takes the editor's messages and answers
    through a callback, built from the same message builders as the editor. Faults can be injected to
    test how the editor copes with a silent, slow, truncated, outdated or noisy instrument. */
class SimulatedInstrument
{
public:
    using ReplyCallback = std::function<void (const SysExMessage&)>;

    struct Version
    {
        int formatLevel = 3;
        int releaseMajor = 1;
        int releaseMinor = 20;
        int model = 2;
    };

    /** The order in which a dump sends its data. Any order is the protocol's: only the song position's report
        (the current bank's acknowledgement and the current entry once more) stays after the song entries,
        and the acknowledgement of the dump request stays last. */
    enum class DumpOrder
    {
        usual,
        reversed,
        shuffled
    };

    struct Faults
    {
        bool silent = false;          // answers nothing at all
        bool holdReplies = false;     // replies wait for releaseHeldReplies (a late answer)
        int dumpMessageLimit = -1;    // the dump stops after this many messages, without its acknowledgement
        bool ignoreKeepAlive = false; // pings after a complete dump get no answer
        bool noisyDump = false;       // the dump carries foreign and malformed messages the editor must ignore
        bool lateDumpAcknowledgement = false; // the dump's closing acknowledgement waits for releaseHeldReplies
        DumpOrder dumpOrder = DumpOrder::usual; // the order of the dump's data messages
        uint32_t dumpShuffleSeed = 1;            // with DumpOrder::shuffled
    };

    explicit SimulatedInstrument (ReplyCallback replyCallback);

    /** Receives one complete message from the editor. */
    void receive (const uint8_t* bytes, int size);
    void receive (const SysExMessage& message) { receive (message.data(), (int) message.size()); }

    /** The complete dump in sending order (Faults::dumpOrder), ending with the acknowledgement of the dump
        request. */
    std::vector<SysExMessage> completeDump() const;

    /** Sends the complete dump on its own, as the instrument may while connected (after a dump end it holds
        back). */
    void sendDumpOnPanel();

    /** The 40 entries of a song bank; the instrument's answer to a bank selection, before its ack. */
    std::vector<SysExMessage> songBank (int bank) const;

    /** Sends a message of the instrument's own (a change on its panel, say). */
    void sendUnprompted (const SysExMessage& message) { reply (message); }

    /** Changes made on the instrument's own panel, as a player makes them: each is applied to the
        instrument's state and reported to the editor with the message the instrument sends for it. */
    void turnParameter (int section, int parameter, int value);
    void setZoneOnPanel (int zone, int field, int value);
    void setCommonValueOnPanel (int index, int value);
    void selectUnitOnPanel (int index, int unit);
    void setSystemValueOnPanel (int parameter, int value);
    /** One byte of effect unit 0 or 1 changed on the panel. */
    void setEffectValueOnPanel (int unit, int byte, int value);
    /** One reverb value 0..7 (on/off, type, sub-type, time, high damp, EQ low, EQ high, dry/wet) changed. */
    void setReverbValueOnPanel (int index, int value);
    /** A whole effect unit loaded on the panel (an effect preset recalled): sent as the unit's dump. */
    void loadEffectOnPanel (int unit, const FxData& fx);
    void selectProgramOnPanel (int programNumber);
    /** A song chosen on the panel: the instrument reports it with its entry. */
    void selectSongOnPanel (int bank, int slot);
    /** A part of the current song given another program on the panel. */
    void setSongPartOnPanel (int part, int program);

    /** Delivers the replies held back by Faults::holdReplies. */
    void releaseHeldReplies();
    /** Delivers the first `count` of them, in order (the answer to one request, say); the rest stay held. */
    void releaseHeldReplies (int count);
    /** How many replies wait for releaseHeldReplies (a late dump end counts too). */
    int heldReplyCount() const { return (int) heldReplies.size(); }
    /** Whether a message of this command waits among them. */
    bool holdsReplyOf (SysExCommand command) const;
    /** Whether an acknowledgement of this command waits among them (a song request's answer, say). */
    bool holdsAcknowledgementOf (SysExCommand acknowledged) const;

    InstrumentData state;
    ProgramData storedPrograms[numPrograms] {};
    int currentProgram = 0;
    int currentSongBank = 0;
    int currentSongSlot = 0;
    Version version;
    Faults faults;

    /** Counters a test may read. */
    int pingsAnswered = 0;
    int dumpsSent = 0;
    int cutDumpsSent = 0; // dumps cut short (Faults::dumpMessageLimit)
    int programsStored = 0;
    int timbresStored = 0;
    int systemStores = 0;
    SysExMessage lastCurve;

private:
    /** Sends a message, or holds it while replies are held or a dump end waits (the instrument sends in
        order). */
    void reply (const SysExMessage& message);
    void replyAll (const std::vector<SysExMessage>& messages);
    /** Makes a stored program the current one and sends it whole (a number outside the list: nothing). */
    void playProgram (int number);
    void handle (const uint8_t* bytes, int size);

    ReplyCallback callback;
    std::vector<SysExMessage> heldReplies;
    bool dumpDelivered = false;
    bool dumpEndHeld = false; // a late dump end waits in heldReplies
};

/** Simple, non-trivial instrument data for tests and benchmarks: every block filled with a pattern of
    distinct values, over which every byte that chooses an entry of a table (a list item, a timbre, a sound,
    an effect with its panel's fields, a timbre model, a step-row destination) names one; the other numbers
    and switches keep the pattern, which may lie outside the bounds the editor's steps keep. The program's
    eight-bit bytes partly above 127 and its packing byte consistent with them, valid curve codes and
    depths, 256 program names. */
void fillWithTestData (InstrumentData& data);

/** An effect unit that shows effect panel `panel` (0 Tremolo .. 12 Ring Mod), with the given preset byte and
    every field of the panel at a value of its own within the field's bounds. */
FxData effectUnitFor (int panel, int preset);

} // namespace kestova
