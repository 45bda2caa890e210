/*
 * Formats program names and numbers for display; a number becomes a bank letter and a two-digit
 * position, and item texts reuse that format.
 */
#include "ProgramNames.h"

namespace kestova
{

juce::String programNameOf (const ProgramData& program)
{
    // The extra zeroed element ends the text when all 20 name bytes are non-zero.
    juce::juce_wchar chars[programNameLength + 1] {};
    for (int i = 0; i < programNameLength && program.nameChars[i] != 0; ++i)
        chars[i] = (juce::juce_wchar) program.nameChars[i];
    return juce::String (juce::CharPointer_UTF32 (chars));
}

juce::String programNumberText (int program)
{
    if (! ProgramNumber::isValid (program))
        return {};
    // Example: program 37 is bank 2, slot 5, giving "C06".
    return juce::String::charToString ((juce::juce_wchar) ('A' + ProgramNumber::bank (program)))
           + juce::String (ProgramNumber::slot (program) + 1).paddedLeft ('0', 2);
}

juce::String programItemText (int program, const juce::StringArray& names)
{
    return programNumberText (program) + "  " + names[program];
}

juce::String programBankCaption (int bank)
{
    const auto letter = juce::String::charToString ((juce::juce_wchar) ('A' + bank));
    return "Program  " + letter + "01 - " + letter + "16";
}

} // namespace kestova
