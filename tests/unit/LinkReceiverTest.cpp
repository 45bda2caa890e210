/*
 * Checks receiver::receive, which parses one raw SysEx message, writes what it carries into an
 * InstrumentData, updates a ReceiverState, and returns a Reception holding a Notice and a
 * LinkAction. The fixture keeps one data and one state across calls, so tests reset both wherever
 * cases must not share history. Value and block messages are traced to the exact byte they store,
 * and notices depend on state.connected and, for songs, on whether an answer is awaited. The
 * handshake and dump-end cases follow dumpProgress through a connect attempt. Malformed or
 * out-of-range messages must leave everything unchanged, and routeOf must report them as ignore.
 */
#include "LinkTestSupport.h"
#include "SameBytes.h"
#include "data/TimbreDecode.h"
#include "link/InternalMessage.h"
#include "link/MessageBuilders.h"
#include "link/Receiver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace kestova;

namespace
{
/** The byte blocks of the instrument data, for "nothing changed" checks. */
std::vector<uint8_t> blocksOf (const InstrumentData& data)
{
    // Concatenates the raw bytes of every fixed-size block; programNames is a container and is
    // checked on its own.
    std::vector<uint8_t> bytes;
    auto add = [&bytes] (const void* block, size_t size)
    {
        const auto* first = static_cast<const uint8_t*> (block);
        bytes.insert (bytes.end(), first, first + size);
    };
    add (&data.systemData, sizeof (data.systemData));
    add (&data.editProgram, sizeof (data.editProgram));
    add (data.timbres, sizeof (data.timbres));
    add (data.songs, sizeof (data.songs));
    add (data.userSequences, sizeof (data.userSequences));
    add (&data.editSequence, sizeof (data.editSequence));
    add (data.sectionOrder, sizeof (data.sectionOrder));
    add (data.moduleVersions, sizeof (data.moduleVersions));
    return bytes;
}

/** A block message: header, two address bytes, `count` body bytes counting up from `first`, F7. */
SysExMessage blockMessage (int command, int a, int b, int count, int first = 1)
{
    // Byte 1 is the maker and byte 2 the model, as the foreign-message cases show. Bytes 4 and 5
    // are the address.
    SysExMessage message { 0xF0, 0x31, 0x1C, (uint8_t) command, (uint8_t) a, (uint8_t) b };
    for (int i = 0; i < count; ++i)
        message.push_back ((uint8_t) ((first + i) % 128));
    message.push_back (0xF7);
    return message;
}

struct ReceiverTest : ::testing::Test
{
    receiver::Reception receive (const SysExMessage& message)
    {
        // Every call shares the fixture's data and state, so one message's effects are visible to
        // the next.
        return receiver::receive (message.data(), (int) message.size(), data, state);
    }

    InstrumentData data;
    ReceiverState state;
};

// A default Notice means nothing is reported.
constexpr Notice nothing {};
} // namespace

TEST_F (ReceiverTest, ValueMessagesStoreAndNoticeInEveryLinkState)
{
    struct Case
    {
        const char* name;
        SysExMessage message;
        Notice notice;
        std::function<int (InstrumentData&)> storedByte;
        int expected;
    };

    // Two value bytes combine as high x 128 + low, so 1, 5 stores 133. Notices keep byte 4 as a
    // high byte: section 5, parameter 0x13 gives 0x513, and fx notices put the command there
    // instead, as in 0x0B05. Block cases count up from `first`: the fx dump for unit 1 ends with
    // 24 in fx byte 320 + 23, and the preset dump for 1 x 128 + 5 = 133 ends with 10 + 63 = 73.
    const Case cases[] = {
        { "synth preset parameter", bytesOf ({ 0xF0, 0x31, 0x1C, 0x08, 5, 0x13, 1, 5, 0xF7 }), { 0, 0x513 },
          [] (auto& d) { return d.editProgram.synthPreset.bytes[3]; }, 133 },
        { "e.piano parameter 9", bytesOf ({ 0xF0, 0x31, 0x1C, 0x08, 0, 9, 0, 77, 0xF7 }), { 0, 9 },
          [] (auto& d) { return d.editProgram.get (68 + 8); }, 77 },
        { "common value keeps byte 4 in the notice", bytesOf ({ 0xF0, 0x31, 0x1C, 0x09, 1, 7, 0, 100, 0xF7 }), { 2, 0x107 },
          [] (auto& d) { return d.editProgram.get (27); }, 100 },
        { "zone side", bytesOf ({ 0xF0, 0x31, 0x1C, 0x0A, 0, 2, 0, 1, 0xF7 }), { 1, 2 },
          [] (auto& d) { return d.editProgram.get (56); }, 1 },
        { "zone low note", bytesOf ({ 0xF0, 0x31, 0x1C, 0x0A, 0, 2, 1, 60, 0xF7 }), { 1, 2 },
          [] (auto& d) { return d.editProgram.get (40); }, 60 },
        { "zone high note", bytesOf ({ 0xF0, 0x31, 0x1C, 0x0A, 0, 7, 2, 96, 0xF7 }), { 1, 7 },
          [] (auto& d) { return d.editProgram.get (51); }, 96 },
        { "fx1 value", bytesOf ({ 0xF0, 0x31, 0x1C, 0x0B, 0, 5, 1, 5, 0xF7 }), { 3, 0x0B05 },
          [] (auto& d) { return d.editProgram.get (296 + 5); }, 133 },
        { "fx2 value", bytesOf ({ 0xF0, 0x31, 0x1C, 0x0C, 0, 23, 0, 9, 0xF7 }), { 3, 0x0C17 },
          [] (auto& d) { return d.editProgram.get (320 + 23); }, 9 },
        { "reverb value", bytesOf ({ 0xF0, 0x31, 0x1C, 0x0D, 0, 11, 0, 80, 0xF7 }), { 5, 11 },
          [] (auto& d) { return d.editProgram.get (344 + 11); }, 80 },
        { "system value through its offset", bytesOf ({ 0xF0, 0x31, 0x1C, 0x0E, 0, 14, 0, 34, 0xF7 }), { 11, 14 },
          [] (auto& d) { return d.systemData.get (47); }, 34 },
        { "program selection", bytesOf ({ 0xF0, 0x31, 0x1C, 0x0F, 0, 10, 0, 1, 0xF7 }), { 6, 10 },
          [] (auto& d) { return d.editProgram.get (366); }, 1 },
        { "fx dump: unit and its on/off byte", blockMessage (0x10, 0, 1, 24, 1), { 4, 0x101 },
          [] (auto& d) { return d.editProgram.get (320 + 23); }, 24 },
        { "synth preset dump", blockMessage (0x2E, 1, 5, 64, 10), { 15, 133 },
          [] (auto& d) { return d.editProgram.get (368 + 63); }, 73 },
        { "page tab", bytesOf ({ 0xF0, 0x31, 0x1C, 0x24, 0, 0, 0, 1, 0xF7 }), { 13, 1 },
          [] (auto&) { return 0; }, 0 },
        { "step position", bytesOf ({ 0xF0, 0x31, 0x1C, 0x31, 3, 127, 15, 0, 0xF7 }), { 14, 0 },
          [] (auto&) { return 0; }, 0 },
    };

    // Every case runs unconnected and connected on fresh data and state; value messages notice and
    // store alike in both, and none asks the link to act.
    for (bool connected : { false, true })
        for (const auto& c : cases)
        {
            // The page tab and step position cases store into no block, so their storedByte is a
            // constant 0.
            data = {};
            state = {};
            state.connected = connected;
            const auto reception = receive (c.message);
            EXPECT_EQ (reception.notice, c.notice) << c.name << (connected ? " connected" : "");
            EXPECT_EQ (reception.action, LinkAction::none) << c.name;
            EXPECT_EQ (c.storedByte (data), c.expected) << c.name;
        }
}

TEST_F (ReceiverTest, ZoneValueOfAnUnknownFieldStoresNothingButNotices)
{
    const auto before = blocksOf (data);
    // Field 7 is not a zone field, so no byte changes, yet the zone is still reported.
    EXPECT_EQ (receive (bytesOf ({ 0xF0, 0x31, 0x1C, 0x0A, 0, 2, 7, 0x40, 0xF7 })).notice, (Notice { 1, 2 }));
    EXPECT_EQ (blocksOf (data), before);
}

TEST_F (ReceiverTest, StepPositionsAreKept)
{
    receive (bytesOf ({ 0xF0, 0x31, 0x1C, 0x31, 3, 127, 15, 0, 0xF7 }));
    // The four address and value bytes of the step position message are kept as they arrived, 127
    // included.
    EXPECT_EQ (std::vector<int> (state.stepPositions, state.stepPositions + 4), (std::vector<int> { 3, 127, 15, 0 }));
}

TEST_F (ReceiverTest, BlocksLandInTheirRecords)
{
    // Timbre groups hold 8 entries each, so group 2, entry 1 is timbres[2 x 8 + 1] = 17. The body
    // counts 7..38 over its 32 bytes.
    receive (blockMessage (0x16, 2, 1, 32, 7)); // clavi timbre 1
    EXPECT_EQ (data.timbres[17].bytes[0], 7);
    EXPECT_EQ (data.timbres[17].bytes[31], 38);
    receive (blockMessage (0x16, 1, 7, 32, 1));
    // Group 1, entry 7 maps to 1 x 8 + 7 = 15.
    EXPECT_EQ (data.timbres[15].bytes[31], 32);

    receive (blockMessage (0x26, 0, 0, 5, 2));
    // Only five entries came, yet the sixth reads 127.
    EXPECT_EQ (std::vector<int> (data.sectionOrder, data.sectionOrder + 6), (std::vector<int> { 2, 3, 4, 5, 6, 127 }));

    receive (blockMessage (0x28, 0, 0, 52, 1));
    EXPECT_EQ (data.systemData.get (0), 1);
    EXPECT_EQ (data.systemData.get (51), 52);

    receive (bytesOf ({ 0xF0, 0x31, 0x1C, 0x2D, 0, 2, 2, 60, 0xF7 }));
    // Version bytes 2, 60 store as 2 x 100 + 60 = 260, the same form as the firmware release.
    EXPECT_EQ (data.moduleVersions[2], 260);

    receive (blockMessage (0x34, 0, 7, 68, 1));
    EXPECT_EQ (data.userSequences[7].bytes[67], 68);
    // Sequence 7 receives all 68 bytes while its neighbour stays zero.
    EXPECT_EQ (data.userSequences[6].bytes[0], 0);
}

TEST_F (ReceiverTest, ATimbreBlockIsDecodedAsItIsStored)
{
    // The instrument sends the voicing bytes raw; each block received becomes step codes once, from its own
    // raw values, whatever the link's state (a block received again is decoded afresh, never twice).
    for (const bool connected : { false, true })
    {
        state.connected = connected;
        for (const int first : { 1, 51 })
        {
            // Group 0, entry 3, so the block lands in timbres[3].
            const auto message = blockMessage (0x16, 0, 3, 32, first); // electric piano 3
            receive (message);

            TimbreData expected {};
            // The expected record is built from the message's own raw body, quantised once for
            // timbre 3, whatever the earlier block was.
            std::memcpy (expected.bytes, message.data() + 6, TimbreData::size);
            quantiseTimbre (expected, 3);
            EXPECT_TRUE (sameBytes (data.timbres[3], expected)) << first;
            EXPECT_NE (data.timbres[3].bytes[17], message[6 + 17]) << "a step code, not the raw value";
        }
    }
}

TEST_F (ReceiverTest, ProgramDumpUnpacksAndNoticesOnlyWhenConnected)
{
    // Program 1 x 128 + 5 = 133, with a 432-byte packed body counting from 0.
    auto message = blockMessage (0x11, 1, 5, 432, 0);
    message[6 + 28] = 72;
    message[6 + 223] = 2;
    message[6 + 367] = 0x41;

    const auto quiet = receive (message);
    EXPECT_EQ (quiet.notice, nothing);
    EXPECT_EQ (state.currentProgram, 133);
    // Raw 72 reads back as 200 and raw 2 as 130, each 128 more, so unpacking restores high bits
    // that are carried elsewhere in the body. Byte 367 and byte 100 keep their raw values.
    EXPECT_EQ (data.editProgram.get (28), 200);
    EXPECT_EQ (data.editProgram.get (223), 130);
    EXPECT_EQ (data.editProgram.get (367), 0x41);
    EXPECT_EQ (data.editProgram.get (100), 100);

    // The store and the current program happen in both states; only the notice waits for a
    // connection.
    state.connected = true;
    EXPECT_EQ (receive (message).notice, (Notice { 7, 0 }));
}

TEST_F (ReceiverTest, ProgramNamesAreLatin1UpToZeroAndAtMostTwenty)
{
    auto named = [] (int number, std::initializer_list<int> chars, int padTo)
    {
        // The program number is split into high and low seven-bit bytes, so 200 is sent as 1, 72.
        SysExMessage message { 0xF0, 0x31, 0x1C, 0x13, (uint8_t) (number >> 7), (uint8_t) (number & 127) };
        for (int c : chars)
            message.push_back ((uint8_t) c);
        // Padding to 26 bytes gives 20 name bytes after the six header bytes; padTo 0 adds none.
        while ((int) message.size() < padTo)
            message.push_back (0);
        message.push_back (0xF7);
        return message;
    };

    // Names take no notice, and naming program 5 grows the table to six entries.
    EXPECT_EQ (receive (named (5, { 'P', 'i', 'a', 'n', 'o' }, 26)).notice, nothing);
    EXPECT_EQ (data.programNames[5], "Piano");
    EXPECT_EQ (data.programNames.size(), 6);

    receive (named (200, { 'C', 'a', 'f', 0xE9, 0, 'x' }, 26));
    // 0xE9 is read as Latin-1 é, and the zero ends the name, so the 'x' after it is dropped.
    EXPECT_EQ (data.programNames[200], juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9")));

    // 24 characters and no zero: 20 are kept; a name cut short by F7 ends there.
    receive (named (7, { 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X' }, 0));
    EXPECT_EQ (data.programNames[7], "ABCDEFGHIJKLMNOPQRST");
    receive (named (8, { 'H', 'i' }, 0));
    EXPECT_EQ (data.programNames[8], "Hi");

    // No growth beyond the table.
    const int size = data.programNames.size();
    // 256 and 16383, the largest two-byte number, lie past the table, which keeps its size.
    receive (named (256, { 'X' }, 26));
    receive (named (16383, { 'X' }, 26));
    EXPECT_EQ (data.programNames.size(), size);
}

TEST_F (ReceiverTest, SongMessagesNoticeOnlyWhenConnectedAndNoSongEntriesAwaited)
{
    // Twenty name bytes from 65 ('A'), then four parts as two-byte programs: 1, 72 gives 200 and
    // the rest give 1, 2, 3. With the header and F7 that is 35 bytes.
    auto entry = blockMessage (0x1E, 3, 7, 20, 65);
    for (int w = 0; w < 4; ++w)
    {
        entry.insert (entry.end() - 1, (uint8_t) (w == 0 ? 1 : 0));
        entry.insert (entry.end() - 1, (uint8_t) (w == 0 ? 72 : w));
    }
    ASSERT_EQ (entry.size(), 35u);

    struct Case
    {
        bool connected;
        bool songAnswerAwaited;
        Notice notice;
    };
    // A song request's answer is shown once, at its acknowledgement.
    for (const auto& c : { Case { false, false, nothing }, Case { true, true, nothing },
                           Case { true, false, Notice { 8, 0x307 } } })
    {
        data = {};
        state = {};
        state.connected = c.connected;
        state.songAnswerAwaited = c.songAnswerAwaited;
        EXPECT_EQ (receive (entry).notice, c.notice) << c.connected << "/" << c.songAnswerAwaited;
        EXPECT_EQ (data.songs[3][7].nameChars[0], 65);
        EXPECT_EQ (data.songs[3][7].partProgram (0), 200);
        EXPECT_EQ (data.songs[3][7].partProgram (3), 3);
        EXPECT_EQ (state.deviceSongSlot, 7u);
        EXPECT_EQ (state.deviceSongBank, 3u);
    }

    // A part message stores into the editor's current song, here bank 4, slot 12, and records part
    // 2.
    const auto part = bytesOf ({ 0xF0, 0x31, 0x1C, 0x1D, 0, 2, 1, 72, 0xF7 });
    state = {};
    state.currentSongBank = 4;
    state.currentSongSlot = 12;
    EXPECT_EQ (receive (part).notice, nothing);
    EXPECT_EQ (data.songs[4][12].partProgram (2), 200);
    EXPECT_EQ (state.deviceSongPart, 2u);
    state.connected = true;
    EXPECT_EQ (receive (part).notice, (Notice { 9, 2 }));

    // A current song outside the directory takes no store.
    const auto before = blocksOf (data);
    // Bank 10 is outside the directory, so nothing is stored, but the connected notice still
    // comes.
    state.currentSongBank = 10;
    EXPECT_EQ (receive (part).notice, (Notice { 9, 2 }));
    EXPECT_EQ (blocksOf (data), before);
}

TEST_F (ReceiverTest, AcknowledgementsByCommand)
{
    // An acknowledgement's byte 5 names the acknowledged command and byte 7 its value, so the
    // notice packs 0x21 and 3 as 0x2103.
    const auto bank = bytesOf ({ 0xF0, 0x31, 0x1C, 0x00, 0, 0x21, 0, 3, 0xF7 });
    EXPECT_EQ (receive (bank).notice, nothing);
    EXPECT_EQ (state.ackValue, 3u);
    state.connected = true;
    // The notice names the acknowledged command with the bank: each answers requests of its own command.
    EXPECT_EQ (receive (bank).notice, (Notice { 10, 0x2103 }));
    EXPECT_EQ (receive (bytesOf ({ 0xF0, 0x31, 0x1C, 0x00, 0, 0x22, 0, 6, 0xF7 })).notice, (Notice { 10, 0x2206 }));
    EXPECT_EQ (state.ackValue, 6u);

    for (bool connected : { false, true })
    {
        state.connected = connected;
        // With data arriving, the acknowledgement of command 0x27 ends the dump in either state:
        // the time-out stops and {12, 0} is reported.
        state.dumpProgress = DumpProgress::dataArriving;
        const auto dumpEnd = receive (bytesOf ({ 0xF0, 0x31, 0x1C, 0x00, 0, 0x27, 0, 0, 0xF7 }));
        EXPECT_EQ (dumpEnd.action, LinkAction::stopReplyTimeout);
        EXPECT_EQ (dumpEnd.notice, (Notice { 12, 0 }));
    }

    // An acknowledgement of 0x14 is neither noticed nor kept, so ackValue stays 6.
    const auto other = receive (bytesOf ({ 0xF0, 0x31, 0x1C, 0x00, 0, 0x14, 0, 9, 0xF7 }));
    EXPECT_EQ (other.notice, nothing);
    EXPECT_EQ (other.action, LinkAction::none);
    EXPECT_EQ (state.ackValue, 6u);
}

TEST_F (ReceiverTest, TheDumpRequestsAcknowledgementEndsItOnceDataCameAfterTheRequest)
{
    // What arrives after the version answer (which sends the dump request) and before an acknowledgement of
    // the dump request; whether that acknowledgement ends the request. Which data came, and in what order,
    // does not matter: only that the request went out and data came after it.
    const auto dumpEnd = sysex::ack (SysExCommand::dumpRequest, 0);
    const auto versionAnswer = sysex::versionInfo (3, 1, 20, 2);
    const auto name = sysex::programName (3, "Grand");
    const auto system = sysex::systemDump (SystemData {});
    const auto program = sysex::programDump (ProgramData {}, 3);
    const std::vector<SysExMessage> wholeDump = { sysex::moduleVersion (0, 1, 10), name, system,
                                                  sysex::fxDump (1, FxData {}), program,
                                                  sysex::synthPresetDump (3, SynthPresetData {}) };
    // Puts the version answer first, as the one that sends the dump request.
    auto afterAnswer = [&] (std::vector<SysExMessage> messages)
    {
        messages.insert (messages.begin(), versionAnswer);
        return messages;
    };
    const struct
    {
        const char* name;
        std::vector<SysExMessage> before;
        bool ends;
    } rows[] = {
        { "the whole dump's kinds in order", afterAnswer (wholeDump), true },
        { "the whole dump reversed", afterAnswer ({ wholeDump.rbegin(), wholeDump.rend() }), true },
        { "a program before the system dump", afterAnswer ({ program, system }), true },
        { "a program alone", afterAnswer ({ program }), true },
        { "a change on the panel", afterAnswer ({ sysex::parameter (0x0004, 77) }), true },
        { "nothing", { versionAnswer }, false },
        { "the panel's page tab only: no data", afterAnswer ({ sysex::pageTab (1) }), false },
        { "no request: data alone", { system, program }, false },
        { "a request already ended", { versionAnswer, system, program, dumpEnd }, false },
        { "a request ended, then data: a dump sent on its own", { versionAnswer, system, program, dumpEnd, system,
                                                                  program }, true },
        { "a second version answer after an ended one asks for nothing; data after it is a dump of its own",
          { versionAnswer, system, program, dumpEnd, versionAnswer, system, program }, true },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        state = {};
        for (const auto& message : row.before)
            receive (message);

        // The acknowledgement ends a request only when the request went out and data came after
        // it; page tabs carry no data.
        const auto reception = receive (dumpEnd);
        EXPECT_EQ (reception.action, row.ends ? LinkAction::stopReplyTimeout : LinkAction::none);
        EXPECT_EQ (reception.notice, (row.ends ? Notice { 12, 0 } : nothing));
        // A second acknowledgement with nothing before it is stale and reports nothing.
        EXPECT_EQ (receive (dumpEnd).notice, nothing) << "a second acknowledgement with no data before it is stale";
    }

    // While connected, every acknowledgement of the dump request ends a dump the instrument sent on its own.
    state = {};
    state.connected = true;
    // Once a dump is over and the link is connected, each acknowledgement reports a dump end
    // again.
    state.dumpProgress = DumpProgress::over;
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ (receive (dumpEnd).notice, (Notice { 12, 0 }));
}

TEST_F (ReceiverTest, VersionAnswerDecidesTheHandshake)
{
    struct Case
    {
        int format, major, minor;
        LinkAction action;
        Notice notice;
        int release;
    };
    // The release is major x 100 + minor: 1.10 is 110, 1.09 is 109 and is refused with {16, 0},
    // while format 6 is refused with {16, 1}. When both fail, the firmware notice wins. 2.60 gives
    // 260 and is accepted even with format 0.
    const Case cases[] = {
        { 5, 1, 10, LinkAction::sendDumpRequest, nothing, 110 },
        { 5, 1, 9, LinkAction::none, { 16, 0 }, 109 },
        { 6, 1, 10, LinkAction::none, { 16, 1 }, 110 },
        { 6, 1, 9, LinkAction::none, { 16, 0 }, 109 }, // the firmware is checked first
        { 0, 2, 60, LinkAction::sendDumpRequest, nothing, 260 }, // full width: 2.60 is newer than 1.10
    };
    for (const auto& c : cases)
    {
        state = {};
        const auto reception = receive (sysex::versionInfo (c.format, c.major, c.minor, 2));
        EXPECT_EQ (reception.action, c.action) << c.major << "." << c.minor;
        EXPECT_EQ (reception.notice, c.notice) << c.major << "." << c.minor;
        EXPECT_EQ (state.firmwareRelease, c.release);
        EXPECT_EQ (state.formatLevel, c.format);
        EXPECT_EQ (state.modelId, 2);
        // An unconnected answer records the version but does not mark the device alive.
        EXPECT_FALSE (state.deviceAlive);
    }

    // One handshake per connect attempt: a second answer (an earlier attempt's ping answered late) asks for
    // nothing and reports nothing, after a refused version as after an accepted one.
    for (const auto& first : { sysex::versionInfo (3, 1, 20, 2), sysex::versionInfo (3, 1, 9, 2) })
    {
        state = {};
        receive (first);
        const auto second = receive (sysex::versionInfo (3, 1, 20, 2));
        EXPECT_EQ (second.action, LinkAction::none);
        EXPECT_EQ (second.notice, nothing);
        // first[8] is the minor byte: 20 leaves the request outstanding, while 9 was refused and
        // leaves the attempt over.
        EXPECT_EQ (state.dumpProgress, first[8] == 20 ? DumpProgress::requested : DumpProgress::over);
    }

    // The exact bytes of the handshake answer.
    state = {};
    // Format 5 sits in byte 4, major 1 in byte 7, minor 0x0A in byte 8 and the model in byte 9, so
    // the release is 1 x 100 + 10 = 110.
    const auto answer = receive (bytesOf ({ 0xF0, 0x31, 0x1C, 0x02, 0x05, 0, 0, 0x01, 0x0A, 0x02, 0xF7 }));
    EXPECT_EQ (answer.action, LinkAction::sendDumpRequest);
    EXPECT_EQ (state.firmwareRelease, 110);

    // While connected it is the keep-alive answer only.
    state = {};
    state.connected = true;
    // While connected, the answer only marks the device alive; format and model stay 0.
    const auto keepAlive = receive (sysex::versionInfo (9, 1, 0, 7));
    EXPECT_EQ (keepAlive.action, LinkAction::none);
    EXPECT_EQ (keepAlive.notice, nothing);
    EXPECT_TRUE (state.deviceAlive);
    EXPECT_EQ (state.formatLevel, 0);
    EXPECT_EQ (state.modelId, 0);
}

TEST_F (ReceiverTest, MalformedForeignAndOutOfRangeMessagesAreIgnoredWhole)
{
    // 1025 bytes with a valid header and F7, too long for the receive buffer.
    SysExMessage overlong (1025, 1);
    overlong[0] = 0xF0;
    overlong[1] = 0x31;
    overlong[2] = 0x1C;
    overlong[3] = 0x28;
    overlong.back() = 0xF7;

    auto songEntry = [] (int bank, int slot) { return blockMessage (0x1E, bank, slot, 28); };

    const std::pair<const char*, SysExMessage> cases[] = {
        { "another maker", bytesOf ({ 0xF0, 0x41, 0x10, 0x08, 0, 1, 0, 5, 0xF7 }) },
        { "another model", bytesOf ({ 0xF0, 0x31, 0x1D, 0x08, 0, 1, 0, 5, 0xF7 }) },
        { "not SysEx", bytesOf ({ 0x90, 0x3C, 0x40 }) },
        { "header only", bytesOf ({ 0xF0, 0x31, 0x1C }) },
        { "parameter section 8", bytesOf ({ 0xF0, 0x31, 0x1C, 0x08, 8, 1, 0, 5, 0xF7 }) },
        { "parameter 75", bytesOf ({ 0xF0, 0x31, 0x1C, 0x08, 0, 75, 0, 5, 0xF7 }) },
        { "parameter 30 of section 7, past its row", bytesOf ({ 0xF0, 0x31, 0x1C, 0x08, 7, 30, 0, 5, 0xF7 }) },
        { "zone 8", bytesOf ({ 0xF0, 0x31, 0x1C, 0x0A, 0, 8, 1, 5, 0xF7 }) },
        { "fx byte 24", bytesOf ({ 0xF0, 0x31, 0x1C, 0x0B, 0, 24, 0, 5, 0xF7 }) },
        { "reverb byte 12", bytesOf ({ 0xF0, 0x31, 0x1C, 0x0D, 0, 12, 0, 5, 0xF7 }) },
        { "system parameter 38", bytesOf ({ 0xF0, 0x31, 0x1C, 0x0E, 0, 38, 0, 5, 0xF7 }) },
        { "selection 11", bytesOf ({ 0xF0, 0x31, 0x1C, 0x0F, 0, 11, 0, 1, 0xF7 }) },
        { "fx unit 2", blockMessage (0x10, 0, 2, 24) },
        { "program 256", blockMessage (0x11, 2, 0, 432) },
        { "timbre group 3", blockMessage (0x16, 3, 0, 32) },
        { "e.piano timbre 8", blockMessage (0x16, 0, 8, 32) },
        { "clavi timbre 2", blockMessage (0x16, 2, 2, 32) },
        { "song part 4", bytesOf ({ 0xF0, 0x31, 0x1C, 0x1D, 0, 4, 0, 5, 0xF7 }) },
        { "song bank 10", songEntry (10, 0) },
        { "the edited list's bank 9, the editor's own", songEntry (9, 0) },
        { "song slot 40", songEntry (0, 40) },
        { "module 3", bytesOf ({ 0xF0, 0x31, 0x1C, 0x2D, 0, 3, 1, 0, 0xF7 }) },
        { "user sequence 8", blockMessage (0x34, 0, 8, 68) },
        { "short version answer", bytesOf ({ 0xF0, 0x31, 0x1C, 0x02, 5, 0, 0, 1, 0xF7 }) },
        { "short parameter", bytesOf ({ 0xF0, 0x31, 0x1C, 0x08, 0, 1, 0, 0xF7 }) },
        { "short program dump", blockMessage (0x11, 0, 0, 431) },
        { "short song entry", blockMessage (0x1E, 0, 0, 27) },
        { "short system dump", blockMessage (0x28, 0, 0, 51) },
        { "longer than the buffer", overlong },
        { "command without handler", bytesOf ({ 0xF0, 0x31, 0x1C, 0x12, 0, 1, 0, 1, 0xF7 }) },
        { "unknown command", bytesOf ({ 0xF0, 0x31, 0x1C, 0x35, 0, 1, 0, 1, 0xF7 }) },
    };

    for (bool connected : { false, true })
        for (const auto& [name, message] : cases)
        {
            data = {};
            state = {};
            state.connected = connected;
            const auto before = blocksOf (data);
            // routeOf must also class each of these as ignore before receive sees them.
            EXPECT_EQ (receiver::routeOf (message.data(), (int) message.size()), ReceiveRoute::ignore) << name;
            const auto reception = receive (message);
            EXPECT_EQ (reception.notice, nothing) << name;
            EXPECT_EQ (reception.action, LinkAction::none) << name;
            EXPECT_EQ (blocksOf (data), before) << name;
            EXPECT_EQ (data.programNames.size(), 0) << name;
            EXPECT_EQ (state.currentProgram, 0) << name;
            EXPECT_EQ (state.firmwareRelease, 0) << name;
        }

    // A null pointer with a nonzero size is ignored, not read.
    EXPECT_EQ (receiver::routeOf (nullptr, 9), ReceiveRoute::ignore);
}

TEST_F (ReceiverTest, LongerMessagesUseTheirLayoutAndIgnoreTheRest)
{
    // Three extra bytes before F7 are skipped; parameter 1 still stores 5 in program byte 69 and
    // reports {0, 1}.
    auto message = bytesOf ({ 0xF0, 0x31, 0x1C, 0x08, 0, 1, 0, 5, 9, 9, 9, 0xF7 });
    EXPECT_EQ (receive (message).notice, (Notice { 0, 1 }));
    EXPECT_EQ (data.editProgram.get (69), 5);
}
