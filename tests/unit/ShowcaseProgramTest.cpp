// The showcase program the development host offers: every byte a PROGRAM control shows, found through the
// layout tables, holds a value valid for its field and other than the default program's.
#include "ShowcaseProgram.h"
#include "data/Defaults.h"
#include "data/EffectTexts.h"
#include "data/NameTables.h"
#include "data/ValueFormText.h"
#include "editor/layout/EffectsLayout.h"
#include "editor/layout/ProgramLayout.h"
#include "editor/layout/SynthLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using kestova::ProgramData;

struct ShownField
{
    std::string what;
    int byte; // program byte
    int minimum;
    int maximum;
    bool mayBeDefault = false;
};

int blockStart (int section)
{
    ProgramData program{};
    return (int) (program.section (section).data() - program.view().data());
}

int lastItem (const juce::StringArray& names) { return names.size() - 1; }

/** The shown fields of the COMMON, KEY RANGE, sound-section and REVERB panels: their rows and the section
    headers (on/off, volume, timbre or sound). */
void addSectionFields (const ProgramData& showcase, std::vector<ShownField>& fields)
{
    for (const auto& row : ProgramLayout::rows)
    {
        if (row.kind == ProgramLayout::Kind::nameDisplay)
            continue; // a caption chosen by the sound; the value row beside it shows the byte

        int minimum = row.minimum, maximum = row.maximum;
        if (row.form == kestova::ValueForm::comboItem)
            minimum = 0, maximum = lastItem (kestova::nameList (row.names));
        else if (row.form == kestova::ValueForm::routingItem)
            minimum = 1, maximum = lastItem (kestova::nameList (row.names)) + 1;

        const auto add = [&] (int byte, const std::string& where)
        { fields.push_back ({where + row.caption, byte, minimum, maximum}); };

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
        fields.push_back ({name + " on/off", start + header.enableByte, 0, 1});
        fields.push_back ({name + " volume", start + header.volumeByte, 0, 127});

        const int lastTimbre = ProgramLayout::isExternalSection (section)        ? lastItem (kestova::gmProgramNames)
                               : ProgramLayout::isSoundCollectionSection (section) ? kestova::numSoundCategories - 1
                               : section == kestova::claviSection ? kestova::TimbreGroups::groupSize (2) - 1
                                                                   : kestova::TimbreGroups::groupSize (0) - 1;
        if (header.timbreByte >= 0)
            fields.push_back ({name + " timbre", start + header.timbreByte, 0, lastTimbre});
        if (header.soundByte >= 0)
        {
            const auto category = showcase.get (start + header.timbreByte);
            fields.push_back ({name + " sound", start + header.soundByte, 0,
                               lastItem (kestova::soundNamesOfCategory (category))});
        }
    }

    const int reverb = ProgramData::reverbBlock;
    fields.push_back ({"reverb on/off", reverb + ProgramData::reverbOn, 0, 1});
    fields.push_back ({"reverb type", reverb + ProgramData::reverbType, 0, lastItem (kestova::reverbTypeNames)});
    fields.push_back ({"reverb sub-type", reverb + ProgramData::reverbSubType, 0,
                       lastItem (kestova::reverbSubtypeNamesOf (showcase.get (reverb + ProgramData::reverbType)))});

    for (int selection = 0; selection < 3; ++selection)
        fields.push_back ({"unit shown " + std::to_string (selection), ProgramData::pageSelections + selection, 0, 1});
}

/** The SYNTH-8 sound's controls. */
void addSynthFields (std::vector<ShownField>& fields)
{
    const int start = ProgramData::synthPresetBlock;
    for (const auto& row : SynthLayout::knobRows)
    {
        const int offset = row.rule == SynthLayout::KnobRule::centred ? 64 : 0;
        fields.push_back ({std::string ("synth knob ") + row.caption, start + row.byte, row.minimum + offset,
                           row.maximum + offset});
    }
    for (const auto& row : SynthLayout::switchRows)
        fields.push_back ({std::string ("synth switch ") + row.caption, start + row.byte, 0, 1});
    for (const auto& row : SynthLayout::comboRows)
        fields.push_back ({std::string ("synth list ") + row.caption, start + row.byte, 0,
                           lastItem (kestova::nameList (row.names))});
    fields.push_back ({"synth voice mode", start + SynthLayout::voiceModeByte, 0, 2});
    fields.push_back ({"synth noise type", start + SynthLayout::noiseTypeByte, 0, 1});
    fields.push_back ({"synth pitch destination", start + SynthLayout::pitchDestinationByte, 0, 2});
}

/** Both effect units: the header, the shared rows and every row of the panel the unit's type shows. FX2
    keeps the preset "Custom", so that its panel shows every row. */
void addEffectFields (const ProgramData& showcase, std::vector<ShownField>& fields)
{
    // In panel order; Amp has no presets.
    const juce::StringArray* const presetLists[] = {
        &kestova::tremoloPresetNames, &kestova::chorusPresetNames, &kestova::flangerPresetNames,
        &kestova::phaserPresetNames,  &kestova::wahPresetNames,    nullptr,
        &kestova::delayPresetNames,   &kestova::peq3PresetNames,   &kestova::peq5PresetNames,
        &kestova::geq5PresetNames,    &kestova::compressorPresetNames, &kestova::rotaryPresetNames,
        &kestova::ringModPresetNames};

    for (int unit = 0; unit < kestova::numFxUnits; ++unit)
    {
        const int start = ProgramData::fxBlock + kestova::FxData::size * unit;
        const auto name = "FX" + std::to_string (unit + 1) + " ";
        const auto& fx = showcase.fx[unit];
        const int panel = EffectsLayout::panelOf (fx.get (kestova::FxData::effectType),
                                                  fx.get (kestova::FxData::firstTypeParameter));
        ASSERT_GE (panel, 0) << name << "shows no panel";

        fields.push_back ({name + "on/off", start + kestova::FxData::unitOn, 0, 1});
        fields.push_back ({name + "type", start + kestova::FxData::effectType, 0, EffectsLayout::othersType});
        fields.push_back ({name + "config", start + kestova::FxData::config, 0, lastItem (kestova::parallelSerialNames)});
        fields.push_back ({name + "out routing", start + kestova::FxData::outRouting, 1,
                           lastItem (kestova::auxOutputNames) + 1});
        fields.push_back ({name + "reverb send", start + kestova::FxData::reverbSend, 0, 127});
        const auto* presets = presetLists[panel];
        fields.push_back ({name + "preset", start + kestova::FxData::preset, 0, presets ? lastItem (*presets) : 0,
                           unit == 1 || presets == nullptr});

        for (const auto& row : EffectsLayout::panelRows)
            if (row.panel == panel)
                fields.push_back ({name + row.caption, start + row.byte, row.minimum,
                                   row.kind == EffectsLayout::Kind::combo ? lastItem (kestova::effectNameList (row.names))
                                                                          : row.maximum});
    }
}
} // namespace

TEST (ShowcaseProgram, EveryShownFieldHoldsAValidValueOtherThanTheDefault)
{
    const auto showcase = kestova::showcaseProgram();
    std::vector<ShownField> fields;
    addSectionFields (showcase, fields);
    addSynthFields (fields);
    addEffectFields (showcase, fields);

    for (const auto& field : fields)
    {
        const int value = showcase.get (field.byte);
        if (! field.mayBeDefault)
        {
            EXPECT_NE (value, (int) kestova::defaultProgram.get (field.byte)) << field.what << " (byte " << field.byte << ")";
        }
        EXPECT_GE (value, field.minimum) << field.what << " (byte " << field.byte << ")";
        EXPECT_LE (value, field.maximum) << field.what << " (byte " << field.byte << ")";
    }
    EXPECT_EQ (showcase.fx[1].get (kestova::FxData::preset), 0) << "FX2 shows all its rows";
}
