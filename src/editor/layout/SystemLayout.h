#pragma once

// The SYSTEM page: its settings content and every control on it as one row: kind, place, width, caption,
// the SystemData byte it shows, the system parameter that sends it, how the byte is shown and stepped.
// The editor sets the controls up, refreshes and edits them from these rows; the artwork generator draws
// the captions and fields of the content picture from the same rows. Plain constexpr data.

#include "FrameLayout.h"
#include "data/SystemForm.h"

#include <cstddef>
#include <cstdint>

namespace SystemLayout
{
using FrameLayout::Point;
using kestova::SystemForm;

constexpr FrameLayout::Point storeButtonPlace{928, 581};
constexpr FrameLayout::Bounds viewportBounds{18, 24, 987, 533};
constexpr int contentWidth = 970;
constexpr int contentHeight = 834;
constexpr const char* contentPicture = "system.content";

constexpr int valueHeight = 23;
constexpr int comboHeight = 40;
constexpr int stepButtonRise = 5;   // the -/+ buttons lie this much above their label
constexpr int incrementOffset = 61; // from the - button to the + button

enum class Kind : std::uint8_t
{
    value, // read-only value label with a - and + button
    combo
};

/** The name list of a combo row. */
enum class Names : std::uint8_t
{
    none,
    velocityCurve,
    eqShape,
    halfToFour,
    usbMidi,
    offOn,
    midiRouting,
    damperMode,
    polarity,
    autoOpenClosed,
    typeOneTwo
};

/** Rows whose state depends on another setting. */
enum class Rule : std::uint8_t
{
    plain,
    fixedVelocity,  // usable only while the velocity curve (byte 2) is Fixed; "----" otherwise
    shelvingQ,      // usable only while the EQ filter type (byte 4) is not Shelving; "----" otherwise
    sustainType,    // refills the sustain polarity list
    sustainPolarity // its list follows the sustain type (byte 18); "----" for Triple
};

constexpr int velocityCurveByte = 2;
constexpr int fixedVelocityCurve = 5;
constexpr int eqFilterTypeByte = 4;
constexpr int sustainTypeByte = 18;
constexpr int tripleSustainType = 2;
constexpr int altKeybChannelByte = 47;

struct Row
{
    Kind kind = Kind::combo;
    Point place{0, 0};
    int width = 0;
    const char* caption = ""; // as the content picture shows it
    int byte = 0;             // SystemData byte
    int parameter = 0;        // system parameter of its message
    SystemForm form = SystemForm::item;
    Names names = Names::none;
    int minimum = 0;
    int maximum = 127;
    int decrementX = 0; // value rows: the - button's x (the + button follows)
    Rule rule = Rule::plain;
};

constexpr Row valueRow (Point place, int width, const char* caption, int byte, int parameter, SystemForm form,
                        int minimum, int maximum, Rule rule = Rule::plain)
{
    return {Kind::value,
            place,
            width,
            caption,
            byte,
            parameter,
            form,
            Names::none,
            minimum,
            maximum,
            place.x + (width == 140 ? 160 : 102),
            rule};
}

constexpr Row comboRow (Point place, int width, const char* caption, int byte, int parameter, Names names,
                        Rule rule = Rule::plain)
{
    return {Kind::combo, place, width, caption, byte, parameter, SystemForm::item, names, 0, 127, 0, rule};
}

/** In construction order: KEYBOARD, EQUALIZER, MIDI SETTINGS, PEDAL SETUP. */
constexpr Row rows[] = {
    valueRow ({180, 70}, 140, "Transpose", 0, 0, SystemForm::transpose, 58, 70),
    valueRow ({180, 130}, 140, "Fine Tuning", 1, 1, SystemForm::fineTuning, 14, 114),
    valueRow ({180, 250}, 140, "Fixed Velocity", 3, 3, SystemForm::number, 0, 127, Rule::fixedVelocity),
    comboRow ({176, 182}, 274, "Velocity Curve", 2, 2, Names::velocityCurve),
    valueRow ({630, 130}, 80, "Low Freq", 5, 5, SystemForm::frequency, 23, 48),
    valueRow ({630, 190}, 80, "Mid Freq", 7, 7, SystemForm::frequency, 48, 88),
    valueRow ({630, 250}, 80, "High Freq", 9, 9, SystemForm::frequency, 88, 111),
    comboRow ({626, 62}, 214, "Filter Type", 4, 4, Names::eqShape),
    comboRow ({890, 122}, 80, "Q", 6, 6, Names::halfToFour, Rule::shelvingQ),
    comboRow ({890, 182}, 80, "Q", 8, 8, Names::halfToFour),
    comboRow ({890, 242}, 80, "Q", 10, 10, Names::halfToFour, Rule::shelvingQ),
    comboRow ({176, 372}, 274, "Control Port", 11, 11, Names::usbMidi),
    valueRow ({180, 440}, 140, "Global Channel", 13, 12, SystemForm::globalChannel, 0, 16),
    comboRow ({176, 492}, 274, "Multi Channels", 12, 13, Names::offOn),
    valueRow ({180, 560}, 140, "Alt. Keyb Ch", altKeybChannelByte, 14, SystemForm::altKeybChannel, 0, 31),
    comboRow ({176, 612}, 274, "Local Control", 14, 15, Names::offOn),
    comboRow ({176, 672}, 274, "Tx/Rx Program", 15, 16, Names::offOn),
    comboRow ({176, 732}, 274, "Tx/Rx CC", 16, 17, Names::offOn),
    comboRow ({176, 792}, 274, "Soft Thru", 17, 18, Names::midiRouting),
    comboRow ({626, 372}, 142, "Sustain Type", sustainTypeByte, 19, Names::damperMode, Rule::sustainType),
    comboRow ({860, 372}, 110, "Polarity", 19, 20, Names::autoOpenClosed, Rule::sustainPolarity),
    comboRow ({626, 432}, 142, "Prog +/- Type", 38, 29, Names::polarity),
    comboRow ({860, 432}, 110, "Polarity", 37, 28, Names::autoOpenClosed),
    comboRow ({626, 492}, 142, "FS1 Polarity", 20, 22, Names::autoOpenClosed),
    comboRow ({626, 552}, 142, "FS2 Polarity", 21, 23, Names::autoOpenClosed),
    comboRow ({626, 612}, 142, "FC1 Type", 22, 24, Names::typeOneTwo),
    comboRow ({626, 672}, 142, "FC2 Type", 25, 26, Names::typeOneTwo),
};
constexpr std::size_t numRows = sizeof (rows) / sizeof (rows[0]);

constexpr int countOf (Kind kind)
{
    int n = 0;
    for (const auto& row : rows)
        n += row.kind == kind ? 1 : 0;
    return n;
}

constexpr int numValueLabels = countOf (Kind::value);
constexpr int numComboBoxes = countOf (Kind::combo);
static_assert (numValueLabels == 8 && numComboBoxes == 19);

/** The row's index among the rows of its kind: its control's index in the member array of that kind. */
constexpr int slotOf (std::size_t rowIndex)
{
    int n = 0;
    for (std::size_t i = 0; i < rowIndex && i < numRows; ++i)
        n += rows[i].kind == rows[rowIndex].kind ? 1 : 0;
    return n;
}
} // namespace SystemLayout
