/*
 * Turns a SYSTEM setting's stored byte into its label text according to its SystemForm, using the
 * shared text and value tables.
 */
#include "SystemTexts.h"

#include "DisplayTexts.h"
#include "NameTables.h"
#include "TextTables.h"
#include "ValueTables.h"

namespace kestova
{

juce::String systemValueText (SystemForm form, int byte)
{
    switch (form)
    {
    case SystemForm::transpose:
        // Byte 64 is the centre and shows zero.
        return signedNumberText ((float)(byte - 64), 0);
    case SystemForm::fineTuning:
        return fineTuningTexts[byte - 14]; // empty outside 14..114
    case SystemForm::number:
        return juce::String (byte);
    case SystemForm::frequency:
        // The byte is checked against the table's size before indexing, so an out-of-range byte
        // gives an empty text.
        return byte >= 0 && byte < (int)frequencyHzValues.size()
                   ? juce::String (frequencyHzValues[(std::size_t)byte]) + "Hz"
                   : juce::String();
    case SystemForm::globalChannel:
        return byte == 0 ? juce::String ("OFF") : juce::String (byte);
    case SystemForm::altKeybChannel:
        return midiChannelNames[byte];
    case SystemForm::item:
        // Item settings are shown by selecting a combo item, so no label text is made and they get
        // the empty string.
        break;
    }
    return {};
}

} // namespace kestova
