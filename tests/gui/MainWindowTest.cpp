/*
 * Starts the real application object in each test, with quit requests counted instead of carried
 * out. The tests check the main window's title, size and title-bar buttons, and how the close
 * button asks to quit, including while a modal window is up. They also check that shutdown removes
 * the window and can safely be called twice. A last test checks MainComponent's start state on its
 * own.
 */
#include "app/KestovaApplication.h"
#include "editor/MainComponent.h"

#include <gtest/gtest.h>

namespace
{
/** The application object with quit requests counted instead of ending the message loop. */
struct CountingApplication : KestovaApplication
{
    // Requests are counted instead of ending the message loop, so a test can see them while the
    // loop keeps running.
    void systemRequestedQuit() override { ++quitRequests; }
    int quitRequests = 0;
};
} // namespace

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        application = std::make_unique<CountingApplication>();
        // initialise opens the main window, and TearDown's shutdown must remove it again.
        application->initialise ({});
    }

    void TearDown() override
    {
        application->shutdown();
        EXPECT_EQ (application->getMainWindow(), nullptr);
        application.reset();
    }

    std::unique_ptr<CountingApplication> application;
};

TEST_F (MainWindowTest, OpensOneWindowWithTitleSizeAndButtons)
{
    auto* window = application->getMainWindow();
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getName(), "Kestova Editor v1.10");
    EXPECT_TRUE (window->isVisible());
    EXPECT_TRUE (window->isUsingNativeTitleBar());

    auto* content = dynamic_cast<MainComponent*> (window->getContentComponent());
    ASSERT_NE (content, nullptr);
    EXPECT_EQ (content->getWidth(), 1024);
    EXPECT_EQ (content->getHeight(), 715);

    const int flags = window->getDesktopWindowStyleFlags();
    EXPECT_NE (flags & juce::ComponentPeer::windowHasMinimiseButton, 0);
    EXPECT_NE (flags & juce::ComponentPeer::windowHasCloseButton, 0);
    EXPECT_EQ (flags & juce::ComponentPeer::windowHasMaximiseButton, 0);
    // Only the main window is on the desktop.
    EXPECT_EQ (juce::TopLevelWindow::getNumTopLevelWindows(), 1);
}

TEST_F (MainWindowTest, CloseButtonAsksToQuitAndLeavesTheWindowToShutdown)
{
    auto* window = application->getMainWindow();
    window->closeButtonPressed();
    EXPECT_EQ (application->quitRequests, 1);
    // The close button only asks to quit; the window stays until shutdown removes it.
    EXPECT_EQ (application->getMainWindow(), window);
}

TEST_F (MainWindowTest, CloseButtonIsIgnoredWhileAModalWindowIsUp)
{
    juce::Component modal;
    modal.setSize (100, 100);
    modal.addToDesktop (0);
    // While this component is modal, the close button does nothing; after it leaves modal state,
    // the next press asks to quit.
    modal.enterModalState (false);

    application->getMainWindow()->closeButtonPressed();
    EXPECT_EQ (application->quitRequests, 0);

    modal.exitModalState (0);
    modal.removeFromDesktop();
    application->getMainWindow()->closeButtonPressed();
    EXPECT_EQ (application->quitRequests, 1);
}

TEST_F (MainWindowTest, ShutdownTwiceDoesNothingTheSecondTime)
{
    application->shutdown();
    application->shutdown();
    EXPECT_EQ (application->getMainWindow(), nullptr);
}

TEST (MainComponentStart, StartStateAfterConstruction)
{
    auto editor = std::make_unique<MainComponent>();
    EXPECT_FALSE (editor->connected);
    EXPECT_EQ (editor->midiInput, nullptr);
    EXPECT_EQ (editor->midiOutput, nullptr);
    EXPECT_EQ (editor->alertWindow, nullptr);
    EXPECT_EQ (editor->selectedZone, -1);
    EXPECT_EQ (editor->currentTimbreGroup, 1);
    // Timers 0 and 3 are not running before any connection.
    EXPECT_FALSE (editor->isTimerRunning (0));
    EXPECT_FALSE (editor->isTimerRunning (3));
}
