// The settings file: every value checked as it is read, the all-users fallback, and the values surviving a
// restart of the editor. TestMain gives each test an empty home folder, where the settings file lives.
#include "data/SettingsValues.h"
#include "editor/MainComponent.h"

#include <gtest/gtest.h>

using namespace kestova;

namespace
{
// This is the path the editor loads and saves, which the storage-options test checks against
// settingsStorageOptions.
juce::File settingsFile()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Settings/Kestova.settings");
}

void writeSettingsFile (const juce::String& values)
{
    // An ASSERT inside a void helper returns only from the helper, so a failure is recorded but
    // the calling test goes on.
    ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
    // The values are wrapped in the PROPERTIES element that juce::PropertiesFile reads when it
    // stores as XML.
    ASSERT_TRUE (settingsFile().replaceWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>" + values
                                                 + "</PROPERTIES>\n"));
}

juce::String entry (const juce::String& name, const juce::String& value)
{
    // The name and value are inserted unescaped, so callers must pass text with no quotes or angle
    // brackets.
    return "<VALUE name=\"" + name + "\" val=\"" + value + "\"/>";
}

void expectDefaults (const SettingsValues& values)
{
    EXPECT_EQ (values.midiInputIndex, -1);
    EXPECT_EQ (values.midiOutputIndex, -1);
    // The 48 live-set entries form two sets of 24: entry n is liveSets[n / 24][n % 24], so entry
    // 47 is set 1, pad 23.
    for (int n = 0; n < 48; ++n)
        EXPECT_EQ (values.liveSets[n / 24][n % 24], 0) << "entry " << n;
    EXPECT_EQ (values.currentDirectory, defaultSettingsDirectory());
    EXPECT_EQ (values.currentLiveMode, 0);
}
} // namespace

TEST (Settings, MissingKeysTakeTheirDefaults)
{
    // The true argument makes the set ignore the case of key names, as the stored settings do.
    juce::PropertySet empty (true);
    expectDefaults (readSettings (empty));
    // The default folder must exist, because a stored folder that is missing falls back to it.
    EXPECT_TRUE (defaultSettingsDirectory().isDirectory());
}

TEST (Settings, EveryValueIsCheckedAsItIsRead)
{
    struct Case
    {
        const char* key;
        const char* stored;
        // A pointer to member lets one loop read any int field; the live-set entry lies in an
        // array, so it is picked out by the null case.
        int SettingsValues::*member; // nullptr: live-set entry 5
        int expected;
    };

    // A rejected value gives the field's default, not a clamped or partly parsed one: "4x" and
    // "1.5" are refused rather than read as 4 and 1. Surrounding spaces are accepted. Index 1023
    // is kept and 1024 gives -1, a live-set entry keeps 255 but not 256, and live mode 3 is kept
    // but 7 gives 0.
    const Case cases[]{
        {"MidiInputIndex", "3", &SettingsValues::midiInputIndex, 3},
        {"MidiInputIndex", " 2 ", &SettingsValues::midiInputIndex, 2},
        {"MidiInputIndex", "-1", &SettingsValues::midiInputIndex, -1},
        {"MidiInputIndex", "-2", &SettingsValues::midiInputIndex, -1},
        {"MidiInputIndex", "abc", &SettingsValues::midiInputIndex, -1},
        {"MidiInputIndex", "4x", &SettingsValues::midiInputIndex, -1},
        {"MidiOutputIndex", "99999999999999999999", &SettingsValues::midiOutputIndex, -1},
        {"MidiOutputIndex", "1024", &SettingsValues::midiOutputIndex, -1},
        {"MidiOutputIndex", "1023", &SettingsValues::midiOutputIndex, 1023},
        {"CurrentLiveMode", "3", &SettingsValues::currentLiveMode, 3},
        {"CurrentLiveMode", "7", &SettingsValues::currentLiveMode, 0},
        {"CurrentLiveMode", "-1", &SettingsValues::currentLiveMode, 0},
        {"CurrentLiveMode", "", &SettingsValues::currentLiveMode, 0},
        {"LiveSet5", "255", nullptr, 255},
        {"LiveSet5", "256", nullptr, 0},
        {"LiveSet5", "-3", nullptr, 0},
        {"LiveSet5", "abc", nullptr, 0},
        {"LiveSet5", "1.5", nullptr, 0},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.key) + " = \"" + c.stored + "\"");
        // A fresh set for each case keeps a key from an earlier case out of the next.
        juce::PropertySet settings (true);
        settings.setValue (c.key, c.stored);
        const auto values = readSettings (settings);
        EXPECT_EQ (c.member != nullptr ? values.*c.member : values.liveSets[0][5], c.expected);
    }
}

TEST (Settings, KeysIgnoreCaseAndLiveSetEntriesCountAcrossBothSets)
{
    juce::PropertySet settings (true);
    // Keys match without regard to case, and the number after LiveSet counts across both sets: 47
    // is set 47 / 24 = 1, pad 47 % 24 = 23.
    settings.setValue ("liveset3", 17);
    settings.setValue ("LIVESET47", 200);
    const auto values = readSettings (settings);
    EXPECT_EQ (values.liveSets[0][3], 17);   // LIVE SET 1, pad 4
    EXPECT_EQ (values.liveSets[1][23], 200); // LIVE SET 2, last pad
    EXPECT_EQ (values.liveSets[0][4], 0);
}

TEST (Settings, TheFolderMustExistAndMayBeRelativeToTheWorkingDirectory)
{
    const juce::TemporaryFile folder;
    ASSERT_TRUE (folder.getFile().createDirectory());
    juce::PropertySet settings (true);

    settings.setValue ("CurrentDirectory", folder.getFile().getFullPathName());
    EXPECT_EQ (readSettings (settings).currentDirectory, folder.getFile());

    // A path that does not exist is refused as a whole; it is not replaced by its nearest existing
    // parent.
    settings.setValue ("CurrentDirectory", folder.getFile().getFullPathName() + "/missing");
    EXPECT_EQ (readSettings (settings).currentDirectory, defaultSettingsDirectory());

    const auto previous = juce::File::getCurrentWorkingDirectory();
    ASSERT_TRUE (folder.getFile().getParentDirectory().setAsCurrentWorkingDirectory());
    settings.setValue ("CurrentDirectory", folder.getFile().getFileName());
    const auto relative = readSettings (settings).currentDirectory;
    // The working directory is restored before the check, so a failing expectation does not leave
    // later tests running in the temporary folder's parent.
    previous.setAsCurrentWorkingDirectory();
    EXPECT_EQ (relative, folder.getFile());
}

TEST (Settings, KeysTheUserFileLacksComeFromTheAllUsersFile)
{
    juce::PropertySet allUsers (true);
    allUsers.setValue ("LiveSet0", 9);
    allUsers.setValue ("CurrentLiveMode", 2);
    allUsers.setValue ("MidiInputIndex", "garbage");

    juce::PropertySet user (true);
    user.setFallbackPropertySet (&allUsers);
    user.setValue ("CurrentLiveMode", 1);

    // The user's own CurrentLiveMode wins over the all-users value. LiveSet0 comes from the
    // fallback, and the fallback's "garbage" is still checked and gives -1.
    const auto values = readSettings (user);
    EXPECT_EQ (values.liveSets[0][0], 9);
    EXPECT_EQ (values.currentLiveMode, 1);
    EXPECT_EQ (values.midiInputIndex, -1);
}

TEST (Settings, TheStorageOptionsNameThePerUserFileInTheSettingsFolder)
{
    const auto options = settingsStorageOptions();
    EXPECT_TRUE (options.commonToAllUsers);
    EXPECT_TRUE (options.ignoreCaseOfKeyNames);
    EXPECT_EQ (options.millisecondsBeforeSaving, 3000);
    EXPECT_EQ (options.storageFormat, juce::PropertiesFile::storeAsXML);

    // The options name the shared file; clearing commonToAllUsers on a copy gives the per-user
    // file.
    auto perUser = options;
    perUser.commonToAllUsers = false;
    EXPECT_EQ (perUser.getDefaultFile(), settingsFile());
}

//==============================================================================
TEST (Settings, FirstRunStartsTheEditorWithTheDefaults)
{
    // With no settings file in the empty home folder, a newly constructed editor must hold the
    // defaults.
    MainComponent editor;
    expectDefaults (editor.settingsValues());
}

TEST (Settings, ValuesSurviveARestartOfTheEditor)
{
    const juce::TemporaryFile folder;
    ASSERT_TRUE (folder.getFile().createDirectory());
    {
        MainComponent editor;
        editor.midiInputIndex = 2;
        editor.midiOutputIndex = 5;
        editor.liveSets[0][0] = 17;
        editor.liveSets[1][23] = 255;
        editor.currentDirectory = folder.getFile();
        editor.currentLiveMode = 3;
    }
    ASSERT_TRUE (settingsFile().existsAsFile());

    MainComponent editor;
    EXPECT_EQ (editor.midiInputIndex, 2);
    EXPECT_EQ (editor.midiOutputIndex, 5);
    EXPECT_EQ (editor.liveSets[0][0], 17);
    EXPECT_EQ (editor.liveSets[1][23], 255);
    EXPECT_EQ (editor.liveSets[0][1], 0);
    EXPECT_EQ (editor.currentDirectory, folder.getFile());
    EXPECT_EQ (editor.currentLiveMode, 3);
}

TEST (Settings, AFileOfGarbageStartsTheEditorWithTheDefaults)
{
    // Every stored value is malformed or out of range, including both kinds of live-set value:
    // even entries hold 300 (above 255) and odd ones hold -1.
    juce::String values = entry ("MidiInputIndex", "x") + entry ("MidiOutputIndex", "-40")
                          + entry ("CurrentLiveMode", "7") + entry ("CurrentDirectory", "/no/such/folder/anywhere");
    for (int n = 0; n < 48; ++n)
        values += entry ("LiveSet" + juce::String (n), n % 2 == 0 ? "300" : "-1");
    writeSettingsFile (values);

    MainComponent editor;
    expectDefaults (editor.settingsValues());
}

TEST (Settings, ASettingsFileThatIsNotXmlStartsTheEditorWithTheDefaults)
{
    ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
    // Bytes that are not XML must not stop the editor from starting.
    ASSERT_TRUE (settingsFile().replaceWithText ("\x01\x02 not a settings file <<<"));

    MainComponent editor;
    EXPECT_EQ (editor.midiInputIndex, -1);
    EXPECT_EQ (editor.currentLiveMode, 0);
}
