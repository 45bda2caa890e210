// Arbitrary bytes as a program, a synth-preset and a sequence file. A file that is read must give back its
// record when written and read again; a refused file must leave the record as it was.
#include "data/InstrumentFiles.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
template <typename Record> Record filled (uint8_t value)
{
    Record record;
    std::memset (&record, value, sizeof (record));
    return record;
}

template <typename Record> bool same (const Record& a, const Record& b)
{
    return std::memcmp (&a, &b, sizeof (Record)) == 0;
}

void check (bool condition)
{
    if (!condition)
        __builtin_trap();
}

template <typename Record, typename Read, typename Write>
void roundTrip (const std::vector<uint8_t>& file, Read read, Write write, int ignoredByte)
{
    const auto untouched = filled<Record> (0xA5);
    auto record = untouched;
    if (read (file.data(), file.size(), record) != kestova::FileProblem::none)
    {
        check (same (record, untouched));
        return;
    }

    const auto written = write (record);
    auto again = untouched;
    check (read (written.getData(), written.getSize(), again) == kestova::FileProblem::none);
    if (ignoredByte >= 0)
        reinterpret_cast<uint8_t*> (&again)[ignoredByte] = reinterpret_cast<const uint8_t*> (&record)[ignoredByte];
    check (same (record, again));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* bytes, size_t size);

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* bytes, size_t size)
{
    using namespace kestova;
    const std::vector<uint8_t> file (bytes, bytes + size); // exact size, so ASan sees overreads

    // The packing byte of a read program is kept as the file held it; files are written with 0 there.
    roundTrip<ProgramData> (file, ProgramFile::read, ProgramFile::bytesOf, ProgramData::packingByte);
    roundTrip<SynthPresetData> (file, SynthPresetFile::read, SynthPresetFile::bytesOf, -1);
    roundTrip<SequenceData> (file, SequenceFile::read, SequenceFile::bytesOf, -1);
    return 0;
}
