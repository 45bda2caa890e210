/*
 * Tests CustomAlertWindow on its own, without the editor. Each window is first set up with the
 * font, escape setting and colours the presenter uses. The tests then check its look-and-feel and
 * buttons, the pixels it paints, its own modal loop, and the asynchronous path in which JUCE's
 * modal manager runs the callback and then deletes the window. Clicks and ends are posted with
 * callAsync where they must happen from inside the loop under test.
 */
#include "controls/CustomAlertWindow.h"

#include <gtest/gtest.h>

namespace
{
/** Sets a window up the way the editor's alert presenter does. */
void setUpAsTheEditorDoes (CustomAlertWindow& window, const juce::String& message)
{
    juce::Font font;
    font.setTypefaceName ("Arial");
    font.setHeight (20.0f);
    // Escape is turned off, and the colours set here are the ones the tests read back: a black
    // outline and text, and an almost opaque white background.
    window.setEscapeKeyCancels (false);
    window.getAlertLookAndFeel().alertFont = font;
    window.setColour (juce::AlertWindow::backgroundColourId, juce::Colour (0xF8FFFFFF));
    window.setColour (juce::AlertWindow::textColourId, juce::Colour (0xFF000000));
    window.setColour (juce::AlertWindow::outlineColourId, juce::Colour (0xFF000000));
    // Button colours go on the window's look-and-feel, which the first test shows is its own alert
    // look-and-feel and is shared with its buttons.
    window.getLookAndFeel().setColour (juce::TextButton::textColourOffId, juce::Colour (0xFF000000));
    window.getLookAndFeel().setColour (juce::TextButton::buttonColourId, juce::Colour (0xFFE2E2E2));
    window.setMessage (message);
}

// Returns the first TextButton child, or nullptr when the window has none.
juce::TextButton* buttonOf (juce::Component& window)
{
    for (auto* child : window.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*> (child))
            return button;

    return nullptr;
}
} // namespace

TEST (CustomAlertWindow, OwnLookAndFeelNoIconAndButtonsInTheAlertFont)
{
    CustomAlertWindow window ("Kestova", {});
    setUpAsTheEditorDoes (window, "  The file could not be saved.  ");
    window.addButton ("OK", 1);

    EXPECT_EQ (&window.getLookAndFeel(), &window.getAlertLookAndFeel());
    EXPECT_EQ (window.getAlertType(), juce::MessageBoxIconType::NoIcon);
    // The window is not opaque because the background colour has alpha 0xF8.
    EXPECT_FALSE (window.isOpaque());

    auto* ok = buttonOf (window);
    ASSERT_NE (ok, nullptr);
    EXPECT_EQ (ok->getHeight(), 28);
    EXPECT_EQ (&ok->getLookAndFeel(), &window.getAlertLookAndFeel());
    // The button text is expected at 16 points, even though the alert font set above is 20.
    EXPECT_FLOAT_EQ (ok->getLookAndFeel().getTextButtonFont (*ok, ok->getHeight()).getHeight(), 16.0f);
    EXPECT_EQ (ok->findColour (juce::TextButton::buttonColourId), juce::Colour (0xFFE2E2E2));
}

TEST (CustomAlertWindow, DrawsBackgroundTextAndOutline)
{
    struct Case
    {
        const char* title;
        const char* message;
    };

    // The cases are a title with a message, a title with an empty message and an empty title; each
    // must still give a sized window with visible text.
    for (const auto& c : { Case { "Kestova", "  Searching for the connected device...  " }, Case { "Kestova", "" },
                           Case { "", "  The file could not be saved.  " } })
    {
        CustomAlertWindow window (c.title, {});
        setUpAsTheEditorDoes (window, c.message);
        window.addButton ("Cancel", 2);
        ASSERT_GT (window.getWidth(), 0) << c.title << "/" << c.message;
        ASSERT_GT (window.getHeight(), 0);

        juce::Image image (juce::Image::ARGB, window.getWidth(), window.getHeight(), true);
        {
            juce::Graphics g (image);
            window.paintEntireComponent (g, false);
        }

        // The corner pixels belong to the outline, while the pixel three in from the corner is
        // already inside it and shows the background.
        EXPECT_EQ (image.getPixelAt (0, 0), juce::Colours::black);                    // outline
        EXPECT_EQ (image.getPixelAt (window.getWidth() - 1, window.getHeight() - 1), juce::Colours::black);
        const auto background = image.getPixelAt (3, 3); // 0xF8FFFFFF, give or take premultiplied rounding
        EXPECT_EQ (background.getAlpha(), 0xF8);
        EXPECT_GT (background.getBrightness(), 0.98f);

        bool textDrawn = false; // black pixels inside the text area

        // Looks in rows 10 to 69, with a 5-pixel margin at the sides, for any pixel darker than
        // 0.3 brightness, and stops at the first one.
        for (int y = 10; y < 70 && ! textDrawn; ++y)
            for (int x = 5; x < window.getWidth() - 5 && ! textDrawn; ++x)
                textDrawn = image.getPixelAt (x, y).getBrightness() < 0.3f;

        EXPECT_TRUE (textDrawn) << c.title << "/" << c.message;
    }
}

TEST (CustomAlertWindow, RunsItsOwnModalLoopUntilAButtonIsPressed)
{
    CustomAlertWindow window ("Kestova", {});
    setUpAsTheEditorDoes (window, "  Store the program?  ");
    window.addButton ("Yes", 1);
    window.addButton ("No", 0);

    bool wasShowing = false;
    // Posted before runModalLoop so that it runs from inside that loop, while the window is
    // showing.
    juce::MessageManager::callAsync ([&] {
        wasShowing = window.isShowing();
        window.triggerButtonClick ("Yes");
    });

    EXPECT_EQ (window.runModalLoop(), 1);
    EXPECT_TRUE (wasShowing);
}

TEST (CustomAlertWindow, AsynchronousWindowIsDeletedByTheModalManagerAfterItsCallback)
{
    // Allocated with new because the last argument of enterModalState, true, hands deletion to the
    // modal manager.
    auto* window = new CustomAlertWindow ("Kestova", {});
    setUpAsTheEditorDoes (*window, "  Searching for the connected device...  ");
    window->addButton ("Cancel", 2);
    juce::Component::SafePointer<CustomAlertWindow> alive (window);

    int result = -1;
    bool aliveDuringCallback = false;
    window->enterModalState (true, juce::ModalCallbackFunction::create ([&] (int r) {
                                 result = r;
                                 aliveDuringCallback = alive != nullptr;
                             }),
                             true);
    EXPECT_TRUE (window->isShowing());

    window->triggerButtonClick ("Cancel");
    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);

    EXPECT_EQ (result, 2);
    EXPECT_TRUE (aliveDuringCallback);
    // The SafePointer is null once the loop has run, so the window was deleted after its callback.
    EXPECT_EQ (alive, nullptr);
}

TEST (CustomAlertWindow, AsynchronousWindowEndedByTheProgramReportsZero)
{
    auto* window = new CustomAlertWindow ("Kestova", {});
    setUpAsTheEditorDoes (*window, "  Searching for the connected device...  ");
    window->addButton ("Cancel", 2);
    juce::Component::SafePointer<CustomAlertWindow> alive (window);

    int result = -1;
    window->enterModalState (true, juce::ModalCallbackFunction::create ([&] (int r) { result = r; }), true);
    // exitModalState(0) stands for the program ending the window; the callback receives 0, not the
    // Cancel code 2.
    window->exitModalState (0);
    EXPECT_EQ (result, -1); // the callback never runs inside the call that ends the window

    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
    EXPECT_EQ (result, 0);
    EXPECT_EQ (alive, nullptr);
}
