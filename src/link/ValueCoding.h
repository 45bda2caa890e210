#pragma once

#include <cstdint>

namespace kestova
{

/** A 14-bit value travels as two data bytes, high 7 bits first. Each half is kept to 7 bits so that no
    data byte can ever read as a status byte. */
constexpr uint8_t high7 (int value) noexcept { return (uint8_t) ((value >> 7) & 0x7F); }
constexpr uint8_t low7 (int value) noexcept { return (uint8_t) (value & 0x7F); }
constexpr int value14 (uint8_t high, uint8_t low) noexcept { return high * 128 + low; }

/** A single data byte: the low 7 bits of the value. */
constexpr uint8_t dataByte (int value) noexcept { return (uint8_t) (value & 0x7F); }

/** The program bytes that hold 8-bit values, in the order of their bits in the packing byte. */
constexpr int programHighBitBytes[7] = { 28, 197, 198, 199, 221, 222, 223 };

/** 7-bit codec of a 432-byte program record, in place. Packing moves bit 7 of each of the seven 8-bit
    bytes into bit k of the packing byte 367 and clears it in the byte; bit 7 of byte 367 is kept.
    Unpacking adds 128 * bit k of byte 367 to the k-th byte (modulo 256) and leaves byte 367 as it is. */
void packProgramHighBits (uint8_t* program, bool pack) noexcept;

} // namespace kestova
