// The PROGRAM page frame: strip with the program list and the STORE / SAVE / LOAD buttons, the section
// panels with their shared header controls and viewports, the column of section buttons with their
// lamps, and the unit tabs.
#include "editor/MainComponent.h"

#include "data/NameTables.h"

namespace
{
// Joins a picture prefix and a state suffix into a picture id; for example, "action.store" and
// ".normal" give "action.store.normal".
juce::String pictureId (const char* prefix, const char* state) { return juce::String (prefix) + state; }

/** The members that each row of FrameLayout::sectionPanels fills. */
struct SectionPanelMembers
{
    juce::ImageComponent MainComponent::*panel;
    juce::ImageComponent MainComponent::*content; // nullptr: no scrolled content
    juce::Viewport MainComponent::*viewport;
    // Only rows whose combo is SectionCombo::parameter read this list, so it stays nullptr for the
    // other panels.
    const juce::StringArray* soundNames; // the sound list of a parameter combo
};

// Rows are matched to FrameLayout::sectionPanels by position, so the two tables must list the
// panels in the same order. The static_assert below checks only that they have the same length.
const SectionPanelMembers sectionPanelMembers[] = {
    {&MainComponent::commonPanel, nullptr, nullptr, nullptr},
    {&MainComponent::keyRangePanel, nullptr, nullptr, nullptr},
    {&MainComponent::ePianoPanel, &MainComponent::ePianoContent, &MainComponent::ePianoViewport,
     &kestova::electricPianoSoundNames},
    {&MainComponent::aPianoPanel, &MainComponent::aPianoContent, &MainComponent::aPianoViewport,
     &kestova::pianoSoundNames},
    {&MainComponent::claviPanel, &MainComponent::claviContent, &MainComponent::claviViewport,
     &kestova::claviSoundNames},
    {&MainComponent::soundCollectionPanel, &MainComponent::soundCollectionContent,
     &MainComponent::soundCollectionViewport, nullptr},
    {&MainComponent::externalPanel, &MainComponent::externalContent, &MainComponent::externalViewport,
     &kestova::gmProgramNames},
    {&MainComponent::synthPanel, &MainComponent::synthContent, &MainComponent::synthViewport, nullptr},
    {&MainComponent::effectsPanel, nullptr, nullptr, nullptr},
    {&MainComponent::reverbPanel, nullptr, nullptr, nullptr},
};
static_assert (std::size (sectionPanelMembers) == FrameLayout::numSectionPanels);

/** The preset lists of the effect types that have presets, in effect type order (Amp has none). */
const juce::StringArray* const effectPresetTables[] = {
    &kestova::tremoloPresetNames,    &kestova::chorusPresetNames, &kestova::flangerPresetNames,
    &kestova::phaserPresetNames,     &kestova::wahPresetNames,    &kestova::delayPresetNames,
    &kestova::peq3PresetNames,       &kestova::peq5PresetNames,   &kestova::geq5PresetNames,
    &kestova::compressorPresetNames, &kestova::rotaryPresetNames, &kestova::ringModPresetNames,
};
} // namespace

void MainComponent::setUpProgramStrip()
{
    // The strip and the section column are added with addChildComponent, so they start hidden.
    setFramePicture (programStrip, FrameLayout::programStripPicture, FrameLayout::stripBounds);
    addChildComponent (programStrip);
    setFramePicture (sectionColumn, FrameLayout::columnPicture, FrameLayout::columnBounds);
    addChildComponent (sectionColumn);

    setUpNameListComboBox (programComboBox, FrameLayout::stripComboPlace.x, FrameLayout::stripComboPlace.y,
                           FrameLayout::stripComboWidth, programStrip);

    // This order (store, save, load) must match the rows of FrameLayout::programStripButtons. The
    // static_assert checks only that the counts match.
    juce::ImageButton* const buttons[] = {&programStoreButton, &programSaveButton, &programLoadButton};
    static_assert (std::size (buttons) == std::size (FrameLayout::programStripButtons));
    for (size_t i = 0; i < std::size (buttons); ++i)
    {
        const auto& row = FrameLayout::programStripButtons[i];
        // The temporary strings from pictureId live until this call returns, so the raw UTF-8
        // pointers are valid only during the call.
        setUpActionButton (*buttons[i], row.x, row.y, pictureId (row.picturePrefix, ".normal").toRawUTF8(),
                           pictureId (row.picturePrefix, ".down").toRawUTF8(), programStrip);
    }
}

void MainComponent::setUpProgramSectionPanels()
{
    // Each counter steps through its own member array, in panel order, and only advances for
    // panels that carry that control. The enable switches go 0..7 for the eight panels from
    // E.PIANO to REVERB.
    size_t enableIndex = 0, comboIndex = 0, volumeIndex = 0;

    for (size_t i = 0; i < FrameLayout::numSectionPanels; ++i)
    {
        const auto& row = FrameLayout::sectionPanels[i];
        const auto& members = sectionPanelMembers[i];
        auto& panel = this->*members.panel;
        setUpPagePanel (&panel, row.panelPicture);

        if (row.enableSwitch)
            setUpSectionEnableButton (sectionEnableButtons[enableIndex++], 0, 0, panel);

        switch (row.combo)
        {
        case FrameLayout::SectionCombo::parameter:
            // This is reached only for parameter rows, and every one of them has a soundNames list
            // in sectionPanelMembers, so the dereference has a target.
            setUpParameterComboBox (sectionTimbreComboBoxes[comboIndex++], FrameLayout::sectionComboPlace.x,
                                    FrameLayout::sectionComboPlace.y, 225, *members.soundNames, panel);
            break;
        case FrameLayout::SectionCombo::soundList:
            setUpSoundCollectionComboBox();
            // The sound collection combo is built by its own method but still uses up a slot. This
            // keeps later panels aligned: E.PIANO, A.PIANO and CLAVI take 0..2, SOUND COLLECTION
            // takes 3, and EXTERNAL's combo lands at 4.
            ++comboIndex;
            break;
        case FrameLayout::SectionCombo::effectType:
            setUpEffectTypeComboBox();
            // Builds one preset combo for each of the twelve preset tables. Amp has no table,
            // which matches EffectsLayout::presetComboOf skipping Amp.
            for (size_t p = 0; p < std::size (effectPresetTables); ++p)
                setUpEffectPresetComboBox (effectPresetComboBoxes[p], *effectPresetTables[p]);
            break;
        case FrameLayout::SectionCombo::reverbType:
            setUpReverbTypeComboBox();
            break;
        case FrameLayout::SectionCombo::none:
            break;
        }

        if (row.volume)
        {
            // The slider and its entry label share one index, so sectionVolumeLabels must be as
            // long as sectionVolumeSliders.
            setUpVolumeSlider (sectionVolumeSliders[volumeIndex], 0, 0, panel);
            setUpVolumeEntryLabel (sectionVolumeLabels[volumeIndex], 0, 0, panel);
            ++volumeIndex;
        }

        // Only scrolled panels get content and a viewport. The content picture is sized by the
        // row's contentHeight, for example 926 for E.PIANO.
        if (members.content != nullptr)
        {
            auto& content = this->*members.content;
            setPanelImage (content, row.contentPicture, row.contentHeight);
            setUpSectionViewport (this->*members.viewport, content, panel);
        }

        // Runs after the shared header controls exist, with the panel index that both tables use.
        setUpSectionPanelControls (i);
    }

    // These debug checks confirm that every member array was filled exactly, which also tests that
    // the table flags agree with the array sizes.
    jassert (enableIndex == std::size (sectionEnableButtons));
    jassert (comboIndex == std::size (sectionTimbreComboBoxes));
    jassert (volumeIndex == std::size (sectionVolumeSliders));

    setUpConfirmPanelFrame (storeProgramPanel, "confirm.storeprogram");
}

void MainComponent::setUpSectionButtons()
{
    // LED slots are numbered across all buttons in table order, giving 11 lamps in total. SOUND
    // COLLECTION, for example, takes two slots, at lamp y 8 and 27.
    size_t ledIndex = 0;
    for (size_t section = 0; section < FrameLayout::numSectionButtons; ++section)
    {
        const auto& row = FrameLayout::sectionButtons[section];
        const auto normal = pictureId (row.picturePrefix, ".normal");
        const auto down = pictureId (row.picturePrefix, ".down");
        auto& button = sectionButtons[section];
        // The normal picture is passed for two of the three button states. The buttons share radio
        // group 2 and are children of the section column.
        setUpColumnButton (FrameLayout::sectionButtonRadioGroup, button, FrameLayout::columnButtonX, row.y,
                           normal.toRawUTF8(), normal.toRawUTF8(), down.toRawUTF8(), sectionColumn);

        for (int lamp = 0; lamp < row.numLamps; ++lamp)
            setUpSectionLed (sectionLeds[ledIndex++], FrameLayout::sectionLedX, row.lampY[lamp], button);
    }
    jassert (ledIndex == FrameLayout::numSectionLeds);

    // The sound sections' buttons stay hidden until the section layout shows those the instrument has.
    for (size_t section = 0; section < FrameLayout::numSectionButtons; ++section)
        if (FrameLayout::sectionButtons[section].visibleAtStart)
            sectionButtons[section].setVisible (true);
}

void MainComponent::setUpUnitButtons()
{
    for (size_t unit = 0; unit < std::size (unitButtons); ++unit)
    {
        const auto& row = FrameLayout::unitButtons[unit];
        const auto normal = pictureId (row.picturePrefix, ".normal");
        const auto down = pictureId (row.picturePrefix, ".down");
        // Every unit button sits at y 117. Their x positions, 841 and 934, come from
        // FrameLayout::unitButtons, which is indexed by the size of the member array unitButtons.
        setUpUnitButton (unitButtons[unit], row.x, FrameLayout::unitButtonY, normal.toRawUTF8(), normal.toRawUTF8(),
                         down.toRawUTF8());
    }
}
