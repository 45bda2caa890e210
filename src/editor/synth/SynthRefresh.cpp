// Refreshers of the SYNTH-8 section: the synth sound from the rows of SynthLayout, the envelope drawings,
// the synced rate and tempo knobs, the selector pairs, the ARP mode with its user sequence, the step grid
// and the running-step marks. Nothing here notifies, sends or writes the program.
#include "editor/MainComponent.h"
#include "editor/QuietWrites.h"

#include "data/NameTables.h"
#include "data/SynthValues.h"

namespace
{
using SynthLayout::KnobRule;

// This is a linear search that returns the first row whose byte matches, or -1 when none does.
// When two rows share a byte, only the first is found.
template <typename Rows> int indexOfByte (const Rows& rows, int byte)
{
    for (std::size_t i = 0; i < std::size (rows); ++i)
        if (rows[i].byte == byte)
            return (int)i;
    return -1;
}

// This returns the first knob with the rule, or -1 when there is none. On -1 the rate and tempo
// refreshers leave every knob untouched.
int knobOfRule (KnobRule rule)
{
    for (std::size_t i = 0; i < SynthLayout::numKnobs; ++i)
        if (SynthLayout::knobRows[i].rule == rule)
            return (int)i;
    return -1;
}

// points[0] is read unconditionally, so the point list must not be empty. The points are joined in
// order, moved by the origin, and the corners rounded. With origin (10, 20), a point at (0, 0) is
// drawn at (10, 20).
juce::Path envelopePath (const kestova::EnvelopePoints& points, FrameLayout::Point origin)
{
    juce::Path path;
    path.startNewSubPath (points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo (points[i].x, points[i].y);
    path.applyTransform (juce::AffineTransform::translation ((float)origin.x, (float)origin.y));
    return path.createPathWithRoundedCorners (SynthLayout::envelopeCornerRadius);
}
} // namespace

//==============================================================================
// One byte, one row

void MainComponent::refreshSynthKnob (std::size_t knob)
{
    if (knob >= SynthLayout::numKnobs)
        return;
    const auto& row = SynthLayout::knobRows[knob];
    const int byte = data.editProgram.synthPreset.get (row.byte);

    // Plain and centred knobs show the byte directly; centred subtracts 64, so byte 64 shows 0.
    // Rate and tempo knobs go through their own refreshers, because their range and names depend
    // on a sync byte.
    switch (row.rule)
    {
    case KnobRule::plain:
        synthKnobs[knob].setValue (byte, quiet);
        return;
    case KnobRule::centred:
        synthKnobs[knob].setValue (byte - 64, quiet);
        return;
    case KnobRule::lfo1Rate:
        refreshLfoRate (false);
        return;
    case KnobRule::lfo2Rate:
        refreshLfoRate (true);
        return;
    case KnobRule::arpTempo:
        refreshArpTempo();
        return;
    }
}

// Any non-zero byte lights the switch.
void MainComponent::refreshSynthSwitch (std::size_t index)
{
    if (index < SynthLayout::numSwitches)
        synthSwitches[index].setToggleState (
            data.editProgram.synthPreset.get (SynthLayout::switchRows[index].byte) != 0, quiet);
}

void MainComponent::refreshSynthCombo (std::size_t index)
{
    if (index >= SynthLayout::numCombos)
        return;
    const int byte = SynthLayout::comboRows[index].byte;
    // The ARP mode combo goes through refreshArpMode, because that mode also picks the user
    // sequence and the content height. Every other combo selects the item whose index is the
    // stored byte.
    if (byte == SynthLayout::arpModeByte)
        refreshArpMode();
    else
        selectComboBoxIndex (synthComboBoxes[index], data.editProgram.synthPreset.get (byte));
}

// One byte can feed several displays, and each check runs independently. A byte that is both a
// switch row and a sync byte would redraw the switch and the rate knob. A byte that matches
// nothing redraws nothing.
void MainComponent::refreshSynthPresetByte (int byte)
{
    if (const int knob = indexOfByte (SynthLayout::knobRows, byte); knob >= 0)
        refreshSynthKnob ((std::size_t)knob);
    if (SynthLayout::drawsAmpEnvelope (byte))
        refreshAmpEnvelopeShape();
    if (SynthLayout::drawsModEnvelope (byte))
        refreshModEnvelopeShape();

    if (const int index = indexOfByte (SynthLayout::switchRows, byte); index >= 0)
        refreshSynthSwitch ((std::size_t)index);
    if (byte == SynthLayout::lfo1SyncByte)
        refreshLfoRate (false);
    if (byte == SynthLayout::lfo2SyncByte)
        refreshLfoRate (true);
    if (byte == SynthLayout::arpSyncByte)
        refreshArpTempo();

    if (const int index = indexOfByte (SynthLayout::comboRows, byte); index >= 0)
        refreshSynthCombo ((std::size_t)index);

    if (byte == SynthLayout::voiceModeByte)
        refreshVoiceMode();
    if (byte == SynthLayout::noiseTypeByte)
        refreshNoiseType();
    if (byte == SynthLayout::pitchDestinationByte)
        refreshModPitchDest();
}

//==============================================================================
// The named refreshers

void MainComponent::refreshOscShape (bool osc2) { refreshSynthPresetByte (osc2 ? 7 : 3); }
// Each named refresher routes one fixed preset byte through refreshSynthPresetByte, so it redraws
// every display that byte feeds.
void MainComponent::refreshFilterType() { refreshSynthPresetByte (15); }
void MainComponent::refreshFilterKeytrack() { refreshSynthPresetByte (17); }
void MainComponent::refreshAmpAttack() { refreshSynthPresetByte (35); }
void MainComponent::refreshAmpDecay() { refreshSynthPresetByte (36); }
void MainComponent::refreshAmpSustain() { refreshSynthPresetByte (37); }
void MainComponent::refreshAmpRelease() { refreshSynthPresetByte (38); }
void MainComponent::refreshModAttack() { refreshSynthPresetByte (30); }
void MainComponent::refreshModDecay() { refreshSynthPresetByte (31); }
void MainComponent::refreshModFilterAmount() { refreshSynthPresetByte (32); }
void MainComponent::refreshModPitchAmount() { refreshSynthPresetByte (33); }
void MainComponent::refreshLfoShape (bool lfo2) { refreshSynthPresetByte (lfo2 ? 24 : 18); }
void MainComponent::refreshLfoDestination (bool lfo2) { refreshSynthPresetByte (lfo2 ? 25 : 19); }
void MainComponent::refreshUnisonMode() { refreshSynthPresetByte (60); }

void MainComponent::refreshSynthAssign (uint8_t index)
{
    // Indices 0..3 redraw section fields 15..18, so index 2 redraws field 17. Any higher index is
    // ignored.
    if (index < 4)
        refreshSectionField (kestova::synthSection, 15 + index);
}

void MainComponent::refreshNoiseType()
{
    // Any non-zero byte selects the second button. Both buttons are written, so the pair always
    // shows exactly one lit.
    const bool pink = data.editProgram.synthPreset.get (SynthLayout::noiseTypeByte) != 0;
    noiseTypeButtons[pink ? 1 : 0].setToggleState (true, quiet);
    noiseTypeButtons[pink ? 0 : 1].setToggleState (false, quiet);
}

void MainComponent::refreshVoiceMode()
{
    // A mode the buttons do not name leaves them as they were.
    const int mode = data.editProgram.synthPreset.get (SynthLayout::voiceModeByte);
    if (mode < 0 || mode >= (int)std::size (voiceModeButtons))
        return;
    // After the range check, exactly one button is lit: the one whose position equals the mode.
    for (int i = 0; i < (int)std::size (voiceModeButtons); ++i)
        voiceModeButtons[i].setToggleState (i == mode, quiet);
}

void MainComponent::refreshModPitchDest()
{
    const int destination = data.editProgram.synthPreset.get (SynthLayout::pitchDestinationByte);
    // A value at or past the size of the picture table gets an empty picture name for all three
    // button states.
    const bool known = destination < (int)std::size (SynthLayout::pitchDestinationPictures);
    const juce::String picture = known ? SynthLayout::pitchDestinationPictures[destination] : "";
    pictureBinder.assignButtonPictures (modPitchDestButton, picture, picture, picture);
}

void MainComponent::refreshLfoRate (bool lfo2)
{
    const int knob = knobOfRule (lfo2 ? KnobRule::lfo2Rate : KnobRule::lfo1Rate);
    if (knob < 0)
        return;
    const auto& preset = data.editProgram.synthPreset;
    const bool synced = preset.get (lfo2 ? SynthLayout::lfo2SyncByte : SynthLayout::lfo1SyncByte) != 0;
    auto& rate = synthKnobs[knob];
    rate.setValueNames (synced ? kestova::tempoDivisionNames : juce::StringArray());
    // The range is set before the value. A slider clamps its value to the current range, so a
    // synced range of 0..15 left in place would turn an unsynced value of 100 into 15. Synced
    // knobs step 0..15 with division names, and unsynced knobs step 0..127 with no names.
    rate.setRange (0.0, synced ? 15.0 : 127.0, 1.0);
    rate.setValue (kestova::rateKnobValue (preset.get (SynthLayout::knobRows[knob].byte), synced), quiet);
}

void MainComponent::refreshArpTempo()
{
    const int knob = knobOfRule (KnobRule::arpTempo);
    if (knob < 0)
        return;
    const auto& preset = data.editProgram.synthPreset;
    const bool synced = preset.get (SynthLayout::arpSyncByte) != 0;
    auto& tempo = synthKnobs[knob];
    // Unlike the LFO knobs, the unsynced tempo keeps the tempo labels given at set-up.
    tempo.setValueNames (synced ? kestova::syncDivisionNames : kestova::tempoLabels);
    tempo.setRange (0.0, synced ? 15.0 : 127.0, 1.0);
    tempo.setValue (kestova::rateKnobValue (preset.get (SynthLayout::knobRows[knob].byte), synced), quiet);
}

void MainComponent::refreshArpMode()
{
    const int mode = data.editProgram.synthPreset.get (SynthLayout::arpModeByte);
    const int combo = indexOfByte (SynthLayout::comboRows, SynthLayout::arpModeByte);
    if (combo >= 0)
        selectComboBoxIndex (synthComboBoxes[combo], mode);

    // A User Seq mode loads its sequence into the grid and shows it; a mode past the last user sequence
    // names none and loads nothing.
    const int userSequence = kestova::userSequenceOfArpMode (mode);
    // The combo is selected first. Only a mode that names a user sequence replaces the edit
    // sequence with that stored sequence and redraws the grid.
    if (userSequence >= 0)
    {
        currentUserSequence = userSequence;
        refreshStepSequence (true);
    }

    // The content is resized only when its height changes. The viewport position is read before
    // the resize and restored after it, so the visible part of the page stays in place.
    const int height = userSequence >= 0 ? SynthLayout::userSequenceHeight : SynthLayout::contentHeight;
    if (synthContent.getHeight() != height)
    {
        const auto position = synthViewport.getViewPosition();
        synthContent.setSize (synthContent.getWidth(), height);
        synthViewport.setViewPosition (position);
    }
}

void MainComponent::refreshAmpEnvelopeShape()
{
    const auto& p = data.editProgram.synthPreset;
    // The amp drawing reads bytes 35..38 and the mod drawing bytes 30..31, the same bytes the
    // named amp and mod refreshers route. Each path is placed by its layout origin.
    envelopeShapes[0].setPath (envelopePath (
        kestova::ampEnvelopePoints (p.get (35), p.get (36), p.get (37), p.get (38)), SynthLayout::ampEnvelopeOrigin));
}

void MainComponent::refreshModEnvelopeShape()
{
    const auto& p = data.editProgram.synthPreset;
    envelopeShapes[1].setPath (
        envelopePath (kestova::modEnvelopePoints (p.get (30), p.get (31)), SynthLayout::modEnvelopeOrigin));
}

//==============================================================================
// Selector pairs: the button of the current choice on, the overlay shown for the second

void MainComponent::showSelectedOsc()
{
    // Any value other than 1 becomes 0, so the index picks button 0 or 1. The envelope and LFO
    // pairs use the same rule at buttons 2/3 and 4/5, matching selectSynthPage's selector / 2.
    currentOsc = currentOsc == 1 ? 1 : 0;
    synthSelectorButtons[currentOsc].setToggleState (true, quiet);
    synthSelectorButtons[1 - currentOsc].setToggleState (false, quiet);
    osc2Overlay.setVisible (currentOsc == 1);
}

void MainComponent::showSelectedEnvelope()
{
    currentEnvelope = currentEnvelope == 1 ? 1 : 0;
    synthSelectorButtons[2 + currentEnvelope].setToggleState (true, quiet);
    synthSelectorButtons[3 - currentEnvelope].setToggleState (false, quiet);
    modEnvelopeOverlay.setVisible (currentEnvelope == 1);
}

void MainComponent::showSelectedLfo()
{
    currentLfo = currentLfo == 1 ? 1 : 0;
    synthSelectorButtons[4 + currentLfo].setToggleState (true, quiet);
    synthSelectorButtons[5 - currentLfo].setToggleState (false, quiet);
    lfo2Overlay.setVisible (currentLfo == 1);
}

//==============================================================================
// The whole section

void MainComponent::refreshSynthPage()
{
    // The shared section rows are redrawn first, then the selector pairs, then every knob, switch
    // and combo. The combo loop includes the ARP mode, which may load a user sequence into the
    // grid.
    refreshSectionVolume (kestova::synthSection);
    refreshSectionEnabled (kestova::synthSection);
    refreshMixerRouting (kestova::synthSection);
    refreshProgramRows (ProgramLayout::Parent::synthContent); // output, sends, switches, Assign 1..4

    showSelectedOsc();
    showSelectedEnvelope();
    showSelectedLfo();

    for (std::size_t i = 0; i < SynthLayout::numKnobs; ++i)
        refreshSynthKnob (i);
    for (std::size_t i = 0; i < SynthLayout::numSwitches; ++i)
        refreshSynthSwitch (i);
    for (std::size_t i = 0; i < SynthLayout::numCombos; ++i)
        refreshSynthCombo (i);

    refreshNoiseType();
    refreshVoiceMode();
    refreshModPitchDest();
    // The envelope drawings come last and are drawn from the stored bytes alone.
    refreshAmpEnvelopeShape();
    refreshModEnvelopeShape();
}

//==============================================================================
// The step grid

void MainComponent::refreshStepRowDestination (uint8_t row)
{
    // Shown without notification: a code the list does not name (an older alias among them) stays stored
    // as it is and is not sent back.
    if (row < std::size (stepRowComboBoxes))
        selectComboBoxIndex (stepRowComboBoxes[row],
                             kestova::stepRowItemOfCode (*data.editSequence.destination (row + 1)));
}

void MainComponent::refreshStepSequence (bool load)
{
    // The stored user sequence is copied into the edit sequence only when asked and only when it
    // exists. Otherwise the grid redraws from the current edit sequence.
    if (load)
        if (const auto* source = data.userSequence (currentUserSequence))
            data.editSequence = *source;

    for (uint8_t row = 0; row < std::size (stepRowComboBoxes); ++row)
        refreshStepRowDestination (row);

    for (int r = 0; r < SynthLayout::gridRows; ++r)
        for (int s = 0; s < SynthLayout::gridColumns; ++s)
        {
            const int code = *data.editSequence.step (r, s);
            // Row 0 shows firstRowValueOfCode of the stored code, the inverse of editStepCell's
            // conversion. Other rows show the code itself.
            stepSequenceLabels[SynthLayout::gridColumns * r + s].setValue (
                r == 0 ? kestova::firstRowValueOfCode (code) : code, false);
        }
}

void MainComponent::refreshStepPositionMarks()
{
    // Marks are drawn only while page 2 and section button 7 are current. Otherwise the call
    // returns and markedSteps stays as it was.
    constexpr int programPage = 2, synthSectionButton = 7, noStep = 127;
    if (currentPage != programPage || currentSection != synthSectionButton)
        return;

    for (int r = 0; r < SynthLayout::gridRows; ++r)
    {
        // A position outside the row (other than "none") is ignored: the row's mark stays as it was.
        const int position = stepPositions[r];
        // A position at or past gridColumns is skipped, unless it is 127, which clears the row's
        // mark.
        if (position != noStep && position >= SynthLayout::gridColumns)
            continue;

        // A markedSteps entry at or past gridColumns means the row has no mark to clear.
        if (markedSteps[r] < SynthLayout::gridColumns)
            stepSequenceLabels[SynthLayout::gridColumns * r + markedSteps[r]].setColour (
                juce::Label::backgroundColourId, juce::Colour (0x00000000));

        if (position != noStep)
        {
            stepSequenceLabels[SynthLayout::gridColumns * r + position].setColour (
                juce::Label::backgroundColourId, juce::Colour (SynthLayout::runningStepColour));
            // Only a real position is recorded. After a clear, markedSteps still names the old
            // cell, which the next call clears again.
            markedSteps[r] = (uint8_t)position;
        }
    }
}
