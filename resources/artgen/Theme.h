#pragma once

#include <juce_graphics/juce_graphics.h>

/** The editor's flat dark theme: one palette, the embedded fonts and a few drawing primitives that every
    painter shares, so that all pictures look alike. */
namespace Theme
{
namespace Colours
{
const juce::Colour header { 0xFF141518 };
const juce::Colour window { 0xFF1B1C1F };
const juce::Colour column { 0xFF1F2124 };
const juce::Colour surface { 0xFF26282C };      // panels and contents
const juce::Colour surfaceRaised { 0xFF2D3035 }; // panel headers, strips, sub-panels
const juce::Colour rowLine { 0xFF34373C };
const juce::Colour outline { 0xFF44474D };
const juce::Colour well { 0xFF17181B };          // behind value entries
const juce::Colour face { 0xFF3A3D43 };          // dark button face
const juce::Colour faceLight { 0xFF5C6068 };     // dark button face, pressed
const juce::Colour text { 0xFFF0F0F0 };
const juce::Colour textDim { 0xFFA0A0A0 };
const juce::Colour caption { 0xFFB8BBC0 };
const juce::Colour textMuted { 0xFF767980 };
const juce::Colour blue { 0xFF388AF9 };
const juce::Colour orange { 0xFFE29047 };
const juce::Colour red { 0xFFD9362B };
const juce::Colour lampLit { 0xFFFF4A3A };
const juce::Colour lampDark { 0xFF3B2222 };
const juce::Colour lightField { 0xFFDDDDDD };
const juce::Colour black { 0xFF000000 };
} // namespace Colours

/** A font made from the embedded faces (never a system font). */
juce::Font font (float height, bool bold);

/** Releases the embedded faces (before JUCE's shutdown clean-up runs). */
void releaseFonts();

/** Space kept free between a caption and the sides of its area. */
constexpr float captionMargin = 3.0f;

/** Draws a caption fitted into an area, measured with the embedded font: '\n' breaks lines; a line that is
    too wide first makes the font a little smaller, then is wrapped at its blanks, and only then is the font
    made smaller still, never below 60 % of the asked height. The text keeps captionMargin from the sides of
    the area (left-aligned text at its right end only). A caption that cannot fit, or whose text would leave
    the picture, is recorded as a caption problem (see takeCaptionProblems). */
void drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, float height, bool bold,
               juce::Colour colour, juce::Justification justification = juce::Justification::centred);

/** The captions drawn since the last call that did not fit, one line each ("text: reason"), and forgets them. */
juce::StringArray takeCaptionProblems();

/** The contrast ratio of two colours (1 to 21) from their relative luminance, as the accessibility
    guidelines define it. */
float contrastRatio (juce::Colour a, juce::Colour b);

/** White or near-black, whichever reads better on a face. */
juce::Colour readableOn (juce::Colour face);

/** A flat rounded face with a one-pixel edge. */
void drawFace (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour fill, juce::Colour edge, float radius);

/** A recessed field for a value entry or list. */
void drawWell (juce::Graphics& g, juce::Rectangle<float> area);

/** A choice box: a framed field with a down arrow at its right end. */
void drawComboFrame (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour fill, juce::Colour edge,
                     juce::Colour arrow);

/** A small down-pointing triangle centred in an area. */
void drawDownArrow (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour);
} // namespace Theme
