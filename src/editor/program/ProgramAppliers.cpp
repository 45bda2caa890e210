// Changes made on the instrument's panel, applied to the PROGRAM page: the receiver has stored the byte
// already; these refresh the controls that show it and nothing else.
#include "editor/MainComponent.h"

#include "link/InternalMessage.h"

namespace
{
using P = kestova::ProgramData;
} // namespace

void MainComponent::applyParameterChange (int code)
{
    // The code packs the section in its upper byte and the parameter in its low byte; 0x0312 gives
    // section 3, parameter 18.
    const int section = code >> 8;
    const int parameter = code & 0xFF;
    if (parameter >= kestova::sectionParameterCount (section))
        return;

    // SYNTH-8 parameters from 19 on address the synth sound, which its own rows show.
    if (section == kestova::synthSection && parameter >= kestova::synthPresetParameterBase)
    {
        // The parameter's byte offset comes from the same parameterOffsets table as for the other
        // parameters.
        refreshSynthPresetByte (kestova::parameterOffsets[(size_t) section][(size_t) parameter]);
        return;
    }

    refreshSectionField (section, kestova::parameterOffsets[(size_t) section][(size_t) parameter]);
}

void MainComponent::applyZoneChange (int zone)
{
    // Only the low byte names the zone; the matching labels are redrawn only when the zone is the
    // selected one.
    const int z = zone & 0xFF;
    refreshKeyZone (z);
    if (z == selectedZone)
    {
        refreshZoneSideLabel();
        refreshZoneLowKey();
        refreshZoneHighKey();
    }
}

void MainComponent::applyCommonValueChange (int index)
{
    // The index counts from splitMode, matching the common value numbering, and is accepted up to
    // masterTempo.
    if (index >= 0 && index <= P::masterTempo - P::splitMode)
        refreshProgramByte (P::splitMode + index);
}

void MainComponent::applyReverbValueChange (int index)
{
    // The index is the offset inside the reverb block, accepted from reverbOn to reverbDryWet.
    if (index >= P::reverbOn && index <= P::reverbDryWet)
        refreshProgramByte (P::reverbBlock + index);
}

void MainComponent::applySelectionChange (int index)
{
    // The indexes follow pageSelections: 0 EFFECTS, 1 SOUND COLLECTION, 2 EXTERNAL.
    switch (index)
    {
        case 0: refreshEffectsUnit(); break;
        case 1: refreshSoundCollectionUnit(); break;
        case 2: refreshExternalUnit(); break;
        default: break;
    }
}

void MainComponent::registerProgramMessageHandlers()
{
    messageHandlers[InternalMessage::parameterChanged] = [this] (int value) { applyParameterChange (value); };
    messageHandlers[InternalMessage::zoneChanged] = [this] (int value) { applyZoneChange (value); };
    messageHandlers[InternalMessage::commonValueChanged] = [this] (int value) { applyCommonValueChange (value); };
    messageHandlers[InternalMessage::reverbValueChanged] = [this] (int value) { applyReverbValueChange (value); };
    messageHandlers[InternalMessage::selectionChanged] = [this] (int value) { applySelectionChange (value); };
    // A whole received program redraws the full PROGRAM view rather than single fields.
    messageHandlers[InternalMessage::programReceived] = [this] (int) { refreshProgramView(); };
}
