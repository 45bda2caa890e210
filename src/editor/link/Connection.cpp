// The connection: ports, handshake time-out, keep-alive, failures and the header's link display.
#include "editor/MainComponent.h"

#include "controls/Artwork.h"
#include "data/DisplayTexts.h"
#include "link/ConnectionTexts.h"

#include <utility>

using namespace kestova;

namespace
{
constexpr int keepAliveMs = 2500;
constexpr int searchBoxPauseMs = 100;

/** The first name (in device index order) that holds every word of the instrument's port names; -1. */
int firstInstrumentPort (const juce::StringArray& names)
{
    for (int index = 0; index < names.size(); ++index)
    {
        bool matches = true;
        for (const auto* word : connectionText::portNameWords)
            matches = matches && names[index].contains (word);

        if (matches)
            return index;
    }
    return -1;
}

/** "1.10" for 110. */
juce::String releaseNumberText (int release)
{
    return juce::String (release / 100) + "." + juce::String (release % 100).paddedLeft ('0', 2);
}
} // namespace

//==============================================================================
bool MainComponent::findDevicePorts()
{
    const int input = firstInstrumentPort (midiPorts->inputNames());
    if (input < 0)
        return false;

    const int output = firstInstrumentPort (midiPorts->outputNames());
    if (output < 0)
        return false;

    midiInputIndex = input;
    midiOutputIndex = output;
    return true;
}

void MainComponent::connectToDevice (bool shouldConnect)
{
    connected = false;
    endAnswerWaits();

    if (! shouldConnect)
    {
        stopTimer (replyTimeoutTimer);
        closeMidiInput();
        setMidiOutput (nullptr);
        return;
    }

    closeMidiInput(); // an earlier attempt's input, with what it sent
    beginConnectAttempt();

    if (! findDevicePorts())
    {
        connectionFailed (connectionText::deviceNotFound);
        return;
    }

    midiInput = midiPorts->openInput (midiInputIndex, *this);
    if (midiInput == nullptr)
    {
        connectionFailed (connectionText::portInUse);
        return;
    }
    midiInput->start();

    setMidiOutput (nullptr);
    auto output = midiPorts->openOutput (midiOutputIndex);
    if (output == nullptr)
    {
        connectionFailed (connectionText::portInUse);
        return;
    }
    setMidiOutput (std::move (output));

    showAlert (connectionText::searchTitle, connectionText::searching, connectionText::cancelButton,
               connectionText::cancelCode, {}, 0, {}, 0, &MainComponent::messageBoxCallback);
    sleepMilliseconds (searchBoxPauseMs);

    // The time-out covers the whole handshake and dump; incoming data does not restart it.
    startTimer (replyTimeoutTimer, replyTimeoutMs);
    pendingOperation = (uint8_t) PendingOperation::awaitingDump;
    sendPing();
}

void MainComponent::beginConnectAttempt()
{
    // A mismatch of the previous attempt not yet shown is no longer true, and the dump this attempt requests
    // supersedes anything edited before it. An acknowledgement before its own dump request has been sent is
    // an earlier attempt's.
    waitingMismatchText = {};
    editsNotSent = false;
    dumpProgress = DumpProgress::noRequest;
    songChosenSinceReport = false;
    pendingDump = std::make_unique<PendingDump> (data, receiverState());
}

void MainComponent::closeMidiInput()
{
    midiInput.reset(); // stops its callback first
    ++inputTag;
    dumpProgress = DumpProgress::noRequest;
    pendingDump.reset();
}

void MainComponent::setConnected (bool isConnected)
{
    connected = isConnected;

    if (isConnected)
    {
        connectionLed.setImage (Artwork::get ("indicator.on"));
        connectButton.setToggleState (true, juce::dontSendNotification);
        showModelName (modelId);
        showFirmwareRelease ((uint32_t) firmwareRelease.load());
        deviceAlive = false;
        sendPing();
        startTimer (keepAliveTimer, keepAliveMs);
        return;
    }

    // Nothing answers once the link has ended: what waited shows what the editor holds.
    endAnswerWaits();
    connectionLed.setImage (Artwork::get ("indicator.off"));
    modelLabel.setText ({}, juce::dontSendNotification);
    showFirmwareRelease (noFirmwareRelease);
    stopTimer (keepAliveTimer);
}

void MainComponent::connectionFailed (juce::String message)
{
    // The link closes before the alert waits for OK: data arriving meanwhile (a late end of the dump) must
    // not revive a connection that has been reported as failed.
    connectToDevice (false);
    showAlert (connectionText::failureTitle, message, connectionText::okButton, connectionText::okCode);
    connectButton.setToggleState (false, juce::dontSendNotification);
    connectButton.setState (juce::Button::buttonNormal);
}

void MainComponent::timerCallback (int timerId)
{
    // Every timer is one-shot; the keep-alive restarts itself.
    stopTimer (timerId);

    if (timerId == replyTimeoutTimer)
    {
        connectionFailed (connectionText::failedToReceive);
    }
    else if (timerId == keepAliveTimer)
    {
        if (! deviceAlive.exchange (false))
        {
            connectionFailed (connectionText::connectionLost);
            setConnected (false);
            return;
        }
        sendPing();
        startTimer (keepAliveTimer, keepAliveMs);
    }
    else if (timerId == answerTimeoutTimer)
    {
        answerTimedOut();
    }
}

void MainComponent::messageBoxCallback (int result, MainComponent* editor)
{
    juce::Logger::writeToLog ("messageBoxCallback: exit with result = " + juce::String (result));
    if (editor != nullptr)
        editor->searchBoxClosed (result);
}

void MainComponent::handleVersionMismatch (int reason)
{
    // The instrument cannot be worked with: the link closes and the search box shows the reason, whatever
    // state the link had reached.
    stopTimer (replyTimeoutTimer);
    closeMidiInput();
    setMidiOutput (nullptr);
    setConnected (false);

    juce::String text;
    if (reason == firmwareTooOld)
        text = connectionText::firmwareOutOfDate + releaseNumberText (minimumFirmwareRelease)
               + connectionText::firmwareOutOfDateEnd;
    else if (reason == editorTooOld)
        text = connectionText::editorTooOld;
    else
        return;

    // A question or a failure waiting in a modal alert is neither answered nor re-labelled: the reason is
    // shown once the last modal alert has returned and its caller is done with the answer.
    if (modalAlertsWaiting > 0)
    {
        waitingMismatchText = text;
        return;
    }
    showVersionMismatch (text);
}

void MainComponent::showVersionMismatch (const juce::String& text)
{
    // The reason in the search box (shown again if it was closed); the tab stays on until its Cancel.
    connectButton.setToggleState (true, juce::dontSendNotification);
    if (alertWindow != nullptr)
        setAlertMessage (text);
    else
        showAlert (connectionText::searchTitle, text, connectionText::cancelButton, connectionText::cancelCode, {}, 0,
                   {}, 0, &MainComponent::messageBoxCallback);
}

void MainComponent::showWaitingVersionMismatch()
{
    // Another modal alert opened meanwhile: it hands the reason on again when it returns.
    if (modalAlertsWaiting > 0)
        return;

    const auto text = std::exchange (waitingMismatchText, {});
    if (text.isNotEmpty())
        showVersionMismatch (text);
}

void MainComponent::setMidiPorts (std::unique_ptr<MidiPorts> ports)
{
    closeMidiInput();
    setMidiOutput (nullptr);
    midiPorts = std::move (ports);
}
