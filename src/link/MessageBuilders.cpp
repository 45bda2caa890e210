/*
 * Builds each link message as a byte vector. frame sizes the vector, writes the four header bytes
 * and the closing F7, and leaves the data zero. shortMessage fills bytes 4 to 7 of the nine-byte
 * form, and each dump builder copies a record in from byte 6 through putBlock. Every data byte a
 * builder sets passes through dataByte, high7, low7 or putBlock. The builders keep no state and
 * can be called in any order, and the layouts they write are the ones storeReceived reads back on
 * the receiving side.
 */
#include "MessageBuilders.h"

#include "ValueCoding.h"
#include "data/ProgramPacking.h"

#include <cstring>

namespace kestova::sysex
{

namespace
{
    /** A message of the given size: header filled, F7 at the end, data bytes zero. */
    SysExMessage frame (SysExCommand command, int size)
    {
        // Zero-filled, so every byte a builder does not set goes out as 0.
        SysExMessage message ((size_t) size, 0);
        message[0] = sysexStart;
        message[1] = sysexManufacturerId;
        message[2] = sysexModelId;
        message[3] = (uint8_t) command;
        message[(size_t) size - 1] = sysexEnd;
        return message;
    }

    /** Copies record bytes into the message from byte `first`, each kept to 7 bits. */
    void putBlock (SysExMessage& message, int first, const uint8_t* bytes, int count)
    {
        for (int i = 0; i < count; ++i)
            message[(size_t) (first + i)] = dataByte (bytes[i]);
    }
} // namespace

SysExMessage shortMessage (SysExCommand command, int byte4, int byte5, int byte6, int byte7)
{
    auto message = frame (command, shortMessageSize);
    message[4] = dataByte (byte4);
    message[5] = dataByte (byte5);
    message[6] = dataByte (byte6);
    message[7] = dataByte (byte7);
    return message;
}

//==============================================================================
SysExMessage ping() { return shortMessage (SysExCommand::ping, 0, 0, 0, 1); }
SysExMessage dumpRequest() { return shortMessage (SysExCommand::dumpRequest, 0, 0, 0, 0); }
SysExMessage storeSystem() { return shortMessage (SysExCommand::storeSystem, 0, 0, 0, 0); }

SysExMessage parameter (int code, int value)
{
    // The code carries the section in its high byte and the parameter in its low byte. Code 0x0203
    // sends 2 in byte 4 and 3 in byte 5, which the receiver reads back as a and b and checks
    // against its section tables.
    return shortMessage (SysExCommand::parameter, code >> 8, code & 0xFF, high7 (value), low7 (value));
}

SysExMessage commonValue (int index, int value, int byte4)
{
    // byte4 comes before the index here, and the receiver echoes bytes 4 and 5 back as the high
    // and low byte of its commonValueChanged notice.
    return shortMessage (SysExCommand::commonValue, byte4, index, high7 (value), low7 (value));
}

SysExMessage zoneValue (int zone, int field, int value)
{
    // The value goes whole into byte 7, not as a 14-bit pair, and the receiver stores byte 7 as it
    // comes.
    return shortMessage (SysExCommand::zoneValue, 0, zone, field, value);
}

SysExMessage indexedValue (int code, int value)
{
    const int command = code >> 8;
    // The command is the code's high byte, so fx1Value << 8 | 5 sends fx1Value with index 5 in
    // byte 5. Any other command yields an empty vector, which DeviceMidiOutputPort::sendSysEx
    // drops because its size is 0.
    if (command != (int) SysExCommand::fx1Value && command != (int) SysExCommand::fx2Value
        && command != (int) SysExCommand::reverbValue)
        return {};
    return shortMessage ((SysExCommand) command, 0, code & 0xFF, high7 (value), low7 (value));
}

SysExMessage systemValue (int parameter, int value)
{
    return shortMessage (SysExCommand::systemValue, 0, parameter, 0, value);
}

SysExMessage programSelection (int index, int value)
{
    return shortMessage (SysExCommand::programSelection, 0, index, 0, value);
}

SysExMessage programDump (const ProgramData& program, int programNumber)
{
    // Packs a stack copy with packProgramHighBits(true). The receiver runs it with false on the
    // record it stores, so the caller's record is left as it is.
    uint8_t copy[ProgramData::size];
    std::memcpy (copy, &program, sizeof (copy));
    packProgramHighBits (copy, true);

    auto message = frame (SysExCommand::programDump, programDumpSize);
    message[4] = high7 (programNumber);
    message[5] = low7 (programNumber);
    putBlock (message, 6, copy, ProgramData::size);
    return message;
}

SysExMessage selectProgram (int programNumber, bool afterStore)
{
    return shortMessage (SysExCommand::selectProgram, high7 (programNumber), low7 (programNumber), 0, afterStore ? 0 : 1);
}

SysExMessage storeProgram (int programNumber)
{
    return shortMessage (SysExCommand::storeProgram, high7 (programNumber), low7 (programNumber), 0, 0);
}

SysExMessage timbreValue (int group, int timbre, int index, int value)
{
    return shortMessage (SysExCommand::timbreValue, group, timbre, index, value);
}

SysExMessage storeTimbre (int group, int timbre) { return shortMessage (SysExCommand::storeTimbre, group, timbre, 0, 0); }

SysExMessage songPartProgram (int part, int program)
{
    return shortMessage (SysExCommand::songPartProgram, 0, part, high7 (program), low7 (program));
}

SysExMessage songEntry (int bank, int slot, const SongEntry& entry)
{
    auto message = frame (SysExCommand::songEntry, songEntrySize);
    message[4] = dataByte (bank);
    message[5] = dataByte (slot);
    putBlock (message, 6, entry.nameChars, songNameLength);

    for (int w = 0; w < SongEntry::numParts; ++w)
    {
        const int program = entry.partProgram (w);
        // Part w takes bytes 26 + 2w and 27 + 2w: part 0 at 26 and 27, part 3 at 32 and 33. This
        // follows the 20 name bytes at 6 to 25, as storeReceived reads them.
        message[(size_t) (26 + 2 * w)] = high7 (program);
        message[(size_t) (27 + 2 * w)] = low7 (program);
    }
    return message;
}

SysExMessage selectSong (int number)
{
    return shortMessage (SysExCommand::selectSong, 0, 1, high7 (number), low7 (number));
}

SysExMessage selectSongPosition (int bank, int slot)
{
    // Slot goes in byte 5 and bank in byte 7, the reverse of songEntry's bank-then-slot order.
    return shortMessage (SysExCommand::selectSongPosition, 0, slot, 0, bank);
}

SysExMessage selectSongBank (int bank) { return shortMessage (SysExCommand::selectSongBank, 0, 0, 0, bank); }

SysExMessage sequenceValue (int row, int destination, int step, int value)
{
    return shortMessage (SysExCommand::sequenceValue, row, destination, step, value);
}

SysExMessage storeUserSequence (int index) { return shortMessage (SysExCommand::storeUserSequence, 0, 0, 0, index); }

SysExMessage sequenceDump (const SequenceData& sequence, int number)
{
    auto message = frame (SysExCommand::sequenceDump, sequenceDumpSize);
    // Byte 4 stays 0. The number is in byte 5, where the receiver checks it against
    // numUserSequences.
    message[5] = dataByte (number);
    putBlock (message, 6, sequence.bytes, SequenceData::size);
    return message;
}

//==============================================================================
SysExMessage ack (SysExCommand acknowledged, int value)
{
    // The acknowledged command goes in byte 5 and the value in byte 7. The receiver sends an
    // acknowledged dumpRequest to the link thread and stores byte 7 as ackValue for the others.
    return shortMessage (SysExCommand::ack, 0, (int) acknowledged, 0, value);
}

SysExMessage versionInfo (int formatLevel, int releaseMajor, int releaseMinor, int model)
{
    // Bytes 5 and 6 stay zero. The receiver reads the release as byte 7 times 100 plus byte 8, so
    // major 1 and minor 10 read back as 110.
    auto message = frame (SysExCommand::versionInfo, versionInfoSize);
    message[4] = dataByte (formatLevel);
    message[7] = dataByte (releaseMajor);
    message[8] = dataByte (releaseMinor);
    message[9] = dataByte (model);
    return message;
}

SysExMessage fxDump (int unit, const FxData& fx)
{
    auto message = frame (SysExCommand::fxDump, fxDumpSize);
    message[5] = dataByte (unit);
    putBlock (message, 6, fx.bytes, FxData::size);
    return message;
}

SysExMessage programName (int programNumber, const juce::String& name)
{
    // Always the maximum size: bytes past the name stay zero, and the receiver stops a name at its
    // first zero byte.
    auto message = frame (SysExCommand::programName, programNameMaxSize);
    message[4] = high7 (programNumber);
    message[5] = low7 (programNumber);

    const auto chars = name.toStdString();
    // Names longer than programNameLength bytes are cut. The bytes are the string's UTF-8 form, so
    // a non-ASCII character takes more than one byte.
    for (size_t i = 0; i < chars.size() && i < (size_t) programNameLength; ++i)
        message[6 + i] = dataByte ((uint8_t) chars[i]);
    return message;
}

SysExMessage timbreDump (int group, int timbre, const TimbreData& data)
{
    auto message = frame (SysExCommand::timbreDump, timbreDumpSize);
    message[4] = dataByte (group);
    message[5] = dataByte (timbre);
    putBlock (message, 6, data.bytes, TimbreData::size);
    return message;
}

SysExMessage pageTab (int tab) { return shortMessage (SysExCommand::pageTab, 0, 0, 0, tab); }

SysExMessage sectionOrder (const uint8_t (&order)[6])
{
    auto message = frame (SysExCommand::sectionOrder, sectionOrderSize);
    // Only five of the six entries go out; the receiver sets the sixth to
    // InstrumentData::absentSection.
    putBlock (message, 6, order, 5);
    return message;
}

SysExMessage systemDump (const SystemData& system)
{
    auto message = frame (SysExCommand::systemDump, systemDumpSize);
    putBlock (message, 6, reinterpret_cast<const uint8_t*> (&system), SystemData::size);
    return message;
}

SysExMessage moduleVersion (int module, int major, int minor)
{
    return shortMessage (SysExCommand::moduleVersion, 0, module, major, minor);
}

SysExMessage synthPresetDump (int value, const SynthPresetData& preset)
{
    auto message = frame (SysExCommand::synthPresetDump, synthPresetDumpSize);
    message[4] = high7 (value);
    message[5] = low7 (value);
    putBlock (message, 6, preset.bytes, SynthPresetData::size);
    return message;
}

SysExMessage stepPosition (const uint8_t (&positions)[4])
{
    return shortMessage (SysExCommand::stepPosition, positions[0], positions[1], positions[2], positions[3]);
}

} // namespace kestova::sysex
