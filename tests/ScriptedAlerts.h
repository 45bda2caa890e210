#pragma once

#include "controls/AlertBackend.h"

#include <functional>
#include <memory>
#include <vector>

/** The alert presenter's windows without a screen: each window is recorded (title, message, buttons, how
    it ended) and its answer is scripted. A modal window is answered by answerModal, which may also run
    what would happen while it waits (its result is then the code of whoever ended it); an asynchronous
    window stays open until the test presses a button or the program ends it, and its callback runs from
    the message loop afterwards, as with JUCE's modal component manager. */
struct ScriptedAlerts final : kestova::AlertBackend
{
    static constexpr int stillOpen = -1000;

    struct Window
    {
        kestova::AlertContent content;
        bool modal = false;
        bool shown = false;
        int endedWith = stillOpen;
        std::function<void (int)> onEnded;

        void end (int result)
        {
            if (! shown)
                return;
            shown = false;
            endedWith = result;
            if (onEnded)
                juce::MessageManager::callAsync ([callback = onEnded, result] { callback (result); });
        }
    };

    /** Presses the first button: OK for a message, Yes for a question. */
    std::function<int (Window&)> answerModal = [] (Window& window)
    {
        return window.content.buttons.empty() ? kestova::alertNotAnswered : window.content.buttons.front().second;
    };

    std::shared_ptr<kestova::AlertBox> create (const kestova::AlertContent& content) override
    {
        auto window = std::make_shared<Window>();
        window->content = content;
        windows.push_back (window);
        return std::make_shared<Box> (*this, window);
    }

    /** The user presses the button with this code on the asynchronous window still shown. */
    void press (int code)
    {
        for (auto& window : windows)
            if (window->shown && ! window->modal)
                window->end (code);
    }

    const Window& last() const { return *windows.back(); }
    int shownCount() const
    {
        int count = 0;
        for (auto& window : windows)
            count += window->shown ? 1 : 0;
        return count;
    }

    std::vector<std::shared_ptr<Window>> windows;

private:
    struct Box final : kestova::AlertBox
    {
        Box (ScriptedAlerts& owner, std::shared_ptr<Window> shownWindow) : alerts (owner), window (std::move (shownWindow)) {}

        void setMessage (const juce::String& message) override
        {
            if (window->shown)
                window->content.message = message;
        }

        int runModal() override
        {
            window->modal = true;
            window->shown = true;
            const int answer = alerts.answerModal (*window);
            window->end (answer); // no effect when something ended it meanwhile
            return window->endedWith;
        }

        void showAsync (std::function<void (int)> onEnded) override
        {
            window->shown = true;
            window->onEnded = std::move (onEnded);
        }

        void end (int result) override { window->end (result); }

        ScriptedAlerts& alerts;
        std::shared_ptr<Window> window;
    };
};
