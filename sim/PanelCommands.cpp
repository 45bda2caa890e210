/*
 * Turns text lines into actions on a simulated instrument, as if a musician worked its front
 * panel. It also sets faults the instrument can be made to show, and prints parts of its state.
 * Each entry of a fixed command table holds a name, the argument words that fix how many numbers
 * it takes, a description and a function. play looks up the first word, checks the count, runs the
 * function, and prints a usage line when the count is wrong or the function rejects a value.
 * helpText lists the same table, so adding an entry both makes a command work and documents it.
 */
#include "PanelCommands.h"

#include "ShowcaseProgram.h"
#include "editor/layout/EffectsLayout.h"
#include "link/MessageBuilders.h"

namespace kestova
{

namespace
{
    /** A line's words after the command, read as whole numbers (a word that is none reads 0). */
    struct Arguments
    {
        // Refers to play's token list, so an Arguments must not outlive the line it reads.
        const juce::StringArray& words;

        // Index 0 is the first word after the command's name, which is word 0; e.g. for "zone 1 2
        // 60", a[2] is 60. A missing word also reads 0, but play only runs a command that has
        // exactly its count of words.
        int operator[] (int index) const { return words[index + 1].getIntValue(); }
    };

    /** Runs a command whose arguments have been counted; false: an argument is out of its range. */
    using Run = bool (*) (SimulatedInstrument&, const Arguments&, std::ostream&);

    struct Command
    {
        const char* name;
        // play splits this at blanks to count the arguments, so these words decide how many
        // numbers a line must carry; an empty string means none.
        const char* arguments; // one upper-case word per argument
        const char* description;
        Run run;
    };

    /** Bytes first .. end - 1 of a record, in decimal. */
    template <typename Record>
    juce::String bytesText (const Record& record, int first, int end)
    {
        juce::String text;
        for (int i = first; i < end; ++i)
            text << (int) record.get (i) << " ";
        return text;
    }

    const Command commands[] = {
        {"param", "SECTION PARAMETER VALUE", "a section parameter turned (section 0..7)",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             // The values go to the instrument without a check here, so the ranges the description
             // names are left to turnParameter.
             instrument.turnParameter (a[0], a[1], a[2]);
             return true;
         }},
        {"common", "INDEX VALUE", "a common value (0 split mode .. 8 master tempo)",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             instrument.setCommonValueOnPanel (a[0], a[1]);
             return true;
         }},
        {"zone", "ZONE FIELD VALUE", "a key zone (field 0 side, 1 low note, 2 high note)",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             instrument.setZoneOnPanel (a[0], a[1], a[2]);
             return true;
         }},
        {"unit", "INDEX UNIT", "the unit shown (index 0 EFFECTS, 1 SOUND COLLECTION, 2 EXTERNAL)",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             instrument.selectUnitOnPanel (a[0], a[1]);
             return true;
         }},
        {"program", "NUMBER", "a program selected (0..255)",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             instrument.selectProgramOnPanel (a[0]);
             return true;
         }},
        {"showcase", "NUMBER", "stores the program --showcase starts with as program NUMBER",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             if (! ProgramNumber::isValid (a[0]))
                 return false;
             // Overwrites whatever program the location held; only the number is checked.
             instrument.storedPrograms[a[0]] = showcaseProgram();
             return true;
         }},
        {"steps", "P0 P1 P2 P3", "the arpeggiator's running step per grid row (127: none)",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             // Each argument is narrowed to a byte, so 127 stays 127 but 300 would become 44.
             const uint8_t positions[4] = {(uint8_t) a[0], (uint8_t) a[1], (uint8_t) a[2], (uint8_t) a[3]};
             instrument.sendUnprompted (sysex::stepPosition (positions));
             return true;
         }},
        {"page", "TAB", "the panel shows a page (0 PROGRAM, 1 SONG): the editor lights its tab",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             // Only 0 and 1 name a tab; any other value prints the usage instead of sending.
             if (a[0] != 0 && a[0] != 1)
                 return false;
             instrument.sendUnprompted (sysex::pageTab (a[0]));
             return true;
         }},
        {"late", "ON", "1: the end of each dump waits for release (a late answer); 0: on time",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             if (a[0] != 0 && a[0] != 1)
                 return false;
             // Only the flag is set here; the release command delivers what the instrument keeps
             // back while it is on.
             instrument.faults.lateDumpAcknowledgement = a[0] == 1;
             return true;
         }},
        {"hold", "ON", "1: every answer waits for release (an instrument slower than the musician); 0: at once",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             if (a[0] != 0 && a[0] != 1)
                 return false;
             instrument.faults.holdReplies = a[0] == 1;
             return true;
         }},
        {"order", "ORDER", "the order of the dump's data: 0 as usual, 1 reversed, any other: shuffled from that seed",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             using Order = SimulatedInstrument::DumpOrder;
             if (a[0] < 0)
                 return false;
             // E.g. "order 7" gives a shuffle seeded with 7; the seed is set from the same number
             // whatever order is chosen.
             instrument.faults.dumpOrder = a[0] == 0 ? Order::usual : a[0] == 1 ? Order::reversed : Order::shuffled;
             instrument.faults.dumpShuffleSeed = (uint32_t) a[0];
             return true;
         }},
        {"dump", "", "the instrument sends its whole dump on its own",
         [] (SimulatedInstrument& instrument, const Arguments&, std::ostream&)
         {
             instrument.sendDumpOnPanel();
             return true;
         }},
        {"release", "", "delivers the answers held back (a late end of the dump, what hold kept)",
         [] (SimulatedInstrument& instrument, const Arguments&, std::ostream&)
         {
             instrument.releaseHeldReplies();
             return true;
         }},
        {"system", "PARAMETER VALUE", "a system setting changed",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             instrument.setSystemValueOnPanel (a[0], a[1]);
             return true;
         }},
        {"fx", "UNIT BYTE VALUE", "one byte of effect unit 0 (FX1) or 1 (FX2) changed",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             instrument.setEffectValueOnPanel (a[0], a[1], a[2]);
             return true;
         }},
        {"effect", "UNIT PANEL PRESET", "unit 0 or 1 loaded with effect panel 0..12 (0 Tremolo .. 12 Ring Mod)",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             // The panel index is checked against the layout's panel count before effectUnitFor
             // builds the unit from panel and preset; the unit number goes to the instrument as
             // given.
             if (a[1] < 0 || a[1] >= EffectsLayout::numPanels)
                 return false;
             instrument.loadEffectOnPanel (a[0], effectUnitFor (a[1], a[2]));
             return true;
         }},
        {"reverb", "INDEX VALUE", "a reverb value (0 on/off, 1 type, 2 sub-type, 3 time .. 7 dry/wet)",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             instrument.setReverbValueOnPanel (a[0], a[1]);
             return true;
         }},
        {"song", "BANK SLOT", "a song selected (banks 0..8, slots 0..39)",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             instrument.selectSongOnPanel (a[0], a[1]);
             return true;
         }},
        {"part", "PART PROGRAM", "a part (0..3) of the current song given a program",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream&)
         {
             instrument.setSongPartOnPanel (a[0], a[1]);
             return true;
         }},
        {"state", "", "prints the edited program's bytes 20..119",
         [] (SimulatedInstrument& instrument, const Arguments&, std::ostream& out)
         {
             // Bytes 20 to 119, since the end index 120 passed to bytesText is exclusive.
             out << "program bytes 20..119: "
                 << bytesText (instrument.state.editProgram, 20, 120) << std::endl;
             return true;
         }},
        {"fxstate", "", "prints the edited program's two effect units",
         [] (SimulatedInstrument& instrument, const Arguments&, std::ostream& out)
         {
             // Labels count from 1, so unit 0 prints as FX1.
             for (int unit = 0; unit < numFxUnits; ++unit)
                 out << "FX" << unit + 1 << ": "
                     << bytesText (instrument.state.editProgram.fx[unit], 0, FxData::size) << std::endl;
             return true;
         }},
        {"settings", "", "prints the system bytes 0..47",
         [] (SimulatedInstrument& instrument, const Arguments&, std::ostream& out)
         {
             out << "system bytes 0..47: " << bytesText (instrument.state.systemData, 0, 48) << std::endl;
             return true;
         }},
        {"timbre", "GROUP NUMBER", "prints the voicing bytes 16..29 of a timbre (group 0..2)",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream& out)
         {
             const auto* timbre = instrument.state.timbre (a[0], a[1]);
             // A null timbre rejects the line, which makes play print the usage.
             if (timbre == nullptr)
                 return false;
             out << "timbre bytes 16..29: " << bytesText (*timbre, 16, 30) << std::endl;
             return true;
         }},
        {"songs", "BANK", "prints the names of a bank's songs (0..8)",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream& out)
         {
             // editBank is the first bank not allowed here, so banks run from 0 to editBank - 1.
             if (a[0] < 0 || a[0] >= SongDirectory::editBank)
                 return false;
             // Each name is printed as its fixed number of stored characters, padding included,
             // and ended by '|', so blanks at its end stay visible.
             for (const auto& song : instrument.state.songs[a[0]])
                 out << juce::String::fromUTF8 ((const char*) song.nameChars, songNameLength) << "|";
             out << std::endl;
             return true;
         }},
        {"stored", "NUMBER", "prints a program location's listed name and its stored program's name",
         [] (SimulatedInstrument& instrument, const Arguments& a, std::ostream& out)
         {
             if (! ProgramNumber::isValid (a[0]))
                 return false;
             const auto& stored = instrument.storedPrograms[a[0]];
             // The listed name comes from the state's name table and the stored one from the
             // program itself, cut to its own length, so any difference between the two shows on
             // one line.
             out << "program " << a[0] << ": listed \"" << instrument.state.programNames[a[0]] << "\", stored \""
                 << juce::String ((const char*) stored.nameChars, (size_t) stored.nameLength()) << "\"" << std::endl;
             return true;
         }},
        {"help", "", "prints this list",
         [] (SimulatedInstrument&, const Arguments&, std::ostream& out)
         {
             // flush instead of endl, because helpText already ends each line with a newline.
             out << PanelCommands::helpText() << std::flush;
             return true;
         }},
    };

    juce::String usageOf (const Command& command)
    {
        // A command without arguments gets no trailing blank: "dump", but "song BANK SLOT".
        return juce::String (command.name) + (*command.arguments != 0 ? " " : "") + command.arguments;
    }
} // namespace

bool PanelCommands::play (const juce::String& line, std::ostream& out)
{
    // A blank line counts as done and changes nothing.
    if (line.trim().isEmpty())
        return true;

    const auto words = juce::StringArray::fromTokens (line.trim(), false);

    for (const auto& command : commands)
    {
        // Names are compared case-sensitively, and only the first entry with the name is tried.
        if (words[0] != command.name)
            continue;

        const auto numArguments = juce::StringArray::fromTokens (command.arguments, false).size();
        // A wrong count never calls run; e.g. "song 2" has 2 words where 3 are needed.
        if (words.size() == numArguments + 1 && command.run (instrument, Arguments{words}, out))
            return true;

        // Reached both on a wrong count and when run returns false for a value out of its range.
        out << "usage: " << usageOf (command) << "  (" << command.description << ")" << std::endl;
        return false;
    }

    out << "unknown command: " << line << " (help lists the commands)" << std::endl;
    return false;
}

juce::String PanelCommands::helpText()
{
    juce::String text;
    for (const auto& command : commands)
        text << usageOf (command).paddedRight (' ', 30) << "  " << command.description << "\n";
    return text;
}

} // namespace kestova
