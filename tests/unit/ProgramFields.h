#pragma once

// Every field of a program that a PROGRAM control shows, found through the editor's layout tables, with the
// values the field may hold: its row's bounds, and for a field that chooses an entry of a table (a list
// item, a timbre, a sound, a preset, a picture) the entries of the table the editor fills the control from.
#include "data/EffectTexts.h"
#include "data/NameTables.h"
#include "data/Records.h"
#include "data/ValueFormText.h"
#include "data/ValueTables.h"
#include "editor/layout/EffectsLayout.h"
#include "editor/layout/ProgramLayout.h"
#include "editor/layout/SynthLayout.h"

#include <algorithm>
#include <string>
#include <vector>

struct ProgramField
{
    std::string what;
    int byte; // program byte
    int minimum;
    int maximum;
    bool choice; // the byte chooses an entry of a table
};

namespace programfields
{
using kestova::FxData;
using kestova::ProgramData;

inline int blockStart (int section)
{
    ProgramData program {};
    return (int) (program.section (section).data() - program.view().data());
}

inline int lastItem (const juce::StringArray& names) { return names.size() - 1; }

/** The list of timbres, sounds or programs the header's combo of a section offers (SOUND COLLECTION: the
    categories). */
inline const juce::StringArray& timbreList (int section)
{
    if (ProgramLayout::isExternalSection (section))
        return kestova::gmProgramNames;
    if (ProgramLayout::isSoundCollectionSection (section))
        return kestova::soundCategoryNames;
    if (section == kestova::claviSection)
        return kestova::claviSoundNames;
    return section == kestova::aPianoSection ? kestova::pianoSoundNames : kestova::electricPianoSoundNames;
}

/** The COMMON, KEY RANGE, sound-section and REVERB panels: their rows and the section headers (on/off,
    volume, timbre or sound). */
inline void addSectionFields (const ProgramData& program, std::vector<ProgramField>& fields)
{
    for (const auto& row : ProgramLayout::rows)
    {
        if (row.kind == ProgramLayout::Kind::nameDisplay)
            continue; // a caption chosen by the sound; the value row beside it shows the byte

        int minimum = row.minimum, maximum = row.maximum;
        const bool choice = row.names != kestova::NameList::none;
        if (row.form == kestova::ValueForm::routingItem)
            minimum = 1, maximum = lastItem (kestova::nameList (row.names)) + 1;
        else if (choice)
            minimum = 0, maximum = lastItem (kestova::nameList (row.names));

        const auto add = [&] (int byte, const std::string& where)
        { fields.push_back ({ where + row.caption, byte, minimum, maximum, choice }); };

        if (row.scope == ProgramLayout::Scope::program)
            add (row.byte, "");
        else if (row.scope == ProgramLayout::Scope::zone)
            for (int zone = 0; zone < kestova::numKeyZones; ++zone)
                add (row.byte + row.zoneStride * zone, "zone " + std::to_string (zone) + " ");
        else
            for (int section = 0; section < kestova::numSections; ++section)
                if (ProgramLayout::sectionHeaders[section].content == row.parent)
                    add (blockStart (section) + row.byte, "section " + std::to_string (section) + " ");
    }

    for (int section = 0; section < kestova::numSections; ++section)
    {
        const auto& header = ProgramLayout::sectionHeaders[section];
        const auto start = blockStart (section);
        const auto name = "section " + std::to_string (section);
        fields.push_back ({ name + " on/off", start + header.enableByte, 0, 1, false });
        fields.push_back ({ name + " volume", start + header.volumeByte, 0, 127, false });
        if (header.timbreByte >= 0)
            fields.push_back ({ name + " timbre", start + header.timbreByte, 0, lastItem (timbreList (section)), true });
        if (header.soundByte >= 0)
        {
            const auto category = program.get (start + header.timbreByte);
            fields.push_back ({ name + " sound", start + header.soundByte, 0,
                                lastItem (kestova::soundNamesOfCategory (category)), true });
        }
    }

    const int reverb = ProgramData::reverbBlock;
    fields.push_back ({ "reverb on/off", reverb + ProgramData::reverbOn, 0, 1, false });
    fields.push_back ({ "reverb type", reverb + ProgramData::reverbType, 0, lastItem (kestova::reverbTypeNames), true });
    fields.push_back ({ "reverb sub-type", reverb + ProgramData::reverbSubType, 0,
                        lastItem (kestova::reverbSubtypeNamesOf (program.get (reverb + ProgramData::reverbType))),
                        true });

    for (int selection = 0; selection < 3; ++selection)
        fields.push_back ({ "unit shown " + std::to_string (selection), ProgramData::pageSelections + selection, 0, 1,
                            false });
}

/** The SYNTH-8 sound's controls. */
inline void addSynthFields (std::vector<ProgramField>& fields)
{
    const int start = ProgramData::synthPresetBlock;
    for (const auto& row : SynthLayout::knobRows)
    {
        const int offset = row.rule == SynthLayout::KnobRule::centred ? 64 : 0;
        fields.push_back ({ std::string ("synth knob ") + row.caption, start + row.byte, row.minimum + offset,
                            row.maximum + offset, false });
    }
    for (const auto& row : SynthLayout::switchRows)
        fields.push_back ({ std::string ("synth switch ") + row.caption, start + row.byte, 0, 1, false });
    for (const auto& row : SynthLayout::comboRows)
        fields.push_back ({ std::string ("synth list ") + row.caption, start + row.byte, 0,
                            lastItem (kestova::nameList (row.names)), true });
    fields.push_back ({ "synth voice mode", start + SynthLayout::voiceModeByte, 0,
                        (int) std::size (SynthLayout::voiceModeRows) - 1, true });
    fields.push_back ({ "synth noise type", start + SynthLayout::noiseTypeByte, 0, 1, false });
    fields.push_back ({ "synth pitch destination", start + SynthLayout::pitchDestinationByte, 0,
                        (int) std::size (SynthLayout::pitchDestinationPictures) - 1, true });
}

/** The entries an effect row's text form chooses from (an empty list for the forms without a table). */
inline const juce::StringArray& effectFormList (kestova::EffectForm form)
{
    using kestova::EffectForm;
    static const juce::StringArray none;
    return form == EffectForm::waveform     ? kestova::waveformNames
           : form == EffectForm::filterMode ? kestova::filterModeNames
           : form == EffectForm::ratio      ? kestova::ratioNames
           : form == EffectForm::sineSquare ? kestova::sineSquareNames
                                            : none;
}

/** Both effect units: the header, the shared rows and every row of the panel the unit's type shows. */
inline void addEffectFields (const ProgramData& program, std::vector<ProgramField>& fields)
{
    // In panel order; Amp has no presets.
    const juce::StringArray* const presetLists[] = {
        &kestova::tremoloPresetNames, &kestova::chorusPresetNames, &kestova::flangerPresetNames,
        &kestova::phaserPresetNames,  &kestova::wahPresetNames,    nullptr,
        &kestova::delayPresetNames,   &kestova::peq3PresetNames,   &kestova::peq5PresetNames,
        &kestova::geq5PresetNames,    &kestova::compressorPresetNames, &kestova::rotaryPresetNames,
        &kestova::ringModPresetNames };
    static_assert (std::size (presetLists) == EffectsLayout::numPanels);

    for (int unit = 0; unit < kestova::numFxUnits; ++unit)
    {
        const int start = ProgramData::fxBlock + FxData::size * unit;
        const auto name = "FX" + std::to_string (unit + 1) + " ";
        const auto& fx = program.fx[unit];
        const int type = fx.get (FxData::effectType);

        fields.push_back ({ name + "on/off", start + FxData::unitOn, 0, 1, false });
        fields.push_back ({ name + "type", start + FxData::effectType, 0, EffectsLayout::othersType, true });
        if (type == EffectsLayout::othersType)
            fields.push_back ({ name + "module", start + FxData::firstTypeParameter, 0,
                                lastItem (kestova::moduleTypeNames), true });
        fields.push_back ({ name + "config", start + FxData::config, 0, lastItem (kestova::parallelSerialNames), true });
        fields.push_back ({ name + "out routing", start + FxData::outRouting, 1,
                            lastItem (kestova::auxOutputNames) + 1, true });
        fields.push_back ({ name + "reverb send", start + FxData::reverbSend, 0, 127, false });

        const int panel = EffectsLayout::panelOf (type, fx.get (FxData::firstTypeParameter));
        if (panel < 0)
            continue; // the type field names no panel: its own field fails
        const auto* presets = presetLists[panel];
        fields.push_back ({ name + "preset", start + FxData::preset, 0, presets ? lastItem (*presets) : 0, true });

        for (const auto& row : EffectsLayout::panelRows)
        {
            if (row.panel != panel)
                continue;
            int minimum = row.minimum, maximum = row.maximum;
            bool choice = true;
            if (row.kind == EffectsLayout::Kind::combo)
                minimum = 0, maximum = lastItem (kestova::effectNameList (row.names));
            else if (row.form == kestova::EffectForm::quality)
                maximum = std::min (maximum, (int) kestova::halfToEightValues.size() - 1);
            else if (row.form == kestova::EffectForm::sineSquare) // 1-based
                maximum = std::min (maximum, lastItem (effectFormList (row.form)) + 1);
            else if (! effectFormList (row.form).isEmpty())
                maximum = std::min (maximum, lastItem (effectFormList (row.form)));
            else
                choice = false;
            fields.push_back ({ name + row.caption, start + row.byte, minimum, maximum, choice });
        }
    }
}
} // namespace programfields

/** Every field a PROGRAM control shows (a SOUND COLLECTION sound and a reverb sub-type within the lists of
    the program's category and type, an effect unit's rows those of the panel its type shows). */
inline std::vector<ProgramField> programFields (const kestova::ProgramData& program)
{
    std::vector<ProgramField> fields;
    programfields::addSectionFields (program, fields);
    programfields::addSynthFields (fields);
    programfields::addEffectFields (program, fields);
    return fields;
}
