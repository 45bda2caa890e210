#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Draws a CustomComboBox: a rounded box with a thin outline and an optional small arrow, the text with
    a 4-pixel left margin, and fonts of its own for the box text and the pop-up list's items. */
class CBLookAndFeel : public juce::LookAndFeel_V3
{
public:
    void hideArrow() { showArrow = false; }

    juce::Font getPopupMenuFont() override;

    /** Items are 1.3 x the pop-up font high (whatever the standard item height) and as wide as their
        text plus twice that height; separators are 50 wide and half the standard height high. */
    void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                    int& idealWidth, int& idealHeight) override;

    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox& box) override;

    juce::Font getComboBoxFont (juce::ComboBox&) override;

    /** The text spans (4, 1, width - height + 12, height - 2) beside the arrow, (4, 1, width - 6,
        height - 2) without it. */
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;

    juce::Font comboBoxFont;
    juce::Font popupMenuFont;
    bool showArrow = true;
};

/** Holds a combo box's look-and-feel. As a base placed before juce::ComboBox it is made before the box
    and released after it, so the box never draws with a deleted look-and-feel and need not be switched
    back to the default one (which would rebuild its text label) while it is being destroyed. */
struct CBLookAndFeelOwner
{
    CBLookAndFeelOwner();

    std::shared_ptr<CBLookAndFeel> boxLookAndFeel;
    bool ownsLookAndFeel = false; // made for this box alone, not shared
};

/** The editor's drop-down list, drawn by a CBLookAndFeel.

    Boxes drawn alike share one look-and-feel (a LookAndFeel is costly to make, and the editor has a
    hundred boxes): a new box starts on a shared one with the default fonts and the arrow, the editor
    gives each box the shared one of its kind, and a box changed on its own gets its own. */
class CustomComboBox : private CBLookAndFeelOwner, public juce::ComboBox
{
public:
    CustomComboBox();

    /** Draws with the given look-and-feel, shared with other boxes; it lives as long as a box uses it. */
    void useLookAndFeel (std::shared_ptr<CBLookAndFeel> shared);

    /** No arrow: the text takes nearly the whole width (this box alone). */
    void hideArrow();

    /** The look-and-feel the box draws with, shared or not. */
    const CBLookAndFeel& getComboLookAndFeel() const noexcept { return *boxLookAndFeel; }

    /** The box's own look-and-feel, to change for this box alone: made on first use with the fonts and
        arrow of the one it replaces, its colours JUCE's defaults. */
    CBLookAndFeel& getOwnLookAndFeel();

    /** The drawing shows no focus, so taking it repaints nothing. */
    void focusGained (juce::Component::FocusChangeType) override {}

    /** The box draws with its own look-and-feel, which no parent can change, so moving it into another
        parent need not rebuild its text label as a plain ComboBox does. */
    void parentHierarchyChanged() override {}

private:

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomComboBox)
};
