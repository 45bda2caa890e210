#pragma once

#include <cstring>

/** Two records of one type hold the same bytes. */
template <typename Record>
bool sameBytes (const Record& a, const Record& b)
{
    return std::memcmp (&a, &b, sizeof (Record)) == 0;
}
