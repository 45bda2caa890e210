/*
 * Turns an effect unit's byte into the text its control shows, and a typed text back into a byte,
 * both chosen by the field's EffectForm. EffectContext carries the neighbouring bytes some forms
 * need: the sync flag, the Wah type and the master tempo. Table forms bound-check against the
 * value table's size and append a unit; name forms index a name list. Typed texts go through
 * typedInteger or typedNumber and a conversion, then are clamped to the caller's minimum..maximum,
 * while a name that matches nothing gives -1.
 */
#include "EffectTexts.h"

#include "Conversions.h"
#include "DisplayTexts.h"
#include "NameTables.h"
#include "Records.h"
#include "TextTables.h"
#include "TypedValues.h"
#include "ValueTables.h"

namespace kestova
{
namespace
{
    // Only the array's size is used: a byte of 255 against a 15-entry table is outside, so the
    // caller returns an empty text.
    template <typename Entry, std::size_t size> bool inTable (const std::array<Entry, size>&, int byte) noexcept
    {
        return byte >= 0 && static_cast<std::size_t> (byte) < size;
    }

    /** A whole-number table entry followed by its unit, empty outside the table. */
    template <typename Entry, std::size_t size>
    juce::String wholeText (const std::array<Entry, size>& table, int byte, const char* unit)
    {
        // The entry is cast to int, so the text shows whole digits whatever the table's element
        // type.
        return inTable (table, byte) ? juce::String ((int)tableEntry (table, byte)) + unit : juce::String();
    }

    /** A table entry with one decimal followed by its unit, empty outside the table. */
    template <typename Entry, std::size_t size>
    juce::String oneDecimalText (const std::array<Entry, size>& table, int byte, const char* unit)
    {
        // Going through fixedDecimalText rounds half up to one decimal, as every other decimal
        // text does.
        return inTable (table, byte) ? fixedDecimalText ((double)tableEntry (table, byte), 1) + unit : juce::String();
    }

    juce::String rateText (int byte, bool synced)
    {
        // Synced bytes count in steps of 8 per division, so byte 24 shows division entry 3.
        // Unsynced bytes index the 0..10 texts directly.
        return synced ? tempoDivisionNames[byte >> 3] : zeroToTenTexts[byte];
    }
} // namespace

const juce::StringArray& effectNameList (EffectNames names) noexcept
{
    // A static empty list gives none a reference that outlives the call.
    static const juce::StringArray none;
    switch (names)
    {
    case EffectNames::tremoloMode:
        return tremoloModeNames;
    case EffectNames::chorusType:
        return chorusTypeNames;
    case EffectNames::flangerType:
        return flangerTypeNames;
    case EffectNames::phaserStage:
        return phaserStageNames;
    case EffectNames::wahMode:
        return wahModeNames;
    case EffectNames::ampModel:
        return ampModelNames;
    case EffectNames::delayType:
        return delayTypeNames;
    case EffectNames::ringModControl:
        return ringModControlNames;
    case EffectNames::none:
        break;
    }
    return none;
}

juce::String effectValueText (EffectForm form, int byte, const EffectContext& context)
{
    switch (form)
    {
    case EffectForm::number:
        return juce::String (byte);
    case EffectForm::zeroToTen:
        return zeroToTenTexts[byte];
    case EffectForm::plusMinusFive:
        return plusMinusFiveTexts[byte];
    case EffectForm::gain:
        return gainText (byte);
    case EffectForm::rate:
        return rateText (byte, context.synced);
    case EffectForm::waveform:
        return waveformNames[byte];
    case EffectForm::degrees:
        return wholeText (degreeValues, byte, " deg");
    case EffectForm::preDelay:
        return oneDecimalText (oneToFiftyValues, byte, " ms");
    case EffectForm::frequency:
        return wholeText (frequencyHzValues, byte, " Hz");
    case EffectForm::quality:
        return oneDecimalText (halfToEightValues, byte, "");
    case EffectForm::shortTime:
        return wholeText (shortTimeMsValues, byte, " ms");
    case EffectForm::longTime:
        return wholeText (longTimeMsValues, byte, " ms");
    case EffectForm::threshold:
        return thresholdText (byte);
    case EffectForm::slowRpm:
        return oneDecimalText (slowRpmValues, byte, " RPM");
    case EffectForm::fastRpm:
        return oneDecimalText (fastRpmValues, byte, " RPM");
    case EffectForm::slowFast:
        // Only byte 0 reads "Slow"; every other byte reads "Fast".
        return byte == 0 ? "Slow" : "Fast";
    case EffectForm::filterMode:
        return filterModeNames[byte];
    case EffectForm::ratio:
        return ratioNames[byte];
    case EffectForm::sineSquare:
        // The names are offset by one: byte 1 is entry 0, byte 2 is entry 1, and byte 0 has no
        // name.
        return byte >= 1 ? sineSquareNames[byte - 1] : juce::String();
    case EffectForm::delayTime:
        // While synced, the text is the division, two spaces and the master tempo; the stored time
        // is not shown.
        return context.synced ? tempoDivisionNames[byte >> 3] + "  " + juce::String (context.masterTempo)
                              : delayTimeTexts[byte];
    case EffectForm::wahSpeed:
        // Wah type 0 shows the plain number, 1 a rate that depends on sync, and 2 a 0..10 value.
        switch (context.wahType)
        {
        case 0:
            return juce::String (byte);
        case 1:
            return rateText (byte, context.synced);
        case 2:
            return zeroToTenTexts[byte];
        default:
            return {};
        }
    // These are shown by a switch or a combo, so they have no text.
    case EffectForm::toggle:
    case EffectForm::comboItem:
        break;
    }
    return {};
}

int typedEffectByte (EffectForm form, const juce::String& text, int minimum, int maximum, const EffectContext& context)
{
    // within clamps to the caller's range. found lets a negative (nothing named) through as -1 and
    // clamps a real index.
    const auto within = [minimum, maximum] (int value) { return clampValue (value, minimum, maximum); };
    const auto found = [&within] (int index) { return index < 0 ? -1 : within (index); };
    // The typed text is trimmed before the lookup; a negative result is taken as no match.
    const auto name = [&text] (const juce::StringArray& names) { return indexOfName (names, text.trim()); };

    switch (form)
    {
    case EffectForm::number:
        return within (typedInteger (text));
    case EffectForm::zeroToTen:
        // "5" becomes 5 * 12.7 + 0.5 = 64.0, so byte 64.
        return within (byteFromZeroToTen (typedNumber (text)));
    case EffectForm::plusMinusFive:
        return within (byteFromPlusMinusFive (typedNumber (text)));
    case EffectForm::gain:
        // "+3" becomes 3 / 0.2 + 64.5 = 79.5, truncated to byte 79.
        return within (byteFromPlusMinusTwelve (typedNumber (text)));
    case EffectForm::rate:
        if (!context.synced)
            return within (byteFromZeroToTen (typedNumber (text)));
        // Multiplying the index by 8 mirrors the display's byte >> 3: index 3 stores 24, which
        // reads back as entry 3.
        return found (name (tempoDivisionNames) < 0 ? -1 : name (tempoDivisionNames) * 8);
    case EffectForm::waveform:
        return found (name (waveformNames));
    case EffectForm::degrees:
        return within (byteFromDegrees (typedInteger (text)));
    case EffectForm::preDelay:
        return within (byteFromOneToFifty (typedNumber (text)));
    case EffectForm::frequency:
        return within (byteFromFrequencyHz (typedNumber (text)));
    case EffectForm::quality:
        return within (indexFromHalfToEight (typedNumber (text)));
    case EffectForm::shortTime:
        return within (byteFromShortTimeMs (typedInteger (text)));
    case EffectForm::longTime:
        return within (byteFromLongTimeMs (typedInteger (text)));
    case EffectForm::threshold:
        // Limiting to -1000..1000 first keeps the sum far from int overflow. "-20" stores 107,
        // which shows again as "-20 dB".
        return within (clampValue (typedInteger (text), -1000, 1000) + 127);
    case EffectForm::slowRpm:
        return within (byteFromSlowRpm (typedNumber (text)));
    case EffectForm::fastRpm:
        return within (byteFromFastRpm (typedNumber (text)));
    case EffectForm::slowFast:
        return found (name (slowFastNames));
    case EffectForm::filterMode:
        return found (name (filterModeNames));
    case EffectForm::ratio:
        return found (name (ratioNames));
    case EffectForm::sineSquare:
        // The + 1 mirrors the display's byte - 1, so "Square" (entry 1) stores 2.
        return found (name (sineSquareNames) < 0 ? -1 : name (sineSquareNames) + 1);
    case EffectForm::wahSpeed:
    {
        // A scratch unit holds only the Wah type and the sync flag (byte 12), so that
        // parseFxRateText can read them as it reads a stored unit. jlimit keeps the type within
        // one byte.
        FxData unit{};
        unit.bytes[FxData::firstTypeParameter] = (uint8_t)juce::jlimit (0, 255, context.wahType);
        unit.bytes[12] = context.synced ? 1 : 0;
        const int value = parseFxRateText (unit, text);
        // Any negative result, such as -8 for a text naming no division or a negative typed
        // Control number, becomes -1 instead of being clamped.
        return value < 0 ? -1 : within (value);
    }
    // These forms are never typed, so they store nothing.
    case EffectForm::delayTime:
    case EffectForm::toggle:
    case EffectForm::comboItem:
        break;
    }
    return -1;
}

} // namespace kestova
