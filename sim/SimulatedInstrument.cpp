#include "SimulatedInstrument.h"

#include "data/Defaults.h"
#include "data/EffectTexts.h"
#include "data/SynthValues.h"
#include "editor/layout/EffectsLayout.h"

#include "link/MessageBuilders.h"
#include "data/ProgramPacking.h"
#include "link/ValueCoding.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace kestova
{

namespace
{
    using Command = SysExCommand;

    /** Bounded reads of a received message. */
    struct Reader
    {
        const uint8_t* bytes;
        int size;

        int at (int index) const noexcept { return index >= 0 && index < size ? bytes[index] : 0; }
        int v14 (int index) const noexcept { return value14 ((uint8_t) at (index), (uint8_t) at (index + 1)); }
        bool has (int count) const noexcept { return size >= count; }

        void copy (void* destination, int first, int count) const noexcept
        {
            if (has (first + count + 1))
                std::memcpy (destination, bytes + first, (size_t) count);
        }
    };

    /** Messages the editor must ignore: another maker, another model, too short, too long, an index
        outside its table, an unknown command. */
    std::vector<SysExMessage> noise()
    {
        auto foreign = sysex::ping();
        foreign[1] = 0x41;
        auto otherModel = sysex::parameter (0x0003, 5);
        otherModel[2] = 0x1D;
        SysExMessage truncated = { sysexStart, sysexManufacturerId, sysexModelId, (uint8_t) Command::songEntry, 0, 0, 1, sysexEnd };
        SysExMessage overlong (receiveBufferSize + 100, 0x55);
        overlong[0] = sysexStart;
        overlong[1] = sysexManufacturerId;
        overlong[2] = sysexModelId;
        overlong[3] = (uint8_t) Command::systemDump;
        overlong.back() = sysexEnd;
        SongEntry entry {};
        auto outside = sysex::songEntry (12, 3, entry);
        auto unknown = sysex::shortMessage ((Command) 0x3F, 1, 2, 3, 4);
        return { foreign, otherModel, truncated, overlong, outside, unknown };
    }
} // namespace

SimulatedInstrument::SimulatedInstrument (ReplyCallback replyCallback) : callback (std::move (replyCallback))
{
    fillWithTestData (state);
    for (auto& program : storedPrograms)
        program = state.editProgram;

    currentProgram = 37;
    // The edited program is the selected program, unchanged: the name list names it as the program does.
    state.programNames.set (currentProgram, juce::String ((const char*) state.editProgram.nameChars,
                                                          (size_t) state.editProgram.nameLength()));
    // Every other stored program carries the name the list gives it, so a selection shows which one came.
    for (int number = 0; number < numPrograms; ++number)
    {
        if (number == currentProgram)
            continue;
        auto& name = storedPrograms[number].nameChars;
        std::fill (std::begin (name), std::end (name), (uint8_t) 0);
        const auto listed = state.programNames[number].substring (0, programNameLength);
        std::memcpy (name, listed.toRawUTF8(), juce::jmin ((size_t) listed.getNumBytesAsUTF8(), sizeof (name)));
    }
    currentSongBank = 4;
    currentSongSlot = 12;
}

void SimulatedInstrument::reply (const SysExMessage& message)
{
    // The instrument sends in order: everything waits behind a dump end held back.
    if (faults.silent)
        return;
    if (faults.holdReplies || dumpEndHeld)
        heldReplies.push_back (message);
    else if (callback)
        callback (message);
}

void SimulatedInstrument::replyAll (const std::vector<SysExMessage>& messages)
{
    for (const auto& message : messages)
        reply (message);
}

bool SimulatedInstrument::holdsReplyOf (SysExCommand command) const
{
    return std::any_of (heldReplies.begin(), heldReplies.end(),
                        [command] (const SysExMessage& message) { return message.size() > 3 && message[3] == (uint8_t) command; });
}

bool SimulatedInstrument::holdsAcknowledgementOf (SysExCommand acknowledged) const
{
    return std::any_of (heldReplies.begin(), heldReplies.end(),
                        [acknowledged] (const SysExMessage& message)
                        {
                            return message.size() > 5 && message[3] == (uint8_t) Command::ack
                                   && message[5] == (uint8_t) acknowledged;
                        });
}

void SimulatedInstrument::releaseHeldReplies()
{
    auto held = std::exchange (heldReplies, {});
    dumpEndHeld = false;
    for (const auto& message : held)
        if (callback)
            callback (message);
}

void SimulatedInstrument::releaseHeldReplies (int count)
{
    const auto first = heldReplies.begin() + std::clamp (count, 0, (int) heldReplies.size());
    const std::vector<SysExMessage> released (heldReplies.begin(), first);
    heldReplies.erase (heldReplies.begin(), first);
    if (dumpEndHeld && std::find (released.begin(), released.end(), sysex::ack (Command::dumpRequest, 0)) != released.end())
        dumpEndHeld = false;
    for (const auto& message : released)
        if (callback)
            callback (message);
}

std::vector<SysExMessage> SimulatedInstrument::songBank (int bank) const
{
    std::vector<SysExMessage> messages;
    if (! SongDirectory::isInstrumentBank (bank))
        return messages;
    for (int slot = 0; slot < SongDirectory::songsPerBank; ++slot)
        messages.push_back (sysex::songEntry (bank, slot, state.songs[bank][slot]));
    return messages;
}

std::vector<SysExMessage> SimulatedInstrument::completeDump() const
{
    std::vector<SysExMessage> dump;
    auto add = [&dump] (SysExMessage message) { dump.push_back (std::move (message)); };

    for (int module = 0; module < InstrumentData::numModules; ++module)
        add (sysex::moduleVersion (module, state.moduleVersions[module] / 100, state.moduleVersions[module] % 100));

    add (sysex::sectionOrder (state.sectionOrder));

    for (int program = 0; program < numPrograms; ++program)
        add (sysex::programName (program, state.programNames[program]));

    for (int bank = 0; bank < SongDirectory::editBank; ++bank)
        for (auto& message : songBank (bank))
            add (std::move (message));

    // The current song position: the bank as an acknowledgement, then the current entry once more.
    add (sysex::ack (Command::selectSongPosition, currentSongBank));
    add (sysex::songEntry (currentSongBank, currentSongSlot, state.songs[currentSongBank][currentSongSlot]));

    for (int group = 0; group < TimbreGroups::numGroups; ++group)
        for (int index = 0; index < TimbreGroups::groupSize (group); ++index)
            add (sysex::timbreDump (group, index, state.timbres[TimbreGroups::entry (group, index)]));

    for (int index = 0; index < numUserSequences; ++index)
        add (sysex::sequenceDump (state.userSequences[index], index));

    add (sysex::systemDump (state.systemData));

    for (int unit = 0; unit < numFxUnits; ++unit)
        add (sysex::fxDump (unit, state.editProgram.fx[unit]));

    add (sysex::programDump (state.editProgram, currentProgram));
    add (sysex::synthPresetDump (currentProgram, state.editProgram.synthPreset));

    if (faults.dumpOrder != DumpOrder::usual)
    {
        // The song position's report (the bank's acknowledgement and the current entry after it) is taken
        // out, the rest reordered, and the report sent after it.
        const auto position = std::find (dump.begin(), dump.end(), sysex::ack (Command::selectSongPosition, currentSongBank));
        if (dump.end() - position < 2)
            return dump; // not reached: the dump always reports the position
        const std::vector<SysExMessage> report (position, position + 2);
        dump.erase (position, position + 2);
        if (faults.dumpOrder == DumpOrder::reversed)
            std::reverse (dump.begin(), dump.end());
        else
            std::shuffle (dump.begin(), dump.end(), std::mt19937 (faults.dumpShuffleSeed));
        dump.insert (dump.end(), report.begin(), report.end());
    }

    add (sysex::ack (Command::dumpRequest, 0));
    return dump;
}

void SimulatedInstrument::receive (const uint8_t* bytes, int size)
{
    if (bytes == nullptr || size < shortMessageSize || size > receiveBufferSize || bytes[0] != sysexStart
        || bytes[1] != sysexManufacturerId || bytes[2] != sysexModelId)
        return;
    handle (bytes, size);
}

void SimulatedInstrument::handle (const uint8_t* bytes, int size)
{
    const Reader in { bytes, size };
    const int a = in.at (4), b = in.at (5);
    auto& program = state.editProgram;
    const auto value8 = (uint8_t) (in.v14 (6) & 0xFF);

    switch (in.at (3))
    {
        case (int) Command::ping:
            if (dumpDelivered && faults.ignoreKeepAlive)
                return;
            ++pingsAnswered;
            reply (sysex::versionInfo (version.formatLevel, version.releaseMajor, version.releaseMinor, version.model));
            return;

        case (int) Command::dumpRequest:
        {
            auto dump = completeDump();
            if (faults.noisyDump)
            {
                const auto extra = noise();
                dump.insert (dump.begin() + (long) dump.size() / 2, extra.begin(), extra.end());
            }
            // A dump cut short has no acknowledgement: a late one holds back nothing else.
            const bool whole = faults.dumpMessageLimit < 0 || (size_t) faults.dumpMessageLimit >= dump.size();
            if (whole)
                dumpDelivered = true;
            else
            {
                dump.resize ((size_t) faults.dumpMessageLimit);
                ++cutDumpsSent;
            }
            ++dumpsSent;
            // A late acknowledgement waits behind the dump's data, also when the data itself is held, and every
            // later answer waits behind it.
            const bool endLate = faults.lateDumpAcknowledgement && whole && ! faults.silent;
            if (! endLate)
            {
                replyAll (dump);
                return;
            }
            auto end = std::move (dump.back());
            dump.pop_back();
            replyAll (dump);
            heldReplies.push_back (std::move (end));
            dumpEndHeld = true;
            return;
        }

        case (int) Command::parameter:
            if (auto* byte = program.parameterByte (a, b))
                *byte = value8;
            return;

        case (int) Command::commonValue:  program.set (ProgramData::splitMode + b, value8); return;
        case (int) Command::reverbValue:  program.set (ProgramData::reverbBlock + b, value8); return;
        case (int) Command::fx1Value:     program.fx[0].view().set (b, value8); return;
        case (int) Command::fx2Value:     program.fx[1].view().set (b, value8); return;

        case (int) Command::zoneValue:
        {
            uint8_t* byte = in.at (6) == 0 ? program.zoneSide (b)
                          : in.at (6) == 1 ? program.zoneLowNote (b)
                          : in.at (6) == 2 ? program.zoneHighNote (b)
                                           : nullptr;
            if (byte != nullptr)
                *byte = (uint8_t) in.at (7);
            return;
        }

        case (int) Command::systemValue:
            if (auto* byte = state.systemData.parameterByte (b))
                *byte = (uint8_t) in.at (7);
            return;

        case (int) Command::programSelection: program.set (ProgramData::pageSelections + b, (uint8_t) in.at (7)); return;

        case (int) Command::programDump:
            if (in.has (programDumpSize))
            {
                in.copy (&program, 6, ProgramData::size);
                packProgramHighBits (program.view().data(), false);
            }
            return;

        case (int) Command::selectProgram:
            playProgram (in.v14 (4));
            return;

        case (int) Command::storeProgram:
        {
            const int number = in.v14 (4);
            if (! ProgramNumber::isValid (number))
                return;
            storedPrograms[number] = program;
            state.programNames.set (number, juce::String ((const char*) program.nameChars, (size_t) program.nameLength()));
            ++programsStored;
            return;
        }

        case (int) Command::timbreValue:
            // The value's index counts from the model byte (16), as the timbre's voicing bytes lie.
            if (auto* timbre = state.timbre (a, b))
                timbre->view().set (TimbreData::modelByte + in.at (6), (uint8_t) in.at (7));
            return;

        case (int) Command::storeTimbre:
            if (state.timbre (a, b) != nullptr)
                ++timbresStored;
            return;

        case (int) Command::songPartProgram:
        {
            // A part selected: the current song keeps its program, the instrument reports the part and plays
            // the program, which it loads and sends whole as it answers a program selection.
            const int number = in.v14 (6);
            auto* song = state.song (currentSongBank, currentSongSlot);
            if (song == nullptr || ! ProgramNumber::isValid (number) || ! song->setPartProgram (b, number))
                return;
            reply (sysex::songPartProgram (b, number));
            playProgram (number);
            return;
        }

        case (int) Command::songEntry:
            // The instrument holds nine song lists; the editor's edited list is not one of them.
            if (auto* song = state.song (a, b); song != nullptr && SongDirectory::isInstrumentBank (a) && in.has (songEntrySize))
            {
                in.copy (song->nameChars, 6, songNameLength);
                for (int w = 0; w < SongEntry::numParts; ++w)
                    song->setPartProgram (w, in.v14 (26 + 2 * w));
            }
            return;

        case (int) Command::selectSong:
        {
            const int number = in.v14 (6);
            if (number >= 0 && number < SongDirectory::editBank * SongDirectory::songsPerBank)
            {
                currentSongBank = number / SongDirectory::songsPerBank;
                currentSongSlot = number % SongDirectory::songsPerBank;
            }
            return;
        }

        case (int) Command::selectSongPosition:
        case (int) Command::selectSongBank:
        {
            const int bank = in.at (7);
            if (! SongDirectory::isInstrumentBank (bank))
                return;
            if (in.at (3) == (int) Command::selectSongPosition && b < SongDirectory::songsPerBank)
            {
                currentSongBank = bank;
                currentSongSlot = b;
            }
            replyAll (songBank (bank));
            reply (sysex::ack ((Command) in.at (3), bank));
            return;
        }

        case (int) Command::storeSystem: ++systemStores; return;

        case (int) Command::timbreCurve:
        case (int) Command::storeTimbreCurve:
            if (in.has (timbreCurveSize))
                lastCurve.assign (bytes, bytes + size);
            return;

        case (int) Command::sequenceValue:
            if (auto* step = state.editSequence.step (a, in.at (6)))
                *step = (uint8_t) in.at (7);
            if (auto* destination = state.editSequence.destination (a))
                *destination = (uint8_t) b;
            return;

        case (int) Command::storeUserSequence:
            if (auto* sequence = state.userSequence (in.at (7)))
                *sequence = state.editSequence;
            return;

        case (int) Command::sequenceDump:
            if (in.has (sequenceDumpSize))
                in.copy (state.editSequence.bytes, 6, SequenceData::size);
            return;

        default:
            return;
    }
}

//==============================================================================
void fillWithTestData (InstrumentData& data)
{
    auto pattern = [] (uint8_t* bytes, int count, int seed)
    {
        for (int i = 0; i < count; ++i)
            bytes[i] = (uint8_t) ((seed + i * 7) % 128);
    };

    pattern (data.systemData.view().data(), SystemData::size, 3);

    // The settings the SYSTEM page shows, each a valid value other than its default.
    const std::pair<int, uint8_t> settings[] = {
        { 0, 66 }, { 1, 74 }, { 2, 5 },   { 3, 100 }, { 4, 1 },  { 5, 30 },  { 6, 4 },  { 7, 70 },  { 8, 6 },
        { 9, 100 }, { 10, 2 }, { 11, 1 }, { 12, 1 },  { 13, 5 }, { 14, 0 },  { 15, 1 }, { 16, 0 },  { 17, 2 },
        { 18, 1 }, { 19, 2 },  { 20, 1 }, { 21, 2 },  { 22, 1 }, { 25, 0 },  { 37, 1 }, { 38, 1 },  { 47, 17 },
    };
    for (const auto& [byte, value] : settings)
        data.systemData.view().set (byte, value);

    auto& program = data.editProgram;
    pattern (program.view().data(), ProgramData::size, 11);
    std::memcpy (program.nameChars, "Stage Rhodes Split  ", programNameLength);

    // Bytes that choose an entry of a table where the pattern names none: each names an entry other than
    // the default program's.
    const std::pair<int, uint8_t> choices[] = {
        // COMMON: FS1, FS2, FC1, FC2 and mod wheel destinations; the external master clock.
        { 22, 3 }, { 23, 6 }, { 24, 2 }, { 25, 9 }, { 26, 5 }, { 27, 1 },
        // E.PIANO: timbre 3 (a tine model), output 3, tremolo wave; A.PIANO: timbre 5, output 4; CLAVI:
        // timbre 1, output 2.
        { 68, 3 }, { 71, 3 }, { 86, 4 }, { 96, 5 }, { 99, 4 }, { 116, 1 }, { 119, 2 },
        // SOUND COLLECTION: unit 1 category 4 (its sound 2 from the pattern), output 5; unit 2 category 6,
        // sound 9, output 6.
        { 144, 4 }, { 148, 5 }, { 168, 6 }, { 169, 9 }, { 172, 6 },
        // EXTERNAL unit 1 on the USB port (unit 2's port and the controller numbers lie in their lists).
        { 194, 1 },
        // SYNTH-8 output 7; the sound's oscillator shapes, LFO shapes and destinations, voice mode, an ARP
        // pattern, pitch destination and unison mode (the filter type lies in its list).
        { 242, 7 }, { 371, 5 }, { 375, 9 }, { 386, 4 }, { 387, 3 }, { 392, 7 }, { 393, 2 }, { 412, 2 },
        { 416, 12 }, { 424, 1 }, { 428, 3 },
        // REVERB: Plate, its first sub-type.
        { 345, 3 }, { 346, 0 },
    };
    for (const auto& [byte, value] : choices)
        program.set (byte, value);

    // FX1 a Phaser with a preset, FX2 the PEQ5 module of the type Others in Serial.
    program.fx[0] = effectUnitFor (EffectsLayout::phaser, 3);
    program.fx[1] = effectUnitFor (EffectsLayout::peq5, 0);
    program.fx[1].bytes[FxData::config] = 1;

    // The eight-bit bytes, within their fields: the master tempo (25..250), the bank selects and program
    // changes of the EXTERNAL units (0..128).
    const uint8_t highBytes[7] = { 200, 128, 12, 128, 128, 77, 128 };
    for (int k = 0; k < 7; ++k)
        program.view().set (programHighBitBytes[k], highBytes[k]);
    program.packing = 0;

    // The packing byte as the instrument keeps it: the high bits of the seven eight-bit bytes.
    ProgramData packed = program;
    packProgramHighBits (packed.view().data(), true);
    program.packing = packed.packing;

    for (int entry = 0; entry < TimbreGroups::numTimbres; ++entry)
    {
        auto& timbre = data.timbres[entry];
        pattern (timbre.bytes, TimbreData::size, 40 + entry);
        timbre.bytes[18] = (uint8_t) (59 + entry % 11); // curve code
        timbre.bytes[29] = (uint8_t) (entry % 11);      // curve depth
        // Model codes each timbre's list names: tine, reed and grand electric pianos, layered and plain
        // acoustic pianos, both clavis.
        const uint8_t models[TimbreGroups::numTimbres] = { 1, 2, 8, 9, 10, 6, 11, 7, 5, 6, 7, 8, 9, 10, 11, 12, 1, 0 };
        timbre.bytes[TimbreData::modelByte] = models[entry];
    }

    for (int bank = 0; bank < SongDirectory::numBanks; ++bank)
        for (int slot = 0; slot < SongDirectory::songsPerBank; ++slot)
        {
            auto& song = data.songs[bank][slot];
            const auto name = ("Song " + juce::String (bank) + "-" + juce::String (slot)).toStdString();
            std::memset (song.nameChars, 0, songNameLength);
            std::memcpy (song.nameChars, name.data(), std::min (name.size(), (size_t) songNameLength));
            for (int part = 0; part < SongEntry::numParts; ++part)
                song.setPartProgram (part, (bank * 40 + slot + part * 61) % numPrograms);
        }

    // Rows 2..4 of each sequence lead to destinations of the step-row list, each sequence to its own.
    auto fillSequence = [&pattern] (SequenceData& sequence, int seed)
    {
        pattern (sequence.bytes, SequenceData::size, seed);
        for (int row = 1; row < SequenceData::numRows; ++row)
            *sequence.destination (row) = (uint8_t) stepRowCodeOfItem ((seed + 3 * row) % numStepRowDestinations);
    };
    for (int index = 0; index < numUserSequences; ++index)
        fillSequence (data.userSequences[index], 90 + index);
    fillSequence (data.editSequence, 5);

    const uint8_t order[] = { 0, 3, 2, 1, 5, InstrumentData::absentSection };
    std::copy (std::begin (order), std::end (order), data.sectionOrder);

    const uint16_t versions[] = { 110, 205, 301 };
    std::copy (std::begin (versions), std::end (versions), data.moduleVersions);

    data.programNames.clear();
    for (int number = 0; number < numPrograms; ++number)
        data.programNames.add ("Program " + juce::String::charToString ((juce::juce_wchar) ('A' + (number >> 4)))
                               + juce::String ((number & 15) + 1));
}

//==============================================================================
// Changes on the instrument's panel: the instrument applies them as it applies the editor's, then tells the
// editor with the same message.

void SimulatedInstrument::turnParameter (int section, int parameter, int value)
{
    // The panel has a control for each parameter of a section's row, and for nothing past it.
    if (state.editProgram.parameterByte (section, parameter) == nullptr)
        return;
    const auto message = sysex::parameter (section << 8 | parameter, value);
    handle (message.data(), (int) message.size());
    reply (message);
}

void SimulatedInstrument::setZoneOnPanel (int zone, int field, int value)
{
    const auto message = sysex::zoneValue (zone, field, value);
    handle (message.data(), (int) message.size());
    reply (message);
}

void SimulatedInstrument::setCommonValueOnPanel (int index, int value)
{
    const auto message = sysex::commonValue (index, value);
    handle (message.data(), (int) message.size());
    reply (message);
}

void SimulatedInstrument::setSystemValueOnPanel (int parameter, int value)
{
    const auto message = sysex::systemValue (parameter, value);
    handle (message.data(), (int) message.size());
    reply (message);
}

void SimulatedInstrument::selectUnitOnPanel (int index, int unit)
{
    const auto message = sysex::programSelection (index, unit);
    handle (message.data(), (int) message.size());
    reply (message);
}

void SimulatedInstrument::setEffectValueOnPanel (int unit, int byte, int value)
{
    const int command = (int) (unit == 1 ? Command::fx2Value : Command::fx1Value);
    const auto message = sysex::indexedValue (command << 8 | byte, value);
    handle (message.data(), (int) message.size());
    reply (message);
}

void SimulatedInstrument::setReverbValueOnPanel (int index, int value)
{
    const auto message = sysex::indexedValue ((int) Command::reverbValue << 8 | index, value);
    handle (message.data(), (int) message.size());
    reply (message);
}

void SimulatedInstrument::loadEffectOnPanel (int unit, const FxData& fx)
{
    if (unit != 0 && unit != 1)
        return;
    state.editProgram.fx[unit] = fx;
    reply (sysex::fxDump (unit, fx));
}

void SimulatedInstrument::playProgram (int number)
{
    if (! ProgramNumber::isValid (number))
        return;
    currentProgram = number;
    state.editProgram = storedPrograms[number];
    reply (sysex::programDump (state.editProgram, number));
}

void SimulatedInstrument::selectProgramOnPanel (int programNumber)
{
    // The instrument loads the stored program and sends it whole, as it answers a selection.
    playProgram (programNumber);
}

void SimulatedInstrument::sendDumpOnPanel()
{
    // Sent after whatever the instrument sent before, a late dump end included.
    replyAll (completeDump());
}

FxData effectUnitFor (int panel, int preset)
{
    FxData fx {};
    fx.bytes[FxData::unitOn] = 1;
    fx.bytes[FxData::outRouting] = 2;
    fx.bytes[FxData::reverbSend] = 77;
    fx.bytes[FxData::effectType] = (uint8_t) juce::jlimit (0, EffectsLayout::othersType, panel);
    fx.bytes[FxData::preset] = (uint8_t) preset;
    if (panel >= EffectsLayout::othersType)
        fx.bytes[FxData::firstTypeParameter] = (uint8_t) (panel - EffectsLayout::othersType);

    for (const auto& row : EffectsLayout::panelRows)
    {
        if (row.panel != panel)
            continue;
        int maximum = row.maximum;
        if (row.kind == EffectsLayout::Kind::combo)
            maximum = effectNameList (row.names).size() - 1;
        const int span = juce::jmax (1, maximum - row.minimum + 1);
        fx.bytes[row.byte] = (uint8_t) (row.minimum + (row.byte * 37 + panel * 11) % span);
    }
    return fx;
}

void SimulatedInstrument::selectSongOnPanel (int bank, int slot)
{
    const auto* song = state.song (bank, slot);
    if (song == nullptr || bank >= SongDirectory::editBank)
        return;
    currentSongBank = bank;
    currentSongSlot = slot;
    reply (sysex::songEntry (bank, slot, *song));
}

void SimulatedInstrument::setSongPartOnPanel (int part, int program)
{
    auto* song = state.song (currentSongBank, currentSongSlot);
    if (song == nullptr || ! song->setPartProgram (part, program))
        return;
    reply (sysex::songPartProgram (part, program));
}

} // namespace kestova
