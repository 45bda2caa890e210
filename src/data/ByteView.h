#pragma once

#include <cstdint>

namespace kestova
{

/** A bounded window onto bytes of a record. Reads outside the window give 0 and writes outside it
    change nothing, so an index that came from a message or a file can never reach another field. */
class ByteView
{
public:
    ByteView() = default;
    ByteView (uint8_t* first, int count) noexcept : start (first), length (first != nullptr ? count : 0) {}

    int size() const noexcept { return length; }
    bool isValid() const noexcept { return start != nullptr; }
    bool contains (int index) const noexcept { return index >= 0 && index < length; }

    uint8_t get (int index) const noexcept { return contains (index) ? start[index] : uint8_t { 0 }; }

    /** Writes the byte if the index lies inside the window; returns false (and writes nothing) otherwise. */
    bool set (int index, uint8_t value) noexcept
    {
        if (! contains (index))
            return false;
        start[index] = value;
        return true;
    }

    /** The byte's address, or nullptr outside the window. */
    uint8_t* at (int index) const noexcept { return contains (index) ? start + index : nullptr; }

    uint8_t* data() const noexcept { return start; }

private:
    uint8_t* start = nullptr;
    int length = 0;
};

} // namespace kestova
