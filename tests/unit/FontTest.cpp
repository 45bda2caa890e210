/*
 * Checks that a request for Arial, plain or bold, gives the embedded Liberation Sans face in the
 * matching style with real glyph widths. It also checks that the shared arialFont() is that face
 * at height 14 with no horizontal scaling.
 */
#include "app/EmbeddedFonts.h"

#include <gtest/gtest.h>

TEST (Fonts, ArialResolvesToTheEmbeddedFace)
{
    for (bool bold : { false, true })
    {
        juce::Font font ("Arial", 21.0f, bold ? juce::Font::bold : juce::Font::plain);
        auto typeface = font.getTypefacePtr();
        ASSERT_NE (typeface, nullptr);
        EXPECT_EQ (typeface->getName(), "Liberation Sans");
        EXPECT_EQ (typeface->getStyle(), bold ? "Bold" : "Regular");
        EXPECT_GT (font.getStringWidthFloat ("Kestova"), 40.0f); // real glyphs, not an empty face
    }
}

TEST (Fonts, GlobalFontIsHeightFourteenFromTheEmbeddedFace)
{
    EXPECT_FLOAT_EQ (arialFont().getHeight(), 14.0f);
    EXPECT_FLOAT_EQ (arialFont().getHorizontalScale(), 1.0f);
    EXPECT_EQ (arialFont().getTypefacePtr()->getName(), "Liberation Sans");
}
