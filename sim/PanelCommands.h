#pragma once

#include "SimulatedInstrument.h"

#include <juce_core/juce_core.h>

#include <ostream>

namespace kestova
{

/** The text commands that play a simulated instrument's panel as a player would (and print some of its
    state), as the development host reads them on standard input. One table names, parses and lists them:
    "help" prints that list. Arguments are whole numbers. */
class PanelCommands
{
public:
    explicit PanelCommands (SimulatedInstrument& instrumentToPlay) : instrument (instrumentToPlay) {}

    /** Plays one line. A line with an unknown command, the wrong number of arguments or an argument out of
        its range changes nothing, says so on `out` and gives false; an empty line gives true. */
    bool play (const juce::String& line, std::ostream& out);

    /** One line per command: its name and arguments, then (after at least two blanks) what it does. */
    static juce::String helpText();

private:
    SimulatedInstrument& instrument;
};

} // namespace kestova
