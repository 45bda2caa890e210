// The SYSTEM and TIMBRE refreshers are silent: a listener on every control of both pages hears nothing,
// even after the message loop has run (combos notify asynchronously), while the controls do change.
#include "LinkTestSupport.h"
#include "SimulatedInstrument.h"
#include "SimulatedWire.h"
#include "editor/MainComponent.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Records one line for each click, combo change or label edit it hears, so a failed check lists
// what fired.
struct Spy final : juce::Button::Listener, juce::ComboBox::Listener, juce::Label::Listener
{
    void buttonClicked (juce::Button* b) override { heard.add ("button " + b->getName()); }
    void comboBoxChanged (juce::ComboBox* c) override { heard.add ("combo " + c->getName()); }
    void labelTextChanged (juce::Label* l) override { heard.add ("label " + l->getText()); }

    // Walks the whole subtree, so a control nested at any depth under a page is watched, and
    // registers for every listener kind the component supports.
    void attach (juce::Component& component)
    {
        if (auto* button = dynamic_cast<juce::Button*> (&component))
            button->addListener (this);
        if (auto* combo = dynamic_cast<juce::ComboBox*> (&component))
            combo->addListener (this);
        if (auto* label = dynamic_cast<juce::Label*> (&component))
            label->addListener (this);
        for (auto* child : component.getChildren())
            attach (*child);
    }

    juce::StringArray heard;
};
} // namespace

TEST (SystemTimbreQuietRefresh, RefreshersNotifyAndSendNothing)
{
    auto sent = std::make_shared<std::vector<kestova::SysExMessage>>();
    MainComponent editor;
    editor.setMidiOutput (std::make_unique<RecordingPort> (sent));
    editor.connected = true; // so that a send would show
    Spy spy;
    for (juce::Component* page :
         {(juce::Component*)&editor.systemPage, (juce::Component*)&editor.timbreStrip,
          (juce::Component*)&editor.timbreColumn, (juce::Component*)&editor.tineEPianoPanel,
          (juce::Component*)&editor.reedEPianoPanel, (juce::Component*)&editor.electricGrandPanel,
          (juce::Component*)&editor.aPianoTimbrePanel, (juce::Component*)&editor.claviTimbrePanel})
        spy.attach (*page);

    // Every setting and voicing byte other than the defaults, so the refreshes change what is shown.
    kestova::fillWithTestData (editor.data);
    // Type bytes chosen so the timbre refreshes select entries other than the first; the
    // ePianoType check below reads item 5 back.
    editor.data.editProgram.ePiano[0] = 5;
    editor.data.editProgram.aPiano[0] = 3;
    editor.data.editProgram.clavi[0] = 1;
    // Drops anything sent during set-up, so the final check covers only the refreshers.
    sent->clear();

    // Kept to show below that the refreshers did change what is shown.
    const auto transposeBefore = editor.systemValueLabels[0].getText();
    const std::pair<const char*, std::function<void()>> refreshers[] = {
        {"refreshSystemPage", [&] { editor.refreshSystemPage(); }},
        {"refreshSystemParameter",
         [&]
         {
             for (int p = 0; p < 40; ++p)
                 editor.refreshSystemParameter (p);
         }},
        {"refreshEPianoTimbrePage", [&] { editor.refreshEPianoTimbrePage(); }},
        {"refreshAPianoTimbrePage", [&] { editor.refreshAPianoTimbrePage(); }},
        {"refreshClaviTimbrePage", [&] { editor.refreshClaviTimbrePage(); }},
        {"fillAPianoModelComboBox", [&] { editor.fillAPianoModelComboBox(); }},
        {"refreshSectionTimbre",
         [&]
         {
             for (int section : {0, 2, 3})
                 editor.refreshSectionTimbre (section);
         }},
    };
    for (const auto& [name, refresh] : refreshers)
    {
        // Cleared for each refresher so a failure names the one that notified.
        spy.heard.clear();
        refresh();
        kestova::deliverPostedMessages();
        EXPECT_TRUE (spy.heard.isEmpty()) << name << ": " << spy.heard.joinIntoString (", ");
    }
    EXPECT_NE (editor.systemValueLabels[0].getText(), transposeBefore);
    EXPECT_EQ (editor.timbreSelectComboBoxes[TimbreLayout::ePianoType].getSelectedItemIndex(), 5);
    EXPECT_TRUE (sent->empty());
}
