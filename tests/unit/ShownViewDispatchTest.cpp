// The listeners act on a control only while its view is shown: its page, on the PROGRAM page the section for
// buttons and typed values (lists and sliders act in any section of their page), and for buttons the effect
// panel. An entry still open when the view changes lands in the view it was typed in.
#include "EffectsTestSupport.h"
#include "LayoutRows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace kestova;
using ProgramLayout::Parent;

namespace
{
// Synchronous notification runs the tab and section buttons' listeners before setToggleState
// returns, so the view has already changed on the next line.
constexpr auto notifyNow = juce::sendNotificationSync;
// Page numbers index the tab array in showView: 0 is LIVE, 1 SONG, 2 PROGRAM, 3 TIMBRE and 4
// SYSTEM.
enum
{
    livePage = 0,
    programPage = 2,
    timbrePage = 3,
    systemPage = 4
};
enum
{
    // Section numbers index editor.sectionButtons; -1 shows no section, for pages other than
    // PROGRAM.
    anySectionShown = -1,
    ePianoShown = 2,
    soundCollectionShown = 5,
    synthShown = 7,
    effectsShown = 8
};

// The editor, sentBy, show and row used below are not defined in this fixture, so they come from
// EffectsFixture.
struct ShownViewDispatch : EffectsFixture
{
    /** Shows a page and, on the PROGRAM page, a section, through their tab and section button. */
    void showView (int page, int section)
    {
        juce::Button* const tabs[] = {&editor.liveTabButton, &editor.songTabButton, &editor.programTabButton,
                                      &editor.timbreTabButton, &editor.systemTabButton};
        // Turning a tab on with notification goes through the editor's own listener, as a click
        // would, so the page, and any section set next, change the way a user would change them.
        tabs[page]->setToggleState (true, notifyNow);
        if (section >= 0)
            editor.sectionButtons[section].setToggleState (true, notifyNow);
    }

    MainComponent::ProgramRowControls programControls (Parent parent, const char* caption)
    {
        return editor.programRowControlsOf (programRow (parent, caption));
    }

    // The listener calls themselves, without reaching the control's view first.
    void press (juce::Button& button) { editor.buttonClicked (&button); }
    void enter (juce::Label& label, const char* text)
    {
        // The text is set without notification and then passed to labelTextChanged, as a finished
        // entry would be.
        label.setText (text, juce::dontSendNotification);
        editor.labelTextChanged (&label);
    }
    void pick (juce::ComboBox& comboBox, int itemIndex)
    {
        comboBox.setSelectedItemIndex (itemIndex, juce::dontSendNotification);
        editor.comboBoxChanged (&comboBox);
    }
    void slide (juce::Slider& slider, double value)
    {
        slider.setValue (value, juce::dontSendNotification);
        editor.sliderValueChanged (&slider);
    }

    // Reads or writes a single byte of the edit program in place.
    uint8_t& byte (int programByte) { return *editor.data.editProgram.view().at (programByte); }
};
} // namespace

TEST_F (ShownViewDispatch, ControlsActOnlyInTheirShownView)
{
    using T = ShownViewDispatch;
    // Each action calls a listener directly, so only the editor's own check of the shown view
    // decides whether it acts.
    const auto ePianoDetunePlus = [] (T& t)
    { t.press (*t.programControls (Parent::ePianoContent, "Detune").increment); };
    const auto ePianoDetuneTyped = [] (T& t)
    { t.enter (*t.programControls (Parent::ePianoContent, "Detune").label, "+3"); };
    const auto ePianoOutput = [] (T& t) { t.pick (*t.programControls (Parent::ePianoContent, "Output").comboBox, 2); };
    const auto synthKnob = [] (T& t) { t.slide (t.editor.synthKnobs[0], 5); };
    const auto mixerFader = [] (T& t) { t.slide (t.editor.mixerFaders[0], 33); };
    const auto programList = [] (T& t) { t.pick (t.editor.programComboBox, 7); };
    const auto ePianoLamp = [] (T& t)
    {
        auto& lamp = t.editor.sectionLeds[ProgramLayout::sectionHeaders[0].lamp];
        // The lamp's state is flipped first, as a click on the lamp would flip it before its
        // listener runs.
        lamp.setToggleState (!lamp.getToggleState(), juce::dontSendNotification);
        t.press (lamp);
    };
    const auto chorusDepthPlus = [] (T& t) { t.press (*t.row (EffectsLayout::chorus, "LFO Depth").increment); };

    const struct
    {
        const char* name;
        int page, section, shownEffectPanel;
        std::function<void (T&)> act;
        bool acts;
    } cases[] = {
        {"E.PIANO + with SYNTH-8 shown", programPage, synthShown, -1, ePianoDetunePlus, false},
        {"E.PIANO + with E.PIANO shown", programPage, ePianoShown, -1, ePianoDetunePlus, true},
        {"E.PIANO typed value with SYNTH-8 shown", programPage, synthShown, -1, ePianoDetuneTyped, false},
        {"E.PIANO typed value with E.PIANO shown", programPage, ePianoShown, -1, ePianoDetuneTyped, true},
        {"E.PIANO list with SYNTH-8 shown (lists act in any section)", programPage, synthShown, -1, ePianoOutput, true},
        {"E.PIANO list on the SYSTEM page", systemPage, anySectionShown, -1, ePianoOutput, false},
        {"SYNTH-8 knob with E.PIANO shown (sliders act in any section)", programPage, ePianoShown, -1, synthKnob, true},
        {"SYNTH-8 knob on the LIVE page", livePage, anySectionShown, -1, synthKnob, false},
        {"mixer fader on the LIVE page", livePage, anySectionShown, -1, mixerFader, true},
        {"mixer fader on the PROGRAM page", programPage, ePianoShown, -1, mixerFader, false},
        {"program list on the PROGRAM page", programPage, ePianoShown, -1, programList, true},
        {"program list on the TIMBRE page", timbrePage, anySectionShown, -1, programList, false},
        {"section lamp in another section", programPage, synthShown, -1, ePianoLamp, true},
        {"section lamp on the LIVE page", livePage, anySectionShown, -1, ePianoLamp, false},
        {"Chorus + with the Chorus panel shown", programPage, effectsShown, EffectsLayout::chorus, chorusDepthPlus,
         true},
        {"Chorus + with the Tremolo panel shown", programPage, effectsShown, EffectsLayout::tremolo, chorusDepthPlus,
         false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        showView (c.page, c.section);
        // The chorus cases pick which effect panel is shown; the other cases leave the panel as it
        // was.
        if (c.shownEffectPanel >= 0)
            show (0, c.shownEffectPanel);
        // The whole program is copied so that a case that must not act can be checked for
        // unchanged bytes as well as for silence.
        const auto programBefore = editor.data.editProgram;

        const auto messages = sentBy ([&] { c.act (*this); });
        // A case counts as acting exactly when it sends at least one message.
        EXPECT_EQ (!messages.empty(), c.acts);
        if (!c.acts)
        {
            EXPECT_EQ (std::memcmp (&programBefore, &editor.data.editProgram, sizeof (programBefore)), 0)
                << "changed data";
        }
    }
}

TEST_F (ShownViewDispatch, AnEntryStillOpenWhenTheViewChangesLandsWhereItWasTyped)
{
    // In each case an entry is left open and the view changes. The typed value must be stored in
    // the unit and section it was typed in, and be the first message sent.
    const struct
    {
        const char* name;
        Parent content;
        int section;
        std::function<void (MainComponent&)> change;
        int byte, otherUnitByte;
        SysExMessage sent;
    } cases[] = {
        {"section button", Parent::ePianoContent, ePianoShown,
         [] (MainComponent& e) { e.sectionButtons[synthShown].setToggleState (true, notifyNow); }, 73, -1,
         sysex::parameter (0x0005, 67)},
        {"page tab", Parent::ePianoContent, ePianoShown,
         [] (MainComponent& e) { e.systemTabButton.setToggleState (true, notifyNow); }, 73, -1,
         sysex::parameter (0x0005, 67)},
        {"unit button", Parent::soundCollectionContent, soundCollectionShown,
         [] (MainComponent& e) { e.unitButtons[1].setToggleState (true, notifyNow); }, 150, 174,
         sysex::parameter (0x0106, 67)},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        showView (programPage, c.section);
        auto& entry = *programControls (c.content, "Detune").label;
        // The stored 64 shows as "0", so the typed "+3" must store 64 + 3 = 67.
        byte (c.byte) = 64;
        // The other unit's byte is read beforehand, so the case can show that the typed value did
        // not also land there.
        const int otherUnit = c.otherUnitByte >= 0 ? byte (c.otherUnitByte) : 0;

        // The musician has typed "+3" and not yet pressed return.
        entry.setText ("0", juce::dontSendNotification); // what the stored 64 shows
        entry.showEditor();
        // The typed text sits only in the label's open text editor, not in the label itself, until
        // the entry ends.
        auto* typing = entry.getCurrentTextEditor();
        ASSERT_NE (typing, nullptr);
        typing->setText ("+3", false);

        const auto messages = sentBy ([&] { c.change (editor); });
        // The view change must close the open entry and commit its value before anything else is
        // sent.
        EXPECT_FALSE (entry.isBeingEdited());
        EXPECT_EQ (byte (c.byte), 67);
        ASSERT_FALSE (messages.empty());
        EXPECT_EQ (messages.front(), c.sent);
        if (c.otherUnitByte >= 0)
        {
            EXPECT_EQ (byte (c.otherUnitByte), otherUnit);
        }
    }
}
