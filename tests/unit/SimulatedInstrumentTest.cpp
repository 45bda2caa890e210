/*
 * Exercises the simulated instrument the tests talk to: each message goes in through receive, and
 * each reply is handed to the callback given at construction, which collects the replies in order.
 * The tests check its answers to ping, dump and song-bank requests. They check how selecting a
 * song part updates its song table, current program and edited program, and how its fault switches
 * suppress, cut short or hold back replies. Foreign, short or empty input, and system parameters
 * without a byte, must change nothing.
 */
#include "SimulatedInstrument.h"
#include "SameBytes.h"
#include "link/MessageBuilders.h"
#include "link/Receiver.h"

#include <gtest/gtest.h>

using namespace kestova;

namespace
{
struct InstrumentTest : ::testing::Test
{
    std::vector<SysExMessage> replies;
    // The callback captures this and pushes to replies, which is declared first and so is built
    // before instrument and destroyed after it.
    SimulatedInstrument instrument { [this] (const SysExMessage& m) { replies.push_back (m); } };
};
} // namespace

TEST_F (InstrumentTest, AnswersPingWithItsVersion)
{
    instrument.version = { 4, 2, 60, 9 };
    instrument.receive (sysex::ping());
    ASSERT_EQ (replies.size(), 1u);
    // The version appears in the reply as 4, 0, 0, 2, 60, 9, after the four header bytes.
    EXPECT_EQ (replies[0], (SysExMessage { 0xF0, 0x31, 0x1C, 0x02, 4, 0, 0, 2, 60, 9, 0xF7 }));
}

TEST_F (InstrumentTest, CompleteDumpEndsWithTheAcknowledgementAndPassesTheReceiver)
{
    instrument.receive (sysex::dumpRequest());
    ASSERT_FALSE (replies.empty());
    EXPECT_EQ (replies.back(), sysex::ack (SysExCommand::dumpRequest, 0));

    // Every message of the dump is one the editor accepts.
    for (const auto& message : replies)
        EXPECT_NE (receiver::routeOf (message.data(), (int) message.size()), ReceiveRoute::ignore);
}

TEST_F (InstrumentTest, BankSelectionsAnswerFortyEntriesAndAnAcknowledgement)
{
    instrument.receive (sysex::selectSongBank (3));
    // A bank selection answers with 41 messages: the bank's 40 song entries, then the
    // acknowledgement last.
    ASSERT_EQ (replies.size(), 41u);
    EXPECT_EQ (replies[0][3], 0x1E);
    EXPECT_EQ (replies[39][5], 39);
    EXPECT_EQ (replies[40], sysex::ack (SysExCommand::selectSongBank, 3));

    replies.clear();
    instrument.receive (sysex::selectSongPosition (5, 17));
    ASSERT_EQ (replies.size(), 41u);
    EXPECT_EQ (replies[40], sysex::ack (SysExCommand::selectSongPosition, 5));
    // Selecting a position also makes bank 5, slot 17 the current song, and the acknowledgement
    // carries the bank.
    EXPECT_EQ (instrument.currentSongBank, 5);
    EXPECT_EQ (instrument.currentSongSlot, 17);

    replies.clear();
    instrument.receive (sysex::selectSongBank (10));
    // Bank 10 lies outside the ten song banks and gets no reply at all.
    EXPECT_TRUE (replies.empty());
}

TEST_F (InstrumentTest, APartSelectedIsKeptThenReportedAndPlayed)
{
    // The current song is 4-12. The part's program becomes the song's and the current program: the
    // instrument reports the part, then sends the program whole. A part or program outside its table does
    // nothing.
    const struct
    {
        const char* name;
        int part, program;
        bool played;
    } cases[] = {
        { "part 2, program 77", 1, 77, true },
        { "part 4, program 255", 3, 255, true },
        { "part 5", 4, 77, false },
        { "program 256", 1, 256, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        replies.clear();
        // Each program gets a value of its own at byte 70, so sameBytes can tell which program
        // became the edited one. The & 0xFF keeps program 256 inside the table, at 0, for the case
        // that must be refused.
        instrument.storedPrograms[c.program & 0xFF].set (70, (uint8_t) (c.program & 0x7F)); // a sound of its own
        // These snapshots are taken before the message, so the refused cases can show that they
        // changed none of them.
        const auto song = instrument.state.songs[4][12];
        const auto edited = instrument.state.editProgram;
        const int current = instrument.currentProgram;

        instrument.receive (sysex::songPartProgram (c.part, c.program));

        if (c.played)
        {
            // The part is reported first, then the stored program is sent whole with its number.
            EXPECT_EQ (replies, (std::vector<SysExMessage> { sysex::songPartProgram (c.part, c.program),
                                                             sysex::programDump (instrument.storedPrograms[c.program],
                                                                                 c.program) }));
            EXPECT_EQ (instrument.state.songs[4][12].partProgram (c.part), c.program);
            EXPECT_EQ (instrument.currentProgram, c.program);
            EXPECT_TRUE (sameBytes (instrument.state.editProgram, instrument.storedPrograms[c.program]));
        }
        else
        {
            EXPECT_TRUE (replies.empty());
            EXPECT_TRUE (sameBytes (instrument.state.songs[4][12], song));
            EXPECT_EQ (instrument.currentProgram, current);
            EXPECT_TRUE (sameBytes (instrument.state.editProgram, edited));
        }
    }
}

TEST_F (InstrumentTest, FaultsSilenceTruncateAndHoldItsAnswers)
{
    // With silent set, every reply is suppressed, the dump included.
    instrument.faults.silent = true;
    instrument.receive (sysex::ping());
    instrument.receive (sysex::dumpRequest());
    EXPECT_TRUE (replies.empty());

    // Assigning {} clears every fault switch before the next one is set.
    instrument.faults = {};
    // The limit cuts the dump off after ten messages, so the acknowledgement that ends it never
    // arrives.
    instrument.faults.dumpMessageLimit = 10;
    instrument.receive (sysex::dumpRequest());
    EXPECT_EQ (replies.size(), 10u);
    EXPECT_NE (replies.back(), sysex::ack (SysExCommand::dumpRequest, 0));

    replies.clear();
    instrument.faults = {};
    // Held replies reach the callback only once releaseHeldReplies is called.
    instrument.faults.holdReplies = true;
    instrument.receive (sysex::ping());
    EXPECT_TRUE (replies.empty());
    instrument.releaseHeldReplies();
    EXPECT_EQ (replies.size(), 1u);
}

TEST_F (InstrumentTest, IgnoresForeignAndShortMessages)
{
    auto foreign = sysex::ping();
    // Byte 1, the manufacturer ID of a MIDI system exclusive message, no longer matches the
    // instrument's.
    foreign[1] = 0x41;
    instrument.receive (foreign);
    // Five bytes are too short for a command; the null pointer with length 0 is empty input.
    instrument.receive (SysExMessage { 0xF0, 0x31, 0x1C, 0x01, 0xF7 });
    instrument.receive (nullptr, 0);
    EXPECT_TRUE (replies.empty());
}

TEST_F (InstrumentTest, SystemValuesLandOnTheirByteAndParametersWithoutOneChangeNothing)
{
    struct Case
    {
        int parameter, byte; // byte -1: the parameter addresses none
    };
    // Parameter 3 lands on byte 3 and 14 on byte 47; 38 and 39 have no byte, so every byte must
    // keep its earlier value.
    for (const auto c : { Case { 3, 3 }, Case { 14, 47 }, Case { 38, -1 }, Case { 39, -1 } })
    {
        SCOPED_TRACE (c.parameter);
        const auto before = instrument.state.systemData;
        instrument.receive (sysex::systemValue (c.parameter, 9));

        // Every byte of the system record is compared, so a stray write anywhere fails the case.
        for (int i = 0; i < SystemData::size; ++i)
            EXPECT_EQ (instrument.state.systemData.get (i), i == c.byte ? 9 : before.get (i)) << "byte " << i;
    }
}
