#include "editor/MainComponent.h"

#include "data/Conversions.h"
#include "data/Defaults.h"
#include "data/DisplayTexts.h"
#include "data/ValueTables.h"

//==============================================================================
// Start state and default data

void MainComponent::resetState()
{
    currentPage = 2;
    currentLiveMode = 0;
    currentSection = 0;
    currentSoundCollectionUnit = 0;
    currentExternalUnit = 0;
    currentFx = 0;
    currentOsc = 0;
    currentEnvelope = 0;
    currentLfo = 0;
    currentUserSequence = 0;
    std::fill (std::begin (markedSteps), std::end (markedSteps), uint8_t { 0 });
    highlightedProgramPad = 0;
    padBank = 0;
    highlightedLiveSetPad = 0;
    std::fill (std::begin (liveSetHighlightedPads), std::end (liveSetHighlightedPads), -1);
    currentSongBank = 0;
    currentSongSlot = 0;
    currentSongPart = 0;
    currentProgram = 0;
    kestova::resetDataState (data); // the sections' timbre numbers and the module versions
    selectedKeyRange = &zoneKeyRanges[0];
    mixerOffset = 0;
    currentTimbreGroup = 1;
    selectedZone = -1;
}

void MainComponent::initialiseData()
{
    kestova::applyDefaultData (data);
    fillProgramComboBoxes();
    fillSoundCollectionComboBox();

    // The SONG page: the current bank, song and part, without notifications.
    selectComboBoxIndex (songBankComboBox, currentSongBank);
    fillSongList (songListBox, currentSongBank);
    selectListRow (songListBox, currentSongSlot);
    refreshSelectedSong();
    refreshSongPartSelection();

    // The pages bring their controls in line with the data as they arrive: step sequence, timbre and
    // system pages join with their page groups.
    refreshProgramView();
    refreshStepSequence (true); // the current user sequence into the grid
    refreshEPianoTimbrePage();
    refreshAPianoTimbrePage();
    refreshClaviTimbrePage();
    refreshSystemPage();
    layoutSectionControls();

    // The start selections: the first program, the COMMON section and the first unit.
    programComboBox.setSelectedItemIndex (0, juce::sendNotificationSync);
    sectionButtons[0].setToggleState (true, juce::sendNotificationSync);
    unitButtons[0].setToggleState (true, juce::dontSendNotification);

    // The SONG page's bank list on the first list, as a choice made there (offline it shows that list).
    currentPage = 1;
    songBankComboBox.setSelectedItemIndex (0, juce::sendNotificationSync);

    // The TIMBRE page opens on E.PIANO, and each type's lists on their first entry.
    currentTimbreGroup = 1;
    timbreTypeButtons[TimbreLayout::ePianoType].setToggleState (true, juce::sendNotificationSync);
    for (int type : {TimbreLayout::ePianoType, TimbreLayout::aPianoType, TimbreLayout::claviType})
    {
        timbreSelectComboBoxes[type].setSelectedItemIndex (0, juce::sendNotificationSync);
        timbreModelComboBoxes[type == TimbreLayout::ePianoType   ? 0
                              : type == TimbreLayout::aPianoType ? 3
                                                                 : 4]
            .setSelectedItemIndex (0, juce::dontSendNotification);
    }

    // 17., 18. The editor opens on the LIVE page in the saved live mode (a mode outside 0..3 selects none).
    // No tab was on yet, so no switch-off report hides what the start selections showed: the other pages
    // are hidden here, as a switch from them would.
    for (int page = 1; page <= 4; ++page)
        showPage (page, false);
    liveTabButton.setToggleState (true, juce::sendNotificationSync);
    if (currentLiveMode >= 0 && currentLiveMode < LiveLayout::numLiveModes)
        liveModeButtons[currentLiveMode].setToggleState (true, juce::sendNotificationSync);
}

//==============================================================================
// Clamps, steps and typed values

int MainComponent::clampValue (int value, int minimum, int maximum) noexcept
{
    return kestova::clampValue (value, minimum, maximum);
}

void MainComponent::stepByte (uint8_t& value, int8_t delta, uint8_t minimum, uint8_t maximum) noexcept
{
    kestova::stepByte (value, delta, minimum, maximum);
}

void MainComponent::stepByteCoarse (uint8_t& value, int8_t delta) noexcept { kestova::stepByteCoarse (value, delta); }
int MainComponent::clampZeroToTen (int value) noexcept { return kestova::clampZeroToTen (value); }
int MainComponent::centredByteFromOffset (int offset) noexcept { return kestova::centredByteFromOffset (offset); }

int MainComponent::byteFromFastRpm (float rpm) noexcept { return kestova::byteFromFastRpm (rpm); }
int MainComponent::byteFromSlowRpm (float rpm) noexcept { return kestova::byteFromSlowRpm (rpm); }
int MainComponent::byteFromLongTimeMs (int ms) noexcept { return kestova::byteFromLongTimeMs (ms); }
int MainComponent::byteFromShortTimeMs (int ms) noexcept { return kestova::byteFromShortTimeMs (ms); }
int MainComponent::indexFromHalfToEight (float value) noexcept { return kestova::indexFromHalfToEight (value); }
int MainComponent::byteFromFrequencyHz (float hz) noexcept { return kestova::byteFromFrequencyHz (hz); }
int MainComponent::byteFromOneToFifty (float value) noexcept { return kestova::byteFromOneToFifty (value); }
int MainComponent::byteFromDegrees (int degrees) noexcept { return kestova::byteFromDegrees (degrees); }

int MainComponent::byteFromPlusMinusTwelve (float decibels) noexcept
{
    return kestova::byteFromPlusMinusTwelve (decibels);
}

int MainComponent::byteFromZeroToTen (float value) noexcept { return kestova::byteFromZeroToTen (value); }

int MainComponent::parseFxRateText (const juce::String& text) const
{
    const auto unit = currentFx == 1 ? 1 : 0; // currentFx is 0 or 1; anything else reads FX1
    return kestova::parseFxRateText (data.editProgram.fx[unit], text);
}

juce::String MainComponent::signedNumberText (float value, int decimals)
{
    return kestova::signedNumberText (value, decimals);
}

