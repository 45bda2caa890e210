// The simulated instrument's test data is data an instrument could hold: every byte that chooses an entry
// of a table (a list item, a timbre, a sound, a preset, a model, a step code, a row destination) names an
// entry of the table the editor fills the byte's control from, found through the editor's layout tables.
#include "ProgramFields.h"
#include "SimulatedInstrument.h"
#include "data/SynthValues.h"
#include "data/TimbreCodes.h"
#include "data/TimbreDecode.h"
#include "editor/layout/SystemLayout.h"
#include "editor/layout/TimbreLayout.h"
#include "editor/system/SystemNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace kestova;

namespace
{
/** A stored choice: the entry it names (-1: none) and the entries its table has. */
struct Choice
{
    std::string what;
    int entry;
    int first;
    int last;
};

std::vector<Choice> programChoices (const InstrumentData& data)
{
    std::vector<Choice> choices;
    for (const auto& field : programFields (data.editProgram))
        if (field.choice)
            choices.push_back ({ field.what + " (byte " + std::to_string (field.byte) + ")",
                                 data.editProgram.get (field.byte), field.minimum, field.maximum });
    return choices;
}

/** The position of a code in a list of codes, -1 when it is none of them. */
template <size_t count>
int positionOf (const uint8_t (&codes)[count], int code)
{
    const auto found = std::find (std::begin (codes), std::end (codes), code);
    return found == std::end (codes) ? -1 : (int) (found - std::begin (codes));
}

/** The panels that show a timbre of a group (the A.PIANO panel with its resonance sub-panel). */
std::vector<TimbreLayout::Panel> panelsOf (int group, int index)
{
    using Panel = TimbreLayout::Panel;
    if (group == 1)
        return { Panel::aPiano, Panel::resonance };
    if (group == 2)
        return { Panel::clavi };
    const Panel ePianoPanels[] = { Panel::tine, Panel::reed, Panel::grand };
    return { ePianoPanels[ePianoPanelOf (index)] };
}

/** Each timbre's model within the model list of its panel, and its voicing bytes, once decoded as the
    editor decodes a dump, within the step codes (or counts) its panel's rows send through their tables. */
std::vector<Choice> timbreChoices (const InstrumentData& data)
{
    using TimbreLayout::ModelList;
    std::vector<Choice> choices;
    for (int group = 0; group < TimbreGroups::numGroups; ++group)
        for (int index = 0; index < TimbreGroups::groupSize (group); ++index)
        {
            const int entry = TimbreGroups::entry (group, index);
            const auto name = "timbre " + std::to_string (group) + "-" + std::to_string (index) + " ";
            auto timbre = data.timbres[entry];
            const int model = timbre.get (TimbreData::modelByte);

            for (const auto panel : panelsOf (group, index))
            {
                for (const auto& row : TimbreLayout::models)
                {
                    if (row.panel != panel)
                        continue;
                    switch (row.list)
                    {
                        case ModelList::tine:
                            choices.push_back ({ name + "tine model", positionOf (tineModelCodes, model), 0,
                                                 (int) std::size (tineModelCodes) - 1 });
                            break;
                        case ModelList::reed:
                            choices.push_back ({ name + "reed model", positionOf (reedModelCodes, model), 0,
                                                 (int) std::size (reedModelCodes) - 1 });
                            break;
                        case ModelList::grand:
                            choices.push_back ({ name + "electric grand model", model - electricGrandModelCode, 0,
                                                 electricGrandModelNames.size() - 1 });
                            break;
                        case ModelList::aPiano:
                            choices.push_back ({ name + "A.PIANO model", model, 0,
                                                 std::min (aPianoModelCount (data.moduleVersions[2]),
                                                           pianoModelNames.size())
                                                     - 1 });
                            break;
                        case ModelList::clavi:
                            choices.push_back ({ name + "clavi model", model, 0, claviModelNames.size() - 1 });
                            break;
                    }
                }
            }

            quantiseTimbre (timbre, entry);
            for (const auto panel : panelsOf (group, index))
                for (const auto& row : TimbreLayout::rows)
                    if (row.panel == panel)
                        choices.push_back ({ name + row.caption, timbre.get (row.byte),
                                             row.counter ? 0 : firstTimbreStepCode,
                                             row.counter ? TimbreLayout::counterMaximum : lastTimbreStepCode });
        }
    return choices;
}

/** The destinations of rows 2..4 of every user sequence and of the edited one. */
std::vector<Choice> sequenceChoices (const InstrumentData& data)
{
    std::vector<Choice> choices;
    const auto add = [&choices] (SequenceData sequence, const std::string& name)
    {
        for (int row = 1; row < SequenceData::numRows; ++row)
            choices.push_back ({ name + " row " + std::to_string (row + 1) + " destination",
                                 stepRowItemOfCode (*sequence.destination (row)), 0, numStepRowDestinations - 1 });
    };
    for (int index = 0; index < numUserSequences; ++index)
        add (data.userSequences[index], "user sequence " + std::to_string (index + 1));
    add (data.editSequence, "edited sequence");
    return choices;
}

/** The SYSTEM combos, the sustain polarity within the list of the sustain type, and the Alt. Keyb channel. */
std::vector<Choice> systemChoices (const InstrumentData& data)
{
    std::vector<Choice> choices;
    const auto& system = data.systemData;
    for (const auto& row : SystemLayout::rows)
    {
        const juce::StringArray* names = nullptr;
        if (row.rule == SystemLayout::Rule::sustainPolarity)
        {
            const int type = system.get (SystemLayout::sustainTypeByte);
            if (type == SystemLayout::tripleSustainType)
                continue; // no polarity to choose
            names = type == 0 ? &autoTypeNames : &autoOpenClosedNames;
        }
        else if (row.kind == SystemLayout::Kind::combo)
            names = &SystemNames::of (row.names);
        else if (row.form == SystemForm::altKeybChannel)
            names = &midiChannelNames;
        else
            continue;
        choices.push_back ({ std::string (row.caption) + " (byte " + std::to_string (row.byte) + ")",
                             system.get (row.byte), 0, names->size() - 1 });
    }
    return choices;
}
} // namespace

TEST (SimulatedTestData, EveryStoredChoiceNamesAnEntryOfItsTable)
{
    InstrumentData data;
    fillWithTestData (data);

    const std::pair<const char*, std::function<std::vector<Choice> (const InstrumentData&)>> records[] = {
        { "program", programChoices },
        { "timbres", timbreChoices },
        { "sequences", sequenceChoices },
        { "system", systemChoices },
    };
    for (const auto& [record, choicesOf] : records)
    {
        SCOPED_TRACE (record);
        const auto choices = choicesOf (data);
        EXPECT_FALSE (choices.empty());
        for (const auto& choice : choices)
        {
            EXPECT_GE (choice.entry, choice.first) << choice.what;
            EXPECT_LE (choice.entry, choice.last) << choice.what;
        }
    }
}
