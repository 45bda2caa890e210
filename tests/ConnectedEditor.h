#pragma once

// An editor connected to the simulated instrument through its ports, as a user connects it: the connect tab,
// the handshake and the complete dump. Alerts are scripted and pauses skipped; nothing is on screen.
#include "ScriptedAlerts.h"
#include "SimulatedPorts.h"
#include "editor/MainComponent.h"

#include <algorithm>
#include <functional>
#include <vector>

struct ConnectedEditor
{
    ConnectedEditor()
    {
        auto simulatedPorts = std::make_unique<kestova::SimulatedPorts> (wire);
        ports = simulatedPorts.get();
        editor.setMidiPorts (std::move (simulatedPorts));
        auto scripted = std::make_unique<ScriptedAlerts>();
        alerts = scripted.get();
        editor.alertBackend = std::move (scripted);
        editor.sleepMilliseconds = [] (int) {};
        // The answers' time-out reads this clock only: a test moves it, a slow run does not.
        editor.millisecondClock = [this] { return nowMs; };
    }

    /** Moves the editor's clock on and lets the answers' time-out act, as its timer would. */
    void passMilliseconds (uint32_t milliseconds)
    {
        nowMs += milliseconds;
        editor.timerCallback (MainComponent::answerTimeoutTimer);
        carry();
    }

    ~ConnectedEditor()
    {
        editor.closeAlert();
        editor.stopTimer (MainComponent::replyTimeoutTimer);
        editor.stopTimer (MainComponent::keepAliveTimer);
        editor.stopTimer (MainComponent::answerTimeoutTimer);
        kestova::deliverPostedMessages();
    }

    /** The wire carries both ways and the message thread handles what arrived, until all is quiet. */
    void carry()
    {
        do
            kestova::deliverPostedMessages();
        while (wire.pump() > 0);
        kestova::deliverPostedMessages();
    }

    bool connect()
    {
        editor.connectButton.setToggleState (true, juce::dontSendNotification);
        editor.buttonClicked (&editor.connectButton);
        // The connection's time-out is the connection tests' concern: here a slow run (a sanitizer build on a
        // busy machine) must not end the dump before it is complete.
        editor.stopTimer (MainComponent::replyTimeoutTimer);
        carry();
        // Likewise the keep-alive: its pings would otherwise fall into what a slow test counts as sent.
        editor.stopTimer (MainComponent::keepAliveTimer);
        return editor.connected.load();
    }

    /** Runs an action (a user's or the instrument's) and returns what the editor sent meanwhile, once the
        wire fell quiet. */
    std::vector<kestova::SysExMessage> sentWhile (const std::function<void()>& action)
    {
        const auto before = wire.sentByEditor().size();
        action();
        carry();
        return sentSince (before);
    }

    /** What the editor sent from the given count of messages on. */
    std::vector<kestova::SysExMessage> sentSince (size_t first) const
    {
        const auto sent = wire.sentByEditor();
        return { sent.begin() + (long) std::min (first, sent.size()), sent.end() };
    }

    kestova::SimulatedWire wire; // outlives the editor's ports
    MainComponent editor;
    kestova::SimulatedInstrument& instrument = wire.instrument;
    kestova::SimulatedPorts* ports = nullptr;
    ScriptedAlerts* alerts = nullptr;
    uint32_t nowMs = 1000;
};
