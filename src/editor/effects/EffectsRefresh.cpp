// Refreshers of the EFFECTS section (the shown unit, currentFx) and the REVERB values. Nothing here
// notifies, sends or writes the data.
#include "editor/MainComponent.h"
#include "editor/pages/ViewIndices.h"
#include "editor/QuietWrites.h"

#include "data/NameTables.h"

namespace
{
using EffectsLayout::Form;
using EffectsLayout::Kind;
using EffectsLayout::Short;
using P = kestova::ProgramData;
using Fx = kestova::FxData;

// Offsets of the shared rows past the panel rows (rowIndex - numRows); any other offset is taken
// as the reverb send row, the same mapping effectRowControlsOf uses.
constexpr int sharedOutRoutingRow = 0, sharedConfigRow = 1;

// Null entries are skipped, so a row's whole control set can be passed even though only the
// controls of its class are set.
void setAllVisible (std::initializer_list<juce::Component*> components, bool visible)
{
    for (auto* c : components)
        if (c != nullptr)
            c->setVisible (visible);
}

void setAllEnabled (std::initializer_list<juce::Component*> components, bool enabled)
{
    for (auto* c : components)
        if (c != nullptr)
            c->setEnabled (enabled);
}
} // namespace

//==============================================================================
// Rows

kestova::FxData& MainComponent::shownFx() { return data.editProgram.fx[currentFx == 1 ? 1 : 0]; }

// Builds what effectValueText and typedEffectByte need for a row: synced holds only when the row
// has a sync byte (syncByte >= 0) that is non-zero in the shown unit; wahType is the unit's first
// type parameter whatever the panel; the tempo comes from the program.
kestova::EffectContext MainComponent::effectContextOf (const EffectsLayout::Row& row)
{
    const auto& fx = shownFx();
    kestova::EffectContext context;
    context.synced = row.syncByte >= 0 && fx.get (row.syncByte) != 0;
    context.wahType = fx.get (Fx::firstTypeParameter);
    context.masterTempo = data.editProgram.get (P::masterTempo);
    return context;
}

// Shared rows go to their unit-wide refreshers. A panel row is written only while its panel is
// shown, so only the shown panel's controls change.
void MainComponent::refreshEffectRow (std::size_t rowIndex)
{
    if (rowIndex >= EffectsLayout::numRows)
    {
        switch ((int)(rowIndex - EffectsLayout::numRows))
        {
        case sharedOutRoutingRow:
            refreshFxOutRouting();
            break;
        case sharedConfigRow:
            refreshFxConfig();
            break;
        default:
            refreshFxReverbSend();
            break;
        }
        return;
    }

    const auto& row = EffectsLayout::panelRows[rowIndex];
    if (row.panel != currentEffectPanel)
        return;

    const auto controls = effectRowControlsOf (rowIndex);
    const int byte = shownFx().get (row.byte);
    switch (row.form)
    {
    // Written with quiet, like every write in this file, so showing a value does not run the row's
    // action and send it back.
    case Form::toggle:
        if (controls.button != nullptr)
            controls.button->setToggleState (byte != 0, quiet);
        return;
    // The byte is taken as the item index.
    case Form::comboItem:
        if (controls.comboBox != nullptr)
            selectComboBoxIndex (*controls.comboBox, byte);
        return;
    // Wah types above 2 leave the text as it was.
    case Form::wahSpeed:
        // Its text, caption and Sync follow the wah type (a type outside the list changes nothing).
        if (controls.label != nullptr && shownFx().get (Fx::firstTypeParameter) <= 2)
            setLabelText (*controls.label, kestova::effectValueText (row.form, byte, effectContextOf (row)));
        return;
    // Every other form shows the text effectValueText derives from the byte and the row's context.
    case Form::number:
    case Form::zeroToTen:
    case Form::plusMinusFive:
    case Form::gain:
    case Form::rate:
    case Form::waveform:
    case Form::degrees:
    case Form::preDelay:
    case Form::frequency:
    case Form::quality:
    case Form::shortTime:
    case Form::longTime:
    case Form::threshold:
    case Form::slowRpm:
    case Form::fastRpm:
    case Form::slowFast:
    case Form::filterMode:
    case Form::ratio:
    case Form::sineSquare:
    case Form::delayTime:
        if (controls.label != nullptr)
            setLabelText (*controls.label, kestova::effectValueText (row.form, byte, effectContextOf (row)));
        return;
    }
}

// A row matches when it shows the byte or when the byte is its sync byte, so switching Sync
// re-renders the rate it governs. Only rows of the shown panel are refreshed.
void MainComponent::refreshEffectByte (int byte)
{
    for (std::size_t i = 0; i < EffectsLayout::numRows; ++i)
    {
        const auto& row = EffectsLayout::panelRows[i];
        if (row.panel == currentEffectPanel && (row.byte == byte || row.syncByte == byte))
            refreshEffectRow (i);
    }

    // What else a byte drives on its panel.
    const bool typeByte = byte == Fx::firstTypeParameter;
    // Extras per panel: the Tremolo cover follows the first type parameter; the Wah's caption and
    // Sync follow its type, byte 11 (the fourth row) and byte 12 (its Sync); the Ring Mod caption
    // follows byte 7, its rate control.
    switch (currentEffectPanel)
    {
    case EffectsLayout::tremolo:
        if (typeByte)
            refreshTremoloCover();
        break;
    case EffectsLayout::wah:
        if (typeByte || byte == 11 || byte == 12)
            refreshWahTypeControls();
        break;
    case EffectsLayout::ringMod:
        if (byte == 7)
            refreshRingModRateControl();
        break;
    default:
        break;
    }
}

//==============================================================================
// Unit-wide controls

void MainComponent::refreshFxEnabled (int unit)
{
    // Any unit other than 0 or 1 is ignored. Each lamp shows its own unit, while the header switch
    // mirrors only the shown unit.
    if (unit != 0 && unit != 1)
        return;
    const bool on = data.editProgram.fx[unit].get (Fx::unitOn) != 0;
    sectionLeds[ProgramLayout::fx1Lamp + unit].setToggleState (on, quiet);
    if (unit == (currentFx == 1 ? 1 : 0))
        sectionEnableButtons[effectsEnableButton].setToggleState (on, quiet);
}

// Read from the shown unit only; editing writes the configuration into both units.
void MainComponent::refreshFxConfig() { selectComboBoxIndex (fxConfigComboBox, shownFx().get (Fx::config)); }

/** FX1 in Serial feeds FX2: while FX1 is shown then, its routing and reverb send do not apply. */
static bool fx1FeedsFx2 (const kestova::ProgramData& program, int currentFx)
{
    // True only while FX1 is shown (currentFx != 1) and FX1's config byte is 1. For example,
    // config 1 with FX2 shown gives false, so FX2's routing stays editable.
    return currentFx != 1 && program.fx[0].get (kestova::FxData::config) == 1;
}

// Routing bytes count from 1, so byte 1 selects item index 0. While FX1 feeds FX2, the box is
// disabled and shows "----" without selecting anything.
void MainComponent::refreshFxOutRouting()
{
    if (fx1FeedsFx2 (data.editProgram, currentFx))
    {
        fxOutRoutingComboBox.setEnabled (false);
        fxOutRoutingComboBox.setText ("----", quiet);
        return;
    }
    fxOutRoutingComboBox.setEnabled (true);
    selectComboBoxIndex (fxOutRoutingComboBox, shownFx().get (Fx::outRouting) - 1);
}

// The label and both step buttons are enabled or disabled together; the label shows "----" or the
// byte in decimal.
void MainComponent::refreshFxReverbSend()
{
    const bool off = fx1FeedsFx2 (data.editProgram, currentFx);
    setAllEnabled ({&fxReverbSendLabel, &fxReverbSendButtons[0], &fxReverbSendButtons[1]}, !off);
    setLabelText (fxReverbSendLabel, off ? juce::String ("----") : juce::String (shownFx().get (Fx::reverbSend)));
}

//==============================================================================
// The whole page and the panels

void MainComponent::refreshEffectsPage()
{
    // Both lamps are refreshed because each shows its own unit regardless of which unit is shown.
    auto& fx = shownFx();
    refreshFxEnabled (0);
    refreshFxEnabled (1);

    // The list holds the seven types, then the modules of "Others": its item index is the panel index. A
    // type or module outside the list selects nothing (a type byte of 8 is not the second module).
    const int type = fx.get (Fx::effectType);
    // The panel index doubles as the type list's item index; it is negative when the type or
    // module has no panel.
    const int panel = EffectsLayout::panelOf (type, fx.get (Fx::firstTypeParameter));
    selectComboBoxIndex (effectTypeComboBox, panel);
    refreshFxConfig();
    refreshFxOutRouting();
    refreshReverbEnabled();
    refreshFxReverbSend();

    // A type or module without a panel shows none: a panel left from before would show and edit the unit's
    // bytes as another effect's.
    if (panel >= 0)
    {
        showEffectPanel (panel);
        return;
    }
    // With -1, refreshEffectRow and refreshEffectByte match no row and the panel-specific
    // refreshers do nothing. The viewport is emptied without deleting the panel.
    currentEffectPanel = -1;
    effectsViewport.setViewedComponent (nullptr, false);
    showEffectPresetComboBox();
}

// There is only one set of shared controls. Adding them to a panel takes them off the one they
// were on, so each panel's show must call this or they stay on the previous panel.
void MainComponent::moveSharedEffectControls (juce::Component& panel)
{
    for (juce::Component* c : {(juce::Component*)&fxReverbSendLabel, (juce::Component*)&fxReverbSendButtons[0],
                               (juce::Component*)&fxReverbSendButtons[1], (juce::Component*)&fxOutRoutingComboBox,
                               (juce::Component*)&fxConfigComboBox})
    {
        c->setVisible (true);
        panel.addChildComponent (c, -1);
    }
}

// Indices outside the panels are ignored, leaving currentEffectPanel unchanged.
void MainComponent::showEffectPanel (int panel)
{
    if (panel < 0 || panel >= EffectsLayout::numPanels)
        return;

    // 1. The panel in the viewport, its preset list and the shared controls.
    currentEffectPanel = panel;
    auto& component = effectPanels[panel];
    if (effectsViewport.getViewedComponent() != &component)
        effectsViewport.setViewedComponent (&component, false);
    showEffectPresetComboBox();
    moveSharedEffectControls (component);

    // 2. The short form while a preset is chosen (Amp has none): the shared rows, the second-row switch and
    //    one pair of values; else every row at its place.
    auto& fx = shownFx();
    const auto& layout = EffectsLayout::panels[panel];
    // The short form needs both a short picture and a non-zero preset. Amp has no short picture,
    // so it always shows the full form.
    const bool shortForm = layout.shortPicture != nullptr && fx.get (Fx::preset) != 0;
    setPanelImage (component, shortForm ? layout.shortPicture : layout.picture,
                   shortForm ? EffectsLayout::shortHeight : layout.height);

    for (std::size_t i = 0; i < EffectsLayout::numRows; ++i)
    {
        const auto& row = EffectsLayout::panelRows[i];
        if (row.panel != panel)
            continue;

        // Every row first goes back to its full place, so rows moved by the short form return when
        // the preset goes back to 0.
        placeEffectRowFull (i);
        const auto controls = effectRowControlsOf (i);
        const std::initializer_list<juce::Component*> all = {controls.button, controls.label, controls.comboBox,
                                                             controls.decrement, controls.increment};
        if (!shortForm)
        {
            setAllVisible (all, true);
            continue;
        }

        // Hidden rows hide every control. Keep rows move only their switch, to syncSwitchPlace.
        // Left and right rows use their label and step buttons without a null check, so they must
        // be label rows.
        setAllVisible (all, row.shortForm != Short::hidden);
        const auto place = row.shortForm == Short::left    ? EffectsLayout::shortLeftPlace
                           : row.shortForm == Short::right ? EffectsLayout::shortRightPlace
                                                           : EffectsLayout::syncSwitchPlace;
        if (row.shortForm == Short::keep && controls.button != nullptr)
            controls.button->setTopLeftPosition (place.x, place.y);
        if (row.shortForm == Short::left || row.shortForm == Short::right)
        {
            // The Delay time's plain label is wider and stands further left than an entry.
            const auto shift = row.kind == Kind::valueLabel ? EffectsLayout::delayTimeLeftShift : 0;
            const auto width = row.kind == Kind::valueLabel ? EffectsLayout::delayTimeWidth : FrameLayout::entryWidth;
            controls.label->setBounds (place.x - shift, place.y, width, FrameLayout::entryHeight);
            controls.decrement->setTopLeftPosition (place.x + FrameLayout::decrementOffset.x,
                                                    place.y + FrameLayout::decrementOffset.y);
            controls.increment->setTopLeftPosition (place.x + FrameLayout::incrementOffset.x,
                                                    place.y + FrameLayout::incrementOffset.y);
        }
    }

    // 3. The values: the preset, then every row of the panel.
    const int presetCombo = EffectsLayout::presetComboOf (panel);
    // A panel without a preset list gives -1.
    if (presetCombo >= 0)
        selectComboBoxIndex (effectPresetComboBoxes[presetCombo], fx.get (Fx::preset));
    for (std::size_t i = 0; i < EffectsLayout::numRows; ++i)
        if (EffectsLayout::panelRows[i].panel == panel)
            refreshEffectRow (i);

    // 4. The panels' own rules.
    switch (panel)
    {
    // These run after the rows because they override the visibility set above, such as the Wah's
    // Sync switch and the Ring Mod value that the short form hides.
    case EffectsLayout::tremolo:
        refreshTremoloCover();
        break;
    case EffectsLayout::wah:
        refreshWahTypeControls();
        break;
    case EffectsLayout::delay:
        refreshDelayTime();
        break;
    case EffectsLayout::ringMod:
        refreshRingModRateControl();
        break;
    default:
        break;
    }
}

void MainComponent::showTremoloPanel() { showEffectPanel (EffectsLayout::tremolo); }
void MainComponent::showChorusPanel() { showEffectPanel (EffectsLayout::chorus); }
void MainComponent::showFlangerPanel() { showEffectPanel (EffectsLayout::flanger); }
void MainComponent::showPhaserPanel() { showEffectPanel (EffectsLayout::phaser); }
void MainComponent::showWahPanel() { showEffectPanel (EffectsLayout::wah); }
void MainComponent::showAmpPanel() { showEffectPanel (EffectsLayout::amp); }
void MainComponent::showDelayPanel() { showEffectPanel (EffectsLayout::delay); }
void MainComponent::showPeq3Panel() { showEffectPanel (EffectsLayout::peq3); }
void MainComponent::showPeq5Panel() { showEffectPanel (EffectsLayout::peq5); }
void MainComponent::showGeq5Panel() { showEffectPanel (EffectsLayout::geq5); }
void MainComponent::showCompressorPanel() { showEffectPanel (EffectsLayout::comp); }
void MainComponent::showRotaryPanel() { showEffectPanel (EffectsLayout::rotary); }
void MainComponent::showRingModPanel() { showEffectPanel (EffectsLayout::ringMod); }

//==============================================================================
// The panels' own rules

void MainComponent::refreshTremoloCover()
{
    // The cover shows only on the Tremolo panel, and only while the first type parameter is
    // non-zero.
    if (currentEffectPanel == EffectsLayout::tremolo)
        tremoloWaveCover.setVisible (shownFx().get (Fx::firstTypeParameter) != 0);
}

// Re-renders the Delay panel's byte-7 row.
void MainComponent::refreshDelayTime()
{
    if (currentEffectPanel == EffectsLayout::delay)
        refreshEffectRow ((std::size_t)EffectsLayout::rowOf (EffectsLayout::delay, 7));
}

void MainComponent::refreshWahTypeControls()
{
    if (currentEffectPanel != EffectsLayout::wah)
        return;

    // Caption pictures exist only for types 0 to 2; any other type leaves the caption, Sync and
    // fourth row unchanged.
    const int wahType = shownFx().get (Fx::firstTypeParameter);
    if (wahType > 2)
        return;

    // The caption moves with the short form, which the Wah takes whenever its preset is non-zero.
    const bool shortForm = shownFx().get (Fx::preset) != 0;
    const auto place = shortForm ? EffectsLayout::wahCaptionShortPlace : EffectsLayout::wahCaptionFullPlace;
    wahCaptionCover.setTopLeftPosition (place.x, place.y);
    pictureBinder.assignPicture (
        wahCaptionCover, EffectsLayout::wahCaptionPictures[wahType],
        juce::RectanglePlacement (juce::RectanglePlacement::doNotResize | juce::RectanglePlacement::yTop));
    wahCaptionCover.setVisible (true);

    // Only Auto runs on an LFO that can follow the tempo.
    const bool auto_ = wahType == 1;
    const auto syncControls = effectRowControlsOf ((std::size_t)EffectsLayout::rowOf (EffectsLayout::wah, 12));
    if (syncControls.button != nullptr)
        syncControls.button->setVisible (auto_);
    wahSyncCover.setVisible (!auto_);

    // The fourth row's text depends on the wah type, so it is re-rendered after the type's
    // controls are set.
    refreshEffectRow ((std::size_t)EffectsLayout::rowOf (EffectsLayout::wah, 11));
}

void MainComponent::refreshRingModRateControl()
{
    if (currentEffectPanel != EffectsLayout::ringMod)
        return;

    const auto& fx = shownFx();
    // Byte 7 is the rate control: values 0 to 2 choose a caption picture, and any higher value
    // keeps the previous one.
    const int rateControl = fx.get (7);
    if (rateControl <= 2)
        pictureBinder.assignPicture (
            ringModCaptionCover, EffectsLayout::ringModCaptionPictures[rateControl],
            juce::RectanglePlacement (juce::RectanglePlacement::doNotResize | juce::RectanglePlacement::yTop));
    refreshEffectRow ((std::size_t)EffectsLayout::rowOf (EffectsLayout::ringMod, 7));

    // The short form shows the value the rate control moves: the frequency, or the LFO speed.
    const bool shortForm = fx.get (Fx::preset) != 0;
    // The caption shows only in the short form. There, rate control 0 shows the frequency alone
    // and 1 or more the LFO speed alone; for example, preset 3 with rate control 2 hides the
    // frequency. The full form shows both.
    ringModCaptionCover.setVisible (shortForm);
    const auto frequency = effectRowControlsOf ((std::size_t)EffectsLayout::rowOf (EffectsLayout::ringMod, 8));
    const auto speed = effectRowControlsOf ((std::size_t)EffectsLayout::rowOf (EffectsLayout::ringMod, 10));
    setAllVisible ({frequency.label, frequency.decrement, frequency.increment}, !shortForm || rateControl == 0);
    setAllVisible ({speed.label, speed.decrement, speed.increment}, !shortForm || rateControl >= 1);
}

// On any other panel -1 is passed, which matches any row of the shown panel whose syncByte is -1.
// On the Compressor, bytes 7 to 10 are threshold, ratio, attack and release.
void MainComponent::refreshCompressorThreshold()
{
    refreshEffectByte (currentEffectPanel == EffectsLayout::comp ? 7 : -1);
}
void MainComponent::refreshCompressorRatio() { refreshEffectByte (currentEffectPanel == EffectsLayout::comp ? 8 : -1); }
void MainComponent::refreshCompressorAttack()
{
    refreshEffectByte (currentEffectPanel == EffectsLayout::comp ? 9 : -1);
}
void MainComponent::refreshCompressorRelease()
{
    refreshEffectByte (currentEffectPanel == EffectsLayout::comp ? 10 : -1);
}
void MainComponent::refreshRingModLfoWave()
{
    refreshEffectByte (currentEffectPanel == EffectsLayout::ringMod ? 11 : -1);
}

//==============================================================================
// REVERB values, one each

void MainComponent::refreshReverbTime() { refreshProgramByte (P::reverbByte (P::reverbTime)); }
// Each reverb value is refreshed through refreshProgramByte at its byte in the program.
void MainComponent::refreshReverbHighDamp() { refreshProgramByte (P::reverbByte (P::reverbHighDamp)); }
void MainComponent::refreshReverbDryWet() { refreshProgramByte (P::reverbByte (P::reverbDryWet)); }
void MainComponent::refreshReverbEqLowGain() { refreshProgramByte (P::reverbByte (P::reverbEqLowGain)); }
void MainComponent::refreshReverbEqHighGain() { refreshProgramByte (P::reverbByte (P::reverbEqHighGain)); }
