// Method fragment of MainComponent (included inside the class, public section).
// The EFFECTS section (editor/effects): set-up from EffectsLayout's rows, refreshers of the shown unit,
// the applier of received effect changes and editing. Refreshers never notify, send or change the data.

//==============================================================================
// Set-up

/** The controls of one row of EffectsLayout::panelRows (shared rows: EffectsLayout::sharedRows, index
    numRows + k). */
struct EffectRowControls
{
    juce::ImageButton* button = nullptr;
    CustomLabel* label = nullptr;
    CustomComboBox* comboBox = nullptr;
    juce::ImageButton* decrement = nullptr;
    juce::ImageButton* increment = nullptr;
};

EffectRowControls effectRowControlsOf (std::size_t rowIndex);
const EffectsLayout::Row* effectRowAt (std::size_t rowIndex) const;
static constexpr std::size_t numEffectRows = EffectsLayout::numRows + std::size (EffectsLayout::sharedRows);

void setUpEffectsSection();
/** Places a row's controls where the full form has them (the Delay time and the widened Rotary entries
    included). */
void placeEffectRowFull (std::size_t rowIndex);

//==============================================================================
// Refreshers

/** The shown unit (FxData of currentFx, which is 0 or 1). */
kestova::FxData& shownFx();
kestova::EffectContext effectContextOf (const EffectsLayout::Row& row);
void refreshEffectRow (std::size_t rowIndex);
/** The rows of the shown panel that show a byte of the shown unit (and the rates whose sync byte it is). */
void refreshEffectByte (int byte);

void refreshFxEnabled (int unit);
void refreshFxConfig();
void refreshFxOutRouting();
void refreshFxReverbSend();

/** Shows one effect panel: viewport, preset list, shared controls, full or short form, values, extras. */
void showEffectPanel (int panel);
void showTremoloPanel();
void showChorusPanel();
void showFlangerPanel();
void showPhaserPanel();
void showWahPanel();
void showAmpPanel();
void showDelayPanel();
void showPeq3Panel();
void showPeq5Panel();
void showGeq5Panel();
void showCompressorPanel();
void showRotaryPanel();
void showRingModPanel();
/** Moves the reverb send entry with its - and +, the FX out routing and FX config lists into a panel. */
void moveSharedEffectControls (juce::Component& panel);

void refreshTremoloCover();
void refreshDelayTime();
void refreshWahTypeControls();
void refreshRingModRateControl();
void refreshCompressorThreshold();
void refreshCompressorRatio();
void refreshCompressorAttack();
void refreshCompressorRelease();
void refreshRingModLfoWave();
void refreshReverbTime();
void refreshReverbHighDamp();
void refreshReverbDryWet();
void refreshReverbEqLowGain();
void refreshReverbEqHighGain();

//==============================================================================
// Received changes and editing

/** A received change of one byte of an effect unit: value = command (0x0B FX1, 0x0C FX2) << 8 | byte. */
void applyEffectParameterChange (int value);
void registerEffectsMessageHandlers();

/** Sends one byte of the shown unit with its unit's message. */
void sendEffectByte (int byte);
void stepEffectRow (std::size_t rowIndex, int direction);
void toggleEffectRow (std::size_t rowIndex, bool on);
void typeEffectRow (std::size_t rowIndex, const juce::String& text);
void chooseEffectRow (std::size_t rowIndex, const juce::ComboBox& comboBox);
void chooseEffectType (const juce::ComboBox& comboBox);
void chooseEffectPreset (const juce::ComboBox& comboBox);
void toggleFx (int unit, bool on);
void registerEffectsEditing();
