#pragma once

// Places and texts of the confirmation panels' children (relative to their panel, which lies at
// FrameLayout::confirmPanelBounds). Plain constexpr data without dependencies.

namespace ConfirmLayout
{
struct Bounds
{
    int x, y, width, height;
};

struct Point
{
    int x, y;
};

constexpr Bounds nameEntryBounds{151, 81, 230, 36};
constexpr int nameEditorBorderTop = 6;
constexpr int nameEditorBorderLeft = 5;
constexpr float fontHeight = 25.0f;

constexpr Bounds messageLabelBounds{20, 60, 440, 100};

constexpr Point programLocationPlace{149, 154};
constexpr Point songBankPlace{149, 139};
constexpr int songBankWidth = 290;
constexpr Point songLocationPlace{149, 194};

constexpr Point confirmButtonPlace{226, 258};
constexpr Point cancelButtonPlace{352, 258}; // the store system panel's OK sits here too

constexpr const char* timbreQuestion =
    "Changes made to this timbre will be permanently stored. \nDo you want to proceed?  ";
constexpr const char* songListQuestionTail = " will be replaced with the edited list. \nDo you want to proceed?  ";
constexpr const char* systemNotice = "System has been stored successfully.";

// The song-list store paces its forty entries, then waits for the instrument before going back to the list.
constexpr int songEntryPauseMs = 2;
constexpr int songListSettleMs = 200;
} // namespace ConfirmLayout
