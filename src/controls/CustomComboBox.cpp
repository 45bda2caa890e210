/*
 * Draws the editor's combo boxes and manages which CBLookAndFeel each box uses. A box starts on
 * one obtained from sharedWhileHeld, and useLookAndFeel can move it to another shared one.
 * getOwnLookAndFeel gives it a private copy before any change meant for that box alone, such as
 * hideArrow. ownsLookAndFeel records whether the current look-and-feel is that copy.
 */
#include "CustomComboBox.h"

#include "SharedWhileHeld.h"

#include <cmath>
#include <utility>

juce::Font CBLookAndFeel::getPopupMenuFont() { return popupMenuFont; }

void CBLookAndFeel::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator,
                                               int standardMenuItemHeight, int& idealWidth, int& idealHeight)
{
    if (isSeparator)
    {
        idealWidth = 50;
        // Half the standard height, or 10 when the height passed in is not positive.
        idealHeight = standardMenuItemHeight > 0 ? standardMenuItemHeight / 2 : 10;
        return;
    }

    idealHeight = juce::roundToInt (popupMenuFont.getHeight() * 1.3f);
    // Example: a 14-high font gives items 18 high (14 x 1.3 = 18.2, rounded) and as wide as the
    // text plus 36.
    idealWidth = (int) std::ceil (popupMenuFont.getStringWidthFloat (text)) + 2 * idealHeight;
}

void CBLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int buttonX, int buttonY,
                                  int buttonW, int buttonH, juce::ComboBox& box)
{
    constexpr float cornerSize = 3.0f;

    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, cornerSize);

    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    // The half-pixel inset puts the 1-pixel line on whole pixels instead of splitting it across
    // two.
    g.drawRoundedRectangle (0.5f, 0.5f, (float) juce::jmax (width - 1, 0), (float) juce::jmax (height - 1, 0),
                            cornerSize, 1.0f);

    if (! showArrow)
        return;

    const float x = (float) buttonX, y = (float) buttonY, w = (float) buttonW, h = (float) buttonH;
    // The triangle points down, is half the button's width and a quarter of its height, and is
    // centred in the button area.
    const float arrowW = w * 0.5f, arrowH = h * 0.25f;

    juce::Path arrow;
    arrow.addTriangle (x + (w - arrowW) / 2.0f, y + (h - arrowH) / 2.0f, //
                       x + (w + arrowW) / 2.0f, y + (h - arrowH) / 2.0f, //
                       x + w / 2.0f, y + (h + arrowH) / 2.0f);

    const auto colour = box.findColour (juce::ComboBox::arrowColourId);
    g.setColour (box.isEnabled() ? colour : colour.withMultipliedAlpha (0.3f));
    g.fillPath (arrow);
}

juce::Font CBLookAndFeel::getComboBoxFont (juce::ComboBox&) { return comboBoxFont; }

void CBLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // Example: a 100 x 24 box gives text 88 wide with the arrow and 94 wide without it.
    const int width = showArrow ? box.getWidth() - box.getHeight() + 12 : box.getWidth() - 6;
    label.setBounds (4, 1, width, box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
}

CBLookAndFeelOwner::CBLookAndFeelOwner() : boxLookAndFeel (sharedWhileHeld<CBLookAndFeel>()) {}

CustomComboBox::CustomComboBox() : juce::ComboBox (juce::String()) { setLookAndFeel (boxLookAndFeel.get()); }

void CustomComboBox::useLookAndFeel (std::shared_ptr<CBLookAndFeel> shared)
{
    if (shared == nullptr || shared == boxLookAndFeel)
        return;

    // Switched before the old one is let go: the box never holds a look-and-feel that has gone.
    auto previous = std::exchange (boxLookAndFeel, std::move (shared));
    // Any box switched here counts as sharing, so a later getOwnLookAndFeel makes a fresh copy.
    ownsLookAndFeel = false;
    setLookAndFeel (boxLookAndFeel.get());
}

CBLookAndFeel& CustomComboBox::getOwnLookAndFeel()
{
    if (! ownsLookAndFeel)
    {
        auto own = std::make_shared<CBLookAndFeel>();
        own->comboBoxFont = boxLookAndFeel->comboBoxFont;
        own->popupMenuFont = boxLookAndFeel->popupMenuFont;
        own->showArrow = boxLookAndFeel->showArrow;
        useLookAndFeel (std::move (own));
        // Set only after useLookAndFeel, which clears it.
        ownsLookAndFeel = true;
    }
    return *boxLookAndFeel;
}

void CustomComboBox::hideArrow()
{
    getOwnLookAndFeel().hideArrow();
    resized(); // the text takes the arrow's place at once, not at the next resize
    repaint();
}
