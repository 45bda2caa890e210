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

} // namespace kestova
