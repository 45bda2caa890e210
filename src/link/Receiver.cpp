/*
 * Checks and decodes what the instrument sends, and splits the handling between two threads.
 * routeOf checks header, size and table indexes. It sends the version answer and the acknowledged
 * dump request to the link thread, where answerOnLinkThread runs the handshake and ends dumps.
 * Every other valid message goes to the message thread, where progressOnArrival, noticeOnArrival
 * and storeReceived update dump progress, pick the notice and write the data, in the order receive
 * calls them. Each handler calls routeOf itself, and a message it ignores changes nothing.
 */
#include "Receiver.h"

#include "InternalMessage.h"
#include "SysExProtocol.h"
#include "ValueCoding.h"
#include "data/ProgramPacking.h"
#include "data/TimbreDecode.h"

#include <cstring>

namespace kestova::receiver
{

namespace
{
    using Command = SysExCommand;

    // With dumpRequest, these are the only acknowledged commands indexesInRange accepts.
    constexpr int bankAcknowledgements[] = { (int) Command::selectSongPosition, (int) Command::selectSongBank };

    bool isBankAcknowledgement (int acknowledged) noexcept
    {
        return acknowledged == bankAcknowledgements[0] || acknowledged == bankAcknowledgements[1];
    }

    /** The fewest bytes a received command needs (its layout up to F7), 0 for commands without a handler. */
    int layoutSize (int command) noexcept
    {
        // routeOf drops any message shorter than this, so handlers can read their fixed offsets;
        // longer messages pass.
        switch (command)
        {
            case (int) Command::ack:
            case (int) Command::parameter:
            case (int) Command::commonValue:
            case (int) Command::zoneValue:
            case (int) Command::fx1Value:
            case (int) Command::fx2Value:
            case (int) Command::reverbValue:
            case (int) Command::systemValue:
            case (int) Command::programSelection:
            case (int) Command::songPartProgram:
            case (int) Command::pageTab:
            case (int) Command::moduleVersion:
            case (int) Command::stepPosition:     return shortMessageSize;
            case (int) Command::versionInfo:      return versionInfoSize;
            case (int) Command::fxDump:           return fxDumpSize;
            case (int) Command::programDump:      return programDumpSize;
            case (int) Command::programName:      return 7; // number and F7: an empty name
            case (int) Command::timbreDump:       return timbreDumpSize;
            case (int) Command::songEntry:        return songEntrySize;
            case (int) Command::sectionOrder:     return sectionOrderSize;
            case (int) Command::systemDump:       return systemDumpSize;
            case (int) Command::synthPresetDump:  return synthPresetDumpSize;
            case (int) Command::sequenceDump:     return sequenceDumpSize;
            default:                        return 0;
        }
    }

    /** The table indexes a message carries, each checked against its table. */
    bool indexesInRange (int command, const uint8_t* bytes) noexcept
    {
        const int a = bytes[4], b = bytes[5];

        switch (command)
        {
            case (int) Command::ack:              return isBankAcknowledgement (b) || b == (int) Command::dumpRequest;
            // Section first, because the parameter count depends on the section.
            case (int) Command::parameter:        return a < numSections && b < sectionParameterCount (a);
            case (int) Command::zoneValue:        return b < numKeyZones;
            case (int) Command::fx1Value:
            case (int) Command::fx2Value:         return b < FxData::size;
            case (int) Command::reverbValue:      return b < 12;
            case (int) Command::systemValue:      return b < 38;
            case (int) Command::programSelection: return b < 11;
            case (int) Command::fxDump:           return b < numFxUnits;
            case (int) Command::programDump:
            // Both number bytes make one 14-bit program number, checked as a whole.
            case (int) Command::programName:      return ProgramNumber::isValid (value14 (bytes[4], bytes[5]));
            // entry is negative for a group and timbre pair outside the table, and storeReceived
            // uses the same entry as its index.
            case (int) Command::timbreDump:       return TimbreGroups::entry (a, b) >= 0;
            case (int) Command::songPartProgram:  return b < SongEntry::numParts;
            // The edited list (bank 9) is the editor's own: the instrument holds nine lists.
            case (int) Command::songEntry:        return SongDirectory::isInstrumentBank (a) && b < SongDirectory::songsPerBank;
            case (int) Command::moduleVersion:    return b < InstrumentData::numModules;
            case (int) Command::sequenceDump:     return b < numUserSequences;
            default:                        return true;
        }
    }

    // Bytes 6 and 7 form the short messages' 14-bit value. valueOf8 keeps its low 8 bits, so 300
    // stores as 44.
    int valueOf14 (const uint8_t* bytes) noexcept { return value14 (bytes[6], bytes[7]); }
    uint8_t valueOf8 (const uint8_t* bytes) noexcept { return (uint8_t) (valueOf14 (bytes) & 0xFF); }

    void copyBytes (void* destination, const uint8_t* source, int count) noexcept
    {
        std::memcpy (destination, source, (size_t) count);
    }

    juce::String latin1Name (const uint8_t* bytes, int size)
    {
        // Characters from byte 6 up to the first zero, at most 20, never past the message's F7.
        juce::juce_wchar chars[programNameLength + 1] {};
        // size - 1 - 6 counts the bytes before F7, so a 7-byte message gives an empty name and a
        // 27-byte one the full 20.
        const int available = std::min (programNameLength, size - 1 - 6);
        for (int i = 0; i < available && bytes[6 + i] != 0; ++i)
            chars[i] = (juce::juce_wchar) bytes[6 + i];
        return juce::String (juce::CharPointer_UTF32 (chars));
    }

    void storeProgramName (juce::StringArray& names, int number, const juce::String& name)
    {
        // Pads with empty names until number is the next index, where set appends. With two names
        // stored, number 4 adds two blanks, then the name as the fifth entry.
        while (names.size() < number)
            names.add ({});
        names.set (number, name);
    }
} // namespace

ReceiveRoute routeOf (const uint8_t* bytes, int size) noexcept
{
    // Anything not starting with F0, shorter than the header or longer than the receive buffer is
    // dropped.
    if (bytes == nullptr || size < sysexHeaderSize || size > receiveBufferSize || bytes[0] != sysexStart)
        return ReceiveRoute::ignore;

    if (bytes[1] != sysexManufacturerId || bytes[2] != sysexModelId)
        return ReceiveRoute::ignore;

    const int command = bytes[3];
    const int needed = layoutSize (command);
    // layoutSize rejects unknown commands and short messages first, so indexesInRange never reads
    // past the message.
    if (needed == 0 || size < needed || ! indexesInRange (command, bytes))
        return ReceiveRoute::ignore;

    // Acknowledgements of the two song bank commands stay on the message thread.
    if (command == (int) Command::versionInfo || (command == (int) Command::ack && bytes[5] == (int) Command::dumpRequest))
        return ReceiveRoute::linkThread;

    return ReceiveRoute::messageThread;
}

DumpProgress progressOnArrival (const uint8_t* bytes, int size, DumpProgress progress) noexcept
{
    // The panel's page tab carries no data.
    const bool data = routeOf (bytes, size) == ReceiveRoute::messageThread && bytes[3] != (int) Command::pageTab;
    // Only requested moves, to dataArriving; any other progress passes through unchanged.
    return data && progress == DumpProgress::requested ? DumpProgress::dataArriving : progress;
}

LinkAnswer answerOnLinkThread (const uint8_t* bytes, int size, ReceiverState& state) noexcept
{
    if (routeOf (bytes, size) != ReceiveRoute::linkThread)
        return {};

    if (bytes[3] == (int) Command::ack)
    {
        // While connected: the end of a dump the instrument sent. Otherwise the end of the attempt's dump, once
        // data has come since its request or its last end (data and an end after an end: a dump of its own).
        if (! state.connected && state.dumpProgress != DumpProgress::dataArriving)
            return {};
        // Back to requested, so a later acknowledgement ends a dump only after fresh data.
        if (! state.connected)
            state.dumpProgress = DumpProgress::requested;
        // The reply timeout stops and dumpComplete is posted, whether connected or connecting.
        return { LinkAction::stopReplyTimeout, { InternalMessage::dumpComplete, 0 } };
    }

    // The version answer: the handshake before the link is up, the keep-alive answer afterwards.
    if (state.connected)
    {
        state.deviceAlive = true;
        return {};
    }

    // One handshake per connect attempt: a later answer is an earlier attempt's ping answered late.
    if (state.dumpProgress != DumpProgress::noRequest)
        return {};

    state.formatLevel = bytes[4];
    // Major and minor become one number: 1 and 10 give 110, compared with minimumFirmwareRelease.
    state.firmwareRelease = bytes[7] * 100 + bytes[8];
    state.modelId = bytes[9];
    state.dumpProgress = DumpProgress::over; // unless the request goes out below

    // On a mismatch dumpProgress stays over, so no request goes out and later version answers are
    // ignored; the notice value tells which check failed.
    if (state.firmwareRelease < minimumFirmwareRelease)
        return { LinkAction::none, { InternalMessage::versionMismatch, firmwareTooOld }, true };
    if (state.formatLevel > maximumFormatLevel)
        return { LinkAction::none, { InternalMessage::versionMismatch, editorTooOld }, true };
    state.dumpProgress = DumpProgress::requested; // sent at once by the receiving thread
    return { LinkAction::sendDumpRequest, {}, true };
}

Notice noticeOnArrival (const uint8_t* bytes, int size, const ReceiverState& state) noexcept
{
    if (routeOf (bytes, size) != ReceiveRoute::messageThread)
        return {};

    const int command = bytes[3], a = bytes[4], b = bytes[5];

    switch (command)
    {
        case (int) Command::ack:
            // When connected, the notice puts the acknowledged command in the high byte and byte 7
            // in the low one. While connecting, nothing is posted.
            return state.connected ? Notice { InternalMessage::valueAcknowledged, b << 8 | bytes[7] } : Notice {};
        // Section and parameter rebuild the code parameter() was given: 2 and 3 give 0x0203.
        case (int) Command::parameter:        return { InternalMessage::parameterChanged, a << 8 | b };
        case (int) Command::commonValue:      return { InternalMessage::commonValueChanged, a << 8 | b };
        case (int) Command::zoneValue:        return { InternalMessage::zoneChanged, b };
        case (int) Command::fx1Value:
        // The command in the high byte tells the two fx units apart, the form indexedValue takes.
        case (int) Command::fx2Value:         return { InternalMessage::fxValueChanged, command << 8 | b };
        case (int) Command::reverbValue:      return { InternalMessage::reverbValueChanged, b };
        case (int) Command::systemValue:      return { InternalMessage::systemValueChanged, b };
        case (int) Command::programSelection: return { InternalMessage::selectionChanged, b };
        case (int) Command::fxDump:           return { InternalMessage::fxReceived, b << 8 | bytes[6] };
        // While connecting, a program dump belongs to the attempt's dump and posts nothing, as do
        // song part changes below.
        case (int) Command::programDump:      return state.connected ? Notice { InternalMessage::programReceived, 0 } : Notice {};
        case (int) Command::songPartProgram:  return state.connected ? Notice { InternalMessage::songPartChanged, b } : Notice {};
        case (int) Command::songEntry:
            // Entries that come while a song request waits are its answer, shown once at its acknowledgement.
            return state.connected && ! state.songAnswerAwaited
                       ? Notice { InternalMessage::songEntryReceived, a << 8 | b }
                       : Notice {};
        case (int) Command::pageTab:          return { InternalMessage::pageTabReceived, bytes[7] };
        case (int) Command::synthPresetDump:  return { InternalMessage::synthPresetReceived, value14 (bytes[4], bytes[5]) };
        case (int) Command::stepPosition:     return { InternalMessage::stepPositionReceived, 0 };
        default:                        return {};
    }
}

void storeReceived (const uint8_t* bytes, int size, InstrumentData& data, ReceiverState& state)
{
    if (routeOf (bytes, size) != ReceiveRoute::messageThread)
        return;

    const int command = bytes[3], a = bytes[4], b = bytes[5];
    // Most commands write the edit program; other records live elsewhere in data.
    auto& program = data.editProgram;

    switch (command)
    {
        case (int) Command::ack:
            state.ackValue = bytes[7];
            break;

        case (int) Command::parameter:
            if (auto* byte = program.parameterByte (a, b))
                *byte = valueOf8 (bytes);
            break;

        case (int) Command::commonValue:
            // b is an offset from ProgramData::splitMode.
            program.set (ProgramData::splitMode + b, valueOf8 (bytes));
            break;

        case (int) Command::zoneValue:
        {
            // Any field byte other than 0, 1 or 2 gives null, and nothing is stored.
            uint8_t* byte = bytes[6] == 0 ? program.zoneSide (b)
                          : bytes[6] == 1 ? program.zoneLowNote (b)
                          : bytes[6] == 2 ? program.zoneHighNote (b)
                                          : nullptr;
            if (byte != nullptr)
                *byte = bytes[7];
            break;
        }

        case (int) Command::fx1Value:
        case (int) Command::fx2Value:
            // fx1Value writes the first fx block, fx2Value the second; b was checked against
            // FxData::size.
            program.fx[command == (int) Command::fx1Value ? 0 : 1].bytes[b] = valueOf8 (bytes);
            break;

        case (int) Command::reverbValue:
            program.reverb[b] = valueOf8 (bytes);
            break;

        case (int) Command::systemValue:
            if (auto* byte = data.systemData.parameterByte (b))
                *byte = bytes[7];
            break;

        case (int) Command::programSelection:
            program.selections[b] = bytes[7];
            break;

        case (int) Command::fxDump:
            copyBytes (program.fx[b].bytes, bytes + 6, FxData::size);
            break;

        case (int) Command::programDump:
            // The number is kept first. After the copy, packProgramHighBits runs with false, the
            // counterpart of the true the programDump builder applies before sending.
            state.currentProgram = value14 (bytes[4], bytes[5]);
            copyBytes (&program, bytes + 6, ProgramData::size);
            packProgramHighBits (program.view().data(), false);
            break;

        case (int) Command::programName:
            storeProgramName (data.programNames, value14 (bytes[4], bytes[5]), latin1Name (bytes, size));
            break;

        case (int) Command::timbreDump:
        {
            const int entry = TimbreGroups::entry (a, b);
            copyBytes (data.timbres[entry].bytes, bytes + 6, TimbreData::size);
            // Every received timbre is quantised with its table entry.
            quantiseTimbre (data.timbres[entry], entry);
            break;
        }

        case (int) Command::songPartProgram:
            state.deviceSongPart = (uint32_t) b;
            // The part goes into the editor's current song, not one the message names; without
            // such a song only deviceSongPart changes.
            if (auto* song = data.song (state.currentSongBank, state.currentSongSlot))
                song->setPartProgram (b, valueOf14 (bytes));
            break;

        case (int) Command::songEntry:
        {
            state.deviceSongBank = (uint32_t) a;
            state.deviceSongSlot = (uint32_t) b;
            auto& song = data.songs[a][b];
            copyBytes (song.nameChars, bytes + 6, songNameLength);
            for (int w = 0; w < SongEntry::numParts; ++w)
                song.setPartProgram (w, value14 (bytes[26 + 2 * w], bytes[27 + 2 * w]));
            break;
        }

        case (int) Command::sectionOrder:
            copyBytes (data.sectionOrder, bytes + 6, 5);
            // The sixth entry never travels, so each receive resets it.
            data.sectionOrder[5] = InstrumentData::absentSection;
            break;

        case (int) Command::systemDump:
            copyBytes (&data.systemData, bytes + 6, SystemData::size);
            break;

        case (int) Command::moduleVersion:
            // Major and minor as one number: 2 and 5 store as 205.
            data.moduleVersions[b] = (uint16_t) (bytes[6] * 100 + bytes[7]);
            break;

        case (int) Command::synthPresetDump:
            copyBytes (program.synthPreset.bytes, bytes + 6, SynthPresetData::size);
            break;

        case (int) Command::stepPosition:
            copyBytes (state.stepPositions, bytes + 4, 4);
            break;

        case (int) Command::sequenceDump:
            copyBytes (data.userSequences[b].bytes, bytes + 6, SequenceData::size);
            break;

        default:
            break;
    }
}

Reception receive (const uint8_t* bytes, int size, InstrumentData& data, ReceiverState& state)
{
    switch (routeOf (bytes, size))
    {
        case ReceiveRoute::linkThread:
        {
            const auto answer = answerOnLinkThread (bytes, size, state);
            return { answer.action, answer.notice };
        }
        case ReceiveRoute::messageThread:
        {
            // Progress is updated first, and the notice comes from the state before the store
            // changes it.
            state.dumpProgress = progressOnArrival (bytes, size, state.dumpProgress);
            const auto notice = noticeOnArrival (bytes, size, state);
            storeReceived (bytes, size, data, state);
            return { LinkAction::none, notice };
        }
        case ReceiveRoute::ignore:
        default:
            return {};
    }
}

} // namespace kestova::receiver
