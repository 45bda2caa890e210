// Test entry for both test programs: JUCE's GUI layer is initialised once, and the program's default
// look-and-feel (the embedded fonts) is installed before any control exists, as the editor does.
#include "app/AppLookAndFeel.h"
#include "app/WindowStateAtom.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

namespace
{
juce::JUCEApplicationBase* noApplication() { return nullptr; }

/** The test program and each of its tests get an empty home folder of their own, so the editor's settings
    file never touches the user's and no test sees what another one saved. An editor that a test suite
    shares lives in the program's home. */
struct TemporaryHomes final : ::testing::EmptyTestEventListener
{
    void OnTestProgramStart (const ::testing::UnitTest&) override { enter (programHome); }
    void OnTestStart (const ::testing::TestInfo&) override { enter (testHome); }

    void OnTestEnd (const ::testing::TestInfo&) override
    {
        testHome.deleteRecursively();
        setenv ("HOME", programHome.getFullPathName().toRawUTF8(), 1);
    }

    void OnTestProgramEnd (const ::testing::UnitTest&) override { programHome.deleteRecursively(); }

    static void enter (juce::File& home)
    {
        home = juce::File::createTempFile ("kestova-home");
        home.createDirectory();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    }

    juce::File programHome, testHome;
};
} // namespace

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append (new TemporaryHomes);

    // Run as the program does: JUCE installs its X error handlers only for a standalone application.
    // Without them Xlib's default handler ends the process on the first harmless error (Xvfb has no
    // window manager, so some window-manager atoms do not exist).
    juce::JUCEApplicationBase::createInstance = &noApplication;
    createWindowStateAtom();

    juce::ScopedJuceInitialiser_GUI juce;
    AppLookAndFeel::installAsDefault();
    const int result = RUN_ALL_TESTS();
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return result;
}
