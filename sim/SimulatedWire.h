#pragma once

#include "SimulatedInstrument.h"
#include "link/MidiOutputPort.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <deque>
#include <memory>
#include <mutex>

namespace kestova
{

/** An in-process MIDI cable between an editor and a simulated instrument. The editor sends through the
    port that openEditorOutput gives; the instrument's replies arrive at the editor's MIDI input callback
    as complete messages. Nothing moves until pump is called, so a test decides when the wire carries.
    pump may run on another thread than the editor's message thread, as a MIDI driver's would. */
class SimulatedWire
{
public:
    /** A wire plugged into the editor's input for good. */
    explicit SimulatedWire (juce::MidiInputCallback& editorInput);

    /** A wire whose editor end is an input port that opens and closes (see SimulatedPorts). */
    SimulatedWire();

    /** Plugs the editor's input in (or with nullptr takes it out). Once this returns with nullptr, no
        message reaches the old input any more; what arrives while nothing is plugged in is lost. */
    void connectEditorInput (juce::MidiInputCallback* input);

    /** A port for the editor's output; it may outlive the wire (it then drops what it is given). */
    std::unique_ptr<MidiOutputPort> openEditorOutput();

    /** Carries queued messages both ways until neither side has anything left; returns how many. */
    int pump();

    /** Every message the editor sent, in order. */
    std::vector<SysExMessage> sentByEditor() const;

    SimulatedInstrument instrument;

private:
    struct Queue
    {
        std::mutex lock;
        std::deque<SysExMessage> messages;
        std::vector<SysExMessage> log;
    };

    std::mutex editorLock; // held while a message is delivered to the editor's input
    juce::MidiInputCallback* editor = nullptr;
    std::shared_ptr<Queue> toInstrument = std::make_shared<Queue>();
    std::deque<SysExMessage> toEditor;
};

/** Runs the message thread's queue until it is empty (call on the message thread). */
void deliverPostedMessages();

} // namespace kestova
