/*
 * Runs the editor as a JUCE application with one main window. initialise creates the X atom in
 * Debug builds, installs the embedded-font look-and-feel and then opens the window, which owns a
 * MainComponent. The close button leads through systemRequestedQuit to quit, after which shutdown
 * deletes the window, so the destructor's reset finds nothing left to delete.
 */
#include "KestovaApplication.h"

#include "AppLookAndFeel.h"
#include "WindowStateAtom.h"
#include "editor/MainComponent.h"

namespace
{
constexpr auto applicationName = "Kestova Editor";
constexpr auto applicationVersion = "1.10";
} // namespace

KestovaApplication::~KestovaApplication() { mainWindow.reset(); }

const juce::String KestovaApplication::getApplicationName() { return applicationName; }
const juce::String KestovaApplication::getApplicationVersion() { return applicationVersion; }
bool KestovaApplication::moreThanOneInstanceAllowed() { return true; }

void KestovaApplication::initialise (const juce::String&)
{
#if JUCE_DEBUG
    // Debug builds print every X error; this one would come on every window check without a window manager.
    createWindowStateAtom();
#endif
    // Installed before the window is made, so its controls use the embedded faces from the start.
    AppLookAndFeel::installAsDefault();
    mainWindow = std::make_unique<MainWindow> (getApplicationName());
}

void KestovaApplication::shutdown()
{
    // The pointer is cleared before the window is deleted.
    std::unique_ptr<MainWindow> window (mainWindow.release());
    // Because mainWindow is already null here, getMainWindow returns null to anything that asks
    // while the window and its content are being deleted.
    window.reset();
}

void KestovaApplication::anotherInstanceStarted (const juce::String&) {}

void KestovaApplication::systemRequestedQuit() { quit(); }

juce::String KestovaApplication::windowTitle()
{
    // With the constants above this gives "Kestova Editor v1.10".
    return juce::String (applicationName) + " v" + applicationVersion;
}

//==============================================================================
KestovaApplication::MainWindow::MainWindow (const juce::String& name)
    : juce::DocumentWindow (name,
                            juce::Desktop::getInstance().getDefaultLookAndFeel().findColour (
                                juce::ResizableWindow::backgroundColourId),
                            juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton)
{
    setUsingNativeTitleBar (true);
    setContentOwned (new MainComponent(), true);
    // Keeps the size the window took from its content and only centres it on screen.
    centreWithSize (getWidth(), getHeight());
    setName (windowTitle());
    setVisible (true);
}

KestovaApplication::MainWindow::~MainWindow() = default;

void KestovaApplication::MainWindow::closeButtonPressed()
{
    if (juce::ModalComponentManager::getInstance()->getNumModalComponents() > 0)
        return;

    if (auto* app = juce::JUCEApplication::getInstance())
        app->systemRequestedQuit();
}
