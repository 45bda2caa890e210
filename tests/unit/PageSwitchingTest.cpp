// Page and section switching on the component tree: which panel is shown after each tab and section
// button, where the re-parented pedal destination names live, which unit the two-unit sections show, the
// effect preset list shown, and the live-set pad menu's guarded result.
#include "LinkTestSupport.h"
#include "RecordedEditor.h"
#include "editor/MainComponent.h"
#include "link/InternalMessage.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using P = kestova::ProgramData;

// Builds a real MainComponent whose MIDI output records each SysEx message into sent; most tests
// end by checking that sent stays empty, so switching pages and sections sends nothing.
struct PageSwitchingTest : ::testing::Test
{
    PageSwitchingTest()
    {
        // The port and the fixture share the vector, so every message the editor sends shows up in
        // sent.
        editor.setMidiOutput (std::make_unique<RecordingPort> (sent));
        editor.connected = true; // so that a send would show
    }

    /** The ten section panels in currentSection order. */
    std::vector<juce::Component*> sectionPanels()
    {
        return {&editor.commonPanel,  &editor.keyRangePanel,        &editor.ePianoPanel,   &editor.aPianoPanel,
                &editor.claviPanel,   &editor.soundCollectionPanel, &editor.externalPanel, &editor.synthPanel,
                &editor.effectsPanel, &editor.reverbPanel};
    }

    /** The one section panel shown, -1 for none, -2 for more than one. */
    int shownSection()
    {
        // Stays -1 until a visible panel is found, then holds that panel's index; any second
        // visible panel turns it into -2, which then stays.
        int shown = -1;
        const auto panels = sectionPanels();
        for (int s = 0; s < (int)panels.size(); ++s)
            if (panels[(size_t)s]->isVisible())
                shown = shown == -1 ? s : -2;
        return shown;
    }

    void press (juce::Button& button)
    {
        showViewOf (editor, button);
        // The toggle is set with a synchronous notification, so the editor's handler has already
        // run when press returns and no message loop is needed.
        button.setToggleState (true, juce::sendNotificationSync);
    }

    std::shared_ptr<std::vector<kestova::SysExMessage>> sent = std::make_shared<std::vector<kestova::SysExMessage>>();
    MainComponent editor;
};
} // namespace

TEST_F (PageSwitchingTest, TheEditorOpensOnLiveWithCommonReadyOnTheProgramPage)
{
    // Page 0 is LIVE; the later tests use 2 for PROGRAM, 3 for TIMBRE and 4 for SYSTEM.
    EXPECT_EQ (editor.currentPage, 0);
    EXPECT_TRUE (editor.livePage.isVisible());
    EXPECT_TRUE (editor.liveTabButton.getToggleState());
    EXPECT_EQ (editor.currentSection, 0);
    EXPECT_TRUE (editor.sectionButtons[0].getToggleState());
    EXPECT_EQ (shownSection(), -1); // nothing of the PROGRAM page shows on the LIVE page
    EXPECT_FALSE (editor.programStrip.isVisible());
    EXPECT_FALSE (editor.sectionColumn.isVisible());
    // No key-range zone is selected at start; -1 means none.
    EXPECT_EQ (editor.selectedZone, -1);
    for (auto& button : editor.unitButtons)
        EXPECT_FALSE (button.isVisible());

    // The PROGRAM tab shows the COMMON section chosen at start.
    press (editor.programTabButton);
    EXPECT_EQ (editor.currentPage, 2);
    EXPECT_FALSE (editor.livePage.isVisible());
    EXPECT_EQ (shownSection(), 0);
    EXPECT_TRUE (editor.programStrip.isVisible());
    EXPECT_TRUE (editor.sectionColumn.isVisible());
    EXPECT_TRUE (sent->empty());
}

TEST_F (PageSwitchingTest, EachSectionButtonShowsItsPanelAlone)
{
    // Unit buttons serve SOUND COLLECTION, EXTERNAL and EFFECTS only.
    const bool hasUnits[] = {false, false, false, false, false, true, true, false, true, false};
    // Visits every section once, then revisits some out of order, such as REVERB to SOUND
    // COLLECTION, so each switch starts from a different panel.
    const int order[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 9, 5, 2, 6};

    for (int section : order)
    {
        SCOPED_TRACE (section);
        press (editor.sectionButtons[section]);
        EXPECT_EQ (editor.currentSection, section);
        EXPECT_EQ (shownSection(), section);
        // Exactly one section button is on: the one just pressed.
        for (int other = 0; other < 10; ++other)
            EXPECT_EQ (editor.sectionButtons[other].getToggleState(), other == section);
        // Both unit buttons show together, and only for the three two-unit sections.
        EXPECT_EQ (editor.unitButtons[0].isVisible(), hasUnits[section]);
        EXPECT_EQ (editor.unitButtons[1].isVisible(), hasUnits[section]);
    }
    EXPECT_TRUE (sent->empty());
}

TEST_F (PageSwitchingTest, PageTabsHideAndReshowTheProgramPageWithItsSection)
{
    press (editor.programTabButton);
    press (editor.sectionButtons[4]); // CLAVI
    ASSERT_EQ (shownSection(), 4);

    // Leaving PROGRAM hides the strip, the column and every section panel, but currentSection is
    // kept for the return.
    press (editor.systemTabButton);
    EXPECT_EQ (editor.currentPage, 4);
    EXPECT_TRUE (editor.systemPage.isVisible());
    EXPECT_FALSE (editor.programStrip.isVisible());
    EXPECT_FALSE (editor.sectionColumn.isVisible());
    EXPECT_EQ (shownSection(), -1);

    press (editor.timbreTabButton);
    EXPECT_EQ (editor.currentPage, 3);
    EXPECT_FALSE (editor.systemPage.isVisible());
    EXPECT_TRUE (editor.timbreStrip.isVisible());

    press (editor.programTabButton);
    EXPECT_EQ (editor.currentPage, 2);
    EXPECT_FALSE (editor.timbreStrip.isVisible());
    EXPECT_TRUE (editor.programStrip.isVisible());
    EXPECT_EQ (editor.currentSection, 4);
    EXPECT_EQ (shownSection(), 4);

    // A page number outside 0..4 changes nothing.
    editor.showPage (5, true);
    editor.showPage (-1, false);
    EXPECT_EQ (shownSection(), 4);
    EXPECT_TRUE (editor.programStrip.isVisible());
    EXPECT_TRUE (sent->empty());
}

TEST_F (PageSwitchingTest, PedalDestinationNamesMoveIntoTheSoundSectionShown)
{
    // Collects each pedal destination label's current parent, in label order.
    const auto parentsOfNames = [this]
    {
        std::vector<juce::Component*> parents;
        for (auto& label : editor.pedalDestLabels)
            parents.push_back (label.getParentComponent());
        return parents;
    };
    // Six entries, one per label, all with the same parent.
    const auto all = [] (juce::Component& c) { return std::vector<juce::Component*> (6, &c); };

    press (editor.sectionButtons[2]); // E.PIANO
    EXPECT_EQ (parentsOfNames(), all (editor.ePianoContent));

    press (editor.sectionButtons[3]); // A.PIANO takes all six
    EXPECT_EQ (parentsOfNames(), all (editor.aPianoContent));

    press (editor.sectionButtons[6]); // EXTERNAL takes the first five; the sixth stays
    auto expected = std::vector<juce::Component*> (5, &editor.externalContent);
    expected.push_back (&editor.aPianoContent);
    EXPECT_EQ (parentsOfNames(), expected);

    press (editor.sectionButtons[0]); // COMMON, REVERB, KEY RANGE and EFFECTS move nothing
    press (editor.sectionButtons[9]);
    press (editor.sectionButtons[1]);
    press (editor.sectionButtons[8]);
    EXPECT_EQ (parentsOfNames(), expected);

    // CLAVI, SOUND COLLECTION and SYNTH each take all six labels, from whichever parent each label
    // had before.
    for (auto [section, content] : {std::pair{4, &editor.claviContent}, std::pair{5, &editor.soundCollectionContent},
                                    std::pair{7, &editor.synthContent}})
    {
        press (editor.sectionButtons[section]);
        EXPECT_EQ (parentsOfNames(), all (*content)) << section;
    }

    for (auto& label : editor.pedalDestLabels)
        EXPECT_TRUE (label.isVisible());
    // Moved names keep their places beside the switches.
    EXPECT_EQ (editor.pedalDestLabels[4].getPosition(), juce::Point<int> (707, 102));
    EXPECT_EQ (editor.pedalDestLabels[5].getPosition(), juce::Point<int> (707, 492));
    EXPECT_TRUE (sent->empty());
}

// For each two-unit section, the program's selection byte picks the unit shown: 0 shows unit 0 and
// any non-zero value shows unit 1, so 9 shows unit 1 just as 1 does.
TEST_F (PageSwitchingTest, TwoUnitSectionsShowTheUnitTheProgramNames)
{
    struct Case
    {
        int section, selection;
        int* unit;
    };
    const Case cases[] = {
        {5, 1, &editor.currentSoundCollectionUnit},
        {6, 2, &editor.currentExternalUnit},
        {8, 0, &editor.currentFx},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.section);
        // Pressing COMMON first, and again after each value, makes every press of the section a
        // fresh switch that reads the selection again.
        press (editor.sectionButtons[0]);
        for (auto [value, unit] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{9, 1}})
        {
            // Selections 1, 2 and 0 belong to SOUND COLLECTION, EXTERNAL and EFFECTS in turn, as
            // the cases pair them.
            editor.data.editProgram.selections[c.selection] = (uint8_t)value;
            press (editor.sectionButtons[c.section]);
            EXPECT_EQ (*c.unit, unit) << value;
            EXPECT_TRUE (editor.unitButtons[unit].getToggleState()) << value;
            EXPECT_FALSE (editor.unitButtons[1 - unit].getToggleState()) << value;
            press (editor.sectionButtons[0]);
        }
    }

    // The SOUND COLLECTION panel shows the shown unit's block.
    editor.data.editProgram.soundCollection[0][5] = 12;
    editor.data.editProgram.soundCollection[1][5] = 34;
    editor.data.editProgram.selections[1] = 1;
    press (editor.sectionButtons[5]);
    EXPECT_EQ (editor.soundCollectionLabels[0].getText(), "34");
    EXPECT_TRUE (sent->empty());
}

TEST_F (PageSwitchingTest, AUnitButtonSwitchesTheShownUnitAndNamesItToTheInstrument)
{
    editor.data.editProgram.external[0][3] = 2; // channel 3
    editor.data.editProgram.external[1][3] = 9; // channel 10
    press (editor.sectionButtons[6]);
    ASSERT_EQ (editor.currentExternalUnit, 0);
    // Stored channels count from 0 and are shown from 1, so a stored 2 reads as 3.
    EXPECT_EQ (editor.externalLabels[0].getText(), "3");

    sent->clear();
    // Pressing unit 1 on EXTERNAL writes 1 into selection 2, refreshes the labels from unit 1 (a
    // stored 9 shows as 10) and sends exactly one message.
    press (editor.unitButtons[1]);
    EXPECT_EQ (editor.currentExternalUnit, 1);
    EXPECT_EQ (editor.data.editProgram.get (P::pageSelections + 2), 1);
    EXPECT_EQ (editor.externalLabels[0].getText(), "10");
    ASSERT_EQ (sent->size(), 1u);
    EXPECT_EQ (sent->front(), bytesOf ({0xF0, 0x31, 0x1C, 0x0F, 0, 2, 0, 1, 0xF7}));
}

TEST_F (PageSwitchingTest, KeyRangeStartsWithoutASelectedZone)
{
    press (editor.sectionButtons[1]);
    // A click on a zone's key range selects a zone and opens its range panel.
    editor.keyRangeClicked (&editor.zoneKeyRanges[3]);
    ASSERT_EQ (editor.selectedZone, 1);
    ASSERT_TRUE (editor.zoneRangePanel.isVisible());

    press (editor.sectionButtons[0]);
    press (editor.sectionButtons[1]);
    // Returning to KEY RANGE drops the selection, its highlight and both zone panels.
    EXPECT_EQ (editor.selectedZone, -1);
    EXPECT_FALSE (editor.zoneKeyRanges[3].isHighlighted());
    EXPECT_FALSE (editor.zoneRangePanel.isVisible());
    EXPECT_FALSE (editor.splitPanel.isVisible());
    EXPECT_TRUE (editor.keyRangePanel.isVisible());
}

TEST_F (PageSwitchingTest, OnlyTheCurrentEffectsPresetListIsShown)
{
    // Panels 0..4 and 6..12 have a list; Amp (5) and any other panel none.
    for (int panel = -1; panel <= 13; ++panel)
    {
        editor.currentEffectPanel = panel;
        editor.showEffectPresetComboBox();
        // Panels 0..4 map to lists 0..4, and panels 6..12 shift down by one to lists 5..11 because
        // Amp (5) has no list; so panel 7 shows list 6, while -1, 5 and 13 show no list.
        const int expected = panel < 0 || panel > 12 || panel == 5 ? -1 : panel < 5 ? panel : panel - 1;
        // All 12 lists are checked, so a list still visible from the previous panel also fails.
        for (int list = 0; list < 12; ++list)
            EXPECT_EQ (editor.effectPresetComboBoxes[list].isVisible(), list == expected) << panel << "/" << list;
    }
}

// A target holds the mode and pad the menu was opened for. The callback must act only when an
// editor is given, the mode still matches, the pad is in range and the result is a usable program
// number.
TEST_F (PageSwitchingTest, TheLiveSetMenuResultAppliesOnlyToItsModeAndPad)
{
    using Target = MainComponent::LiveSetMenuTarget;
    // Live mode 3 is stored in liveSets[1], as the final check shows.
    editor.currentLiveMode = 3; // LIVE SET 2
    // A distinct value on the target pad shows that each ignored result leaves the pad as it was.
    editor.liveSets[1][4] = 7;
    const auto before = [this]
    {
        std::vector<int> all;
        for (auto& set : editor.liveSets)
            all.insert (all.end(), std::begin (set), std::end (set));
        return all;
    };
    const auto unchanged = before();

    struct Case
    {
        const char* name;
        int result;
        Target target;
    };
    const Case ignored[] = {
        {"dismissed", 0, {3, 4}},
        {"beyond the programs", 257, {3, 4}},
        {"negative", -3, {3, 4}},
        {"mode changed meanwhile", 10, {2, 4}},
        {"not a live-set mode", 10, {1, 4}},
        {"pad outside", 10, {3, 24}},
        {"no pad", 10, {3, -1}},
    };
    for (const auto& c : ignored)
    {
        MainComponent::liveSetPadMenuCallback (c.result, &editor, c.target);
        EXPECT_EQ (before(), unchanged) << c.name;
        EXPECT_TRUE (sent->empty()) << c.name;
    }
    // A null editor must return without touching anything.
    MainComponent::liveSetPadMenuCallback (10, nullptr, {3, 4});

    // Menu result 200 stores program 199, since results count from 1 and 0 means the menu was
    // dismissed.
    MainComponent::liveSetPadMenuCallback (200, &editor, {3, 4});
    EXPECT_EQ (editor.liveSets[1][4], 199);
    // An accepted choice marks a pending operation and sends one message.
    EXPECT_EQ (editor.pendingOperation, (uint8_t)MainComponent::PendingOperation::liveSetProgramSelected);
    ASSERT_EQ (sent->size(), 1u);
}

namespace
{
/** The pages whose frames are on screen (any of them visible). */
std::vector<int> pagesOnScreen (MainComponent& e)
{
    // Frames are grouped by page index; a page counts as shown if any one of its frames is
    // visible.
    const std::vector<std::vector<juce::Component*>> frames = {
        {&e.livePage},
        {&e.songListPanel, &e.songEditPanel},
        {&e.programStrip, &e.sectionColumn, &e.commonPanel, &e.keyRangePanel, &e.ePianoPanel, &e.aPianoPanel,
         &e.claviPanel, &e.soundCollectionPanel, &e.externalPanel, &e.synthPanel, &e.effectsPanel, &e.reverbPanel},
        {&e.timbreStrip, &e.timbreColumn},
        {&e.systemPage},
    };
    std::vector<int> shown;
    for (int page = 0; page < (int)frames.size(); ++page)
        for (auto* frame : frames[(size_t)page])
            if (frame->isVisible())
            {
                shown.push_back (page);
                // The break keeps a page from being listed twice when several of its frames show.
                break;
            }
    return shown;
}

/** A user's click on a tab, through JUCE's own click path: a tab that is off is switched on, one already on
    reports its click again. Returns once the posted click has been handled. */
void clickTab (juce::Button& tab)
{
    tab.triggerClick();
    auto handled = std::make_shared<bool> (false);
    // Queued after the click, this runs only once the click has been handled; the loop below pumps
    // at most 500 rounds of 10 ms.
    juce::MessageManager::callAsync ([handled] { *handled = true; });
    for (int i = 0; i < 500 && !*handled; ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
    ASSERT_TRUE (*handled);
}
} // namespace

// Runs every pair of shown and clicked tabs, 25 in all, first with no instrument tab message and
// then with each of two. It checks that the message only lights a tab, and that the clicked page
// alone shows and works.
TEST_F (PageSwitchingTest, ATabShowsExactlyItsPageWhicheverTabTheInstrumentLit)
{
    // One control of each page, and whether it acted: each sends once it is reached.
    const std::function<void()> useControl[] = {
        [this]
        {
            editor.mixerFaders[0].setValue (33, juce::dontSendNotification);
            editor.sliderValueChanged (&editor.mixerFaders[0]);
        },
        [this]
        {
            editor.songPartButtons[2].setToggleState (true, juce::dontSendNotification);
            editor.buttonClicked (&editor.songPartButtons[2]);
        },
        [this]
        {
            editor.programComboBox.setSelectedItemIndex (5, juce::dontSendNotification);
            editor.comboBoxChanged (&editor.programComboBox);
        },
        [this] { editor.buttonClicked (&editor.timbreStepButtons[0]); },
        [this] { editor.buttonClicked (&editor.systemStepButtons[1]); },
    };

    // The instrument's page tab message: 0 lights PROGRAM, 1 SONG; -1 here: none arrives.
    for (int lit : {-1, 0, 1})
        for (int shown = 0; shown < 5; ++shown)
            for (int clicked = 0; clicked < 5; ++clicked)
            {
                SCOPED_TRACE (juce::String ("lit ") + juce::String (lit) + ", shown " + juce::String (shown)
                              + ", clicked " + juce::String (clicked));
                clickTab (*editor.pageTabOf (shown));
                ASSERT_EQ (pagesOnScreen (editor), std::vector<int>{shown});
                // Delivers the instrument's page-tab message straight through the handler table,
                // as if it had been received.
                if (lit >= 0)
                    editor.messageHandlers[InternalMessage::pageTabReceived](lit);
                ASSERT_EQ (pagesOnScreen (editor), std::vector<int>{shown}); // lit, not switched

                clickTab (*editor.pageTabOf (clicked));
                EXPECT_EQ (pagesOnScreen (editor), std::vector<int>{clicked});
                EXPECT_EQ (editor.currentPage, clicked);
                for (int tab = 0; tab < 5; ++tab)
                    EXPECT_EQ (editor.pageTabOf (tab)->getToggleState(), tab == clicked);

                // Clearing first means any send checked next comes from the clicked page's control
                // alone, proving that page responds.
                sent->clear();
                useControl[clicked]();
                EXPECT_FALSE (sent->empty());
            }
}
