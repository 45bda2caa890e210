/*
 * Sends Arial and default sans-serif fonts to the embedded face that matches their boldness, and
 * every other font to JUCE's own lookup.
 */
#include "AppLookAndFeel.h"

#include "EmbeddedFonts.h"

juce::Typeface::Ptr AppLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    if (EmbeddedFonts::isSansFamily (font.getTypefaceName()))
        return EmbeddedFonts::sansTypeface (font.isBold());
    return juce::LookAndFeel_V4::getTypefaceForFont (font);
}

void AppLookAndFeel::installAsDefault()
{
    // Made once; repeated calls reinstall the same instance.
    static AppLookAndFeel instance;
    juce::LookAndFeel::setDefaultLookAndFeel (&instance);
    juce::Typeface::clearTypefaceCache();
}
