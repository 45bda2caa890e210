// The alert presenter: at most one message window at a time, modal or asynchronous.
#include "editor/MainComponent.h"

#include "link/ConnectionTexts.h"

using namespace kestova;

int MainComponent::showAlert (const juce::String& title, const juce::String& message, const juce::String& button1Text,
                              int button1Code, const juce::String& button2Text, int button2Code,
                              const juce::String& button3Text, int button3Code, AlertCallback callback)
{
    // The window shown so far ends without an answer and leaves the screen; a modal one is deleted when
    // its own loop returns, an asynchronous one by JUCE after its callback.
    if (auto previous = std::exchange (alertWindow, nullptr))
        previous->end (alertNotAnswered);

    AlertContent content { title, message, {} };
    for (const auto& [text, code] : { std::pair<juce::String, int> { button1Text, button1Code },
                                      std::pair<juce::String, int> { button2Text, button2Code },
                                      std::pair<juce::String, int> { button3Text, button3Code } })
        if (text.isNotEmpty())
            content.buttons.emplace_back (text, code);

    auto box = alertBackend->create (content);
    alertWindow = box;

    if (callback == nullptr)
    {
        ++modalAlertsWaiting;
        const int result = box->runModal();
        --modalAlertsWaiting;
        if (alertWindow == box) // a nested showAlert may have replaced it meanwhile
            alertWindow = nullptr;

        // A version mismatch handled while this window waited shows its box after the caller has acted on
        // the answer (a failure switches the tab off, a question does what it asked).
        if (modalAlertsWaiting == 0 && waitingMismatchText.isNotEmpty())
            juce::MessageManager::callAsync (
                [editor = juce::Component::SafePointer<MainComponent> (this)]
                {
                    if (editor != nullptr)
                        editor->showWaitingVersionMismatch();
                });
        return result;
    }

    // The window counts as shown while its callback runs (searchBoxClosed tells a press of its button from
    // a closeAlert by that), and no longer once the callback has returned and JUCE deletes it.
    juce::Component::SafePointer<MainComponent> editor (this);
    std::weak_ptr<AlertBox> shown = box;
    box->showAsync ([editor, callback, shown] (int result)
    {
        if (editor == nullptr)
            return;

        callback (result, editor.getComponent());

        if (editor != nullptr)
            if (const auto ended = shown.lock(); ended != nullptr && editor->alertWindow == ended)
                editor->alertWindow = nullptr;
    });
    return 0;
}

void MainComponent::setAlertMessage (juce::String message)
{
    if (alertWindow != nullptr)
        alertWindow->setMessage (message);
}

void MainComponent::closeAlert()
{
    if (auto shown = std::exchange (alertWindow, nullptr))
        shown->end (alertNotAnswered);
}

void MainComponent::searchBoxClosed (int result)
{
    // Only the user's Cancel on a box still shown counts; a box closed by the program does nothing.
    if (alertWindow == nullptr || result != connectionText::cancelCode)
        return;

    stopTimer (replyTimeoutTimer);
    connectButton.setToggleState (false, juce::dontSendNotification);
    connectButton.setState (juce::Button::buttonNormal);
    setConnected (false);
}
