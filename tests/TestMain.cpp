// Test entry for both test programs: JUCE's GUI layer is initialised once, and the program's default
// look-and-feel (the embedded fonts) is installed before any control exists, as the editor does.
#include "app/AppLookAndFeel.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
juce::JUCEApplicationBase* noApplication() { return nullptr; }
} // namespace

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    // Run as the program does: JUCE installs its X error handlers only for a standalone application.
    // Without them Xlib's default handler ends the process on the first harmless error (Xvfb has no
    // window manager, so some window-manager atoms do not exist).
    juce::JUCEApplicationBase::createInstance = &noApplication;

    juce::ScopedJuceInitialiser_GUI juce;
    AppLookAndFeel::installAsDefault();
    const int result = RUN_ALL_TESTS();
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return result;
}
