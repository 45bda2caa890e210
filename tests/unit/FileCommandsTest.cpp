// The editor's file commands end to end: the dialogs answered by a script, the messages by scripted
// alerts, the files in a folder of their own and what reaches the instrument recorded.
#include "ConnectedEditor.h"
#include "LinkTestSupport.h"
#include "SameBytes.h"
#include "ScriptedAlerts.h"
#include "ScriptedDialogs.h"
#include "data/Defaults.h"
#include "data/ProgramNames.h"
#include "editor/MainComponent.h"
#include "link/MessageBuilders.h"

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

using namespace kestova;

namespace
{
/** Takes from this thread the power to write where file permissions forbid it (which root has), so that a
    read-only folder is read-only here too; gives it back at the end. */
struct WithoutPermissionOverride
{
    // Works on the calling thread only (pid 0 in `header`). If reading the capabilities fails,
    // nothing is changed and `changed` stays false.
    WithoutPermissionOverride()
    {
        if (syscall (SYS_capget, &header, saved) != 0)
            return;
        // Version 3 capabilities span two 32-bit words. The three bits cleared here all fall in
        // the first word.
        __user_cap_data_struct reduced[2];
        std::memcpy (reduced, saved, sizeof (reduced));
        // Only the effective set is narrowed; the permitted set is left alone, which is why the
        // destructor can raise the effective bits again.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        changed = syscall (SYS_capset, &header, reduced) == 0;
    }

    ~WithoutPermissionOverride()
    {
        // Restores the capabilities only if they were actually lowered, so a failed `capset` is
        // never followed by a second one.
        if (changed)
            syscall (SYS_capset, &header, saved);
    }

    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    bool changed = false;
};

// Appends one byte per value: the first byte of the int in memory, which on little-endian targets
// is its low byte. Values are meant to stay within 0–255.
juce::MemoryBlock blockOf (std::initializer_list<int> values)
{
    juce::MemoryBlock block;
    for (int value : values)
        block.append (&value, 1);
    return block;
}

// A default program whose every byte after the name holds `(i * 5 + 1) & 0x7F`, so neighbouring
// bytes differ and all stay within 7 bits. For example, byte 20 holds 101 and byte 30 holds 151 &
// 0x7F = 23.
ProgramData namedPatternedProgram()
{
    ProgramData program = defaultProgram;
    for (int i = programNameLength; i < ProgramData::size; ++i)
        program.set (i, (uint8_t)((i * 5 + 1) & 0x7F));
    program.packing = 0;
    setProgramName (program, "NAME IN FILE");
    return program;
}

struct FileCommandsTest : ::testing::Test
{
    // The alert and dialog backends are kept as raw pointers before ownership moves into the
    // editor. The pointers stay valid because the editor owning them is a member that lives as
    // long as the fixture.
    FileCommandsTest()
    {
        auto scriptedAlerts = std::make_unique<ScriptedAlerts>();
        alerts = scriptedAlerts.get();
        editor.alertBackend = std::move (scriptedAlerts);

        auto scriptedDialogs = std::make_unique<ScriptedDialogs>();
        dialogs = scriptedDialogs.get();
        editor.fileDialogs = std::move (scriptedDialogs);

        // The port shares `sent` with the fixture, so each test can read what went out.
        editor.setMidiOutput (std::make_unique<RecordingPort> (sent));
        // `createTempFile` only picks an unused name; this call creates the folder.
        folder.createDirectory();

        // The strip's program list as its filler will hold it.
        editor.programComboBox.addItemList (editor.data.programNames, 1);
        editor.programComboBox.setSelectedItemIndex (0, juce::dontSendNotification);
    }

    ~FileCommandsTest() override { folder.deleteRecursively(); }

    // EXPECT rather than ASSERT, because an ASSERT can't be used in a function that returns a
    // value.
    juce::File fileWith (const juce::String& name, const juce::MemoryBlock& bytes)
    {
        const auto file = folder.getChildFile (name);
        EXPECT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        return file;
    }

    /** Chooses file in the next dialog and runs the command. */
    void run (void (MainComponent::*command)(), const juce::File& file)
    {
        // A reset `answer` stands for a cancelled dialog; see the cancelling test.
        dialogs->answer = file;
        (editor.*command)();
    }

    void expectMessage (const juce::String& text)
    {
        // The only ASSERTs in this helper; they return from here so the following lines never
        // index an empty list.
        ASSERT_FALSE (alerts->windows.empty());
        EXPECT_EQ (alerts->last().content.title, "Kestova");
        EXPECT_EQ (alerts->last().content.message, text);
        // The message must offer a single "OK" button that returns 1.
        ASSERT_EQ (alerts->last().content.buttons.size(), 1u);
        EXPECT_EQ (alerts->last().content.buttons[0].first, "OK");
        EXPECT_EQ (alerts->last().content.buttons[0].second, 1);
    }

    MainComponent editor;
    ScriptedAlerts* alerts = nullptr;
    ScriptedDialogs* dialogs = nullptr;
    std::shared_ptr<std::vector<SysExMessage>> sent = std::make_shared<std::vector<SysExMessage>>();
    // A fresh, unused path for each test, removed again by the destructor.
    juce::File folder = juce::File::createTempFile ("files");
};
} // namespace

//==============================================================================
TEST_F (FileCommandsTest, EachRefusedFileShowsItsMessageAndChangesNothingButTheFolder)
{
    const auto goodProgram = ProgramFile::bytesOf (namedPatternedProgram());
    const auto goodPreset = SynthPresetFile::bytesOf (defaultSynthPreset);
    const auto goodSequence = SequenceFile::bytesOf (defaultSequence);
    // Takes the block by value, so each case gets its own copy with exactly one byte changed.
    auto changed = [] (juce::MemoryBlock block, size_t at, int value)
    {
        block[at] = (char)value;
        return block;
    };
    // A valid program followed by zeros, 10241 bytes in all, so only its length sets it apart from
    // a good file.
    juce::MemoryBlock tooLong (10241, true);
    tooLong.copyFrom (goodProgram.getData(), 0, goodProgram.getSize());

    struct Case
    {
        const char* name;
        juce::MemoryBlock bytes;
        void (MainComponent::*open)();
        const char* message;
    };
    // A wrong extension is refused as not valid even when the content is good. For program files,
    // a short file counts as corrupted, whereas short preset and sequence files count as not
    // valid. A version byte raised to 6 (program) or 2 (preset) is reported as unsupported.
    const Case cases[]{
        {"program.txt", goodProgram, &MainComponent::openProgramFile, fileText::notValid},
        {"long.KXP", tooLong, &MainComponent::openProgramFile, fileText::notValid},
        {"short.KXP", blockOf ({0x41, 0x47}), &MainComponent::openProgramFile, fileText::corrupted},
        {"magic.KXP", changed (goodProgram, 1, 0), &MainComponent::openProgramFile, fileText::corrupted},
        {"newer.KXP", changed (goodProgram, 4, 6), &MainComponent::openProgramFile, fileText::versionNotSupported},
        {"byte.KXP", changed (goodProgram, 12 + 300, 0xC0), &MainComponent::openProgramFile, fileText::corrupted},
        {"preset.KXP", goodPreset, &MainComponent::openSynthPresetFile, fileText::notValid},
        {"short.KXSP", blockOf ({0x20, 0x46, 0x50, 0x53}), &MainComponent::openSynthPresetFile, fileText::notValid},
        {"magic.KXSP", changed (goodPreset, 0, 0), &MainComponent::openSynthPresetFile, fileText::corrupted},
        {"newer.KXSP", changed (goodPreset, 4, 2), &MainComponent::openSynthPresetFile, fileText::versionNotSupported},
        {"byte.KXSP", changed (goodPreset, 70, 0x80), &MainComponent::openSynthPresetFile, fileText::corrupted},
        {"sequence.KXP", goodSequence, &MainComponent::openSequenceFile, fileText::notValid},
        {"short.seq", blockOf ({0x7D}), &MainComponent::openSequenceFile, fileText::notValid},
        {"byte.seq", changed (goodSequence, 67, 0xFF), &MainComponent::openSequenceFile, fileText::corrupted},
    };

    // A copy of all editor data, so every case can show that nothing but the current folder moved.
    const auto before = editor.data;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The folder is cleared before each case, so the next check proves that even a refused
        // file records its folder.
        editor.currentDirectory = juce::File();
        run (c.open, fileWith (c.name, c.bytes));

        expectMessage (c.message);
        EXPECT_EQ (editor.currentDirectory, folder);
        EXPECT_TRUE (sameBytes (editor.data.editProgram, before.editProgram));
        EXPECT_TRUE (sameBytes (editor.data.editSequence, before.editSequence));
        EXPECT_EQ (editor.data.programNames, before.programNames);
        EXPECT_TRUE (sent->empty());
    }

    // A chosen file that cannot be read is refused like an empty one.
    run (&MainComponent::openProgramFile, folder.getChildFile ("missing.KXP"));
    expectMessage (fileText::corrupted);
    run (&MainComponent::openSequenceFile, folder.getChildFile ("missing.seq"));
    expectMessage (fileText::notValid);

    // A file that never ends (its size reads as 0) is read only as far as any file may reach, then refused.
    const auto endless = folder.getChildFile ("endless.KXP");
    // `/dev/zero` reports size 0 yet never ends, so the reader has to stop on its own byte limit
    // rather than trust the size.
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (endless, true));
    run (&MainComponent::openProgramFile, endless);
    expectMessage (fileText::notValid);
}

TEST_F (FileCommandsTest, CancellingADialogChangesNothing)
{
    const auto start = editor.currentDirectory;
    const auto before = editor.data;
    for (auto command :
         {&MainComponent::openProgramFile, &MainComponent::saveProgramFile, &MainComponent::openSynthPresetFile,
          &MainComponent::saveSynthPresetFile, &MainComponent::openSequenceFile, &MainComponent::saveSequenceFile})
    {
        // With no answer, each dialog acts as cancelled.
        dialogs->answer.reset();
        (editor.*command)();
    }
    // Proves each of the six commands opened its dialog once, so no command stopped before asking.
    EXPECT_EQ (dialogs->requests.size(), 6u);
    EXPECT_EQ (editor.currentDirectory, start);
    EXPECT_TRUE (sameBytes (editor.data.editProgram, before.editProgram));
    EXPECT_TRUE (alerts->windows.empty());
    EXPECT_TRUE (sent->empty());
    // No save left anything behind, not even an empty file.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST_F (FileCommandsTest, DialogsAskWithTheirTitlesPatternsAndPlaces)
{
    editor.currentDirectory = folder;
    struct Case
    {
        void (MainComponent::*command)();
        bool save;
        const char* title;
        const char* pattern;
        juce::File place;
    };
    // Program saves propose the current program's name, which is EMPTY in the defaults. Sequence
    // saves propose "sequence.seq", preset saves only the folder, and every open command starts in
    // the folder.
    const Case cases[]{
        {&MainComponent::saveProgramFile, true, "Save Program File", "*.KXP", folder.getChildFile ("EMPTY.KXP")},
        {&MainComponent::openProgramFile, false, "Open Program File", "*.KXP", folder},
        {&MainComponent::saveSynthPresetFile, true, "Save Synth Preset File", "*.KXSP", folder},
        {&MainComponent::openSynthPresetFile, false, "Open Synth Preset File", "*.KXSP", folder},
        {&MainComponent::saveSequenceFile, true, "Save Sequence File", "*.seq", folder.getChildFile ("sequence.seq")},
        {&MainComponent::openSequenceFile, false, "Open Sequence File", "*.seq", folder},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.title);
        dialogs->answer.reset();
        (editor.*c.command)();
        const auto& request = dialogs->requests.back();
        EXPECT_EQ (request.save, c.save);
        EXPECT_EQ (request.title, c.title);
        EXPECT_EQ (request.pattern, c.pattern);
        EXPECT_EQ (request.initialLocation, c.place);
    }
}

//==============================================================================
TEST_F (FileCommandsTest, AProgramFileLoadsUnderItsFileNameIntoTheCurrentSlot)
{
    // The file's program goes into the current slot, 7, and takes its name from the file name
    // without the extension. A lowercase ".kxp" is accepted as well.
    editor.currentProgram = 7;
    run (&MainComponent::openProgramFile, fileWith ("my piano.kxp", ProgramFile::bytesOf (namedPatternedProgram())));

    auto expected = namedPatternedProgram();
    setProgramName (expected, "my piano");
    EXPECT_TRUE (sameBytes (editor.data.editProgram, expected));
    EXPECT_EQ (editor.data.programNames[7], "my piano");
    // The neighbouring slot keeps its name, so only slot 7 was renamed.
    EXPECT_EQ (editor.data.programNames[6], "EMPTY");
    EXPECT_EQ (editor.programComboBox.getSelectedItemIndex(), 7);
    EXPECT_TRUE (alerts->windows.empty()); // not connected: no question
    EXPECT_TRUE (sent->empty());           // and nothing sent, though the output is open
}

TEST_F (FileCommandsTest, WhileConnectedOnlyAYesLoadsTheProgram)
{
    editor.connected = true;
    const auto file = fileWith ("other.KXP", ProgramFile::bytesOf (namedPatternedProgram()));
    const auto before = editor.data.editProgram;

    // Both "No" and a question closed without an answer must leave the program, the names and the
    // output untouched.
    for (int answer : {fileText::noCode, alertNotAnswered})
    {
        SCOPED_TRACE (answer);
        alerts->answerModal = [answer] (ScriptedAlerts::Window&) { return answer; };
        // Cleared so the later check proves the folder is remembered even when the load is
        // refused.
        editor.currentDirectory = juce::File();
        run (&MainComponent::openProgramFile, file);

        const auto& question = alerts->last().content;
        EXPECT_EQ (question.title, "Confirm File Load");
        // The question names the program as the program list shows it.
        EXPECT_EQ (question.message, "  Program: \"A01  EMPTY\" will be lost.  Are you sure?  ");
        EXPECT_EQ (question.buttons, (std::vector<std::pair<juce::String, int>>{{"Yes", 0}, {"No", 1}}));
        EXPECT_TRUE (sameBytes (editor.data.editProgram, before));
        EXPECT_EQ (editor.data.programNames[0], "EMPTY");
        EXPECT_EQ (editor.currentDirectory, folder);
        EXPECT_TRUE (sent->empty());
    }

    // "Yes": the program is sent and stored in the current slot, which is then selected.
    alerts->answerModal = [] (ScriptedAlerts::Window&) { return fileText::yesCode; };
    run (&MainComponent::openProgramFile, file);
    EXPECT_EQ (editor.data.programNames[0], "other");
    // The order is checked as well: the program dump, then the store into slot 0, then the
    // selection of slot 0.
    const std::vector<SysExMessage> expectedSends{sysex::programDump (editor.data.editProgram), sysex::storeProgram (0),
                                                  sysex::selectProgram (0, true)};
    EXPECT_EQ (*sent, expectedSends);
}

TEST_F (FileCommandsTest, AnOldProgramFileIsUpgradedAsItLoads)
{
    auto bytes = ProgramFile::bytesOf (namedPatternedProgram());
    // Byte 4 is the version that the "newer" case raises to 6. Version 4 is old enough to be
    // upgraded instead of refused.
    bytes[4] = 4;
    run (&MainComponent::openProgramFile, fileWith ("old.KXP", bytes));

    // The upgrade moves the byte at 163 up to 165 and puts 64 in its place.
    EXPECT_EQ (editor.data.editProgram.get (165), namedPatternedProgram().get (163));
    EXPECT_EQ (editor.data.editProgram.get (163), 64);
    EXPECT_EQ (editor.data.editProgram.get (258), namedPatternedProgram().get (258)); // version 4 has its synth sound
}

TEST_F (FileCommandsTest, ASynthPresetReplacesOnlyTheSynthSoundAndIsSent)
{
    // Distinct values (10, 11, 12, …) in each byte, so any byte left unreplaced shows in the
    // comparison.
    SynthPresetData preset{};
    for (int i = 0; i < SynthPresetData::size; ++i)
        preset.bytes[i] = (uint8_t)(i + 10);
    const auto before = editor.data.editProgram;
    editor.connected = true;

    run (&MainComponent::openSynthPresetFile, fileWith ("bright.kxsp", SynthPresetFile::bytesOf (preset)));

    auto expected = before;
    expected.synthPreset = preset;
    EXPECT_TRUE (sameBytes (editor.data.editProgram, expected));
    // Only the program dump is sent, carrying the new synth sound and no store.
    EXPECT_EQ (*sent, std::vector<SysExMessage>{sysex::programDump (expected)});
}

TEST_F (FileCommandsTest, ASequenceLoadsAndIsSentOnlyWhileConnected)
{
    SequenceData sequence = defaultSequence;
    *sequence.step (2, 5) = 0x11;
    const auto file = fileWith ("groove.seq", SequenceFile::bytesOf (sequence));

    // While disconnected the sequence loads but nothing is sent; the second run, connected, sends
    // it once.
    run (&MainComponent::openSequenceFile, file);
    EXPECT_TRUE (sameBytes (editor.data.editSequence, sequence));
    EXPECT_TRUE (sent->empty());

    editor.connected = true;
    run (&MainComponent::openSequenceFile, file);
    EXPECT_EQ (*sent, std::vector<SysExMessage>{sysex::sequenceDump (sequence)});
}

//==============================================================================
TEST_F (FileCommandsTest, SavedFilesTakeTheirExtensionAndLoadBackToTheSameBytes)
{
    editor.data.editProgram = namedPatternedProgram();
    setProgramName (editor.data.editProgram, "mine"); // loading names the program after its file
    // Set to something unlike the loaded value, so the round trip below shows `packing` never
    // reaches the file.
    editor.data.editProgram.packing = 0x7F;           // never written
    // The ".txt" the dialog returned is replaced by ".KXP".
    run (&MainComponent::saveProgramFile, folder.getChildFile ("mine.txt"));
    const auto programFile = folder.getChildFile ("mine.KXP");
    ASSERT_TRUE (programFile.existsAsFile());
    // A saved program file is 444 bytes.
    EXPECT_EQ (programFile.getSize(), 444);

    *editor.data.editSequence.step (0, 0) = 0x22;
    // A name without an extension gains ".seq".
    run (&MainComponent::saveSequenceFile, folder.getChildFile ("steps"));
    const auto sequenceFile = folder.getChildFile ("steps.seq");

    run (&MainComponent::saveSynthPresetFile, folder.getChildFile ("sound.KXSP"));
    const auto presetFile = folder.getChildFile ("sound.KXSP");
    EXPECT_EQ (presetFile.getSize(), 72);

    struct Kind
    {
        juce::File file;
        void (MainComponent::*open)();
        void (MainComponent::*save)();
    };
    // For each kind, the file is loaded and saved again under a new name; both must hold identical
    // bytes.
    for (const auto& kind : {Kind{programFile, &MainComponent::openProgramFile, &MainComponent::saveProgramFile},
                             Kind{presetFile, &MainComponent::openSynthPresetFile, &MainComponent::saveSynthPresetFile},
                             Kind{sequenceFile, &MainComponent::openSequenceFile, &MainComponent::saveSequenceFile}})
    {
        SCOPED_TRACE (kind.file.getFileName());
        juce::MemoryBlock first;
        ASSERT_TRUE (kind.file.loadFileAsData (first));

        run (kind.open, kind.file);
        const auto again = folder.getChildFile ("again" + kind.file.getFileExtension());
        run (kind.save, again);

        juce::MemoryBlock second;
        ASSERT_TRUE (again.loadFileAsData (second));
        EXPECT_EQ (second, first);
    }
    // None of the saves asked anything. The "again" files did not exist yet, and the editor is not
    // connected.
    EXPECT_TRUE (alerts->windows.empty());
}

TEST_F (FileCommandsTest, ASaveProposesItsExtensionEvenAfterADotInTheName)
{
    editor.currentDirectory = folder;
    // The ".2" must not be taken for an extension; the proposal keeps it and appends ".KXP",
    // giving "v1.2.KXP".
    setProgramName (editor.data.editProgram, "v1.2");
    dialogs->answer.reset();
    editor.saveProgramFile();
    EXPECT_EQ (dialogs->requests.back().initialLocation, folder.getChildFile ("v1.2.KXP"));
}

TEST_F (FileCommandsTest, AnotherFileTheExtensionLeadsToIsReplacedOnlyAfterAYes)
{
    const auto existing = fileWith ("my.KXP", blockOf ({1, 2, 3}));
    auto expectKept = [&]
    {
        juce::MemoryBlock kept;
        ASSERT_TRUE (existing.loadFileAsData (kept));
        EXPECT_EQ (kept, blockOf ({1, 2, 3}));
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    };

    for (int answer : {fileText::noCode, alertNotAnswered})
    {
        SCOPED_TRACE (answer);
        alerts->answerModal = [answer] (ScriptedAlerts::Window&) { return answer; };
        // The chosen "my.piano" becomes "my.KXP", which already exists. Since the dialog warned
        // only about "my.piano", the editor asks about "my.KXP" itself.
        run (&MainComponent::saveProgramFile, folder.getChildFile ("my.piano"));

        const auto& question = alerts->last().content;
        EXPECT_EQ (question.title, "Kestova");
        EXPECT_EQ (question.message, "  The file \"my.KXP\" already exists.  Do you want to replace it?  ");
        EXPECT_EQ (question.buttons, (std::vector<std::pair<juce::String, int>>{{"Yes", 0}, {"No", 1}}));
        expectKept();
    }

    // The same name in another case is another file here, and asked about too.
    alerts->answerModal = [] (ScriptedAlerts::Window&) { return fileText::noCode; };
    const auto questions = alerts->windows.size();
    // On this file system "my.kxp" and "my.KXP" are two files, so the save still asks. The "No"
    // keeps the folder at one file.
    run (&MainComponent::saveProgramFile, folder.getChildFile ("my.kxp"));
    EXPECT_EQ (alerts->windows.size(), questions + 1);
    expectKept();

    alerts->answerModal = [] (ScriptedAlerts::Window&) { return fileText::yesCode; };
    run (&MainComponent::saveProgramFile, folder.getChildFile ("my.piano"));
    // After the "Yes" the three bytes are replaced by a full program file.
    EXPECT_EQ (existing.getSize(), ProgramFile::size);

    // Choosing the file itself asks nothing here: the dialog has warned about it.
    const auto windows = alerts->windows.size();
    // Here the chosen name already carries the extension, so the file is replaced with no second
    // question.
    run (&MainComponent::saveSequenceFile, fileWith ("steps.seq", blockOf ({1})));
    EXPECT_EQ (alerts->windows.size(), windows);
    EXPECT_EQ (folder.getChildFile ("steps.seq").getSize(), SequenceFile::size);
}

TEST_F (FileCommandsTest, ASaveThatCannotBeWrittenIsReportedAndKeepsTheOldFile)
{
    const auto old = fileWith ("old.KXP", blockOf ({1, 2, 3}));
    // Whether read-only really holds depends on the process's capabilities. The guard below drops
    // them, and the probe checks the result.
    ASSERT_TRUE (folder.setReadOnly (true));
    {
        const WithoutPermissionOverride unprivileged;
        // If a file can still be created, the folder isn't protected here, so the test is skipped.
        // The writable flag is restored first so the destructor can remove the folder.
        if (folder.getChildFile ("probe").create().wasOk())
        {
            folder.setReadOnly (false);
            GTEST_SKIP() << "this process can write into a read-only folder";
        }

        // Runs inside the guard's scope, so the save is attempted without the dropped
        // capabilities, which come back as the scope ends.
        run (&MainComponent::saveProgramFile, old);
    }
    // Made writable again so the folder can be inspected and deleted.
    folder.setReadOnly (false);

    expectMessage (fileText::couldNotBeSaved);
    juce::MemoryBlock kept;
    ASSERT_TRUE (old.loadFileAsData (kept));
    EXPECT_EQ (kept, blockOf ({1, 2, 3}));
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories + juce::File::ignoreHiddenFiles), 1);
    // Counting hidden files as well proves that no temporary file was left beside the old one.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1); // no file left beside it
}

TEST_F (FileCommandsTest, ASaveOverAFolderIsReported)
{
    // A folder that carries the target's name, so the save has to fail rather than replace it.
    ASSERT_TRUE (folder.getChildFile ("taken.seq").createDirectory());
    run (&MainComponent::saveSequenceFile, folder.getChildFile ("taken.seq"));
    expectMessage (fileText::couldNotBeSaved);
    EXPECT_TRUE (folder.getChildFile ("taken.seq").isDirectory());
}

//==============================================================================
TEST_F (FileCommandsTest, StoringAUserSequenceNeedsAYes)
{
    editor.connected = true;
    editor.currentUserSequence = 2;
    *editor.data.editSequence.step (1, 1) = 0x33;
    const auto before = editor.data.userSequences[2];

    // Neither "No" nor no answer may change user sequence 2 or send anything.
    for (int answer : {fileText::noCode, alertNotAnswered})
    {
        SCOPED_TRACE (answer);
        alerts->answerModal = [answer] (ScriptedAlerts::Window&) { return answer; };
        editor.storeUserSequence();
        EXPECT_EQ (alerts->last().content.title, "Store User Sequence");
        EXPECT_EQ (alerts->last().content.message, fileText::storeSequence (2));
        EXPECT_TRUE (sameBytes (editor.data.userSequences[2], before));
        EXPECT_TRUE (sent->empty());
    }

    alerts->answerModal = [] (ScriptedAlerts::Window&) { return fileText::yesCode; };
    editor.storeUserSequence();
    EXPECT_TRUE (sameBytes (editor.data.userSequences[2], editor.data.editSequence));
    EXPECT_EQ (*sent, std::vector<SysExMessage>{bytesOf ({0xF0, 0x31, 0x1C, 0x33, 0, 0, 0, 2, 0xF7})});

    // A sequence number outside the eight asks nothing and stores nothing.
    editor.currentUserSequence = 8;
    const auto questions = alerts->windows.size();
    editor.storeUserSequence();
    EXPECT_EQ (alerts->windows.size(), questions);
}

//==============================================================================
TEST (FileLoadConnected, AProgramFileIsStoredWhereTheQuestionSaid)
{
    // The question names the current program, 37 (C06). The instrument may select others while it waits
    // (its loop handles what arrives): a "Yes" still stores the file at 37, and nowhere else.
    const struct
    {
        const char* name;
        std::vector<int> selectedMeanwhile;
        int answer;
        int storedAt; // -1: nothing stored
    } rows[] = {
        {"a program selected on the instrument, then Yes", {99}, fileText::yesCode, 37},
        {"two programs selected, then Yes", {99, 5}, fileText::yesCode, 37},
        {"a program selected, then No", {99}, fileText::noCode, -1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        // Each row builds its own connected editor and simulated instrument, so every row starts
        // from program 37 and the same stored programs.
        ConnectedEditor link;
        auto& editor = link.editor;
        auto& instrument = link.instrument;
        auto dialogs = std::make_unique<ScriptedDialogs>();
        const auto folder = juce::File::createTempFile ("load");
        folder.createDirectory();
        const auto file = folder.getChildFile ("Loaded Piano.KXP");
        const auto bytes = ProgramFile::bytesOf (namedPatternedProgram());
        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        dialogs->answer = file;
        editor.fileDialogs = std::move (dialogs);
        ASSERT_TRUE (link.connect());
        ASSERT_EQ (editor.currentProgram, 37);

        // Copies the instrument's stored programs before the load, so each slot can be compared
        // afterwards.
        const std::vector<ProgramData> stored (std::begin (instrument.storedPrograms),
                                               std::end (instrument.storedPrograms));
        const auto listed = editor.data.programNames;
        juce::String question;
        // Runs while the question is open. The instrument selects programs on its panel, and
        // `carry` delivers those messages to the editor before the answer returns.
        link.alerts->answerModal = [&] (ScriptedAlerts::Window& window)
        {
            question = window.content.message;
            for (const int program : row.selectedMeanwhile)
                instrument.selectProgramOnPanel (program);
            link.carry();
            return row.answer;
        };
        // The editor asks before loading, and the `carry` after it delivers whatever the answer
        // caused to be sent.
        editor.openProgramFile();
        link.carry();
        folder.deleteRecursively();

        EXPECT_EQ (question, "  Program: \"C06  " + listed[37] + "\" will be lost.  Are you sure?  ");
        // A "Yes" stores exactly once; a "No" stores nothing.
        EXPECT_EQ (instrument.programsStored, row.storedAt < 0 ? 0 : 1);
        // Every slot other than the stored one keeps its bytes on the instrument and its name in
        // the editor's list.
        for (int number = 0; number < numPrograms; ++number)
        {
            if (number == row.storedAt)
                continue;
            EXPECT_TRUE (sameBytes (instrument.storedPrograms[number], stored[(size_t)number])) << number;
            EXPECT_EQ (editor.data.programNames[number], listed[number]) << number;
        }
        // After a store, the stored slot 37 is selected. After a "No", the last program selected
        // on the instrument remains, for example 99.
        const int shown = row.storedAt >= 0 ? row.storedAt : row.selectedMeanwhile.back();
        EXPECT_EQ (editor.currentProgram, shown);
        EXPECT_EQ (instrument.currentProgram, shown);
        EXPECT_EQ (editor.programComboBox.getSelectedItemIndex(), shown);
        if (row.storedAt >= 0)
        {
            const auto& program = instrument.storedPrograms[row.storedAt];
            // The stored name comes from the file name, "Loaded Piano", and not from "NAME IN
            // FILE" inside the file.
            EXPECT_EQ (juce::String ((const char*)program.nameChars, (size_t)program.nameLength()), "Loaded Piano");
            EXPECT_EQ (program.get (100), namedPatternedProgram().get (100));
            EXPECT_EQ (editor.data.programNames[row.storedAt], "Loaded Piano");
            EXPECT_EQ (programNameOf (editor.data.editProgram), "Loaded Piano");
        }
    }
}
