// Refreshes and switches of the PROGRAM page are silent: a spy listening to every control of the editor
// hears nothing, not even after the message loop has run (combos notify asynchronously), and nothing is
// sent to the instrument, while the refreshes do change what the controls show.
#include "LinkTestSupport.h"
#include "editor/MainComponent.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using P = kestova::ProgramData;

// Records each notification as one line of text, so a failing check can print what was heard.
// buttonStateChanged records nothing.
struct Spy final : juce::Button::Listener,
                   juce::ComboBox::Listener,
                   juce::Label::Listener,
                   juce::Slider::Listener,
                   CustomLabel::Listener,
                   KeyRange::Listener
{
    void buttonClicked (juce::Button* b) override { heard.add ("button " + b->getName()); }
    void buttonStateChanged (juce::Button*) override {} // hover and press states are not notifications
    void comboBoxChanged (juce::ComboBox* c) override { heard.add ("combo " + c->getName()); }
    // The label's new text is part of the entry, so the message shows what the label changed to.
    void labelTextChanged (juce::Label* l) override { heard.add ("label " + l->getName() + " " + l->getText()); }
    void sliderValueChanged (juce::Slider* s) override { heard.add ("slider " + s->getName()); }
    void keyRangeClicked (KeyRange* k) override { heard.add ("key range " + k->getName()); }

    /** Listens to the component and everything inside it. */
    void attach (juce::Component& component)
    {
        // The casts are separate ifs rather than else-ifs, so a component of several listened
        // types gets each listener. The static_casts choose between Spy's two label listener
        // bases, since a CustomLabel may also be a juce::Label.
        if (auto* button = dynamic_cast<juce::Button*> (&component))
            button->addListener (this);
        if (auto* combo = dynamic_cast<juce::ComboBox*> (&component))
            combo->addListener (this);
        if (auto* custom = dynamic_cast<CustomLabel*> (&component))
            custom->addListener (static_cast<CustomLabel::Listener*> (this));
        if (auto* label = dynamic_cast<juce::Label*> (&component))
            label->addListener (static_cast<juce::Label::Listener*> (this));
        if (auto* slider = dynamic_cast<juce::Slider*> (&component))
            slider->addListener (this);
        if (auto* strip = dynamic_cast<KeyRange*> (&component))
            strip->addListener (this);
        // Counts every component visited, whether or not it has a listener. The first test
        // requires more than 400, which shows the walk reached the whole tree.
        ++attached;

        // Recurses into the children present at attach time; a component added later is not heard.
        for (auto* child : component.getChildren())
            attach (*child);
    }

    juce::StringArray heard;
    int attached = 0;
};

/** A program that differs from the defaults in every field the PROGRAM panels show. */
void fillDistinct (P& program, int seed)
{
    // Sets byte i to (7 * i + seed) mod 128, which stays within 0 to 127. For example, seed 1
    // gives byte 0 = 1, byte 1 = 8 and byte 19 = 134 mod 128 = 6. The name cycles through A to Z,
    // and all three selections become the seed's parity.
    auto bytes = program.view();
    for (int i = 0; i < P::size; ++i)
        bytes.set (i, (uint8_t)((i * 7 + seed) % 128));
    for (int i = 0; i < kestova::programNameLength; ++i)
        program.nameChars[i] = (uint8_t)('A' + (i + seed) % 26);
    program.selections[0] = program.selections[1] = program.selections[2] = (uint8_t)(seed % 2);
}

struct ProgramQuietRefreshTest : ::testing::Test
{
    ProgramQuietRefreshTest()
    {
        // sent is handed to the port; expectSilent later reads it to see whether anything went
        // out.
        editor.setMidiOutput (std::make_unique<RecordingPort> (sent));
        editor.connected = true; // so that a send would show
        // Attached last, after the output and the connected flag are set up.
        spy.attach (editor);
    }

    ~ProgramQuietRefreshTest() override
    {
        // The spy goes before the editor's controls: take it off them first.
        detach (editor);
    }

    // Takes off exactly the listeners attach added, cast the same way so the matching overload is
    // chosen.
    void detach (juce::Component& component)
    {
        if (auto* button = dynamic_cast<juce::Button*> (&component))
            button->removeListener (&spy);
        if (auto* combo = dynamic_cast<juce::ComboBox*> (&component))
            combo->removeListener (&spy);
        if (auto* custom = dynamic_cast<CustomLabel*> (&component))
            custom->removeListener (static_cast<CustomLabel::Listener*> (&spy));
        if (auto* label = dynamic_cast<juce::Label*> (&component))
            label->removeListener (static_cast<juce::Label::Listener*> (&spy));
        if (auto* slider = dynamic_cast<juce::Slider*> (&component))
            slider->removeListener (&spy);
        if (auto* strip = dynamic_cast<KeyRange*> (&component))
            strip->removeListener (&spy);
        for (auto* child : component.getChildren())
            detach (*child);
    }

    /** Runs an action, lets queued notifications arrive, and reports what was heard and sent. */
    void expectSilent (const char* name, const std::function<void()>& action)
    {
        // Both records are cleared first, so only what the action causes is checked.
        spy.heard.clear();
        sent->clear();
        action();
        // Runs the message loop for up to 50 ms, so asynchronous combo notifications arrive before
        // the checks.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        EXPECT_TRUE (spy.heard.isEmpty()) << name << ": " << spy.heard.joinIntoString (", ");
        EXPECT_TRUE (sent->empty()) << name << ": " << sent->size() << " messages sent";
    }

    // Declared before the editor, so it is built first and outlives the editor.
    std::shared_ptr<std::vector<kestova::SysExMessage>> sent = std::make_shared<std::vector<kestova::SysExMessage>>();
    MainComponent editor;
    Spy spy; // declared after the editor: destroyed before it
};
} // namespace

TEST_F (ProgramQuietRefreshTest, ProgramViewAndWholePanelRefreshesNotifyAndSendNothing)
{
    // Confirms the spy reached the editor's component tree before the silence checks rely on it.
    ASSERT_GT (spy.attached, 400);

    // The spy hears an asynchronous notification once the loop has run.
    spy.heard.clear();
    // A control test: an asynchronous change is not heard until the loop runs and is then heard
    // once. This proves both the spy and the dispatch wait in expectSilent work.
    editor.masterClockComboBox.setSelectedItemIndex (1, juce::sendNotificationAsync);
    EXPECT_TRUE (spy.heard.isEmpty());
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_EQ (spy.heard.size(), 1);

    // Controls really change: a refresh that notified would be heard.
    const auto before = editor.reverbValueLabels[0].getText() + editor.ePianoLabels[0].getText();
    for (int seed : {1, 2, 3})
    {
        fillDistinct (editor.data.editProgram, seed);
        editor.currentProgram = seed;
        expectSilent ("refreshProgramView", [this] { editor.refreshProgramView(); });
    }
    EXPECT_NE (editor.reverbValueLabels[0].getText() + editor.ePianoLabels[0].getText(), before);

    fillDistinct (editor.data.editProgram, 4);
    auto& e = editor;
    // Each refresher runs in its own expectSilent, so a failure names the refresher that notified
    // or sent.
    const std::pair<const char*, std::function<void()>> refreshers[] = {
        {"refreshEPianoPanel", [&e] { e.refreshEPianoPanel(); }},
        {"refreshAPianoPanel", [&e] { e.refreshAPianoPanel(); }},
        {"refreshClaviPanel", [&e] { e.refreshClaviPanel(); }},
        {"refreshSoundCollectionPanel", [&e] { e.refreshSoundCollectionPanel(); }},
        {"refreshExternalPanel", [&e] { e.refreshExternalPanel(); }},
        {"refreshReverbPanel", [&e] { e.refreshReverbPanel(); }},
        {"refreshSoundCollectionUnit", [&e] { e.refreshSoundCollectionUnit(); }},
        {"refreshExternalUnit", [&e] { e.refreshExternalUnit(); }},
        {"refreshEffectsUnit", [&e] { e.refreshEffectsUnit(); }},
        {"fillProgramComboBoxes", [&e] { e.fillProgramComboBoxes(); }},
        {"fillSoundCollectionComboBox", [&e] { e.fillSoundCollectionComboBox(); }},
        {"layoutSectionControls", [&e] { e.layoutSectionControls(); }},
        {"refreshSplitMode", [&e] { e.refreshSplitMode(); }},
        {"refreshMasterTempo", [&e] { e.refreshMasterTempo(); }},
    };
    for (const auto& [name, refresh] : refreshers)
        expectSilent (name, refresh);
}

TEST_F (ProgramQuietRefreshTest, OneFieldRefreshesNotifyAndSendNothing)
{
    expectSilent ("every section field",
                  [this]
                  {
                      for (int seed : {5, 6})
                      {
                          fillDistinct (editor.data.editProgram, seed);
                          editor.refreshSoundCollectionUnit();
                          editor.refreshExternalUnit();
                          // Covers every pair of section -1 to 8 and byte 0 to 27, after the unit
                          // refreshes, for two different fills.
                          for (int section = -1; section <= 8; ++section)
                              for (int byte = 0; byte < 28; ++byte)
                                  editor.refreshSectionField (section, byte);
                      }
                  });

    expectSilent ("every program byte",
                  [this]
                  {
                      for (int seed : {7, 8})
                      {
                          fillDistinct (editor.data.editProgram, seed);
                          // Refreshes every byte of the program, one call each.
                          for (int byte = 0; byte < P::size; ++byte)
                              editor.refreshProgramByte (byte);
                      }
                  });

    expectSilent ("key zones and zone labels",
                  [this]
                  {
                      editor.selectedZone = 3;
                      // Zones -1 to 8, with zone 3 selected, followed by the zone labels and both
                      // sound collection units' five knobs.
                      for (int zone = -1; zone <= 8; ++zone)
                          editor.refreshKeyZone (zone);
                      editor.refreshZoneLowKey();
                      editor.refreshZoneHighKey();
                      editor.refreshZoneSideLabel();
                      for (int unit : {0, 1})
                          for (int row = 0; row < 5; ++row)
                              editor.refreshSoundCollectionKnob (unit, row);
                  });
}

TEST_F (ProgramQuietRefreshTest, SwitchingPagesSectionsAndPanelsNotifiesAndSendsNothing)
{
    fillDistinct (editor.data.editProgram, 9);

    expectSilent ("every section shown and hidden",
                  [this]
                  {
                      // Shows and hides sections 0 to 9, then leaves section 5 shown.
                      for (int section = 0; section < 10; ++section)
                      {
                          editor.currentSection = section;
                          editor.showSection (section, true);
                          editor.showSection (section, false);
                      }
                      editor.currentSection = 5;
                      editor.showSection (5, true);
                  });

    expectSilent ("every page shown and hidden",
                  [this]
                  {
                      // Shows and hides pages 0 to 4, then leaves page 2 shown.
                      for (int page = 0; page < 5; ++page)
                      {
                          editor.showPage (page, true);
                          editor.showPage (page, false);
                      }
                      editor.showPage (2, true);
                  });

    expectSilent ("effect preset lists and timbre panels",
                  [this]
                  {
                      // 13 is the number of effect panels, one preset list per panel.
                      for (int panel = 0; panel < 13; ++panel)
                      {
                          editor.currentEffectPanel = panel;
                          editor.showEffectPresetComboBox();
                      }
                      for (int group = 0; group < 5; ++group)
                      {
                          editor.currentTimbreGroup = group;
                          editor.showTimbrePage (true);
                          editor.showTimbrePage (false);
                      }
                  });

    expectSilent ("selecting a zone strip",
                  [this]
                  {
                      editor.showSection (1, true);
                      // Calls the editor's listener method directly, as a strip click would, for
                      // strip 2 (CL) and strip 6 (EXT1).
                      editor.keyRangeClicked (&editor.zoneKeyRanges[2]);
                      editor.keyRangeClicked (&editor.zoneKeyRanges[6]);
                  });
}

TEST_F (ProgramQuietRefreshTest, SynthRefreshesNotifyAndSendNothing)
{
    auto& preset = editor.data.editProgram.synthPreset;
    expectSilent ("every synth preset byte and section-5 parameter",
                  [this, &preset]
                  {
                      for (int seed : {9, 10})
                      {
                          fillDistinct (editor.data.editProgram, seed);
                          // Sets these three preset bytes to 0 or 1 by the seed's parity instead
                          // of the pattern fillDistinct wrote.
                          preset.bytes[23] = preset.bytes[29] = preset.bytes[49] = (uint8_t) (seed % 2);
                          editor.refreshSynthPage();
                          // Runs from one below 0 to one past the preset's size.
                          for (int byte = -1; byte <= kestova::SynthPresetData::size; ++byte)
                              editor.refreshSynthPresetByte (byte);
                          for (int parameter = 0; parameter < 80; ++parameter)
                              editor.applyParameterChange (kestova::synthSection << 8 | parameter);
                      }
                  });

    // A user sequence mode loads its sequence with row codes the lists name, alias or do not name: shown
    // in the grid and its row choices, never stored back nor sent.
    auto& sequence = editor.data.userSequences[4];
    sequence.bytes[1] = 47;
    sequence.bytes[2] = 11;
    sequence.bytes[3] = 5;
    expectSilent ("ARP user sequence and step grid",
                  [this, &preset]
                  {
                      // Sets preset byte 48 so that refreshArpMode loads userSequences[4] into
                      // editSequence, as the checks after this block show.
                      preset.bytes[48] = 66;
                      editor.refreshArpMode();
                      editor.refreshStepSequence (false);
                      editor.showSelectedOsc();
                      editor.showSelectedEnvelope();
                      editor.showSelectedLfo();
                  });
    // The loaded row codes stay as they were in editSequence; showing them does not rewrite them.
    EXPECT_EQ (editor.data.editSequence.bytes[1], 47);
    EXPECT_EQ (editor.data.editSequence.bytes[3], 5);
    EXPECT_EQ (editor.stepRowComboBoxes[1].getText(), "Filter Cutoff");

    expectSilent ("running-step marks",
                  [this]
                  {
                      // Sets the page and section directly, then fills every step position with
                      // each value in turn, including 127 and 200.
                      editor.currentPage = 2;
                      editor.currentSection = 7;
                      for (uint8_t position : {0, 7, 15, 127, 200})
                      {
                          std::fill (std::begin (editor.stepPositions), std::end (editor.stepPositions), position);
                          editor.refreshStepPositionMarks();
                      }
                  });
}
