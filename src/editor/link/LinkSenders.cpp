// The senders: one message each, built by the pure builders and handed to the output.
#include "editor/MainComponent.h"

#include "link/MessageBuilders.h"
#include "link/TimbreCurves.h"

using namespace kestova;

//==============================================================================
void MainComponent::sendToInstrument (const SysExMessage& message)
{
    // Edits, selections and stores go out only while connected. The ports stay open after the search box's
    // Cancel and a late dump may still complete: an edit sent meanwhile would be applied by the instrument
    // and then overwritten in the editor by the rest of the older dump. Kept here, the edit still shows, and
    // the dump's end leaves the link unconnected (handleDumpComplete) until the next connect attempt.
    if (connected)
        sendOnLink (message);
    else if (! message.empty())
        noteOfflineEdit();
}

void MainComponent::noteOfflineEdit()
{
    if (! connected)
        editsNotSent = true;
}

void MainComponent::sendOnLink (const SysExMessage& message)
{
    if (message.empty())
        return;

    const std::lock_guard<std::mutex> lock (outputLock);
    if (midiOutput != nullptr)
        midiOutput->sendSysEx (message.data(), (int) message.size());
}

void MainComponent::setMidiOutput (std::unique_ptr<MidiOutputPort> output)
{
    std::unique_ptr<MidiOutputPort> previous;
    {
        const std::lock_guard<std::mutex> lock (outputLock);
        previous = std::exchange (midiOutput, std::move (output));
    }
}

bool MainComponent::isOutputOpen()
{
    const std::lock_guard<std::mutex> lock (outputLock);
    return midiOutput != nullptr;
}

//==============================================================================
// The handshake and the keep-alive: the link's own messages, sent before it counts as connected.
void MainComponent::sendPing() { sendOnLink (sysex::ping()); }
void MainComponent::sendDumpRequest() { sendOnLink (sysex::dumpRequest()); }
void MainComponent::sendStoreSystem() { sendToInstrument (sysex::storeSystem()); }

void MainComponent::sendParameter (int code, int value) { sendToInstrument (sysex::parameter (code, value)); }

void MainComponent::sendCommonValue (int index, int value) { sendToInstrument (sysex::commonValue (index, value)); }

void MainComponent::sendZoneValue (int zone, int field, int value)
{
    sendToInstrument (sysex::zoneValue (zone, field, value));
}

void MainComponent::sendIndexedValue (int code, int value) { sendToInstrument (sysex::indexedValue (code, value)); }

void MainComponent::sendSystemValue (int parameter, int value)
{
    sendToInstrument (sysex::systemValue (parameter, value));
}

void MainComponent::sendProgramSelection (int index)
{
    // The unit selections are program bytes 356..366.
    if (index < 0 || index >= (int) sizeof (data.editProgram.selections))
        return;
    sendToInstrument (sysex::programSelection (index, data.editProgram.selections[index]));
}

void MainComponent::sendSelectProgram (bool afterStore)
{
    // The program list's selection; with nothing selected there is no program to name (not program 255).
    const int index = programComboBox.getSelectedItemIndex();
    if (index < 0)
        return;
    sendToInstrument (sysex::selectProgram (index & 0xFF, afterStore));
}

void MainComponent::sendProgram() { sendToInstrument (sysex::programDump (data.editProgram)); }

void MainComponent::sendStoreProgram (int programNumber) { sendToInstrument (sysex::storeProgram (programNumber)); }

void MainComponent::sendTimbreValue (int group, int timbre, int index, int value)
{
    sendToInstrument (sysex::timbreValue (group, timbre, index, value));
}

void MainComponent::sendStoreTimbre (int group, int timbre) { sendToInstrument (sysex::storeTimbre (group, timbre)); }

void MainComponent::sendSongPartProgram (int part, int program)
{
    sendToInstrument (sysex::songPartProgram (part, program));
}

void MainComponent::sendSongEntry (int bank, int slot)
{
    if (const auto* entry = data.song (bank, slot))
        sendToInstrument (sysex::songEntry (bank, slot, *entry));
}

void MainComponent::sendSelectSong (int number) { sendToInstrument (sysex::selectSong (number)); }

void MainComponent::sendSelectSongPosition (int bank, int slot)
{
    sendToInstrument (sysex::selectSongPosition (bank, slot));
}

void MainComponent::sendSelectSongBank (int bank) { sendToInstrument (sysex::selectSongBank (bank)); }

void MainComponent::sendElectricPianoCurve (int timbre, int store)
{
    const auto* data0 = data.timbre (0, timbre);
    if (data0 == nullptr)
        return;

    // A timbre whose curve code or depth has no table entry sends nothing at all.
    const auto curve = sysex::electricPianoCurve (*data0, store);
    if (curve.empty())
        return;

    const int code = data0->get (timbreCurveCodeByte);
    const int depth = data0->get (timbreCurveDepthByte);
    sendTimbreValue (0, timbre, 2, code);
    sendTimbreValue (0, timbre, 13, curveDepthSteps[(size_t) depth]);
    sendToInstrument (curve);
}

void MainComponent::sendPianoCurve (int timbre, int store)
{
    const auto* data1 = data.timbre (1, timbre);
    if (data1 == nullptr)
        return;

    const auto curve = sysex::pianoCurve (timbre, *data1, store);
    if (curve.empty())
        return;

    sendTimbreValue (1, timbre, 2, data1->get (timbreCurveCodeByte));
    sendToInstrument (curve);
}

void MainComponent::sendSequenceValue (int row, int destination, int step, int value)
{
    sendToInstrument (sysex::sequenceValue (row, destination, step, value));
}

void MainComponent::sendStoreUserSequence (int index) { sendToInstrument (sysex::storeUserSequence (index)); }

void MainComponent::sendEditSequence() { sendToInstrument (sysex::sequenceDump (data.editSequence)); }
