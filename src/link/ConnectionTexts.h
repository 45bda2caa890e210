#pragma once

/*  What the connection shows: the titles, buttons and messages of the search box and of its failures.
    Blanks at the ends and inside are part of the texts; "\n" is a line break. */

namespace kestova::connectionText
{

constexpr const char* searchTitle = "Kestova";
constexpr const char* searching = "  Searching for the connected device...  ";
constexpr const char* cancelButton = "Cancel";
constexpr int cancelCode = 2;

constexpr const char* failureTitle = "Connection Failed";
constexpr const char* okButton = "OK";
constexpr int okCode = 1;

constexpr const char* deviceNotFound = "  Device not found!  Please, check USB connection and retry...  ";
constexpr const char* portInUse = "  The midi port may be in use by another  \n  application. Please, close it and retry.  ";
constexpr const char* failedToReceive = "  Failed to receive data.  Please, reconnect to the device.  ";
constexpr const char* connectionLost =
    "  The connection to the device has been lost.\n        Please, reconnect to the device.       ";

/** Followed by the oldest release the editor works with ("1.10") and " or later.". */
constexpr const char* firmwareOutOfDate = "  Kestova firmware is out of date!       \n  Please, update firmware to rel ";
constexpr const char* firmwareOutOfDateEnd = " or later.";
constexpr const char* editorTooOld = "  Kestova Editor is too old!      \n  Please, upgrade to the latest editor.";

/** The words a port's name must contain, all of them, case-sensitively. */
constexpr const char* portNameWords[] = { "Corbelin", "Kestova", "2" };

} // namespace kestova::connectionText
