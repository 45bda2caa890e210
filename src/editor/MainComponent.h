#pragma once

#include "controls/AlertBackend.h"
#include "controls/ButtonLabel.h"
#include "controls/CustomComboBox.h"
#include "controls/CustomLabel.h"
#include "controls/CustomListBox.h"
#include "controls/FileDialogs.h"
#include "controls/KeyRange.h"
#include "controls/NumKnob.h"
#include "controls/ScrollableLabel.h"
#include "controls/OSlider.h"
#include "controls/Pad.h"
#include "controls/PictureBinder.h"
#include "data/EffectTexts.h"
#include "controls/VSlider.h"
#include "data/InstrumentData.h"
#include "data/InstrumentFiles.h"
#include "data/SettingsValues.h"
#include "editor/layout/EffectsLayout.h"
#include "editor/layout/FrameLayout.h"
#include "editor/layout/LiveLayout.h"
#include "editor/layout/ProgramLayout.h"
#include "editor/layout/SystemLayout.h"
#include "editor/layout/TimbreLayout.h"
#include "editor/layout/SynthLayout.h"
#include "editor/layout/SongLayout.h"
#include "editor/layout/ConfirmLayout.h"
#include "link/MidiOutputPort.h"
#include "link/InternalMessage.h"
#include "link/MidiPorts.h"
#include "link/PendingDump.h"
#include "link/SongAnswers.h"
#include "link/Receiver.h"
#include "link/SysExProtocol.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_data_structures/juce_data_structures.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

class CustomAlertWindow;

/** The editor: the main window's one content component. It holds every control and every block of the
    instrument's data by value and implements the listeners, the MIDI input callback, the message listener
    and the timers, so the editor's behaviour is written as its methods.

    Members are declared per page group, one fragment per group under editor/members, in construction
    order; destruction runs in reverse. The methods of each page group live in their own source files.
    The custom controls' listener bases (CustomLabel, CustomListBox, KeyRange, ButtonLabel) join the base
    list, in that order after juce::ComboBox::Listener, juce::Slider::Listener and so on, with the controls
    that declare them. */
class MainComponent : public juce::Component,
                      public juce::DragAndDropContainer,
                      public juce::MessageListener,
                      public juce::Button::Listener,
                      public juce::ComboBox::Listener,
                      public CustomLabel::Listener,
                      public juce::Slider::Listener,
                      public CustomListBox::Listener,
                      public KeyRange::Listener,
                      public ButtonLabel::Listener,
                      public juce::Label::Listener,
                      public juce::MidiInputCallback,
                      public juce::MultiTimer
{
public:
    MainComponent();
    ~MainComponent() override;

    //==============================================================================
    // juce::Component: the component draws nothing itself and its children's bounds are fixed.
    void paint (juce::Graphics&) override {}
    void resized() override {}

    //==============================================================================
    // Dispatchers. Each page group adds its cases as its controls arrive.
    void handleMessage (const juce::Message& message) override;
    void buttonClicked (juce::Button* button) override;
    void comboBoxChanged (juce::ComboBox* comboBox) override;
    void sliderValueChanged (juce::Slider* slider) override;
    void labelTextChanged (juce::Label* label) override;
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    void handlePartialSysexMessage (juce::MidiInput*, const uint8_t*, int, double) override {}
    void timerCallback (int timerId) override;

    //==============================================================================
    // Methods by concern, one fragment each, so that each concern grows without touching the others.
#include "methods/DataMethods.h"
#include "methods/LinkMethods.h"
#include "methods/ControlMethods.h"
#include "methods/FrameMethods.h"
#include "methods/RefreshMethods.h"
#include "methods/ProgramMethods.h"
#include "methods/EffectsMethods.h"
#include "methods/PageMethods.h"
#include "methods/SongMethods.h"
#include "methods/LiveMethods.h"
#include "methods/SettingsMethods.h"
#include "methods/FileMethods.h"
#include "methods/SystemMethods.h"
#include "methods/TimbreMethods.h"
#include "methods/SynthMethods.h"
#include "methods/ConfirmMethods.h"

    //==============================================================================
    // Members, in declaration (= construction) order.
    // Control groups, from the header to the TIMBRE panels, are inserted here in the member table's order.

#include "members/Header.h"
#include "members/ProgramFrame.h"
#include "members/ProgramSections.h"
#include "members/Effects.h"
#include "members/SynthSection.h"
#include "members/SongPages.h"
#include "members/LivePage.h"
#include "members/SystemPage.h"
#include "members/SystemControls.h"
#include "members/TimbreFrame.h"
#include "members/TimbrePanels.h"
#include "members/TimbreControls.h"
#include "members/ConfirmPanels.h"
#include "members/Settings.h"
#include "members/FileDialogs.h"
#include "members/LinkState.h"
#include "members/ViewState.h"
#include "members/DataBlocks.h"
#include "members/Dispatch.h"
#include "members/Pictures.h"

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};
