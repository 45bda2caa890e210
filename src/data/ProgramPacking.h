#pragma once

#include <cstdint>

namespace kestova
{

/** The program bytes that hold 8-bit values, in the order of their bits in the packing byte. */
constexpr int programHighBitBytes[7] = { 28, 197, 198, 199, 221, 222, 223 };

/** 7-bit codec of a 432-byte program record, in place; the program file and the program dump message both
    carry the record this way. Packing moves bit 7 of each of the seven 8-bit bytes into bit k of the packing
    byte 367 and clears it in the byte; bit 7 of byte 367 is kept. Unpacking adds 128 * bit k of byte 367 to
    the k-th byte (modulo 256) and leaves byte 367 as it is. */
void packProgramHighBits (uint8_t* program, bool pack) noexcept;

} // namespace kestova
