// The alert presenter with its real windows on the (virtual) screen.
#include "controls/CustomAlertWindow.h"
#include "editor/MainComponent.h"
#include "link/InternalMessage.h"

#include <gtest/gtest.h>

namespace
{
/** The alert windows on the desktop, by title. */
CustomAlertWindow* findAlert (const juce::String& title)
{
    // Returns the first top-level window that is a CustomAlertWindow whose name equals the title,
    // or nullptr when there is none, so it also tells whether JUCE has already deleted an alert.
    for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
        if (auto* alert = dynamic_cast<CustomAlertWindow*> (juce::TopLevelWindow::getTopLevelWindow (i)))
            if (alert->getName() == title)
                return alert;
    return nullptr;
}

// Dispatches messages for up to 100 ms so that posted callbacks, deferred deletions and repaints
// have run before the next check.
void runMessageLoop() { juce::MessageManager::getInstance()->runDispatchLoopUntil (100); }

struct AlertPresenterTest : ::testing::Test
{
    // A logger that drops every message is installed for as long as the fixture lives, which keeps
    // the editor's log lines out of the test output.
    AlertPresenterTest() { juce::Logger::setCurrentLogger (&quiet); }
    ~AlertPresenterTest() override
    {
        // Closes any window a test left open and runs the loop, so its callback and deletion
        // happen while the editor still exists and before the logger is removed.
        editor.closeAlert();
        runMessageLoop();
        juce::Logger::setCurrentLogger (nullptr);
    }

    struct Quiet final : juce::Logger
    {
        void logMessage (const juce::String&) override {}
    } quiet;

    MainComponent editor;
};
} // namespace

TEST_F (AlertPresenterTest, SearchBoxCancelledByTheUserIsDeletedAndForgotten)
{
    // The toggle is set without notification, so only the alert's callback can turn it off again;
    // the final check of this test depends on that.
    editor.connectButton.setToggleState (true, juce::dontSendNotification);
    editor.showAlert ("Kestova", "  Searching for the connected device...  ", "Cancel", 2, {}, 0, {}, 0,
                      &MainComponent::messageBoxCallback);

    // The SafePointer becomes null when JUCE deletes the window, so later checks can compare it
    // with nullptr instead of reading a dangling pointer.
    juce::Component::SafePointer<CustomAlertWindow> box (findAlert ("Kestova"));
    ASSERT_NE (box, nullptr);
    EXPECT_TRUE (box->isShowing());
    EXPECT_TRUE (box->isCurrentlyModal());
    EXPECT_EQ (box->getNumButtons(), 1);

    // Changing the message while the box is shown updates the same window's description rather
    // than opening a second window.
    editor.setAlertMessage ("  Kestova Editor is too old!      \n  Please, upgrade to the latest editor.");
    EXPECT_TRUE (box->getDescription().endsWith ("Please, upgrade to the latest editor."));

    // The click only ends the asynchronous window; its callback and its deletion wait until the
    // message loop runs.
    box->triggerButtonClick ("Cancel");
    runMessageLoop();

    EXPECT_EQ (box, nullptr) << "JUCE deleted it after its callback";
    EXPECT_EQ (editor.alertWindow, nullptr);
    EXPECT_FALSE (editor.connectButton.getToggleState()) << "the callback saw the user's Cancel";

    // With no window left, setting a message and closing must both do nothing.
    editor.setAlertMessage ("  reaches nothing  ");
    editor.closeAlert();
}

TEST_F (AlertPresenterTest, AReplacedWindowLeavesTheScreenAtOnce)
{
    editor.connectButton.setToggleState (true, juce::dontSendNotification);
    editor.showAlert ("Kestova", "  Searching for the connected device...  ", "Cancel", 2, {}, 0, {}, 0,
                      &MainComponent::messageBoxCallback);
    juce::Component::SafePointer<CustomAlertWindow> box (findAlert ("Kestova"));
    ASSERT_NE (box, nullptr);

    // Starts true so the check fails if the posted lambda never runs; the lambda runs inside the
    // new modal window's loop, after the replaced box has left the screen.
    bool boxVisibleBehind = true;
    juce::MessageManager::callAsync ([&]
    {
        boxVisibleBehind = box != nullptr && box->isVisible();
        if (auto* failure = findAlert ("Connection Failed"))
            failure->triggerButtonClick ("OK");
    });

    // showAlert with a single button blocks in a modal loop and returns the pressed button's code,
    // 1 for OK.
    EXPECT_EQ (editor.showAlert ("Connection Failed", "  Failed to receive data.  Please, reconnect to the device.  ", "OK", 1), 1);
    EXPECT_FALSE (boxVisibleBehind);
    runMessageLoop();

    EXPECT_EQ (box, nullptr);
    EXPECT_EQ (findAlert ("Connection Failed"), nullptr) << "the modal window is deleted once it returns";
    EXPECT_TRUE (editor.connectButton.getToggleState()) << "the replaced box's callback did nothing";
}

TEST_F (AlertPresenterTest, AModalQuestionClosedByTheProgramOrTheSystemIsNotAnswered)
{
    // The close is posted so that it runs from inside the question's modal loop; when the program
    // ends the window, the result is alertNotAnswered, not the Yes code 0 or the No code 1.
    juce::MessageManager::callAsync ([this] { editor.closeAlert(); });
    EXPECT_EQ (editor.showAlert ("Confirm File Load", "  Are you sure?  ", "Yes", 0, "No", 1), kestova::alertNotAnswered);

    // userTriedToCloseWindow acts as the system's close request and also yields alertNotAnswered.
    juce::MessageManager::callAsync ([]
    {
        if (auto* question = findAlert ("Store User Sequence"))
            question->userTriedToCloseWindow();
    });
    EXPECT_EQ (editor.showAlert ("Store User Sequence", "  Are you sure?  ", "Yes", 0, "No", 1), kestova::alertNotAnswered);

    // A real Yes returns its code 0, and the presenter keeps no window afterwards.
    juce::MessageManager::callAsync ([]
    {
        if (auto* question = findAlert ("Store User Sequence"))
            question->triggerButtonClick ("Yes");
    });
    EXPECT_EQ (editor.showAlert ("Store User Sequence", "  Are you sure?  ", "Yes", 0, "No", 1), 0);
    EXPECT_EQ (editor.alertWindow, nullptr);
}

TEST_F (AlertPresenterTest, AVersionMismatchDuringAModalQuestionShowsItsBoxOnceTheQuestionIsAnswered)
{
    // Posted before the question opens: the question's loop dispatches the mismatch, then the user's Yes.
    editor.postToMessageThread (InternalMessage::versionMismatch, kestova::firmwareTooOld);
    juce::String askedWhenAnswered;
    juce::MessageManager::callAsync ([&]
    {
        if (auto* question = findAlert ("Store User Sequence"))
        {
            // The description is read while the question is still up, to show that the pending
            // mismatch neither replaced the question nor changed its text.
            askedWhenAnswered = question->getDescription();
            question->triggerButtonClick ("Yes");
        }
    });
    EXPECT_EQ (editor.showAlert ("Store User Sequence", "  Are you sure?  ", "Yes", 0, "No", 1), 0);
    EXPECT_EQ (askedWhenAnswered, "Store User Sequence.   Are you sure?  "); // title and message
    // The mismatch box appears only after showAlert has returned and the loop has run again.
    EXPECT_EQ (findAlert ("Kestova"), nullptr) << "not before the question's caller has acted";
    runMessageLoop();

    juce::Component::SafePointer<CustomAlertWindow> box (findAlert ("Kestova"));
    ASSERT_NE (box, nullptr);
    EXPECT_TRUE (box->isCurrentlyModal());
    EXPECT_TRUE (box->getDescription().endsWith ("1.10 or later."));
    EXPECT_EQ (box->getNumButtons(), 1);
    EXPECT_TRUE (editor.connectButton.getToggleState());

    box->triggerButtonClick ("Cancel");
    runMessageLoop();
    EXPECT_EQ (box, nullptr);
    EXPECT_FALSE (editor.connectButton.getToggleState());
}

TEST (AlertWindowClosing, TheWindowBeneathRepaintsTheAreaAClosedBoxCovered)
{
    // A window under the box that records what it is asked to paint.
    struct Beneath final : juce::Component
    {
        // Each paint call adds the clip area it was asked to draw, so painted ends up as the union
        // of every region repainted.
        void paint (juce::Graphics& g) override { painted = painted.getUnion (g.getClipBounds()); }
        juce::Rectangle<int> painted;
    } beneath;
    // Covering the primary display's user area guarantees that the alert lies over this component
    // wherever it is placed.
    beneath.setBounds (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea);
    beneath.setOpaque (true);
    beneath.addToDesktop (0);
    beneath.setVisible (true);

    kestova::WindowAlertBackend backend;
    auto box = backend.create ({ "Kestova", "  Searching for the connected device...  ", { { "Cancel", 2 } } });
    box->showAsync ([] (int) {});
    runMessageLoop();
    auto* window = findAlert ("Kestova");
    ASSERT_NE (window, nullptr);
    // The alert's screen bounds in the coordinates of the component beneath; if this area were
    // empty, the containment check at the end would prove nothing.
    const auto covered = beneath.getLocalArea (nullptr, window->getScreenBounds());
    ASSERT_FALSE (covered.isEmpty());

    // Cleared only now, so that the recorded area comes from repaints after the box ends and not
    // from its first showing.
    beneath.painted = {};
    box->end (0);
    runMessageLoop();
    EXPECT_TRUE (beneath.painted.contains (covered)) << beneath.painted.toString() << " / " << covered.toString();
}
