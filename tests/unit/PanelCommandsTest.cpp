// The development host's standard-input commands: what "help" lists is what the parser takes, and lines
// it cannot take change nothing.
#include "PanelCommands.h"
#include "ShowcaseProgram.h"
#include "link/MessageBuilders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

namespace
{
// The fixture routes every message the simulated instrument sends into replies, hands the
// instrument to the command parser, and captures what each command prints in out.
struct PanelCommandsTest : ::testing::Test
{
    // Clears the captured output first, so out.str() after a call holds only this line's text.
    // Returns what the parser's play returns: true for an accepted line.
    bool play (const juce::String& line)
    {
        out.str ({});
        return commands.play (line, out);
    }

    // Declared before instrument because members are built in declaration order, and the
    // instrument's callback pushes into this vector.
    std::vector<kestova::SysExMessage> replies;
    kestova::SimulatedInstrument instrument{[this] (const kestova::SysExMessage& m) { replies.push_back (m); }};
    // Built after instrument, which it holds and drives.
    kestova::PanelCommands commands{instrument};
    std::ostringstream out;
};
} // namespace

TEST_F (PanelCommandsTest, HelpListsEveryCommandWithTheArgumentsItTakes)
{
    // trimEnd drops the final newline so that fromLines yields no empty last entry, which would
    // fail the description check.
    const auto lines = juce::StringArray::fromLines (kestova::PanelCommands::helpText().trimEnd());
    juce::StringArray listed;
    for (const auto& line : lines)
    {
        // "usage  description": the usage is the name and one word per argument.
        const auto usage = line.upToFirstOccurrenceOf ("  ", false, false);
        const auto description = line.fromFirstOccurrenceOf ("  ", false, false).trim();
        EXPECT_TRUE (description.isNotEmpty()) << line;

        // words[0] is the command name; each further word stands for one argument.
        auto words = juce::StringArray::fromTokens (usage, false);
        listed.add (words[0]);
        // Every argument word becomes "0", so a line such as "page n  ..." is played as "page 0".
        // This relies on 0 being accepted for every argument.
        for (int i = 1; i < words.size(); ++i)
            words.set (i, "0");
        EXPECT_TRUE (play (words.joinIntoString (" "))) << line << ": " << out.str();
        // One argument more than listed must be refused.
        EXPECT_FALSE (play (words.joinIntoString (" ") + " 0")) << line << " takes one argument more";
        if (words.size() > 1)
        {
            // Joining only the first size()-1 words drops the last argument, so a command with
            // arguments must refuse one fewer.
            EXPECT_FALSE (play (words.joinIntoString (" ", 0, words.size() - 1))) << line << " takes one fewer";
        }
    }

    // Every command the host has always read is listed.
    for (const auto* name : {"param",   "common", "zone",   "unit",     "program", "showcase", "steps",
                             "state",   "system", "timbre", "settings", "fx",      "effect",   "reverb",
                             "fxstate", "song",   "part",   "songs",    "stored",  "page",     "late",
                             "release", "hold",   "help"})
        EXPECT_TRUE (listed.contains (name)) << name;
    EXPECT_EQ (listed.size(), lines.size());

    play ("help");
    // "help" prints exactly helpText(), so the listing checked above is what the user sees.
    EXPECT_EQ (juce::String (out.str()), kestova::PanelCommands::helpText());
}

TEST_F (PanelCommandsTest, LinesItCannotTakeChangeNothingAndSaySo)
{
    // Snapshots of the edit program and stored slot 0, compared bytewise after every refused line.
    const auto before = instrument.state.editProgram;
    const auto storedBefore = instrument.storedPrograms[0];

    const struct
    {
        const char* line;
        const char* says;
    } cases[] = {
        {"bogus 1", "unknown command: bogus 1"},
        {"param 0 2", "usage: param"},
        {"showcase 256", "usage: showcase"},
        {"showcase -1", "usage: showcase"},
        {"effect 0 13 0", "usage: effect"},
        {"songs 9", "usage: songs"},
        {"timbre 2 2", "usage: timbre"},
        {"stored 256", "usage: stored"},
        {"page 2", "usage: page"},
        {"page -1", "usage: page"},
        {"late 2", "usage: late"},
        {"hold -1", "usage: hold"},
        {"release 1", "usage: release"},
    };
    // An unknown command echoes the whole line after "unknown command:"; a known command with a
    // bad argument count or an out-of-range value prints its usage line. Examples are "showcase
    // 256" and "showcase -1", while 255 is accepted further down.
    for (const auto& c : cases)
    {
        EXPECT_FALSE (play (c.line)) << c.line;
        EXPECT_TRUE (juce::String (out.str()).startsWith (c.says)) << c.line << ": " << out.str();
    }

    // Refused lines send nothing to the instrument, so it sends nothing back.
    EXPECT_TRUE (replies.empty());
    EXPECT_EQ (std::memcmp (&before, &instrument.state.editProgram, sizeof before), 0);
    EXPECT_EQ (std::memcmp (&storedBefore, &instrument.storedPrograms[0], sizeof storedBefore), 0);
    // A whitespace-only line is accepted and prints nothing.
    EXPECT_TRUE (play ("   ")) << "an empty line is no error";
    EXPECT_TRUE (out.str().empty());
}

TEST_F (PanelCommandsTest, PlaysThePanelAndStoresTheShowcase)
{
    // Setting one parameter produces exactly one reply from the instrument.
    ASSERT_TRUE (play ("param 0 2 90")); // E.PIANO volume
    EXPECT_EQ (instrument.state.editProgram.ePiano[2], 90);
    EXPECT_EQ (replies.size(), 1u);

    ASSERT_TRUE (play ("page 1")); // the panel shows SONG
    ASSERT_EQ (replies.size(), 2u);
    EXPECT_EQ (replies[1], kestova::sysex::pageTab (1));

    // A late end of the dump: everything but the acknowledgement now, the acknowledgement on release.
    ASSERT_TRUE (play ("late 1"));
    // While the late flag is set, the dump request gets its other replies, but the last one is not
    // the acknowledgement.
    instrument.receive (kestova::sysex::dumpRequest());
    ASSERT_FALSE (replies.empty());
    EXPECT_NE (replies.back(), kestova::sysex::ack (kestova::SysExCommand::dumpRequest, 0));
    ASSERT_TRUE (play ("release"));
    EXPECT_EQ (replies.back(), kestova::sysex::ack (kestova::SysExCommand::dumpRequest, 0));
    ASSERT_TRUE (play ("late 0"));
    // "late 0" clears the instrument's fault flag again.
    EXPECT_FALSE (instrument.faults.lateDumpAcknowledgement);

    // A slow instrument: a bank's answer waits for release.
    ASSERT_TRUE (play ("hold 1"));
    // The count before the bank selection; "hold 1" must keep it unchanged.
    const auto answered = replies.size();
    instrument.receive (kestova::sysex::selectSongBank (3));
    EXPECT_EQ (replies.size(), answered);
    ASSERT_TRUE (play ("hold 0"));
    ASSERT_TRUE (play ("release"));
    // After release, the held answer to the bank selection arrives as 41 messages.
    EXPECT_EQ (replies.size(), answered + 41);

    ASSERT_TRUE (play ("showcase 255"));
    const auto showcase = kestova::showcaseProgram();
    // Slot 255 is the highest "showcase" accepts, and it then holds the showcase program byte for
    // byte.
    EXPECT_EQ (std::memcmp (&showcase, &instrument.storedPrograms[255], sizeof showcase), 0);
}
