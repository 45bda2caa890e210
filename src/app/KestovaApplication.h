#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The application object: starts the editor in its one window and takes it down on quit. */
class KestovaApplication : public juce::JUCEApplication
{
public:
    KestovaApplication() = default;
    ~KestovaApplication() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;
    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted (const juce::String& commandLine) override;
    void systemRequestedQuit() override;

    /** The main window: native title bar, minimise and close only, the editor as owned content. */
    class MainWindow : public juce::DocumentWindow
    {
    public:
        explicit MainWindow (const juce::String& name);
        ~MainWindow() override;

        /** Asks the application to quit; the window itself is deleted by shutdown. While a modal window
            is up, the press is ignored, as the native close button is blocked by it on Windows. */
        void closeButtonPressed() override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
    };

    MainWindow* getMainWindow() const noexcept { return mainWindow.get(); }

    static juce::String windowTitle();

private:
    std::unique_ptr<MainWindow> mainWindow;
};
