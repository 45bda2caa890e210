#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/*  The instrument's SysEx frame and command set. Every message, both ways:
        F0, manufacturer id, model id, command, data bytes laid out per command, F7.
    Bytes are numbered by their place in the whole message (F0 is byte 0). There is no checksum and no
    length field: each side knows a command's layout from its code. */

namespace kestova
{

constexpr uint8_t sysexStart = 0xF0;
constexpr uint8_t sysexEnd = 0xF7;
constexpr uint8_t sysexManufacturerId = 0x31;
constexpr uint8_t sysexModelId = 0x1C;

/** Bytes before the data: F0, manufacturer, model, command. */
constexpr int sysexHeaderSize = 4;

/** The common message: header, four data bytes, F7. */
constexpr int shortMessageSize = 9;

/** The receive buffer's size; longer messages are ignored whole. */
constexpr int receiveBufferSize = 1024;

enum class SysExCommand : uint8_t
{
    ack = 0x00,
    ping = 0x01,
    versionInfo = 0x02,
    parameter = 0x08,
    commonValue = 0x09,
    zoneValue = 0x0A,
    fx1Value = 0x0B,
    fx2Value = 0x0C,
    reverbValue = 0x0D,
    systemValue = 0x0E,
    programSelection = 0x0F,
    fxDump = 0x10,
    programDump = 0x11,
    selectProgram = 0x12,
    programName = 0x13,
    storeProgram = 0x14,
    timbreValue = 0x15,
    timbreDump = 0x16,
    storeTimbre = 0x18,
    songPartProgram = 0x1D,
    songEntry = 0x1E,
    selectSong = 0x1F,
    selectSongPosition = 0x21,
    selectSongBank = 0x22,
    pageTab = 0x24,
    sectionOrder = 0x26,
    dumpRequest = 0x27,
    systemDump = 0x28,
    storeSystem = 0x29,
    timbreCurve = 0x2B,
    storeTimbreCurve = 0x2C,
    moduleVersion = 0x2D,
    synthPresetDump = 0x2E,
    sequenceValue = 0x30,
    stepPosition = 0x31,
    storeUserSequence = 0x33,
    sequenceDump = 0x34
};

/** Sizes of the block messages (header, address bytes, record, F7). */
constexpr int fxDumpSize = 31;
constexpr int programDumpSize = 439;
constexpr int programNameMaxSize = 27;
constexpr int timbreDumpSize = 39;
constexpr int songEntrySize = 35;
constexpr int sectionOrderSize = 12;
constexpr int systemDumpSize = 59;
constexpr int timbreCurveSize = 135;
constexpr int synthPresetDumpSize = 71;
constexpr int sequenceDumpSize = 75;
constexpr int versionInfoSize = 11;

/** A complete message, F0 to F7. */
using SysExMessage = std::vector<uint8_t>;

} // namespace kestova
