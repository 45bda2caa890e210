/*
 * Tests how CustomComboBox lays out its text label, draws its arrow, fill and outline, sizes popup
 * items through CBLookAndFeel, and shares one look and feel between boxes. The NameListBox fixture
 * makes every colour transparent except a red arrow. Painting into a cleared image and scanning
 * for visible pixels therefore finds the arrow alone. textLabelOf and render let each test read
 * the label child's bounds and the painted pixels.
 */
#include "controls/CustomComboBox.h"

#include "TestFonts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Returns the first Label child and throws if there is none, so a box without a label fails the
// test instead of yielding a null reference.
juce::Label& textLabelOf (juce::ComboBox& box)
{
    for (auto* child : box.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return *label;

    throw std::logic_error ("combo box without text label");
}

juce::Image render (juce::Component& c)
{
    // The image starts cleared, so pixels the box does not paint keep alpha 0, which the arrow
    // scan relies on.
    juce::Image image (juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    juce::Graphics g (image);
    c.paintEntireComponent (g, false);
    return image;
}

/** A box set up the way the editor's name lists are, with visible colours so its drawing can be read. */
struct NameListBox : ::testing::Test
{
    NameListBox()
    {
        box.setBounds (0, 0, 290, 44);
        box.getOwnLookAndFeel().comboBoxFont = arialOfHeight (25.0f);
        box.getOwnLookAndFeel().popupMenuFont = arialOfHeight (25.0f);
        box.setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
        box.setColour (juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
        box.setColour (juce::ComboBox::arrowColourId, arrowColour);
        box.setColour (juce::ComboBox::textColourId, juce::Colours::transparentBlack);
    }

    const juce::Colour arrowColour { 0xFFFF0000 };
    CustomComboBox box;
};
} // namespace

TEST_F (NameListBox, TextBesideTheArrowAndArrowCentredInTheButtonArea)
{
    EXPECT_EQ (textLabelOf (box).getBounds(), juce::Rectangle<int> (4, 1, 258, 42)); // width - height + 12
    EXPECT_EQ (textLabelOf (box).getFont().getHeight(), 25.0f);

    // Button area x 262 .. 289 (28 = height - 16 wide); arrow 14 x 11 with corners at y 16.5 and 27.5.
    const auto image = render (box);
    juce::Rectangle<int> arrow;

    // Unions every pixel with any alpha. The half-pixel edges at 16.5 and 27.5 touch rows 16
    // through 27, which gives a height of 12.
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() > 0)
                arrow = arrow.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : arrow.getUnion ({ x, y, 1, 1 });

    EXPECT_EQ (arrow, juce::Rectangle<int> (269, 16, 14, 12)); // 269 .. 283 across, 16.5 .. 27.5 down
    EXPECT_EQ (image.getPixelAt (276, 20), arrowColour);
}

TEST_F (NameListBox, WithoutArrowTheTextTakesTheWidthLessSixAndNoArrowIsDrawn)
{
    box.hideArrow();
    // Without the arrow the label width is 290 - 6 = 284.
    EXPECT_EQ (textLabelOf (box).getBounds(), juce::Rectangle<int> (4, 1, 284, 42));

    const auto image = render (box);
    EXPECT_EQ (image.getPixelAt (276, 20).getAlpha(), 0);
}

TEST_F (NameListBox, DisabledBoxDrawsItsArrowAtThirtyPercentAlpha)
{
    juce::Component parent;
    parent.addAndMakeVisible (box);
    parent.setEnabled (false); // disabled through its parent

    const auto pixel = render (box).getPixelAt (276, 20);
    // 0.3 of 255 is 76.5, and the tolerance of 1 accepts either rounding.
    EXPECT_NEAR (pixel.getAlpha(), 0.3 * 255, 1.0);
}

TEST_F (NameListBox, FillAndOutlineInTheBoxColours)
{
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colours::green);
    box.setColour (juce::ComboBox::outlineColourId, juce::Colours::blue);
    box.setEnabled (false); // fill and outline do not fade
    const auto image = render (box);

    // An interior pixel shows the full green fill and the top row shows the blue outline, even
    // though the box is disabled.
    EXPECT_EQ (image.getPixelAt (100, 20), juce::Colours::green);
    EXPECT_EQ (image.getPixelAt (100, 0).getBlue(), 0xFF);
    EXPECT_LT (image.getPixelAt (0, 0).getAlpha(), 64); // rounded corner
}

TEST (CustomComboBoxText, OtherSizesFollowTheFormula)
{
    struct Case
    {
        int width, height;
        bool arrow;
        juce::Rectangle<int> text;
    };

    // With the arrow, 225 - 40 + 12 = 197 wide; without it, 120 - 6 = 114. For the narrow box 20 -
    // 40 + 12 is negative, so the label width stops at 0.
    for (const auto& c : { Case { 225, 40, true, { 4, 1, 197, 38 } }, Case { 120, 35, false, { 4, 1, 114, 33 } },
                           Case { 20, 40, true, { 4, 1, 0, 38 } } }) // a box narrower than its arrow area
    {
        CustomComboBox box;

        if (! c.arrow)
            box.hideArrow();

        box.setBounds (0, 0, c.width, c.height);
        EXPECT_EQ (textLabelOf (box).getBounds(), c.text) << c.width << " x " << c.height;
    }
}

TEST (CustomComboBoxPopup, ItemsAreOnePointThreeTimesThePopupFontHigh)
{
    struct Case
    {
        float fontHeight;
        int standardHeight, itemHeight;
    };

    // The menu asks through the options overload; the standard item height does not count for items.
    for (const auto& c : { Case { 21.0f, 0, 27 }, Case { 23.0f, 40, 30 }, Case { 25.0f, 17, 32 } })
    {
        CBLookAndFeel lookAndFeel;
        lookAndFeel.popupMenuFont = arialOfHeight (c.fontHeight);
        int width = 0, height = 0;
        lookAndFeel.getIdealPopupMenuItemSizeWithOptions ("Bank A", false, c.standardHeight, width, height, {});
        EXPECT_EQ (height, c.itemHeight) << c.fontHeight;

        const auto textWidth = (int) std::ceil (arialOfHeight (c.fontHeight).getStringWidthFloat ("Bank A"));
        EXPECT_GT (textWidth, 0);
        // Item width is the text width rounded up plus twice the item height.
        EXPECT_EQ (width, textWidth + 2 * c.itemHeight);
        EXPECT_EQ (lookAndFeel.getPopupMenuFont(), arialOfHeight (c.fontHeight));
    }
}

TEST (CustomComboBoxPopup, SeparatorsAreFiftyWideAndHalfTheStandardHeight)
{
    CBLookAndFeel lookAndFeel;
    int width = 0, height = 0;
    // A separator's height is half the standard height in whole numbers, so 27 gives 13, while a
    // standard height of 0 gives 10 rather than 0.
    lookAndFeel.getIdealPopupMenuItemSizeWithOptions ({}, true, 27, width, height, {});
    EXPECT_EQ (width, 50);
    EXPECT_EQ (height, 13);

    lookAndFeel.getIdealPopupMenuItemSizeWithOptions ({}, true, 0, width, height, {});
    EXPECT_EQ (height, 10);
}

TEST (CustomComboBox, BoxesShareALookAndFeelUntilOneIsChangedAlone)
{
    // The weak_ptr watches the shared look and feel without keeping it alive, so the last check
    // can tell when the boxes release it.
    std::weak_ptr<CBLookAndFeel> watched;
    {
        CustomComboBox a, b;
        a.setBounds (0, 0, 290, 44);
        EXPECT_EQ (&a.getComboLookAndFeel(), &b.getComboLookAndFeel()); // the default one

        auto shared = std::make_shared<CBLookAndFeel>();
        shared->comboBoxFont = arialOfHeight (23.0f);
        watched = shared;
        a.useLookAndFeel (shared);
        // After the move the local pointer is empty, which leaves the two boxes as the only
        // owners.
        b.useLookAndFeel (std::move (shared));
        EXPECT_EQ (&a.getLookAndFeel(), &b.getLookAndFeel());
        // Using the shared look and feel applies its 23 px comboBoxFont to the box's label
        // straight away.
        EXPECT_EQ (textLabelOf (a).getFont().getHeight(), 23.0f);

        // Changed alone, a box gets its own copy of the fonts and arrow; the other keeps the shared one.
        b.hideArrow();
        EXPECT_TRUE (a.getComboLookAndFeel().showArrow);
        EXPECT_FALSE (b.getComboLookAndFeel().showArrow);
        EXPECT_EQ (b.getComboLookAndFeel().comboBoxFont.getHeight(), 23.0f);
        EXPECT_EQ (&a.getLookAndFeel(), watched.lock().get());
        EXPECT_NE (&b.getLookAndFeel(), watched.lock().get());
    }
    EXPECT_TRUE (watched.expired()); // let go with the last box that used it
}
