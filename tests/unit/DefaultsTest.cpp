/*
 * Pins the default data tables byte by byte: the program's common settings, sound sections,
 * external units, effects and reverb, the synth preset, timbres, system data, sequence and song
 * bank. Each test reads a table through get or compares raw bytes with memcmp against literal
 * values, so a changed default shows up as a named failing byte. The last test fills an
 * InstrumentData with filler bytes and checks that applyDefaultData overwrites each block with its
 * default table. It then checks that resetDataState clears only a few state bytes.
 */
#include "data/Defaults.h"
#include "data/NameTables.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace kestova;

TEST (Defaults, ProgramCommonSettingsAndSections)
{
    const auto& p = defaultProgram;
    // Only the first nameLength() bytes of nameChars are compared, so any bytes after the name are
    // not checked.
    EXPECT_EQ (juce::String ((const char*) p.nameChars, (size_t) p.nameLength()), "EMPTY");
    EXPECT_EQ (p.get (ProgramData::splitMode), 0);
    EXPECT_EQ (p.get (ProgramData::splitPoint), 60);
    EXPECT_EQ (p.get (ProgramData::masterTempo), 120);
    // Zone pairs start at byte 36 and step by two: zone 0 uses bytes 36 and 37, and the ninth pair
    // uses 52 and 53. Each pair expects 0, then 127.
    for (int zone = 0; zone < 9; ++zone) // the eight zones and the ninth pair
    {
        EXPECT_EQ (p.get (36 + 2 * zone), 0) << zone;
        EXPECT_EQ (p.get (37 + 2 * zone), 127) << zone;
    }

    // first byte, on/off, volume, output, reverb send, sustain of the sound sections
    struct Section { const char* name; int block, onOff, volume, output, send, sendValue, sustain; };
    // Each row holds a block's first byte and the offsets of its fields inside that block. The
    // SOUND COLLECTION blocks sit one later and SYNTH-8 one earlier than the pianos. For example,
    // A.PIANO's volume is byte 96 + 2 = 98.
    const Section sections[] {
        { "E.PIANO", 68, 1, 2, 3, 4, 10, 10 },           { "A.PIANO", 96, 1, 2, 3, 4, 10, 10 },
        { "CLAVI", 116, 1, 2, 3, 4, 16, 10 },            { "SOUND COLLECTION 1", 144, 2, 3, 4, 5, 24, 11 },
        { "SOUND COLLECTION 2", 168, 2, 3, 4, 5, 24, 11 }, { "SYNTH-8", 240, 0, 1, 2, 3, 16, 10 },
    };
    for (const auto& s : sections)
    {
        EXPECT_EQ (p.get (s.block + s.onOff), 0) << s.name;
        EXPECT_EQ (p.get (s.block + s.volume), 100) << s.name;
        EXPECT_EQ (p.get (s.block + s.output), 1) << s.name;
        EXPECT_EQ (p.get (s.block + s.send), s.sendValue) << s.name;
        EXPECT_EQ (p.get (s.block + s.sustain), 1) << s.name;
    }
    // 144 and 168 are the first bytes of the two SOUND COLLECTION blocks, ahead of their on/off
    // offset, so this also checks the byte that the section loop skips.
    EXPECT_EQ (p.get (144), 1); // unit 1: category 1, sound 1
    EXPECT_EQ (p.get (145), 1);
    EXPECT_EQ (p.get (168), 2); // unit 2: category 2, sound 1
    EXPECT_EQ (p.get (169), 1);

    // SYNTH-8 Assign 1..4
    EXPECT_EQ (p.get (240 + 15), 11);
    EXPECT_EQ (p.get (240 + 16), 12);
    EXPECT_EQ (p.get (240 + 17), 17);
    EXPECT_EQ (p.get (240 + 18), 20);
    EXPECT_EQ (p.get (359), 4);
}

TEST (Defaults, ProgramExternalUnits)
{
    // The output byte of both EXTERNAL units is 0 (the MIDI port); volume 100; unit 2 on channel 2 with
    // program 2; Ctrl bytes 15..17 hold 92, 93, 94; bank and program bytes of unit 1 are OFF.
    struct Byte { int programByte, value; };
    // Each entry is a block start plus an offset: unit 1 starts at 192 and unit 2 at 216. Where
    // the units differ (offset 3: 0 against 1; offset 7: 0 against 2), the expected values show
    // it.
    const Byte bytes[] {
        { 192 + 0, 0 }, { 192 + 1, 100 }, { 192 + 2, 0 }, { 192 + 3, 0 }, { 192 + 4, 64 }, { 192 + 5, 0 },
        { 192 + 6, 0 }, { 192 + 7, 0 },   { 192 + 10, 1 }, { 192 + 15, 92 }, { 192 + 16, 93 }, { 192 + 17, 94 },
        { 192 + 18, 0 }, { 192 + 19, 0 }, { 192 + 20, 0 },
        { 216 + 0, 0 }, { 216 + 1, 100 }, { 216 + 2, 0 }, { 216 + 3, 1 }, { 216 + 4, 64 }, { 216 + 7, 2 },
        { 216 + 10, 1 }, { 216 + 15, 92 }, { 216 + 16, 93 }, { 216 + 17, 94 }, { 216 + 20, 0 },
    };
    for (const auto& b : bytes)
        EXPECT_EQ (defaultProgram.get (b.programByte), b.value) << "byte " << b.programByte;
    // Unit 2's program byte, 2, indexes the GM name table directly.
    EXPECT_EQ (gmProgramNames[defaultProgram.get (216 + 7)], "002  Bright Piano");
}

TEST (Defaults, ProgramEffectsAndReverb)
{
    const auto& fx1 = defaultProgram.fx[0];
    const auto& fx2 = defaultProgram.fx[1];
    EXPECT_EQ (fx1.get (FxData::unitOn), 0);
    EXPECT_EQ (fx1.get (FxData::outRouting), 1);
    EXPECT_EQ (fx1.get (FxData::reverbSend), 100);
    EXPECT_EQ (fx1.get (FxData::effectType), 0); // Tremolo
    EXPECT_EQ (fx2.get (FxData::unitOn), 0);
    EXPECT_EQ (fx2.get (FxData::outRouting), 1);
    EXPECT_EQ (fx2.get (FxData::reverbSend), 100);
    EXPECT_EQ (fx2.get (FxData::effectType), 2); // Flanger
    EXPECT_EQ (fx2.get (12), 64);                // the Flanger's sync byte: on

    EXPECT_EQ (defaultProgram.get (344), 0); // reverb off
    EXPECT_EQ (defaultProgram.get (345), 1); // Hall
    EXPECT_EQ (defaultProgram.get (346), 1);
    // Bytes 347 through 351 all default to 64.
    for (int byte = 347; byte <= 351; ++byte)
        EXPECT_EQ (defaultProgram.get (byte), 64) << byte;
}

TEST (Defaults, SynthSoundMatchesTheSynthDefaults)
{
    // Default of every SynthPresetData byte, 0..63.
    const uint8_t expected[SynthPresetData::size] {
        0,  0,   0,  0,   64, 64, 100, 0,  64, 64, 100, 0,   0,  100, 0,   0,   // 0..15
        0,  127, 2,  0,   80, 0,  0,   0,  0,  5,  80,  0,   0,  0,   0,   50,  // 16..31
        64, 64,  64, 20,  80, 127, 20, 64, 127, 0, 50,  0,   0,  0,   98,  0,   // 32..47
        0,  0,   0,  64,  2,  1,  1,   64, 0,  0,  8,   100, 0,  0,   0,   0,   // 48..63
    };
    for (int byte = 0; byte < SynthPresetData::size; ++byte)
    {
        EXPECT_EQ (defaultSynthPreset.get (byte), expected[byte]) << "synth byte " << byte;
        EXPECT_EQ (defaultProgram.get (ProgramData::synthPresetBlock + byte), expected[byte]) << "synth byte " << byte;
    }
}

TEST (Defaults, TimbresSystemSequenceSongs)
{
    for (int entry = 0; entry < TimbreGroups::numTimbres; ++entry)
    {
        // Entries 0–7 have bytes 17–25 at 64, entries 8–15 bytes 17–29, and the rest bytes 17–21.
        // Every other timbre byte is 0.
        const int lastVoicing = entry < 8 ? 25 : (entry < 16 ? 29 : 21);
        for (int byte = 0; byte < TimbreData::size; ++byte)
            EXPECT_EQ (defaultTimbres[(size_t) entry].get (byte), byte >= 17 && byte <= lastVoicing ? 64 : 0)
                << entry << "/" << byte;
    }

    const uint8_t system[SystemData::size] { 64, 64, 2, 100, 0, 32, 2, 67, 2, 96, 2, 1, 0, 0, 1, 1, 1, 0, 1, 2,
                                             0,  0,  0, 0,   0, 0,  0, 0,  0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                             5,  7,  0, 0,   0, 100, 0, 0, 0, 0, 0, 0 };
    // A raw comparison covering every byte of the system block, in order.
    EXPECT_EQ (std::memcmp (&defaultSystemData, system, sizeof (system)), 0);

    // The sequence's first byte is 0x7D, bytes 1–3 are 0x7F and the rest are 0x40.
    EXPECT_EQ (defaultSequence.bytes[0], 0x7D);
    for (int byte = 1; byte < 4; ++byte)
        EXPECT_EQ (defaultSequence.bytes[byte], 0x7F);
    for (int byte = 4; byte < SequenceData::size; ++byte)
        EXPECT_EQ (defaultSequence.bytes[byte], 0x40);

    for (const auto& song : defaultSongBank)
    {
        const char name[songNameLength] = "Init Song"; // zero-padded
        EXPECT_EQ (std::memcmp (song.nameChars, name, sizeof (name)), 0);
        for (int part = 0; part < SongEntry::numParts; ++part)
            EXPECT_EQ (song.partProgram (part), part);
    }
}

TEST (Defaults, ApplyFillsEveryBlockAndResetClearsTheStateBytes)
{
    InstrumentData data;
    // The 0x55 filler makes every byte non-default, so a block that applyDefaultData skipped would
    // fail its memcmp.
    std::memset (&data.editProgram, 0x55, sizeof (data.editProgram));
    std::memset (&data.songs, 0x55, sizeof (data.songs));
    // A value outside the identity order; applying the defaults must restore 0 through 5.
    data.sectionOrder[5] = 127;

    applyDefaultData (data);

    EXPECT_EQ (std::memcmp (&data.editProgram, &defaultProgram, sizeof (ProgramData)), 0);
    EXPECT_EQ (std::memcmp (&data.systemData, &defaultSystemData, sizeof (SystemData)), 0);
    EXPECT_EQ (std::memcmp (data.timbres, defaultTimbres.data(), sizeof (data.timbres)), 0);
    EXPECT_EQ (std::memcmp (&data.editSequence, &defaultSequence, sizeof (SequenceData)), 0);
    for (const auto& sequence : data.userSequences)
        EXPECT_EQ (std::memcmp (&sequence, &defaultSequence, sizeof (SequenceData)), 0);
    for (int bank = 0; bank < SongDirectory::numBanks; ++bank) // bank 9, the edited list, included
        EXPECT_EQ (std::memcmp (data.songs[bank], defaultSongBank.data(), sizeof (data.songs[bank])), 0) << bank;
    EXPECT_EQ (data.programNames, defaultProgramNames);
    const uint8_t order[] { 0, 1, 2, 3, 4, 5 };
    EXPECT_EQ (std::memcmp (data.sectionOrder, order, sizeof (order)), 0);

    // Bytes 68, 96 and 116 are the first bytes of the first three sound section blocks; byte 69 is
    // a control that reset must leave alone.
    data.editProgram.set (68, 5);
    data.editProgram.set (96, 6);
    data.editProgram.set (116, 1);
    data.editProgram.set (69, 1);
    data.moduleVersions[1] = 210;
    resetDataState (data);
    EXPECT_EQ (data.editProgram.get (68), 0);
    EXPECT_EQ (data.editProgram.get (96), 0);
    EXPECT_EQ (data.editProgram.get (116), 0);
    EXPECT_EQ (data.editProgram.get (69), 1); // nothing else changes
    EXPECT_EQ (data.moduleVersions[1], 0);
}
