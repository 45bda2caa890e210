/*
 * Checks how AWLookAndFeel sizes alert windows from its alertFont field: the button height is the
 * font height times 1.4, cut to an integer; the message and window fonts are alertFont itself; the
 * button and title fonts are derived from it in Liberation Sans. A default-constructed look and
 * feel is used until alertFont is assigned.
 */
#include "controls/CustomAlertWindow.h"

#include "TestFonts.h"

#include <gtest/gtest.h>

TEST (AWLookAndFeel, ButtonsAndFontsFollowTheAlertFont)
{
    AWLookAndFeel lookAndFeel;
    juce::TextButton button;

    // Before the presenter sets its font: the default font's height (14) gives 19-pixel buttons.
    EXPECT_EQ (lookAndFeel.getAlertWindowButtonHeight(), (int) (juce::Font().getHeight() * 1.4));
    EXPECT_EQ (lookAndFeel.getAlertWindowButtonHeight(), 19);

    lookAndFeel.alertFont = arialOfHeight (20.0f);
    // 20 × 1.4 = 28.
    EXPECT_EQ (lookAndFeel.getAlertWindowButtonHeight(), 28);
    EXPECT_EQ (lookAndFeel.getAlertWindowMessageFont(), arialOfHeight (20.0f));
    EXPECT_EQ (lookAndFeel.getAlertWindowFont(), arialOfHeight (20.0f));

    // With alertFont at 20 and a 28-pixel button, the button font is 16 high; the title font below
    // is 22 high and bold.
    const auto buttonFont = lookAndFeel.getTextButtonFont (button, 28);
    EXPECT_FLOAT_EQ (buttonFont.getHeight(), 16.0f);
    EXPECT_EQ (buttonFont.getTypefacePtr()->getName(), "Liberation Sans");

    const auto titleFont = lookAndFeel.getAlertWindowTitleFont();
    EXPECT_FLOAT_EQ (titleFont.getHeight(), 22.0f);
    EXPECT_TRUE (titleFont.isBold());
    EXPECT_EQ (titleFont.getTypefacePtr()->getName(), "Liberation Sans");
    EXPECT_EQ (titleFont.getTypefacePtr()->getStyle(), "Bold");
}

TEST (AWLookAndFeel, ButtonHeightTruncatesAndButtonFontStaysAValidHeight)
{
    AWLookAndFeel lookAndFeel;
    juce::TextButton button;

    // 21 × 1.4 = 29.4, and the cast drops the fraction, giving 29 rather than a rounded 29.
    lookAndFeel.alertFont = arialOfHeight (21.0f); // 29.4
    EXPECT_EQ (lookAndFeel.getAlertWindowButtonHeight(), 29);

    lookAndFeel.alertFont = arialOfHeight (0.1f); // 0.08 is raised to the smallest font height
    // The button font stays at 0.1 even for a zero-height button, so it never drops to zero or
    // below.
    EXPECT_FLOAT_EQ (lookAndFeel.getTextButtonFont (button, 0).getHeight(), 0.1f);
}
