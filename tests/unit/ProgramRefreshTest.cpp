// The PROGRAM page refreshers: each stored byte reaches the control at its place, through the one-field
// refresher and through the whole program view, with the boundary bytes of each field; the panel headers
// and lamps; the two-unit panels showing only their shown unit; COMMON, KEY RANGE and REVERB; the program
// name and list.
#include "editor/MainComponent.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using P = kestova::ProgramData;

/** What a control shows: a label's text, "on"/"off" for a button, "[item]" for a combo ("[]": nothing). */
juce::String shown (juce::Component* c)
{
    // Every control is read through this one helper, so each expectation is a plain string. A
    // missing control yields a marker text that can never equal an expected value, so a wrong
    // place fails the comparison instead of dereferencing null.
    if (c == nullptr)
        return "<no control>";
    // Selected id 0 is JUCE's "nothing selected", so the text is forced empty in that case.
    // Whatever text the box still holds is ignored, and an empty selection always reads "[]".
    if (auto* combo = dynamic_cast<juce::ComboBox*> (c))
        return "[" + (combo->getSelectedId() == 0 ? juce::String() : combo->getText()) + "]";
    if (auto* button = dynamic_cast<juce::Button*> (c))
        return button->getToggleState() ? "on" : "off";
    if (auto* label = dynamic_cast<juce::Label*> (c))
        return label->getText();
    // Sliders and any other kind of component land here, so a field table entry pointing at one
    // could never match a real expected text.
    return "<other>";
}

/** Puts a control into a state other than the expected one, quietly, so that a refresh must write it. */
void scramble (juce::Component* c, const juce::String& expected)
{
    // For a combo, an expected "[]" gets the first item selected, and any other expectation gets
    // the selection cleared. Buttons get the opposite of "on", and labels get "?". In each case
    // the refresh under test must write the control for the check to pass. dontSendNotification
    // keeps these writes from firing change callbacks.
    if (auto* combo = dynamic_cast<juce::ComboBox*> (c))
        combo->setSelectedId (expected == "[]" ? combo->getItemId (0) : 0, juce::dontSendNotification);
    else if (auto* button = dynamic_cast<juce::Button*> (c))
        button->setToggleState (expected != "on", juce::dontSendNotification);
    else if (auto* label = dynamic_cast<juce::Label*> (c))
        label->setText ("?", juce::dontSendNotification);
}

/** The child of a parent whose top-left corner is a place. */
juce::Component* controlAt (juce::Component& parent, juce::Point<int> place)
{
    // Returns the first child, in child order, whose top-left equals the place, or null if none
    // does. Two rows sharing a place, like the E.PIANO tremolo speed rows, therefore resolve to
    // the same control.
    for (auto* child : parent.getChildren())
        if (child->getPosition() == place)
            return child;
    return nullptr;
}

// One trial: the byte stored into the program and the text the control must then show through
// shown().
struct Value
{
    // Written as uint8_t, so trials use 0..255; 128 is used to reach one past a 0..127 range.
    int byte;
    const char* shown;
};

/** A field of a section block: its place in the content and the values to try. */
struct Field
{
    // Used only in failure traces.
    const char* name;
    // Top-left corner of the control inside its section's content component, resolved with
    // controlAt.
    juce::Point<int> place;
    // Index into the section block passed to block.set and refreshSectionField.
    int byte;
    std::vector<Value> values;
};

// GoogleTest builds a fresh fixture for every TEST_F, so each test starts from a newly constructed
// MainComponent and its default program data.
struct ProgramRefreshTest : ::testing::Test
{
    // Maps a section block number to the content component holding its controls. Sound collection
    // units 1 and 6 share one content, and every number not listed falls to the external content.
    juce::Component& contentOf (int section)
    {
        switch (section)
        {
        case 0:
            return editor.ePianoContent;
        case 3:
            return editor.aPianoContent;
        case 2:
            return editor.claviContent;
        case 1:
        case 6:
            return editor.soundCollectionContent;
        default:
            return editor.externalContent;
        }
    }

    /** Each value of each field through refreshSectionField and through refreshProgramView. */
    void checkFields (int section, const std::vector<Field>& fields)
    {
        // Stores go through this block of the edit program. The refreshers then read back what was
        // set, so values left by one field persist into the next field's trials.
        auto block = program().section (section);
        for (const auto& field : fields)
        {
            auto* control = controlAt (contentOf (section), field.place);
            for (const auto& value : field.values)
            {
                SCOPED_TRACE (juce::String ("section ") + juce::String (section) + " " + field.name + " = "
                              + juce::String (value.byte));
                // ASSERT stops the test if set rejects the byte index, so no check runs against a
                // byte that was never stored.
                ASSERT_TRUE (block.set (field.byte, (uint8_t)value.byte));

                // Scrambling first guarantees the control does not already show the expected text,
                // so a refresher that skipped the control would fail.
                scramble (control, value.shown);
                // The same stored byte is checked through both paths: the single-field refresher
                // here, and the full program view below.
                editor.refreshSectionField (section, field.byte);
                EXPECT_EQ (shown (control), value.shown) << "one field";

                scramble (control, value.shown);
                editor.refreshProgramView();
                EXPECT_EQ (shown (control), value.shown) << "program view";
            }
        }
    }

    // The edit program is the data both refreshers read; tests write bytes here and then refresh.
    P& program() { return editor.data.editProgram; }

    MainComponent editor;
};

// Any non-zero byte reads as on; 127 checks that on is not just byte 1.
const std::vector<Value> toggleValues{{1, "on"}, {0, "off"}, {127, "on"}};
const std::vector<Value> numberValues{{0, "0"}, {127, "127"}};
// Centred at 64: 64 shows 0, 76 is 64+12 and shows "+12", 52 shows "-12", and the ends 0 and 127
// show "-64" and "+63".
const std::vector<Value> offsetValues{{64, "0"}, {76, "+12"}, {52, "-12"}, {0, "-64"}, {127, "+63"}};
// 0..127 spans 0.0..10.0, and byte 128 lies past the range and shows an empty text.
const std::vector<Value> zeroToTenValues{{0, "0.0"}, {127, "10.0"}, {128, ""}};
// 0..127 spans -5.0..+5.0 with 64 at the centre, and 128 shows empty.
const std::vector<Value> plusMinusFiveValues{{0, "-5.0"}, {64, "0.0"}, {127, "+5.0"}, {128, ""}};

/** The rows E.PIANO, A.PIANO, CLAVI and SOUND COLLECTION share; SOUND COLLECTION's bytes lie one further. */
std::vector<Field> sharedSoundFields (int shift, int altKeybByte)
{
    // With shift 0 the shared rows use bytes 3..14, and with shift 1 (sound collection) they use
    // 4..15. Alt. Keyb's byte is passed in because it differs per section: 26, 17, 23 and 21 in
    // the tests below. Output byte 0 and byte 8 both select nothing, while 1 and 7 select named
    // items. Velocity Sens is centred at 64, so 65 shows "+1".
    return {
        {"Output", {168, 14}, 3 + shift, {{1, "[Main L-R]"}, {7, "[Aux1-2]"}, {0, "[]"}, {8, "[]"}}},
        {"Reverb Send", {177, 102}, 4 + shift, numberValues},
        {"Detune", {177, 180}, 5 + shift, offsetValues},
        {"Note Shift", {177, 258}, 6 + shift, offsetValues},
        {"Velocity Sens", {177, 336}, 7 + shift, {{65, "+1"}, {63, "-1"}}},
        {"Pitch Bend", {597, 16}, 8 + shift, toggleValues},
        {"Mod Wheel", {597, 94}, 9 + shift, toggleValues},
        {"Sustain", {167, 406}, 10 + shift, toggleValues},
        {"FS1", {597, 172}, 11 + shift, toggleValues},
        {"FS2", {597, 250}, 12 + shift, toggleValues},
        {"FC1", {597, 328}, 13 + shift, toggleValues},
        {"FC2", {597, 406}, 14 + shift, toggleValues},
        {"Alt. Keyb", {597, 484}, altKeybByte, toggleValues},
    };
}

std::vector<Field> externalFields()
{
    // Byte 0 shows "OFF", and any other byte shows one less, so 1..128 shows 0..127.
    const std::vector<Value> bankValues{{0, "OFF"}, {1, "0"}, {127, "126"}, {128, "127"}};
    // Byte 0 selects OFF, and byte n selects controller n-1 shown with three digits and its name.
    // Byte 121 lies past the last item and selects nothing.
    const std::vector<Value> ccValues{{0, "[OFF]"}, {1, "[000  Bank MSB]"}, {120, "[119  Undefined]"}, {121, "[]"}};
    // Port byte 2 lies past MIDI and USB. Channel shows byte+1, so 0..15 shows 1..16. Bank LSB's
    // byte 5 comes before MSB's byte 6 although its row sits below.
    return {
        {"Port", {168, 14}, 2, {{0, "[MIDI]"}, {1, "[USB]"}, {2, "[]"}}},
        {"Channel", {177, 102}, 3, {{0, "1"}, {15, "16"}}},
        {"Note Shift", {177, 180}, 4, offsetValues},
        {"Bank MSB", {177, 258}, 6, bankValues},
        {"Bank LSB", {177, 336}, 5, bankValues},
        {"Pitch Bend", {597, 16}, 8, toggleValues},
        {"Mod Wheel", {597, 94}, 9, toggleValues},
        {"Sustain", {167, 406}, 10, toggleValues},
        {"FS1", {597, 172}, 11, toggleValues},
        {"FS2", {597, 250}, 12, toggleValues},
        {"FC1", {597, 328}, 13, toggleValues},
        {"FC2", {597, 406}, 14, toggleValues},
        {"CC 1", {168, 482}, 15, ccValues},
        {"CC 1 Value", {607, 492}, 16, numberValues},
        {"CC 2", {168, 560}, 17, ccValues},
        {"CC 2 Value", {607, 570}, 18, numberValues},
        {"CC 3", {168, 638}, 19, ccValues},
        {"CC 3 Value", {607, 648}, 20, numberValues},
    };
}

// Only the sound collection content has these rows, at bytes 16..20, right after the shifted
// shared rows end at 15.
std::vector<Field> soundCollectionKnobFields()
{
    return {
        {"KNOB 1", {177, 492}, 16, numberValues}, {"KNOB 2", {177, 570}, 17, numberValues},
        {"KNOB 3", {177, 648}, 18, numberValues}, {"PAR 4", {607, 570}, 19, numberValues},
        {"PAR 5", {607, 648}, 20, numberValues},
    };
}
} // namespace

//==============================================================================
TEST_F (ProgramRefreshTest, EPianoFieldsShowTheirBytes)
{
    // Alt. Keyb sits at byte 26, after E.PIANO's own rows at 15..25.
    auto fields = sharedSoundFields (0, 26);
    // Order matters here. The unsynced speed rows run while byte 19 still holds its default and
    // expect numbers. Trem Sync then leaves byte 19 at 1, so the last row, at the same place as
    // the unsynced speed, expects note-length texts. Trem Wave 6 and Amp Model 13 are one past
    // their lists.
    const std::vector<Field> own = {
        {"Tremolo", {167, 484}, 15, toggleValues},
        {"Trem Intensity", {177, 570}, 16, zeroToTenValues},
        {"Trem Speed unsynced", {177, 648}, 17, zeroToTenValues},
        {"Trem Wave", {177, 726}, 18, {{0, "Triangle"}, {5, "Wr200"}, {6, ""}, {128, ""}}},
        {"Trem Stereo", {167, 874}, 20, toggleValues},
        {"Amp", {597, 562}, 21, toggleValues},
        {"Amp Model", {598, 638}, 22, {{0, "[Suit76]"}, {12, "[Sub Bass]"}, {13, "[]"}}},
        {"Amp Drive", {607, 726}, 23, zeroToTenValues},
        {"Bass Gain", {607, 804}, 24, plusMinusFiveValues},
        {"Treble Gain", {607, 882}, 25, plusMinusFiveValues},
        {"Trem Sync", {167, 796}, 19, {{1, "on"}}},
        {"Trem Speed synced", {177, 648}, 17, {{0, "1/1"}, {8, "1/2D"}, {127, "1/64"}, {128, ""}}},
    };
    // Appending keeps E.PIANO's own rows after the shared ones, so the sync byte is set only after
    // the unsynced speed trials.
    fields.insert (fields.end(), own.begin(), own.end());
    checkFields (kestova::ePianoSection, fields);
}

TEST_F (ProgramRefreshTest, TremoloSyncRefreshesTheSpeedText)
{
    // Speed 127 with sync off reads as the number "10.0".
    program().ePiano[17] = 127;
    program().ePiano[19] = 0;
    editor.refreshProgramView();
    auto* speed = controlAt (editor.ePianoContent, {177, 648});
    EXPECT_EQ (shown (speed), "10.0");

    program().ePiano[19] = 1;
    // Only the sync byte is refreshed, yet the speed control at byte 17's place changes to "1/64".
    // Refreshing byte 19 therefore also rewrites the speed text.
    editor.refreshSectionField (kestova::ePianoSection, 19);
    EXPECT_EQ (shown (speed), "1/64");
}

TEST_F (ProgramRefreshTest, APianoFieldsShowTheirBytes)
{
    // A.PIANO's own rows are Dynamic and Brilliance at 15 and 16, and its Alt. Keyb follows at 17.
    auto fields = sharedSoundFields (0, 17);
    fields.push_back ({"Dynamic", {177, 492}, 15, plusMinusFiveValues});
    fields.push_back ({"Brilliance", {177, 570}, 16, plusMinusFiveValues});
    checkFields (kestova::aPianoSection, fields);
}

TEST_F (ProgramRefreshTest, ClaviFieldsShowTheirBytes)
{
    auto fields = sharedSoundFields (0, 23);
    // Six rocker toggles at bytes 15..20, spaced 90 pixels apart on one row. Mute and its value
    // follow at 21 and 22, and Alt. Keyb at 23.
    const int rockerX[] = {27, 117, 207, 297, 387, 477};
    for (int i = 0; i < 6; ++i)
        fields.push_back ({"rocker", {rockerX[i], 588}, 15 + i, toggleValues});
    fields.push_back ({"Mute", {597, 591}, 21, toggleValues});
    fields.push_back ({"Mute Value", {607, 682}, 22, numberValues});
    checkFields (kestova::claviSection, fields);
}

TEST_F (ProgramRefreshTest, SoundCollectionFieldsShowTheShownUnitsBytes)
{
    // Shift 1 puts the shared rows at 4..15, and Alt. Keyb at 21 after the knobs at 16..20.
    auto fields = sharedSoundFields (1, 21);
    const auto knobs = soundCollectionKnobFields();
    fields.insert (fields.end(), knobs.begin(), knobs.end());
    // Runs first, while the default selection shows unit 1, whose section is 1.
    checkFields (kestova::soundCollection1Section, fields);

    // Unit 2 shown (byte 357 read as "!= 0").
    program().selections[1] = 5;
    // The full view must run to switch the shown unit. Only then do the shared content controls
    // show section 6's bytes, and the same field table applies to unit 2.
    editor.refreshProgramView();
    EXPECT_EQ (editor.currentSoundCollectionUnit, 1);
    checkFields (kestova::soundCollection2Section, fields);
}

TEST_F (ProgramRefreshTest, ExternalFieldsShowTheShownUnitsBytes)
{
    checkFields (kestova::external1Section, externalFields());

    // Any non-zero selection shows unit 2; here 1 switches EXTERNAL to section 7.
    program().selections[2] = 1;
    editor.refreshProgramView();
    EXPECT_EQ (editor.currentExternalUnit, 1);
    checkFields (kestova::external2Section, externalFields());
}

// Each case shows one unit and writes only to the other. The hidden unit's controls, and the
// shared volume slider and switch, must not move, but the hidden unit's own header lamp must
// follow its enable byte.
TEST_F (ProgramRefreshTest, ChangesToTheUnitNotShownLeaveTheSharedPanelAlone)
{
    struct Case
    {
        int shownSelection, hiddenSection;
        std::vector<Field> fields;
        juce::Component* panelSlider;
        juce::Component* panelSwitch;
        int volumeByte, enableByte;
    };

    auto scFields = sharedSoundFields (1, 21);
    const auto knobs = soundCollectionKnobFields();
    scFields.insert (scFields.end(), knobs.begin(), knobs.end());

    const Case cases[] = {
        {1, kestova::soundCollection1Section, scFields, &editor.sectionVolumeSliders[3],
         &editor.sectionEnableButtons[3], 3, 2},
        {0, kestova::soundCollection2Section, scFields, &editor.sectionVolumeSliders[3],
         &editor.sectionEnableButtons[3], 3, 2},
        {1, kestova::external1Section, externalFields(), &editor.sectionVolumeSliders[4],
         &editor.sectionEnableButtons[4], 1, 0},
        {0, kestova::external2Section, externalFields(), &editor.sectionVolumeSliders[4],
         &editor.sectionEnableButtons[4], 1, 0},
    };

    for (const auto& c : cases)
    {
        // Sections 1 and 6 are the two sound collection units; everything else here is an external
        // unit. This picks selection byte 1 or 2 accordingly.
        const bool soundCollection = c.hiddenSection == 1 || c.hiddenSection == 6;
        // shownSelection is always the unit opposite the hidden section, for example selection 1
        // (unit 2 shown) when section 1 is hidden.
        program().selections[soundCollection ? 1 : 2] = (uint8_t)c.shownSelection;
        editor.refreshProgramView();
        auto block = program().section (c.hiddenSection);
        auto& content = contentOf (c.hiddenSection);

        for (const auto& field : c.fields)
        {
            auto* control = controlAt (content, field.place);
            // One trial per field is enough, since the check only asks whether the control was
            // written at all.
            const auto& value = field.values.front();
            scramble (control, value.shown);
            // Taken after scrambling, so a stray write by the refresher would replace "?", flip
            // the toggle or change the selection.
            const auto before = shown (control);
            block.set (field.byte, (uint8_t)value.byte);
            editor.refreshSectionField (c.hiddenSection, field.byte);
            EXPECT_EQ (shown (control), before) << "section " << c.hiddenSection << " " << field.name;
        }

        // The panel's volume and switch keep the shown unit's values; the hidden unit's lamp follows.
        auto* slider = dynamic_cast<juce::Slider*> (c.panelSlider);
        const double volumeBefore = slider->getValue();
        // Picks a volume different from the slider's current value (50 if it is at 100, else 100),
        // so a write would be visible.
        block.set (c.volumeByte, (uint8_t)(volumeBefore == 100.0 ? 50 : 100));
        editor.refreshSectionField (c.hiddenSection, c.volumeByte);
        EXPECT_EQ (slider->getValue(), volumeBefore) << c.hiddenSection;

        const auto switchBefore = shown (c.panelSwitch);
        const int lamp = ProgramLayout::sectionHeaders[c.hiddenSection].lamp;
        // Sets the hidden unit's enable byte opposite to the shared switch. The switch must keep
        // its state while the hidden unit's lamp, found through ProgramLayout, shows the new
        // enable state.
        block.set (c.enableByte, switchBefore == "on" ? 0 : 1);
        editor.refreshSectionField (c.hiddenSection, c.enableByte);
        EXPECT_EQ (shown (c.panelSwitch), switchBefore) << c.hiddenSection;
        EXPECT_EQ (shown (&editor.sectionLeds[lamp]), switchBefore == "on" ? "off" : "on") << c.hiddenSection;
    }
}

//==============================================================================
TEST_F (ProgramRefreshTest, SectionHeadersAndLamps)
{
    // Sound collection units 1 and 6 share panel 3, and external units 4 and 7 share panel 4, but
    // each has its own lamp.
    struct Case
    {
        int section, panel, lamp;
        // The bytes differ by kind: pianos and clavi use 1/2, sound collection 2/3, and external
        // and SYNTH-8 0/1.
        int enableByte, volumeByte;
    };

    // Section -> its panel among E.PIANO, A.PIANO, CLAVI, SOUND COLLECTION, EXTERNAL, SYNTH-8, and its lamp.
    const Case cases[] = {
        {0, 0, 0, 1, 2}, {3, 1, 1, 1, 2}, {2, 2, 2, 1, 2}, {1, 3, 3, 2, 3},
        {6, 3, 4, 2, 3}, {4, 4, 5, 0, 1}, {7, 4, 6, 0, 1}, {5, 5, 7, 0, 1},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.section);
        // Selecting unit 2 for sections 6 and 7 makes the shared panel show that unit, so its
        // refreshes are not ignored as hidden.
        program().selections[1] = c.section == 6 ? 1 : 0;
        program().selections[2] = c.section == 7 ? 1 : 0;
        editor.refreshProgramView(); // the shown units
        auto block = program().section (c.section);

        for (int volume : {0, 127, 64})
        {
            block.set (c.volumeByte, (uint8_t)volume);
            // Preloads the slider with a value other than the expected one (1 when expecting 64,
            // else 64) and the label with "?", so both must be written.
            editor.sectionVolumeSliders[c.panel].setValue (volume == 64 ? 1 : 64, juce::dontSendNotification);
            editor.sectionVolumeLabels[c.panel].setText ("?", juce::dontSendNotification);
            editor.refreshSectionField (c.section, c.volumeByte);
            EXPECT_EQ (editor.sectionVolumeSliders[c.panel].getValue(), volume);
            // The label shows the volume byte as a plain number.
            EXPECT_EQ (editor.sectionVolumeLabels[c.panel].getText(), juce::String (volume));

            if (c.section == 5)
                continue; // SYNTH-8's page refreshes its own panel
            editor.sectionVolumeSliders[c.panel].setValue (volume == 64 ? 1 : 64, juce::dontSendNotification);
            editor.sectionVolumeLabels[c.panel].setText ("?", juce::dontSendNotification);
            editor.refreshProgramView();
            EXPECT_EQ (editor.sectionVolumeSliders[c.panel].getValue(), volume);
            EXPECT_EQ (editor.sectionVolumeLabels[c.panel].getText(), juce::String (volume));
        }

        // Byte 2 checks that any non-zero enable byte lights the lamp and switch.
        for (int on : {1, 0, 2})
        {
            block.set (c.enableByte, (uint8_t)on);
            // Both start in the opposite state, so the refresher must write them.
            editor.sectionLeds[c.lamp].setToggleState (on == 0, juce::dontSendNotification);
            editor.sectionEnableButtons[c.panel].setToggleState (on == 0, juce::dontSendNotification);
            editor.refreshSectionField (c.section, c.enableByte);
            EXPECT_EQ (editor.sectionLeds[c.lamp].getToggleState(), on != 0);
            EXPECT_EQ (editor.sectionEnableButtons[c.panel].getToggleState(), on != 0);
        }
    }
}

TEST_F (ProgramRefreshTest, SoundListsSelectTheStoredSound)
{
    struct Case
    {
        int section, byte, value;
        // comboBox indexes sectionTimbreComboBoxes by panel; index is the expected selected item
        // index.
        int comboBox, index; // index -1: nothing selected
    };

    // E.PIANO's list takes 0..7, A.PIANO's goes at least to 7, and CLAVI's holds 0 and 1. Bytes
    // past each list select nothing. EXTERNAL's program change at byte 7 reaches 128, so 129 is
    // past it. The last case selects item 35 of EXTERNAL unit 2.
    const Case cases[] = {
        {0, 0, 0, 0, 0},    {0, 0, 7, 0, 7},   {0, 0, 8, 0, -1}, {3, 0, 7, 1, 7},     {3, 0, 127, 1, -1},
        {2, 0, 1, 2, 1},    {2, 0, 2, 2, -1},  {4, 7, 0, 4, 0},  {4, 7, 128, 4, 128}, // 8-bit program change
        {4, 7, 129, 4, -1}, {7, 7, 35, 4, 35},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.section) + ": " + juce::String (c.value));
        // refreshExternalUnit makes the shared combo 4 follow section 7 or section 4 before the
        // byte is written.
        program().selections[2] = c.section == 7 ? 1 : 0;
        editor.refreshExternalUnit();
        program().section (c.section).set (c.byte, (uint8_t)c.value);
        auto& comboBox = editor.sectionTimbreComboBoxes[c.comboBox];

        // Preselects an item other than the expected one: item 1 when item 0 is expected,
        // otherwise item 0. The refresh must then change the selection, including clearing it for
        // index -1.
        comboBox.setSelectedId (c.index == 0 ? comboBox.getItemId (1) : comboBox.getItemId (0),
                                juce::dontSendNotification);
        editor.refreshSectionField (c.section, c.byte);
        EXPECT_EQ (comboBox.getSelectedItemIndex(), c.index);

        comboBox.setSelectedId (c.index == 0 ? comboBox.getItemId (1) : comboBox.getItemId (0),
                                juce::dontSendNotification);
        editor.refreshProgramView();
        EXPECT_EQ (comboBox.getSelectedItemIndex(), c.index);
    }
    // Left over from the last case: items read as a three-digit number, two spaces and a name.
    EXPECT_EQ (editor.sectionTimbreComboBoxes[4].getText(), "035  Pick Bass");
}

TEST_F (ProgramRefreshTest, SoundCollectionListFollowsTheModuleVersion)
{
    auto& comboBox = editor.sectionTimbreComboBoxes[3];
    auto& unit1 = program().soundCollection[0];
    auto* caption = controlAt (editor.soundCollectionContent, {25, 492});
    auto* par5Caption = controlAt (editor.soundCollectionContent, {455, 648});

    const auto show = [&] (int category, int sound)
    {
        unit1[0] = (uint8_t)category;
        unit1[1] = (uint8_t)sound;
        editor.refreshProgramView();
        return comboBox.getSelectedId() == 0 ? juce::String ("<none>") : comboBox.getText();
    };

    // Older sound module (below 200): Strings lists 11 sounds.
    editor.data.moduleVersions[1] = 199;
    editor.fillSoundCollectionComboBox();
    // Eight categories add to 109 items for the older module.
    EXPECT_EQ (comboBox.getNumItems(), 11 + 11 + 11 + 17 + 16 + 15 + 12 + 16);
    // Category 1, sound 10 is the eleventh and last Strings item in the older list, and sound 12
    // does not exist there.
    EXPECT_EQ (show (1, 10), "PWM Decay");
    EXPECT_EQ (show (1, 12), "<none>");
    EXPECT_EQ (shown (caption), "Filter Cutoff"); // captions follow the full map
    EXPECT_EQ (shown (par5Caption), "Filter Reso");

    editor.data.moduleVersions[1] = 200;
    editor.fillSoundCollectionComboBox();
    // The newer module has 128 items in the same eight categories.
    EXPECT_EQ (comboBox.getNumItems(), 11 + 14 + 11 + 18 + 16 + 18 + 15 + 25);
    EXPECT_EQ (show (1, 12), "Mello Strings");
    // Category 7 has 25 sounds, so sound 24 is the last item of the whole list.
    EXPECT_EQ (show (7, 24), comboBox.getItemText (comboBox.getNumItems() - 1));
    EXPECT_EQ (shown (par5Caption), "Release Time");
    // Sound 14 is past Strings' 14 sounds. Category 8 is past the categories. Both select nothing
    // and blank the knob caption.
    EXPECT_EQ (show (1, 14), "<none>");
    EXPECT_EQ (shown (caption), "");
    EXPECT_EQ (show (8, 0), "<none>");
    EXPECT_EQ (shown (caption), "");

    // A change of the sound alone re-selects and re-captions.
    unit1[1] = 6;
    unit1[0] = 5;
    editor.refreshSectionField (kestova::soundCollection1Section, 1);
    // Item ids encode the pair as category*128 + sound + 1: 5*128 + 6 + 1 = 647. Byte 0 was also
    // changed but only byte 1 refreshed, so the sound refresher reads both bytes.
    EXPECT_EQ (comboBox.getSelectedId(), 5 * 128 + 6 + 1);
    EXPECT_EQ (shown (caption), "High Bars");
}

//==============================================================================
TEST_F (ProgramRefreshTest, CommonPanelFields)
{
    // Each common byte drives every control listed with it, for example the split mode button on
    // the COMMON panel and on KEY RANGE.
    struct Case
    {
        int byte, value;
        std::vector<std::pair<juce::Component*, const char*>> shows;
    };

    auto& e = editor;
    // Note names put 60 at C4, so 0 is C-1 and 127 is G9; 128 is blank. Destination bytes past
    // their lists (9, 12, 127) select nothing and blank the label. Master clock 0 shows the tempo,
    // and 1 and 2 show "----" even though 2 selects no item.
    const Case cases[] = {
        {P::splitMode, 1, {{&e.splitModeButton, "on"}, {&e.keyRangeSplitModeButton, "on"}}},
        {P::splitMode, 0, {{&e.splitModeButton, "off"}, {&e.keyRangeSplitModeButton, "off"}}},
        {P::splitMode, 127, {{&e.splitModeButton, "on"}, {&e.keyRangeSplitModeButton, "on"}}},
        {P::splitPoint, 60, {{&e.splitPointLabel, "C4"}, {&e.splitPanelPointLabel, "C4"}}},
        {P::splitPoint, 0, {{&e.splitPointLabel, "C-1"}, {&e.splitPanelPointLabel, "C-1"}}},
        {P::splitPoint, 127, {{&e.splitPointLabel, "G9"}, {&e.splitPanelPointLabel, "G9"}}},
        {P::splitPoint, 128, {{&e.splitPointLabel, ""}, {&e.splitPanelPointLabel, ""}}},
        {P::fs1Destination, 8, {{&e.pedalDestComboBoxes[0], "[Module ON]"}, {&e.pedalDestLabels[0], "Module ON"}}},
        {P::fs1Destination, 9, {{&e.pedalDestComboBoxes[0], "[]"}, {&e.pedalDestLabels[0], ""}}},
        {P::fs2Destination, 1, {{&e.pedalDestComboBoxes[1], "[Sostenuto]"}, {&e.pedalDestLabels[1], "Sostenuto"}}},
        {P::fc1Destination,
         11,
         {{&e.pedalDestComboBoxes[2], "[Master Tempo]"}, {&e.pedalDestLabels[2], "Master Tempo"}}},
        {P::fc1Destination, 12, {{&e.pedalDestComboBoxes[2], "[]"}, {&e.pedalDestLabels[2], ""}}},
        {P::fc2Destination, 0, {{&e.pedalDestComboBoxes[3], "[OFF]"}, {&e.pedalDestLabels[3], "OFF"}}},
        {P::modWheelDestination,
         2,
         {{&e.pedalDestComboBoxes[4], "[Modulation]"}, {&e.pedalDestLabels[4], "Modulation"}}},
        {P::modWheelDestination, 127, {{&e.pedalDestComboBoxes[4], "[]"}, {&e.pedalDestLabels[4], ""}}},
        {P::masterClock, 0, {{&e.masterClockComboBox, "[Internal]"}, {&e.masterTempoLabel, "120"}}},
        {P::masterClock, 1, {{&e.masterClockComboBox, "[External]"}, {&e.masterTempoLabel, "----"}}},
        {P::masterClock, 2, {{&e.masterClockComboBox, "[]"}, {&e.masterTempoLabel, "----"}}},
    };

    // Set once, so every Internal case shows 120 in the tempo label.
    program().set (P::masterTempo, 120);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.byte) + " = " + juce::String (c.value));
        program().set (c.byte, (uint8_t)c.value);

        for (auto [control, text] : c.shows)
            scramble (control, text);
        // Common bytes go through refreshProgramByte rather than refreshSectionField.
        editor.refreshProgramByte (c.byte);
        for (auto [control, text] : c.shows)
            EXPECT_EQ (shown (control), text) << "one field";

        for (auto [control, text] : c.shows)
            scramble (control, text);
        editor.refreshProgramView();
        for (auto [control, text] : c.shows)
            EXPECT_EQ (shown (control), text) << "program view";
    }
}

TEST_F (ProgramRefreshTest, MasterTempoIsAnEightBitNumberDisabledWhileTheClockIsExternal)
{
    // The row's label, decrement and increment controls are checked together.
    const auto controls = editor.programRowControlsOf (3); // COMMON's Master Tempo row
    ASSERT_EQ (controls.label, &editor.masterTempoLabel);

    struct Case
    {
        int clock, tempo;
        const char* text;
        bool enabled;
    };
    // With clock 0, the tempo byte shows unchanged from 0 up to 250. Any non-zero clock (1 or 127)
    // shows "----" and disables the label and both step buttons.
    const Case cases[] = {
        {0, 120, "120", true}, {0, 25, "25", true},     {0, 127, "127", true},   {0, 128, "128", true},
        {0, 250, "250", true}, {1, 120, "----", false}, {127, 0, "----", false}, {0, 0, "0", true},
    };

    for (const auto& c : cases)
    {
        program().set (P::masterClock, (uint8_t)c.clock);
        program().set (P::masterTempo, (uint8_t)c.tempo);
        editor.refreshMasterTempo();
        EXPECT_EQ (editor.masterTempoLabel.getText(), c.text) << c.clock << "/" << c.tempo;
        EXPECT_EQ (editor.masterTempoLabel.isEnabled(), c.enabled);
        EXPECT_EQ (controls.decrement->isEnabled(), c.enabled);
        EXPECT_EQ (controls.increment->isEnabled(), c.enabled);
    }
}

//==============================================================================
TEST_F (ProgramRefreshTest, KeyZonesFromTheirBytesOrFromTheSplit)
{
    // Member order of the strips: zones 0, 3, 2, 1, 6, 4, 7, 5.
    const auto stripOf = [this] (int zone) -> KeyRange&
    {
        // Inverse of the member order above: zone z sits at member[z], for example zone 4 at
        // member 5 and zone 6 at member 4.
        const int member[] = {0, 3, 2, 1, 5, 7, 4, 6};
        return editor.zoneKeyRanges[member[zone]];
    };

    struct Case
    {
        const char* name;
        int split, splitPoint, zone, side, low, high;
        int shownLow, shownHigh;
    };

    // With split off, a zone shows its own bytes clamped to 21..108, and a reversed range stays
    // reversed. With split on, side 1 is Lower and shows 21..split point; any other side is Upper
    // and shows split point+1..108. At the ends the results are empty strips: Upper at 127 shows
    // 109..108, and Lower at 0 shows 21..20.
    const Case cases[] = {
        {"own range", 0, 60, 6, 0, 30, 90, 30, 90},
        {"own range clamped to the keyboard", 0, 60, 2, 0, 0, 127, 21, 108},
        {"own empty range", 0, 60, 5, 0, 70, 40, 70, 40},
        {"Lower at 60", 1, 60, 0, 1, 10, 20, 21, 60},
        {"Upper at 60", 1, 60, 7, 0, 10, 20, 61, 108},
        {"Upper for any side but 1", 1, 60, 4, 5, 10, 20, 61, 108},
        {"Upper at 127: 128..127 clamped", 1, 127, 3, 0, 10, 20, 109, 108},
        {"Lower at 0: 0..0 clamped", 1, 0, 1, 1, 10, 20, 21, 20},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        program().set (P::splitMode, (uint8_t)c.split);
        program().set (P::splitPoint, (uint8_t)c.splitPoint);
        // Side bytes are one per zone; low and high notes are pairs, two bytes per zone.
        program().set (P::firstZoneSide + c.zone, (uint8_t)c.side);
        program().set (P::firstZoneLowNote + 2 * c.zone, (uint8_t)c.low);
        program().set (P::firstZoneHighNote + 2 * c.zone, (uint8_t)c.high);

        // 50..51 matches no expected range, so each refresh must rewrite the strip.
        stripOf (c.zone).setRange (50, 51);
        editor.refreshKeyZone (c.zone);
        EXPECT_EQ (stripOf (c.zone).getLowKey(), c.shownLow);
        EXPECT_EQ (stripOf (c.zone).getHighKey(), c.shownHigh);

        stripOf (c.zone).setRange (50, 51);
        editor.refreshProgramView();
        EXPECT_EQ (stripOf (c.zone).getLowKey(), c.shownLow);
        EXPECT_EQ (stripOf (c.zone).getHighKey(), c.shownHigh);
    }

    // A zone outside 0..7 changes nothing.
    for (auto& strip : editor.zoneKeyRanges)
        strip.setRange (50, 51);
    // Out-of-range zones, on both sides, must not touch any strip.
    for (int zone : {-1, 8, 127})
        editor.refreshKeyZone (zone);
    for (auto& strip : editor.zoneKeyRanges)
    {
        EXPECT_EQ (strip.getLowKey(), 50);
        EXPECT_EQ (strip.getHighKey(), 51);
    }
}

TEST_F (ProgramRefreshTest, SelectingAZoneShowsItsSubPanel)
{
    // Showing KEY RANGE leaves selectedZone at -1.
    editor.showSection (1, true); // KEY RANGE: no zone selected
    ASSERT_EQ (editor.selectedZone, -1);

    // Without a selected zone the zone labels and the sub-panels stay as they are.
    editor.zoneLowLabel.setText ("?", juce::dontSendNotification);
    editor.zoneSideLabel.setText ("?", juce::dontSendNotification);
    // With no zone selected, these refreshers leave the zone labels at "?" and keep both
    // sub-panels hidden even with split mode on.
    program().set (P::splitMode, 1);
    editor.refreshSplitMode();
    editor.refreshZoneLowKey();
    editor.refreshZoneSideLabel();
    EXPECT_EQ (editor.zoneLowLabel.getText(), "?");
    EXPECT_EQ (editor.zoneSideLabel.getText(), "?");
    EXPECT_FALSE (editor.zoneRangePanel.isVisible());
    EXPECT_FALSE (editor.splitPanel.isVisible());

    program().set (P::splitMode, 0);
    program().set (P::firstZoneLowNote + 2 * 6, 0);
    // Zone 6's low note 0 reads "C-1", its high note reads empty, and side 1 reads "Lower".
    program().set (P::firstZoneHighNote + 2 * 6, 128); // out of the note table: empty
    program().set (P::firstZoneSide + 6, 1);

    // Member 4 holds zone 6, by the member order.
    auto& zone6 = editor.zoneKeyRanges[4];
    auto& zone0 = editor.zoneKeyRanges[0];
    editor.keyRangeClicked (&zone0);
    // The second click moves the selection and the highlight from zone 0 to zone 6.
    editor.keyRangeClicked (&zone6);
    EXPECT_EQ (editor.selectedZone, 6);
    EXPECT_EQ (editor.selectedKeyRange, &zone6);
    EXPECT_TRUE (zone6.isHighlighted());
    EXPECT_FALSE (zone0.isHighlighted());
    EXPECT_EQ (editor.zoneLowLabel.getText(), "C-1");
    EXPECT_EQ (editor.zoneHighLabel.getText(), "");
    EXPECT_EQ (editor.zoneSideLabel.getText(), "Lower");
    // With split mode off, the zone range panel is the one shown.
    EXPECT_TRUE (editor.zoneRangePanel.isVisible());
    EXPECT_FALSE (editor.splitPanel.isVisible());

    // Split mode switches the sub-panels while a zone is selected.
    program().set (P::splitMode, 1);
    // The common byte refresher also swaps the sub-panels while a zone is selected.
    editor.refreshProgramByte (P::splitMode);
    EXPECT_FALSE (editor.zoneRangePanel.isVisible());
    EXPECT_TRUE (editor.splitPanel.isVisible());

    // The same strip again leaves the same state; the side of another value reads Upper.
    program().set (P::firstZoneSide + 6, 0);
    // Clicking the selected strip again keeps the selection and rereads the side, so side 0 now
    // shows "Upper".
    editor.keyRangeClicked (&zone6);
    EXPECT_EQ (editor.selectedZone, 6);
    EXPECT_TRUE (zone6.isHighlighted());
    EXPECT_EQ (editor.zoneSideLabel.getText(), "Upper");

    // Showing KEY RANGE again clears the selection and hides both sub-panels; the strip pointer stays.
    editor.showSection (1, true);
    EXPECT_EQ (editor.selectedZone, -1);
    EXPECT_FALSE (zone6.isHighlighted());
    EXPECT_EQ (editor.selectedKeyRange, &zone6);
    EXPECT_FALSE (editor.zoneRangePanel.isVisible());
    EXPECT_FALSE (editor.splitPanel.isVisible());

    // A strip that names no zone selects nothing.
    KeyRange stranger;
    // The strip's name carries its zone number; "9" is outside 0..7. The nullptr click is also
    // ignored, and both leave the selection and the pointer as they were.
    stranger.setName ("9");
    editor.keyRangeClicked (&stranger);
    editor.keyRangeClicked (nullptr);
    EXPECT_EQ (editor.selectedZone, -1);
    EXPECT_EQ (editor.selectedKeyRange, &zone6);
}

//==============================================================================
TEST_F (ProgramRefreshTest, UnitBytesChooseTheShownUnitAndItsButtonOnlyOnItsSection)
{
    struct Case
    {
        const char* name;
        int selectionByte;
        int section;
        std::function<void()> refresh;
        int* unit;
    };

    // Selection byte 1, 2 or 0 picks the unit for SOUND COLLECTION, EXTERNAL or EFFECTS. The page
    // numbers 5, 6 and 8 here are currentSection values, a different numbering from the section
    // blocks above.
    const Case cases[] = {
        {"SOUND COLLECTION", 1, 5, [this] { editor.refreshSoundCollectionUnit(); }, &editor.currentSoundCollectionUnit},
        {"EXTERNAL", 2, 6, [this] { editor.refreshExternalUnit(); }, &editor.currentExternalUnit},
        {"EFFECTS", 0, 8, [this] { editor.refreshEffectsUnit(); }, &editor.currentFx},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Any non-zero selection byte (5, 1, 127) picks unit 1, and only 0 picks unit 0.
        for (auto [value, unit] : {std::pair{5, 1}, std::pair{0, 0}, std::pair{1, 1}, std::pair{127, 1}})
        {
            program().selections[c.selectionByte] = (uint8_t)value;

            // On another section the unit buttons belong to that section and stay as they are.
            editor.currentSection = 0;
            editor.unitButtons[0].setToggleState (unit == 1, juce::dontSendNotification);
            editor.unitButtons[1].setToggleState (unit == 0, juce::dontSendNotification);
            c.refresh();
            EXPECT_EQ (*c.unit, unit) << value;
            EXPECT_EQ (editor.unitButtons[0].getToggleState(), unit == 1);
            EXPECT_EQ (editor.unitButtons[1].getToggleState(), unit == 0);

            editor.currentSection = c.section;
            // On the unit's own page, the chosen unit's button is cleared first, so the refresh
            // must turn it on.
            editor.unitButtons[unit].setToggleState (false, juce::dontSendNotification);
            c.refresh();
            EXPECT_TRUE (editor.unitButtons[unit].getToggleState()) << value;
        }
    }
}

TEST_F (ProgramRefreshTest, AUnitChangeOnAnotherSectionStillRefreshesTheContent)
{
    // Byte 5 holds the reverb send once the sound collection rows are shifted by one.
    program().soundCollection[1][5] = 99; // unit 2's reverb send
    program().soundCollection[0][5] = 11;
    editor.currentSection = 8; // EFFECTS shown
    editor.unitButtons[0].setToggleState (true, juce::dontSendNotification);

    program().selections[1] = 1;
    editor.refreshSoundCollectionUnit();
    EXPECT_EQ (editor.currentSoundCollectionUnit, 1);
    // The shared content now shows unit 2's reverb send even though EFFECTS is the current page.
    // The unit buttons keep their preset states.
    EXPECT_EQ (shown (controlAt (editor.soundCollectionContent, {177, 102})), "99");
    EXPECT_TRUE (editor.unitButtons[0].getToggleState());
    EXPECT_FALSE (editor.unitButtons[1].getToggleState());
}

//==============================================================================
TEST_F (ProgramRefreshTest, ReverbPanel)
{
    auto& reverb = program().reverb;
    auto& typeCombo = editor.reverbTypeComboBox;

    struct TypeCase
    {
        int type, subType;
        const char* text; // "": nothing selected
    };
    // Type and sub-type together select one item. Combinations that name no item (0/2, 1/3, type
    // 6, sub-type 255) select nothing.
    const TypeCase types[] = {
        {0, 0, "Small Room"}, {0, 1, "Large Room"}, {1, 2, "Large Hall"}, {5, 1, "Tape 2"}, {0, 2, ""},
        {0, 8, ""},           {1, 3, ""},           {6, 0, ""},           {127, 0, ""},     {2, 255, ""},
    };
    for (const auto& c : types)
    {
        reverb[P::reverbType] = (uint8_t)c.type;
        reverb[P::reverbSubType] = (uint8_t)c.subType;
        // Preselects id 1 when nothing is expected and id 9 otherwise, so the refresh must change
        // the selection.
        typeCombo.setSelectedId (std::strlen (c.text) == 0 ? 1 : 9, juce::dontSendNotification);
        // Reverb bytes are addressed in the program as the block start plus the offset. Refreshing
        // the sub-type alone rereads both bytes.
        editor.refreshProgramByte (P::reverbBlock + P::reverbSubType);
        EXPECT_EQ (shown (&typeCombo), juce::String ("[") + c.text + "]") << c.type << "/" << c.subType;
        typeCombo.setSelectedId (std::strlen (c.text) == 0 ? 1 : 9, juce::dontSendNotification);
        editor.refreshProgramView();
        EXPECT_EQ (shown (&typeCombo), juce::String ("[") + c.text + "]") << c.type << "/" << c.subType;
    }

    for (int on : {1, 0, 3})
    {
        reverb[P::reverbOn] = (uint8_t)on;
        editor.refreshProgramView();
        // Any non-zero reverb on byte (3 here) lights panel 7's switch and lamp 10.
        EXPECT_EQ (editor.sectionEnableButtons[7].getToggleState(), on != 0);
        EXPECT_EQ (editor.sectionLeds[10].getToggleState(), on != 0);
    }

    struct ValueCase
    {
        juce::Point<int> place;
        int byte;
        std::vector<Value> values;
    };
    // Bytes 347, 348 and 351 span 0.0..10.0. Bytes 349 and 350 are centred at 64 in steps of 0.2,
    // so 0 shows -12.8 (-64*0.2), 127 shows +12.6 and 65 shows +0.2.
    const ValueCase values[] = {
        {{187, 116}, 347, zeroToTenValues},
        {{187, 194}, 348, zeroToTenValues},
        {{187, 272}, 351, zeroToTenValues},
        {{617, 116}, 349, {{64, "0.0"}, {0, "-12.8"}, {127, "+12.6"}}},
        {{617, 194}, 350, {{65, "+0.2"}, {63, "-0.2"}}},
    };
    for (const auto& c : values)
    {
        auto* control = controlAt (editor.reverbPanel, c.place);
        for (const auto& v : c.values)
        {
            program().set (c.byte, (uint8_t)v.byte);
            scramble (control, v.shown);
            editor.refreshProgramByte (c.byte);
            EXPECT_EQ (shown (control), v.shown) << c.byte << " = " << v.byte;
            scramble (control, v.shown);
            editor.refreshProgramView();
            EXPECT_EQ (shown (control), v.shown) << c.byte << " = " << v.byte;
        }
    }
}

//==============================================================================
TEST_F (ProgramRefreshTest, ProgramListHolds256ItemsInSixteenBanks)
{
    auto& list = editor.programComboBox;
    // Program n shows bank letter n/16 and number n%16+1 with two digits, and its id is n+1. For
    // example 17 is B02 and 255 is P16.
    EXPECT_EQ (list.getNumItems(), 256);
    EXPECT_EQ (list.getItemText (0), "A01  EMPTY");
    EXPECT_EQ (list.getItemText (17), "B02  EMPTY");
    EXPECT_EQ (list.getItemText (255), "P16  EMPTY");
    EXPECT_EQ (list.getItemId (255), 256);

    int submenus = 0;
    // Only the root menu is walked. Each bank appears there as a submenu titled with its first and
    // last program; other root items are skipped.
    for (juce::PopupMenu::MenuItemIterator it (*list.getRootMenu()); it.next();)
    {
        auto& item = it.getItem();
        if (item.subMenu == nullptr)
            continue;
        EXPECT_EQ (item.text, "Program  " + juce::String::charToString ('A' + submenus) + "01 - "
                                  + juce::String::charToString ('A' + submenus) + "16");
        ++submenus;
    }
    EXPECT_EQ (submenus, 16);

    // The fill selects nothing; the view selects the current program.
    editor.fillProgramComboBoxes();
    // Filling the list clears the selection; only the view selects a program.
    EXPECT_EQ (list.getSelectedId(), 0);
    editor.currentProgram = 37;
    editor.refreshProgramView();
    // Program 37 is bank 37/16 = 2 (C), number 37%16+1 = 6.
    EXPECT_EQ (list.getSelectedItemIndex(), 37);
    EXPECT_EQ (list.getText(), "C06  EMPTY");
}

TEST_F (ProgramRefreshTest, TheProgramsNameEntersTheListOnlyForAProgramInside)
{
    // No terminator is copied, so all twenty characters must enter the name, unclipped.
    std::memcpy (program().nameChars, "ABCDEFGHIJKLMNOPQRST", 20); // all twenty characters
    editor.currentProgram = 17;
    editor.refreshProgramView();
    EXPECT_EQ (editor.data.programNames[17], "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ (editor.programComboBox.getItemText (17), "B02  ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ (editor.programComboBox.getSelectedItemIndex(), 17);

    const auto namesBefore = editor.data.programNames;
    // The name changes, but each program number outside 0..255 must leave the stored names and
    // their count of 256 untouched and select nothing.
    std::memcpy (program().nameChars, "Other", 6);
    for (int outside : {-1, 256, 300, 100000})
    {
        editor.currentProgram = outside;
        editor.refreshProgramView();
        EXPECT_EQ (editor.data.programNames, namesBefore) << outside;
        EXPECT_EQ (editor.data.programNames.size(), 256);
        EXPECT_EQ (editor.programComboBox.getSelectedId(), 0) << outside;
    }
}

TEST_F (ProgramRefreshTest, PressingAStripSelectsTheZoneItsNameCarries)
{
    const int zones[] = {0, 3, 2, 1, 6, 4, 7, 5}; // member order EP, AP, CL, SC1, SC2, EXT1, EXT2, S-8
    editor.showSection (1, true);

    for (int i = 0; i < 8; ++i)
    {
        auto& strip = editor.zoneKeyRanges[i];
        // A right-button press at (10, 10) on the strip itself, which is both the event and the
        // originating component, with one click.
        const auto now = juce::Time::getCurrentTime();
        const juce::MouseEvent press{juce::Desktop::getInstance().getMainMouseSource(),
                                     {10.0f, 10.0f},
                                     juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier),
                                     juce::MouseInputSource::defaultPressure,
                                     juce::MouseInputSource::defaultOrientation,
                                     juce::MouseInputSource::defaultRotation,
                                     juce::MouseInputSource::defaultTiltX,
                                     juce::MouseInputSource::defaultTiltY,
                                     &strip,
                                     &strip,
                                     now,
                                     {10.0f, 10.0f},
                                     now,
                                     1,
                                     false};
        // Calling mouseDown directly lets the strip report to the editor. The zone selected comes
        // from the strip's name, and only the pressed strip ends up highlighted.
        strip.mouseDown (press);
        EXPECT_EQ (editor.selectedZone, zones[i]) << i;
        EXPECT_EQ (editor.selectedKeyRange, &strip);
        for (int other = 0; other < 8; ++other)
            EXPECT_EQ (editor.zoneKeyRanges[other].isHighlighted(), other == i) << i << "/" << other;
    }
}
