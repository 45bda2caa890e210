#include "CustomComboBox.h"

#include <cmath>

juce::Font CBLookAndFeel::getPopupMenuFont() { return popupMenuFont; }

void CBLookAndFeel::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator,
                                               int standardMenuItemHeight, int& idealWidth, int& idealHeight)
{
    if (isSeparator)
    {
        idealWidth = 50;
        idealHeight = standardMenuItemHeight > 0 ? standardMenuItemHeight / 2 : 10;
        return;
    }

    idealHeight = juce::roundToInt (popupMenuFont.getHeight() * 1.3f);
    idealWidth = (int) std::ceil (popupMenuFont.getStringWidthFloat (text)) + 2 * idealHeight;
}

void CBLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int buttonX, int buttonY,
                                  int buttonW, int buttonH, juce::ComboBox& box)
{
    constexpr float cornerSize = 3.0f;

    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, cornerSize);

    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle (0.5f, 0.5f, (float) juce::jmax (width - 1, 0), (float) juce::jmax (height - 1, 0),
                            cornerSize, 1.0f);

    if (! showArrow)
        return;

    const float x = (float) buttonX, y = (float) buttonY, w = (float) buttonW, h = (float) buttonH;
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
    const int width = showArrow ? box.getWidth() - box.getHeight() + 12 : box.getWidth() - 6;
    label.setBounds (4, 1, width, box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
}

CustomComboBox::CustomComboBox() : juce::ComboBox (juce::String()) { setLookAndFeel (ownLookAndFeel.get()); }

void CustomComboBox::hideArrow()
{
    ownLookAndFeel->hideArrow();
    resized(); // the text takes the arrow's place at once, not at the next resize
    repaint();
}
