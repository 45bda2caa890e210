#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The program-wide default look-and-feel: JUCE's own, with the Arial family (regular and bold) and the
    default sans-serif name mapped to the embedded faces. Installed before any control exists. */
class AppLookAndFeel : public juce::LookAndFeel_V4
{
public:
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

    /** Makes one instance the default look-and-feel and clears the typeface cache so that fonts made
        before the switch resolve again. */
    static void installAsDefault();
};
