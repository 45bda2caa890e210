#include "AlertBackend.h"

#include "CustomAlertWindow.h"

namespace kestova
{

namespace
{
    /** A CustomAlertWindow. It is owned here until it is handed to JUCE's modal component manager, which
        deletes it after its callback; from then on it is reached only through a safe pointer. */
    class WindowAlertBox final : public AlertBox
    {
    public:
        explicit WindowAlertBox (const AlertContent& content)
            : owned (std::make_unique<CustomAlertWindow> (content.title, juce::String())), window (owned.get())
        {
            juce::Font font;
            font.setTypefaceName ("Arial");
            font.setHeight (20.0f);
            owned->setEscapeKeyCancels (false);
            owned->getAlertLookAndFeel().alertFont = font;

            owned->setColour (juce::AlertWindow::backgroundColourId, juce::Colour (0xF8FFFFFF));
            owned->setColour (juce::AlertWindow::textColourId, juce::Colour (0xFF000000));
            owned->setColour (juce::AlertWindow::outlineColourId, juce::Colour (0xFF000000));
            owned->getLookAndFeel().setColour (juce::TextButton::textColourOffId, juce::Colour (0xFF000000));
            owned->getLookAndFeel().setColour (juce::TextButton::buttonColourId, juce::Colour (0xFFE2E2E2));

            owned->setMessage (content.message);
            for (const auto& [text, code] : content.buttons)
                owned->addButton (text, code);
        }

        void setMessage (const juce::String& message) override
        {
            if (window != nullptr)
                window->setMessage (message);
        }

        int runModal() override
        {
#if JUCE_MODAL_LOOPS_PERMITTED
            if (owned != nullptr)
                return owned->runModalLoop();
#endif
            return alertNotAnswered;
        }

        void showAsync (std::function<void (int)> onEnded) override
        {
            if (owned == nullptr)
                return;
            owned->enterModalState (true, juce::ModalCallbackFunction::create (std::move (onEnded)), true);
            owned.release(); // the modal component manager deletes it once dismissed
        }

        void end (int result) override
        {
            if (window == nullptr)
                return;
            const auto covered = window->getScreenBounds();
            window->exitModalState (result);
            window->setVisible (false);

            // Not every system redraws at once what a closed window covered (the box's text stayed on screen
            // until the pointer moved): the windows beneath repaint that area now.
            auto& desktop = juce::Desktop::getInstance();
            for (int i = 0; i < desktop.getNumComponents(); ++i)
                if (auto* beneath = desktop.getComponent (i);
                    beneath != nullptr && beneath != window.getComponent() && beneath->isShowing())
                    beneath->repaint (beneath->getLocalArea (nullptr, covered));
        }

    private:
        std::unique_ptr<CustomAlertWindow> owned;
        juce::Component::SafePointer<CustomAlertWindow> window;
    };
} // namespace

std::shared_ptr<AlertBox> WindowAlertBackend::create (const AlertContent& content)
{
    return std::make_shared<WindowAlertBox> (content);
}

} // namespace kestova
