#pragma once

#include <juce_data_structures/juce_data_structures.h>

/*  The values the editor keeps between runs (MIDI ports, the two live sets, the file dialogs' folder, the
    LIVE page's mode) and how they are read from and written to the settings file. Every value read is
    checked: one that is missing, not a whole number or outside its range takes its default. */

namespace kestova
{

struct SettingsValues
{
    static constexpr int numLiveSets = 2;
    static constexpr int padsPerLiveSet = 24;
    static constexpr int numLiveModes = 4; // SONG MODE, PROGRAM MODE, LIVE SET 1, LIVE SET 2
    static constexpr int maxMidiPortIndex = 1023;

    int midiInputIndex = -1;
    int midiOutputIndex = -1;
    int liveSets[numLiveSets][padsPerLiveSet]{}; // program numbers 0..255
    juce::File currentDirectory;
    int currentLiveMode = 0;
};

/** Where the settings live and how they are stored: Kestova.settings, XML, case-insensitive keys, saved
    3 s after a change; the per-user file falls back to the all-users file for keys it lacks. */
juce::PropertiesFile::Options settingsStorageOptions();

/** "LiveSet" + entry (0..47), entry = 24 * live set + pad. */
juce::String liveSetKey (int entry);

/** The folder of the running program: the file dialogs' folder until the user picks another. */
juce::File defaultSettingsDirectory();

/** Reads every value from the settings (their fallback included), each checked against its range. */
SettingsValues readSettings (const juce::PropertySet& settings);

/** Writes every value; the properties file writes them to disk when it is saved. */
void writeSettings (juce::PropertySet& settings, const SettingsValues& values);

} // namespace kestova
