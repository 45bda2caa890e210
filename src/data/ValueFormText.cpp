/*
 * Turns a stored byte into the text its control shows, by the field's ValueForm, and maps each
 * NameList value to its name table. valueText covers the forms whose text depends on the byte
 * alone. The master tempo and the tremolo speed have their own functions because they also read a
 * second byte. comboIndexOf serves the forms shown by a combo's selection instead of by text.
 */
#include "ValueFormText.h"

#include "DisplayTexts.h"
#include "NameTables.h"
#include "TextTables.h"

namespace kestova
{

const juce::StringArray& nameList (NameList list) noexcept
{
    // A function-local static, so the reference returned for none stays valid after the call
    // returns.
    static const juce::StringArray none;
    switch (list)
    {
        case NameList::pedalFunction: return pedalFunctionNames;
        case NameList::controllerTarget: return controllerTargetNames;
        case NameList::internalExternal: return internalExternalNames;
        case NameList::outputRouting: return outputRoutingNames;
        case NameList::midiUsb: return midiUsbNames;
        case NameList::ampModel: return ampModelNames2;
        case NameList::waveform: return waveformNames;
        case NameList::controlChange: return controlChangeNames;
        case NameList::synthParameter: return synthParameterNames;
        case NameList::oscillatorShape: return oscillatorShapeNames;
        case NameList::synthFilterType: return synthFilterTypeNames;
        case NameList::lfoShape: return lfoShapeNames;
        case NameList::modDestination: return modDestinationNames;
        case NameList::unisonMode: return unisonModeNames;
        case NameList::arpMode: return arpModeNames;
        case NameList::modSource: return modSourceNames;
        case NameList::none: break;
    }
    return none;
}

juce::String valueText (ValueForm form, int byte, NameList names)
{
    switch (form)
    {
        case ValueForm::number: return juce::String (byte);
        case ValueForm::offset: return offsetText (byte);
        case ValueForm::zeroToTen: return zeroToTenTexts[byte];
        case ValueForm::plusMinusFive: return plusMinusFiveTexts[byte];
        case ValueForm::gain: return gainText (byte);
        case ValueForm::note: return midiNoteNames[byte];
        case ValueForm::channel: return juce::String (byte + 1);
        // Byte 0 shows "OFF" and byte 5 shows "4"; typedByte adds the 1 back.
        case ValueForm::bankSelect: return byte == 0 ? juce::String ("OFF") : juce::String (byte - 1);
        case ValueForm::name: return nameList (names)[byte];
        case ValueForm::lowerUpper: return byte == 1 ? "Lower" : "Upper";
        case ValueForm::toggle:
        case ValueForm::comboItem:
        case ValueForm::routingItem:
        case ValueForm::masterTempo:
        case ValueForm::tremoloSpeed:
        case ValueForm::parameterCaption: break;
    }
    return {};
}

juce::String masterTempoText (int clockByte, int tempoByte)
{
    return clockByte != 0 ? juce::String ("----") : juce::String (tempoByte);
}

juce::String tremoloSpeedText (int syncByte, int speedByte)
{
    // Eight speed bytes share one division: bytes 16..23 all show division 2.
    return syncByte != 0 ? tempoDivisionNames[speedByte >> 3] : zeroToTenTexts[speedByte];
}

int comboIndexOf (ValueForm form, int byte) noexcept
{
    if (form == ValueForm::routingItem)
        return byte - 1;
    return form == ValueForm::comboItem ? byte : -1;
}

} // namespace kestova
