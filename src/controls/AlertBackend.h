#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kestova
{

/** The result of a message window that ended without a button press: closed or replaced by the program, or
    closed through the system. It is none of the editor's button codes, so it never counts as an answer. */
constexpr int alertNotAnswered = -1;

/** What one message window shows: its title, its message and its buttons (text and result code), left to
    right in this order. */
struct AlertContent
{
    juce::String title;
    juce::String message;
    std::vector<std::pair<juce::String, int>> buttons;
};

/** One message window as the alert presenter drives it. Every operation is safe after the window itself
    is gone (it then does nothing), so a holder can never reach a deleted window. */
class AlertBox
{
public:
    virtual ~AlertBox() = default;

    /** Replaces the message; the window lays itself out again. */
    virtual void setMessage (const juce::String& message) = 0;

    /** Shows the window and waits in its modal loop until it ends; returns the code it ended with. */
    virtual int runModal() = 0;

    /** Shows the window modally without waiting. onEnded receives the code later, from the message loop
        (never inside the call that ends the window); the window is deleted after onEnded returns. */
    virtual void showAsync (std::function<void (int)> onEnded) = 0;

    /** Ends the window's modal state with this code and takes it off the screen at once. */
    virtual void end (int result) = 0;
};

/** Makes the alert presenter's windows: JUCE windows in the program, scripted ones in tests. */
class AlertBackend
{
public:
    virtual ~AlertBackend() = default;
    virtual std::shared_ptr<AlertBox> create (const AlertContent& content) = 0;
};

/** CustomAlertWindows in the editor's alert font (Arial 20) and colours, without escape-key cancelling. */
class WindowAlertBackend final : public AlertBackend
{
public:
    std::shared_ptr<AlertBox> create (const AlertContent& content) override;
};

} // namespace kestova
