#pragma once

// Finding the rows of the editor's layout tables by what the tests know of them: caption, panel, byte.
#include "editor/layout/ProgramLayout.h"
#include "editor/layout/SystemLayout.h"
#include "editor/layout/TimbreLayout.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

/** The index of the first of rows[0 .. count - 1] that matches; a test failure naming `what` when none does. */
template <typename Rows, typename Match>
std::size_t findRow (const Rows& rows, std::size_t count, Match matches, const char* what)
{
    for (std::size_t i = 0; i < count; ++i)
        if (matches (rows[i]))
            return i;
    ADD_FAILURE() << "no row " << what;
    return 0;
}

/** The row of a table whose `byte` is this one (the SYNTH-8 knob, switch and list rows). */
template <typename Rows>
std::size_t rowWithByte (const Rows& rows, int byte)
{
    return findRow (rows, std::size (rows), [byte] (const auto& row) { return row.byte == byte; }, "for a byte");
}

inline std::size_t programRow (ProgramLayout::Parent parent, const char* caption)
{
    return findRow (
        ProgramLayout::rows, ProgramLayout::rows.size,
        [&] (const auto& row) { return row.parent == parent && std::strcmp (row.caption, caption) == 0; }, caption);
}

inline int timbreRow (TimbreLayout::Panel panel, const char* caption)
{
    return (int) findRow (
        TimbreLayout::rows, (std::size_t) TimbreLayout::numRows,
        [&] (const auto& row) { return row.panel == panel && std::strcmp (row.caption, caption) == 0; }, caption);
}

/** The n-th SYSTEM row with this caption (some captions stand twice). */
inline std::size_t systemRow (const char* caption, int n = 0)
{
    return findRow (
        SystemLayout::rows, SystemLayout::numRows,
        [&] (const auto& row) { return std::strcmp (row.caption, caption) == 0 && n-- == 0; }, caption);
}
