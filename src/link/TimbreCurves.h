#pragma once

#include "SysExProtocol.h"
#include "data/Records.h"

#include <array>

/*  The key curves of the electric and acoustic piano timbres. A timbre's curve code (byte 18, 59..69)
    selects a row of timbreCurves; the electric piano adds the depth-weighted curveDepthShape to it. */

namespace kestova
{

constexpr int numKeys = 128;
constexpr int numTimbreCurves = 11;
constexpr int firstCurveCode = 59;
constexpr int maxCurveDepth = 10;

constexpr int timbreCurveCodeByte = 18;
constexpr int timbreCurveDepthByte = 29;

/** The value sent for curve depth 0..10. */
extern const std::array<uint8_t, maxCurveDepth + 1> curveDepthSteps;

/** One signed offset per key, added with the weight depth / 10 to the electric piano curve. */
extern const std::array<int8_t, numKeys> curveDepthShape;

/** Row r is the curve of code 59 + r: rows 0..4 fall, row 5 is flat, rows 6..10 mirror rows 4..0. */
extern const std::array<std::array<uint8_t, numKeys>, numTimbreCurves> timbreCurves;

/** True for a curve code with a row (59..69). */
constexpr bool isCurveCode (int code) noexcept { return code >= firstCurveCode && code < firstCurveCode + numTimbreCurves; }

namespace sysex
{
    /** The curve message of an electric piano timbre (0x2B, or 0x2C with store 1): the row of its curve
        code plus the depth-weighted shape, clamped to 0..127. Empty when the timbre's code or depth has
        no table entry. */
    SysExMessage electricPianoCurve (const TimbreData& timbre, int store);

    /** The curve message of acoustic piano timbre 0..7: its row unchanged. Empty for a code without row. */
    SysExMessage pianoCurve (int timbre, const TimbreData& data, int store);
} // namespace sysex

} // namespace kestova
