/*
 * Reads and writes the editor's settings in a juce PropertySet: the MIDI port indices, the program
 * of each live-set pad, the current folder and the live mode. Reading checks each stored text
 * against its range and uses a default for text that is missing, malformed or out of range.
 * Writing stores the same keys back. settingsStorageOptions describes where and how the properties
 * file is kept.
 */
#include "SettingsValues.h"

#include "Records.h"

#include <optional>

namespace kestova
{
namespace
{
    namespace key
    {
        constexpr const char* midiInputIndex = "MidiInputIndex";
        constexpr const char* midiOutputIndex = "MidiOutputIndex";
        constexpr const char* currentDirectory = "CurrentDirectory";
        constexpr const char* currentLiveMode = "CurrentLiveMode";
    } // namespace key

    /** The stored text as a whole number within minimum..maximum, or nothing: an optional sign and at most
        nine digits, surrounding blanks allowed, nothing else. */
    std::optional<int> storedInteger (const juce::PropertySet& settings, const juce::String& name, int minimum,
                                      int maximum)
    {
        // getIntValue parses a leading number and ignores what follows, so the text is checked
        // first. "12abc" or "1.5" give nothing rather than 12 or 1, and nine digits at most keep
        // the value within int.
        const auto text = settings.getValue (name).trim();
        // The sign is removed only for the digit check; the full text is still parsed.
        const auto digits = text.startsWithChar ('-') || text.startsWithChar ('+') ? text.substring (1) : text;
        if (digits.isEmpty() || digits.length() > 9 || !digits.containsOnly ("0123456789"))
            return std::nullopt;

        const int value = text.getIntValue();
        if (value < minimum || value > maximum)
            return std::nullopt;
        return value;
    }

    int checkedInteger (const juce::PropertySet& settings, const juce::String& name, int minimum, int maximum,
                        int fallback)
    {
        // The fallback covers absent keys, malformed text and out-of-range values alike.
        return storedInteger (settings, name, minimum, maximum).value_or (fallback);
    }

    /** A stored folder that exists; a relative path is taken from the working directory. */
    juce::File checkedDirectory (const juce::PropertySet& settings)
    {
        const auto text = settings.getValue (key::currentDirectory).trim();
        if (text.isEmpty())
            return defaultSettingsDirectory();

        // getChildFile resolves a relative path against the working directory and keeps an
        // absolute path as it is.
        const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (text);
        // A folder that no longer exists falls back to the executable's folder.
        return folder.isDirectory() ? folder : defaultSettingsDirectory();
    }
} // namespace

juce::PropertiesFile::Options settingsStorageOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "Kestova";
    options.filenameSuffix = "settings";
    options.folderName = "Settings";
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = true;
    // Key lookups ignore case, so stored keys match regardless of capitalisation.
    options.ignoreCaseOfKeyNames = true;
    options.doNotSave = false;
    // Changes are saved 3000 ms after the last change, so a run of setValue calls is written
    // together.
    options.millisecondsBeforeSaving = 3000;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.processLock = nullptr;
    return options;
}

// Pad keys are numbered across sets, so the entry numbers of one set continue from the previous
// set.
juce::String liveSetKey (int entry) { return "LiveSet" + juce::String (entry); }

juce::File defaultSettingsDirectory()
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory();
}

SettingsValues readSettings (const juce::PropertySet& settings)
{
    SettingsValues values;
    // -1 is within range and is also the fallback.
    values.midiInputIndex = checkedInteger (settings, key::midiInputIndex, -1, SettingsValues::maxMidiPortIndex, -1);
    values.midiOutputIndex = checkedInteger (settings, key::midiOutputIndex, -1, SettingsValues::maxMidiPortIndex, -1);

    for (int set = 0; set < SettingsValues::numLiveSets; ++set)
        for (int pad = 0; pad < SettingsValues::padsPerLiveSet; ++pad)
            values.liveSets[set][pad] = checkedInteger (
                settings, liveSetKey (set * SettingsValues::padsPerLiveSet + pad), 0, numPrograms - 1, 0);

    values.currentDirectory = checkedDirectory (settings);
    values.currentLiveMode = checkedInteger (settings, key::currentLiveMode, 0, SettingsValues::numLiveModes - 1, 0);
    return values;
}

void writeSettings (juce::PropertySet& settings, const SettingsValues& values)
{
    // Values are written without checks; readSettings checks them again on the next read.
    settings.setValue (key::midiInputIndex, values.midiInputIndex);
    settings.setValue (key::midiOutputIndex, values.midiOutputIndex);

    for (int set = 0; set < SettingsValues::numLiveSets; ++set)
        for (int pad = 0; pad < SettingsValues::padsPerLiveSet; ++pad)
            settings.setValue (liveSetKey (set * SettingsValues::padsPerLiveSet + pad), values.liveSets[set][pad]);

    // The full path is stored, so the next read does not depend on the working directory.
    settings.setValue (key::currentDirectory, values.currentDirectory.getFullPathName());
    settings.setValue (key::currentLiveMode, values.currentLiveMode);
}

} // namespace kestova
