/*
 * Converts a program record in place between its 7-bit transfer form and its full form by moving
 * bit 7 of seven bytes through the packing byte.
 */
#include "ProgramPacking.h"

#include "Records.h"

namespace kestova
{

void packProgramHighBits (uint8_t* program, bool pack) noexcept
{
    if (program == nullptr)
        return;

    uint8_t& packing = program[ProgramData::packingByte];

    for (int k = 0; k < 7; ++k)
    {
        uint8_t& byte = program[programHighBitBytes[k]];
        const auto bit = (uint8_t) (1u << k);

        if (pack)
        {
            // Only bit k of the packing byte changes.
            packing = (uint8_t) ((packing & ~bit) | ((byte & 0x80) != 0 ? bit : 0));
            byte = (uint8_t) (byte & 0x7F);
        }
        else if ((packing & bit) != 0)
        {
            byte = (uint8_t) (byte + 128);
        }
    }
}

} // namespace kestova
