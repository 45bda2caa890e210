// The live-set pad's program menu on screen: a double-click opens the program list's menu at the pad
// instead of selecting the pad's program; what is chosen goes to the pad that opened it.
#include "../unit/LinkTestSupport.h"
#include "editor/MainComponent.h"
#include "link/MessageBuilders.h"

#include <gtest/gtest.h>

namespace
{
class LiveSetMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor.setMidiOutput (std::make_unique<RecordingPort> (sent));
        editor.connected = true; // edits go out only while connected
        window = std::make_unique<juce::DocumentWindow> ("LIVE", juce::Colours::black, 0);
        window->setUsingNativeTitleBar (true);
        window->setContentNonOwned (&editor, true);
        window->setVisible (true);
        editor.liveModeButtons[2].setToggleState (true, juce::sendNotificationSync);
    }

    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        window->clearContentComponent();
        window.reset();
    }

    static void runMessageLoop() { juce::MessageManager::getInstance()->runDispatchLoopUntil (50); }

    /** Handles what is posted so far, and nothing posted after: an open menu checks on a timer that the
        program still has the keyboard focus, which a loaded display may hand to the menu's window late. */
    static void handlePostedMessages()
    {
        auto handled = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([handled] { *handled = true; });
        while (!*handled)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }

    void doubleClick (Pad& pad)
    {
        const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                                      0.0f, &pad, &pad, juce::Time(), {}, juce::Time(), 2, false);
        pad.mouseDoubleClick (event);
    }

    std::shared_ptr<std::vector<kestova::SysExMessage>> sent = std::make_shared<std::vector<kestova::SysExMessage>>();
    MainComponent editor;
    std::unique_ptr<juce::DocumentWindow> window;
};
} // namespace

TEST_F (LiveSetMenu, ADoubleClickOpensTheProgramMenuAndSelectsNothing)
{
    editor.liveSets[0][4] = 9;
    ASSERT_TRUE (editor.liveSetPads[4].isShowing());
    ASSERT_EQ (editor.highlightedLiveSetPad, 0); // the current program 0, on the first pad holding it

    doubleClick (editor.liveSetPads[4]);
    handlePostedMessages();
    EXPECT_TRUE (sent->empty());
    EXPECT_EQ (editor.highlightedLiveSetPad, 0);
    EXPECT_EQ (editor.pendingOperation, 0);
    EXPECT_FALSE (editor.liveSetPads[4].doubleClicked);     // the click it posted consumed the flag
    EXPECT_TRUE (juce::PopupMenu::dismissAllActiveMenus()); // a menu was open
    runMessageLoop();                                       // dismissed: result 0 changes nothing
    EXPECT_EQ (editor.liveSets[0][4], 9);
    EXPECT_TRUE (sent->empty());

    // A single click selects the pad's program.
    editor.buttonClicked (&editor.liveSetPads[4]);
    EXPECT_EQ (*sent, std::vector<kestova::SysExMessage>{kestova::sysex::selectProgram (9, false)});
    EXPECT_EQ (editor.highlightedLiveSetPad, 4);
}
