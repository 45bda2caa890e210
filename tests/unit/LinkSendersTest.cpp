/*
 * Checks the exact bytes the editor's senders put on the wire. The fixture gives a MainComponent a
 * recording output and marks it connected, and each test calls senders and compares the captured
 * SysEx with frames built by hand. Short messages are nine bytes: a six-byte header, two data
 * bytes and F7, with values above 127 split into a high and a low seven-bit byte. Further tests
 * cover the program dump's high-bit packing and its round trip, song entries, the edit sequence,
 * the timbre curve tables and the curve senders. The last tests check that messages are held back
 * while no output is open or the link is not connected.
 */
#include "LinkTestSupport.h"
#include "editor/MainComponent.h"
#include "link/MessageBuilders.h"
#include "link/TimbreCurves.h"
#include "data/ProgramPacking.h"
#include "link/ValueCoding.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kestova;

namespace
{
// Each test gets a fresh editor whose output appends every message it sends to the shared vector.
struct SendersTest : ::testing::Test
{
    SendersTest()
    {
        // The port and the fixture share one vector through the shared_ptr, so the messages stay
        // readable here whichever of the two is destroyed first.
        editor.setMidiOutput (std::make_unique<RecordingPort> (sent));
        // Marked connected so that edits, selections and stores go out; the handshake-only test
        // below clears this flag.
        editor.connected = true;
    }

    /** The messages one call sends. */
    std::vector<SysExMessage> sentBy (const std::function<void (MainComponent&)>& call)
    {
        // Cleared first, so the result holds only the messages this call sent, not those of
        // earlier calls in the same test.
        sent->clear();
        call (editor);
        return *sent;
    }

    SysExMessage onlyMessage (const std::function<void (MainComponent&)>& call)
    {
        auto messages = sentBy (call);
        EXPECT_EQ (messages.size(), 1u);
        // Falls back to an empty message when nothing was sent, so the failed EXPECT above is
        // reported instead of calling front() on an empty vector.
        return messages.empty() ? SysExMessage {} : messages.front();
    }

    std::shared_ptr<std::vector<SysExMessage>> sent = std::make_shared<std::vector<SysExMessage>>();
    MainComponent editor;
};

// Builds the frame of a long message: F0 31 1C, the command, two address bytes, the body, then F7.
// The reserve covers those 6 header bytes plus the end byte.
SysExMessage withFrame (uint8_t command, uint8_t address4, uint8_t address5, const uint8_t* body, int count)
{
    SysExMessage message;
    // For example, a 28-byte song entry body makes a 35-byte frame.
    message.reserve (static_cast<size_t> (count) + 7);
    message.insert (message.end(), { 0xF0, 0x31, 0x1C, command, address4, address5 });
    message.insert (message.end(), body, body + count);
    message.push_back (0xF7);
    return message;
}
} // namespace

TEST_F (SendersTest, ShortMessagesCarryTheirDataBytes)
{
    struct Case
    {
        const char* name;
        std::function<void (MainComponent&)> call;
        SysExMessage expected;
    };

    editor.data.editProgram.selections[1] = 1;

    // Values split into seven-bit pairs: 133 becomes 1, 5 and 200 becomes 1, 72. For the indexed
    // commands 0x0B to 0x0D, the high byte of the index is the command and the low byte the
    // address, so 0x0C17 gives command 0x0C, address 23, and 300 gives 2, 44.
    const Case cases[] = {
        { "ping", [] (auto& e) { e.sendPing(); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x01, 0, 0, 0, 1, 0xF7 }) },
        { "parameter", [] (auto& e) { e.sendParameter (0x0513, 133); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x08, 5, 0x13, 1, 5, 0xF7 }) },
        { "common", [] (auto& e) { e.sendCommonValue (7, 200); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x09, 0, 7, 1, 72, 0xF7 }) },
        { "zone", [] (auto& e) { e.sendZoneValue (3, 1, 60); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x0A, 0, 3, 1, 60, 0xF7 }) },
        { "fx1", [] (auto& e) { e.sendIndexedValue (0x0B05, 300); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x0B, 0, 5, 2, 44, 0xF7 }) },
        { "fx2", [] (auto& e) { e.sendIndexedValue (0x0C17, 1); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x0C, 0, 23, 0, 1, 0xF7 }) },
        { "reverb", [] (auto& e) { e.sendIndexedValue (0x0D03, 5); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x0D, 0, 3, 0, 5, 0xF7 }) },
        { "system", [] (auto& e) { e.sendSystemValue (14, 100); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x0E, 0, 14, 0, 100, 0xF7 }) },
        { "selection", [] (auto& e) { e.sendProgramSelection (1); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x0F, 0, 1, 0, 1, 0xF7 }) },
        { "store program", [] (auto& e) { e.sendStoreProgram (200); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x14, 1, 72, 0, 0, 0xF7 }) },
        { "timbre value", [] (auto& e) { e.sendTimbreValue (1, 5, 18, 61); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x15, 1, 5, 18, 61, 0xF7 }) },
        { "store timbre", [] (auto& e) { e.sendStoreTimbre (2, 1); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x18, 2, 1, 0, 0, 0xF7 }) },
        { "song part", [] (auto& e) { e.sendSongPartProgram (3, 255); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x1D, 0, 3, 1, 127, 0xF7 }) },
        { "select song", [] (auto& e) { e.sendSelectSong (4 * 40 + 12); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x1F, 0, 1, 1, 44, 0xF7 }) },
        { "song position: slot before bank", [] (auto& e) { e.sendSelectSongPosition (3, 12); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x21, 0, 12, 0, 3, 0xF7 }) },
        { "song bank", [] (auto& e) { e.sendSelectSongBank (7); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x22, 0, 0, 0, 7, 0xF7 }) },
        { "dump request", [] (auto& e) { e.sendDumpRequest(); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x27, 0, 0, 0, 0, 0xF7 }) },
        { "store system", [] (auto& e) { e.sendStoreSystem(); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x29, 0, 0, 0, 0, 0xF7 }) },
        { "sequence value", [] (auto& e) { e.sendSequenceValue (2, 9, 15, 100); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x30, 2, 9, 15, 100, 0xF7 }) },
        { "store user sequence masks to 7 bits", [] (auto& e) { e.sendStoreUserSequence (130); }, bytesOf ({ 0xF0, 0x31, 0x1C, 0x33, 0, 0, 0, 2, 0xF7 }) },
    };

    // The case name is streamed into the failure message, so a mismatch names the sender that
    // produced it.
    for (const auto& c : cases)
        EXPECT_EQ (onlyMessage (c.call), c.expected) << c.name;
}

TEST_F (SendersTest, NoMessageEverCarriesAStatusByteInsideItsData)
{
    // Out-of-range arguments: the data stay 7-bit, the frame stays intact.
    const auto checks = { sentBy ([] (auto& e) { e.sendParameter (0x0913, 40000); }),
                          sentBy ([] (auto& e) { e.sendSystemValue (200, -1); }),
                          sentBy ([] (auto& e) { e.sendZoneValue (130, 2, 255); }) };
    for (const auto& messages : checks)
        for (const auto& message : messages)
        {
            // All three out-of-range calls must still produce full nine-byte frames, so data bytes
            // are masked rather than the message dropped.
            ASSERT_EQ (message.size(), 9u);
            EXPECT_EQ (message.front(), 0xF0);
            EXPECT_EQ (message.back(), 0xF7);
            // Only the bytes between F0 and F7 are checked: any data byte of 0x80 or more would be
            // read by a receiver as a status byte.
            for (size_t i = 1; i + 1 < message.size(); ++i)
                EXPECT_LT (message[i], 0x80) << "byte " << i;
        }

    // Indexes outside their tables and commands outside the indexed set send nothing.
    EXPECT_TRUE (sentBy ([] (auto& e) { e.sendIndexedValue (0x0E01, 5); }).empty());
    // Selection 1 sends a message in the first test while 11 sends none, and song entries reject
    // bank 10 and slot 40.
    EXPECT_TRUE (sentBy ([] (auto& e) { e.sendProgramSelection (11); }).empty());
    EXPECT_TRUE (sentBy ([] (auto& e) { e.sendSongEntry (10, 0); }).empty());
    EXPECT_TRUE (sentBy ([] (auto& e) { e.sendSongEntry (0, 40); }).empty());
}

TEST_F (SendersTest, ProgramDumpPacksACopyOfTheProgram)
{
    auto& program = editor.data.editProgram;
    program.view().set (28, 200);
    program.view().set (223, 130);
    program.view().set (100, 99);
    // The packing byte is cleared, so any high bits it shows in the dump are derived by the sender
    // itself.
    program.packing = 0;

    const auto message = onlyMessage ([] (auto& e) { e.sendProgram(); });
    // 439 bytes leave 432 body bytes between the 6-byte header and F7.
    ASSERT_EQ (message.size(), 439u);
    EXPECT_EQ (SysExMessage (message.begin(), message.begin() + 6), bytesOf ({ 0xF0, 0x31, 0x1C, 0x11, 0, 0 }));
    EXPECT_EQ (message.back(), 0xF7);
    // 200 is sent as 72 and 130 as 2: the high bit goes into the packing byte at body offset 367.
    EXPECT_EQ (message[6 + 28], 72);
    EXPECT_EQ (message[6 + 223], 2);
    EXPECT_EQ (message[6 + 100], 99);
    EXPECT_EQ (message[6 + 367], 0x41); // bits 0 and 6

    // The editor's own program keeps its eight-bit values and a zero packing byte, so the sender
    // packed a copy.
    EXPECT_EQ (program.get (28), 200);
    EXPECT_EQ (program.get (223), 130);
    EXPECT_EQ (program.get (367), 0);
}

TEST (ProgramPacking, UnpackAddsTheFlaggedHighBitsAndKeepsThePackingByte)
{
    uint8_t program[ProgramData::size] {};
    for (int byte : programHighBitBytes)
        program[byte] = 5;

    program[367] = 0x7F;
    // Unpacking with packing byte 0x7F, all seven flags set, adds 128 to each flagged byte: 5
    // becomes 133.
    packProgramHighBits (program, false);
    for (int byte : programHighBitBytes)
        EXPECT_EQ (program[byte], 133) << byte;
    EXPECT_EQ (program[367], 0x7F);

    // With an all-zero packing byte, unpacking must leave every byte as it was.
    uint8_t unchanged[ProgramData::size] {};
    for (int byte : programHighBitBytes)
        unchanged[byte] = 5;
    uint8_t copy[ProgramData::size];
    std::memcpy (copy, unchanged, sizeof (copy));
    packProgramHighBits (copy, false);
    EXPECT_EQ (std::memcmp (copy, unchanged, sizeof (copy)), 0);
}

TEST (ProgramPacking, PackKeepsBitSevenOfThePackingByteAndRoundTrips)
{
    uint8_t program[ProgramData::size] {};
    const int values[7] = { 200, 130, 12, 255, 128, 77, 130 };
    for (int k = 0; k < 7; ++k)
        program[programHighBitBytes[k]] = (uint8_t) values[k];
    // Bit 7 of the packing byte is not one of the seven flags and must survive packing. Bit 2 is
    // stale, because the third value, 12, is below 128.
    program[367] = 0x80 | 0x04; // bit 2 stale, bit 7 set

    packProgramHighBits (program, true);
    // Values at or above 128 sit at positions 0, 1, 3, 4 and 6, so those flag bits are set
    // alongside bit 7.
    EXPECT_EQ (program[367], 0x80 | 0x01 | 0x02 | 0x08 | 0x10 | 0x40);
    for (int byte : programHighBitBytes)
        EXPECT_LT (program[byte], 128) << byte;

    // Unpacking right after packing must give back the original eight-bit values.
    packProgramHighBits (program, false);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ (program[programHighBitBytes[k]], values[k]) << k;
}

TEST_F (SendersTest, SongEntryCarriesNameAndPartProgramsAsPairs)
{
    auto& song = editor.data.songs[2][5];
    // The name fills all 20 name bytes: five letters padded with zeros.
    std::memcpy (song.nameChars, "Intro\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20);
    song.setPartProgram (0, 200);
    song.setPartProgram (1, 0);
    song.setPartProgram (2, 127);
    song.setPartProgram (3, 255);

    const auto message = onlyMessage ([] (auto& e) { e.sendSongEntry (2, 5); });
    // After the 20 name bytes, each of the four part programs is a high and a low byte: 200
    // becomes 1,72; 0 becomes 0,0; 127 becomes 0,127; 255 becomes 1,127.
    const uint8_t body[28] = { 'I', 'n', 't', 'r', 'o', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               1, 72, 0, 0, 0, 127, 1, 127 };
    EXPECT_EQ (message, withFrame (0x1E, 2, 5, body, 28));
}

TEST_F (SendersTest, EditSequenceTravelsInStoredOrder)
{
    // Every byte differs from its neighbours, so any reordering or offset in the message would
    // fail the comparison.
    for (int i = 0; i < SequenceData::size; ++i)
        editor.data.editSequence.bytes[i] = (uint8_t) (i + 3);
    const auto message = onlyMessage ([] (auto& e) { e.sendEditSequence(); });
    EXPECT_EQ (message, withFrame (0x34, 0, 0, editor.data.editSequence.bytes, SequenceData::size));
}

TEST (TimbreCurves, RisingRowsMirrorTheFallingOnes)
{
    EXPECT_EQ (timbreCurves[0][0], 102);
    EXPECT_EQ (timbreCurves[0][127], 0);
    EXPECT_EQ (timbreCurves[1][127], 4);
    EXPECT_EQ (timbreCurves[4][0], 67);
    for (int key = 0; key < numKeys; ++key)
    {
        EXPECT_EQ (timbreCurves[5][(size_t) key], 64);
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ (timbreCurves[(size_t) (10 - r)][(size_t) key], std::min (127, 128 - timbreCurves[(size_t) r][(size_t) key]));
    }
    EXPECT_EQ (timbreCurves[10][127], 127);
    EXPECT_EQ (timbreCurves[10][0], 26);
}

TEST_F (SendersTest, ElectricPianoCurveAddsTheDepthWeightedShape)
{
    struct Case
    {
        int code, depth, key, expected;
    };
    // Byte 18 of the timbre holds the curve code and byte 29 the depth. The tests map code 59 to
    // row 0, 61 to row 2 and 64 to the flat row of 64s.
    const Case cases[] = {
        { 64, 10, 64, 75 }, { 64, 10, 96, 53 }, // the full shape
        { 64, 3, 64, 67 },  { 64, 3, 5, 62 },   // 3.3 -> 3, -2.7 -> -2: truncated toward zero
        { 59, 10, 126, 0 }, { 69, 10, 124, 127 }, // clamped to 0..127
    };

    auto& timbre = editor.data.timbres[3];
    for (const auto& c : cases)
    {
        // Changing the two bytes between iterations is enough, because the sender reads them on
        // each call.
        timbre.bytes[18] = (uint8_t) c.code;
        timbre.bytes[29] = (uint8_t) c.depth;
        const auto messages = sentBy ([] (auto& e) { e.sendElectricPianoCurve (3, 0); });
        ASSERT_EQ (messages.size(), 3u);
        EXPECT_EQ (messages[0], bytesOf ({ 0xF0, 0x31, 0x1C, 0x15, 0, 3, 2, c.code, 0xF7 }));
        // The depth is sent as its entry in curveDepthSteps, not as the raw byte.
        EXPECT_EQ (messages[1], bytesOf ({ 0xF0, 0x31, 0x1C, 0x15, 0, 3, 13, curveDepthSteps[(size_t) c.depth], 0xF7 }));
        // 135 bytes: the 6-byte header, one value for each of the 128 keys, and F7.
        ASSERT_EQ (messages[2].size(), 135u);
        EXPECT_EQ (SysExMessage (messages[2].begin(), messages[2].begin() + 6), bytesOf ({ 0xF0, 0x31, 0x1C, 0x2B, 0, 0 }));
        EXPECT_EQ (messages[2][(size_t) (6 + c.key)], c.expected) << c.code << "/" << c.depth << " key " << c.key;
    }

    // Depth 0 sends the row unchanged; the store form uses command 0x2C.
    timbre.bytes[18] = 61;
    timbre.bytes[29] = 0;
    const auto stored = sentBy ([] (auto& e) { e.sendElectricPianoCurve (3, 1); });
    ASSERT_EQ (stored.size(), 3u);
    // With depth 0 the curve sent is the table row unchanged: code 61 gives row 2.
    EXPECT_EQ (stored[2], withFrame (0x2C, 0, 0, timbreCurves[2].data(), numKeys));
}

TEST_F (SendersTest, PianoCurveSendsTheRowOfItsCode)
{
    // Piano curves read timbres from index 8 on, so piano timbre 2 is timbres[10]. Its messages
    // carry 1 and 3 as their first address byte.
    editor.data.timbres[8 + 2].bytes[18] = 59;
    const auto messages = sentBy ([] (auto& e) { e.sendPianoCurve (2, 1); });
    ASSERT_EQ (messages.size(), 2u);
    EXPECT_EQ (messages[0], bytesOf ({ 0xF0, 0x31, 0x1C, 0x15, 1, 2, 2, 59, 0xF7 }));
    // Unlike the electric piano, only the code goes out before the curve; no depth message is
    // sent.
    EXPECT_EQ (messages[1], withFrame (0x2C, 3, 2, timbreCurves[0].data(), numKeys));
    EXPECT_EQ (messages[1][6], 102);
    EXPECT_EQ (messages[1][133], 0);
}

TEST_F (SendersTest, CurvesWithoutATableEntrySendNothing)
{
    auto& ePiano = editor.data.timbres[0];
    // Code 70 lies past the last row, and depth 11 past the depth steps; either one makes the
    // sender send nothing, not even the code.
    ePiano.bytes[18] = 70; // no row
    ePiano.bytes[29] = 5;
    EXPECT_TRUE (sentBy ([] (auto& e) { e.sendElectricPianoCurve (0, 0); }).empty());
    ePiano.bytes[18] = 60;
    ePiano.bytes[29] = 11; // no step
    EXPECT_TRUE (sentBy ([] (auto& e) { e.sendElectricPianoCurve (0, 0); }).empty());
    editor.data.timbres[8].bytes[18] = 58;
    EXPECT_TRUE (sentBy ([] (auto& e) { e.sendPianoCurve (0, 0); }).empty());
    // Index 8 is one past the piano timbres, and -1 is below the electric piano ones.
    EXPECT_TRUE (sentBy ([] (auto& e) { e.sendPianoCurve (8, 0); }).empty());     // no such timbre
    EXPECT_TRUE (sentBy ([] (auto& e) { e.sendElectricPianoCurve (-1, 0); }).empty());
}

TEST_F (SendersTest, NothingIsSentWhileNoOutputIsOpen)
{
    // Removing the output makes every sender a no-op, long dumps and curves included.
    editor.setMidiOutput (nullptr);
    EXPECT_FALSE (editor.isOutputOpen());
    editor.sendPing();
    editor.sendProgram();
    editor.sendSongEntry (0, 0);
    editor.sendElectricPianoCurve (0, 0);
    EXPECT_TRUE (sent->empty());
}

TEST_F (SendersTest, WhileNotConnectedOnlyTheHandshakeGoesOut)
{
    // The ports are open (a search cancelled, a late dump on its way): edits, selections and stores wait
    // for the connection; the ping and the dump request do not.
    editor.connected = false;
    // All seven calls run in one sentBy, so the result shows which of them went out and in what
    // order.
    const auto sentNow = sentBy (
        [] (auto& e)
        {
            e.sendParameter (0x0100, 3);
            e.sendTimbreValue (0, 1, 2, 60);
            e.sendSelectSongPosition (2, 0);
            e.sendProgram();
            e.sendStoreProgram (5);
            e.sendPing();
            e.sendDumpRequest();
        });
    // Only the ping and the dump request pass; edits, selections, the program dump and stores are
    // not sent while unconnected.
    EXPECT_EQ (sentNow, (std::vector<SysExMessage> { sysex::ping(), sysex::dumpRequest() }));
}
