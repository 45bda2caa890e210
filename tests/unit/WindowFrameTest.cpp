// The window frame as the constructor leaves it (showing the LIVE page): every frame control at its place, in its parent,
// visible or hidden, with its radio group, and in the z-order where siblings overlap.
#include "editor/MainComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace
{
using Get = std::function<juce::Component&(MainComponent&)>;

// Builds a captureless lambda that returns the named member of whichever editor it is given, so a
// table row can name a control before any editor exists. The expression may carry an index, as in
// unitButtons[0].
#define MEMBER(expr)                                                                                                   \
    [] (MainComponent& e) -> juce::Component& { return e.expr; }

// Holds one expected placement of a control as the constructor leaves it: which control, under
// which parent, at which bounds, and with which visibility flag.
struct PlaceRow
{
    // Passed to SCOPED_TRACE, so a failing expectation names its row.
    const char* name;
    // Called on the editor under test to reach the control this row checks.
    Get component;
    // An empty std::function tests false, and that is how both placement tests pick out the
    // top-level rows.
    Get parent; // nullptr: the editor itself
    // In the parent's coordinates, as getBounds reports them. For example, programComboBox at x
    // 134 is measured inside programStrip, not inside the editor.
    juce::Rectangle<int> bounds;
    // The control's own visibility flag, not whether its ancestors show. That is why
    // programComboBox reads true while its programStrip reads false.
    bool visible;
};

// The area right of the 134-wide section column and below the strip, which ends at y 149. It runs
// to the window's edges: 134 + 890 = 1024 and 149 + 566 = 715.
const juce::Rectangle<int> panelBounds{134, 149, 890, 566};
// Runs from the header's bottom at y 78 down to 78 + 637 = 715, across the full 1024 width.
const juce::Rectangle<int> pageBounds{0, 78, 1024, 637};
// Centred across the width, with 272 on each side: 272 + 480 + 272 = 1024.
const juce::Rectangle<int> confirmBounds{272, 197, 480, 320};
const juce::Rectangle<int> enableBounds{18, 26, 62, 44};
const juce::Rectangle<int> soundComboBounds{178, 27, 225, 40};
const juce::Rectangle<int> volumeSliderBounds{533, 29, 250, 40};
// Starts 3 px right of the volume slider, which ends at 533 + 250 = 783.
const juce::Rectangle<int> volumeEntryBounds{786, 37, 60, 21};
// Stays inside the 890 × 566 panel: 10 + 867 = 877 and 92 + 458 = 550.
const juce::Rectangle<int> viewportBounds{10, 92, 867, 458};

// Builds a fresh table on each call. The first test checks every row against the editor, and the
// second collects the rows that have no parent.
std::vector<PlaceRow> placeRows()
{
    // Section buttons are listed by index, but their y positions follow the layout in 52 px steps
    // from y 20. For example, index 8 sits third at y 124, and index 2 sits fifth at y 228.
    std::vector<PlaceRow> rows = {
        // Header
        {"headerImage", MEMBER (headerImage), nullptr, {0, 0, 1024, 78}, true},
        {"liveTabButton", MEMBER (liveTabButton), nullptr, {242, 0, 104, 78}, true},
        {"songTabButton", MEMBER (songTabButton), nullptr, {346, 0, 104, 78}, true},
        {"programTabButton", MEMBER (programTabButton), nullptr, {450, 0, 104, 78}, true},
        {"timbreTabButton", MEMBER (timbreTabButton), nullptr, {554, 0, 104, 78}, true},
        {"systemTabButton", MEMBER (systemTabButton), nullptr, {658, 0, 104, 78}, true},
        {"connectButton", MEMBER (connectButton), nullptr, {762, 0, 104, 78}, true},
        {"connectionLed", MEMBER (connectionLed), nullptr, {975, 11, 35, 18}, true},
        {"modelLabel", MEMBER (modelLabel), nullptr, {872, 36, 140, 16}, true},
        {"firmwareLabel", MEMBER (firmwareLabel), nullptr, {872, 53, 140, 16}, true},

        // PROGRAM strip and column
        {"programStrip", MEMBER (programStrip), nullptr, {0, 78, 1024, 71}, false},
        {"sectionColumn", MEMBER (sectionColumn), nullptr, {0, 149, 134, 566}, false},
        {"programComboBox", MEMBER (programComboBox), MEMBER (programStrip), {134, 14, 290, 44}, true},
        {"programStoreButton", MEMBER (programStoreButton), MEMBER (programStrip), {465, 18, 76, 38}, true},
        {"programSaveButton", MEMBER (programSaveButton), MEMBER (programStrip), {555, 18, 76, 38}, true},
        {"programLoadButton", MEMBER (programLoadButton), MEMBER (programStrip), {645, 18, 76, 38}, true},
        {"unitButtons[0]", MEMBER (unitButtons[0]), nullptr, {841, 117, 86, 34}, false},
        {"unitButtons[1]", MEMBER (unitButtons[1]), nullptr, {934, 117, 86, 34}, false},

        // Section buttons: COMMON, KEY RANGE, EFFECTS and REVERB, then the sound sections in the default order
        // of the section layout: E.PIANO, SOUND COLLECTION, CLAVI, A.PIANO, EXTERNAL, SYNTH-8
        {"sectionButtons[0]", MEMBER (sectionButtons[0]), MEMBER (sectionColumn), {4, 20, 132, 46}, true},
        {"sectionButtons[1]", MEMBER (sectionButtons[1]), MEMBER (sectionColumn), {4, 72, 132, 46}, true},
        {"sectionButtons[2]", MEMBER (sectionButtons[2]), MEMBER (sectionColumn), {4, 228, 132, 46}, true},
        {"sectionButtons[3]", MEMBER (sectionButtons[3]), MEMBER (sectionColumn), {4, 384, 132, 46}, true},
        {"sectionButtons[4]", MEMBER (sectionButtons[4]), MEMBER (sectionColumn), {4, 332, 132, 46}, true},
        {"sectionButtons[5]", MEMBER (sectionButtons[5]), MEMBER (sectionColumn), {4, 280, 132, 46}, true},
        {"sectionButtons[6]", MEMBER (sectionButtons[6]), MEMBER (sectionColumn), {4, 436, 132, 46}, true},
        {"sectionButtons[7]", MEMBER (sectionButtons[7]), MEMBER (sectionColumn), {4, 488, 132, 46}, true},
        {"sectionButtons[8]", MEMBER (sectionButtons[8]), MEMBER (sectionColumn), {4, 124, 132, 46}, true},
        {"sectionButtons[9]", MEMBER (sectionButtons[9]), MEMBER (sectionColumn), {4, 176, 132, 46}, true},

        // Lamps on the section buttons
        {"sectionLeds[0]", MEMBER (sectionLeds[0]), MEMBER (sectionButtons[2]), {6, 18, 14, 11}, true},
        {"sectionLeds[1]", MEMBER (sectionLeds[1]), MEMBER (sectionButtons[3]), {6, 18, 14, 11}, true},
        {"sectionLeds[2]", MEMBER (sectionLeds[2]), MEMBER (sectionButtons[4]), {6, 18, 14, 11}, true},
        {"sectionLeds[3]", MEMBER (sectionLeds[3]), MEMBER (sectionButtons[5]), {6, 8, 14, 11}, true},
        {"sectionLeds[4]", MEMBER (sectionLeds[4]), MEMBER (sectionButtons[5]), {6, 27, 14, 11}, true},
        {"sectionLeds[5]", MEMBER (sectionLeds[5]), MEMBER (sectionButtons[6]), {6, 8, 14, 11}, true},
        {"sectionLeds[6]", MEMBER (sectionLeds[6]), MEMBER (sectionButtons[6]), {6, 27, 14, 11}, true},
        {"sectionLeds[7]", MEMBER (sectionLeds[7]), MEMBER (sectionButtons[7]), {6, 18, 14, 11}, true},
        {"sectionLeds[8]", MEMBER (sectionLeds[8]), MEMBER (sectionButtons[8]), {6, 8, 14, 11}, true},
        {"sectionLeds[9]", MEMBER (sectionLeds[9]), MEMBER (sectionButtons[8]), {6, 27, 14, 11}, true},
        {"sectionLeds[10]", MEMBER (sectionLeds[10]), MEMBER (sectionButtons[9]), {6, 18, 14, 11}, true},

        // Section panels
        {"commonPanel", MEMBER (commonPanel), nullptr, panelBounds, false},
        {"keyRangePanel", MEMBER (keyRangePanel), nullptr, panelBounds, false},
        {"ePianoPanel", MEMBER (ePianoPanel), nullptr, panelBounds, false},
        {"aPianoPanel", MEMBER (aPianoPanel), nullptr, panelBounds, false},
        {"claviPanel", MEMBER (claviPanel), nullptr, panelBounds, false},
        {"soundCollectionPanel", MEMBER (soundCollectionPanel), nullptr, panelBounds, false},
        {"externalPanel", MEMBER (externalPanel), nullptr, panelBounds, false},
        {"synthPanel", MEMBER (synthPanel), nullptr, panelBounds, false},
        {"effectsPanel", MEMBER (effectsPanel), nullptr, panelBounds, false},
        {"reverbPanel", MEMBER (reverbPanel), nullptr, panelBounds, false},

        // The sound sections' shared frame
        {"ePiano enable", MEMBER (sectionEnableButtons[0]), MEMBER (ePianoPanel), enableBounds, true},
        {"aPiano enable", MEMBER (sectionEnableButtons[1]), MEMBER (aPianoPanel), enableBounds, true},
        {"clavi enable", MEMBER (sectionEnableButtons[2]), MEMBER (claviPanel), enableBounds, true},
        {"soundCollection enable", MEMBER (sectionEnableButtons[3]), MEMBER (soundCollectionPanel), enableBounds, true},
        {"external enable", MEMBER (sectionEnableButtons[4]), MEMBER (externalPanel), enableBounds, true},
        {"synth enable", MEMBER (sectionEnableButtons[5]), MEMBER (synthPanel), enableBounds, true},
        {"effects enable", MEMBER (sectionEnableButtons[6]), MEMBER (effectsPanel), enableBounds, true},
        {"reverb enable", MEMBER (sectionEnableButtons[7]), MEMBER (reverbPanel), enableBounds, true},
        {"ePiano sound", MEMBER (sectionTimbreComboBoxes[0]), MEMBER (ePianoPanel), soundComboBounds, true},
        {"aPiano sound", MEMBER (sectionTimbreComboBoxes[1]), MEMBER (aPianoPanel), soundComboBounds, true},
        {"clavi sound", MEMBER (sectionTimbreComboBoxes[2]), MEMBER (claviPanel), soundComboBounds, true},
        {"soundCollection sound", MEMBER (sectionTimbreComboBoxes[3]), MEMBER (soundCollectionPanel), soundComboBounds,
         true},
        {"external program", MEMBER (sectionTimbreComboBoxes[4]), MEMBER (externalPanel), soundComboBounds, true},
        {"effect type", MEMBER (effectTypeComboBox), MEMBER (effectsPanel), soundComboBounds, true},
        // One preset list shows at a time: the default program's Tremolo's.
        {"effect presets", MEMBER (effectPresetComboBoxes[0]), MEMBER (effectsPanel), {608, 27, 225, 40}, true},
        {"other effect presets", MEMBER (effectPresetComboBoxes[11]), MEMBER (effectsPanel), {608, 27, 225, 40}, false},
        {"reverb type", MEMBER (reverbTypeComboBox), MEMBER (reverbPanel), soundComboBounds, true},
        {"ePiano volume", MEMBER (sectionVolumeSliders[0]), MEMBER (ePianoPanel), volumeSliderBounds, true},
        {"synth volume", MEMBER (sectionVolumeSliders[5]), MEMBER (synthPanel), volumeSliderBounds, true},
        {"ePiano volume entry", MEMBER (sectionVolumeLabels[0]), MEMBER (ePianoPanel), volumeEntryBounds, true},
        {"synth volume entry", MEMBER (sectionVolumeLabels[5]), MEMBER (synthPanel), volumeEntryBounds, true},
        {"ePianoViewport", MEMBER (ePianoViewport), MEMBER (ePianoPanel), viewportBounds, true},
        {"aPianoViewport", MEMBER (aPianoViewport), MEMBER (aPianoPanel), viewportBounds, true},
        {"claviViewport", MEMBER (claviViewport), MEMBER (claviPanel), viewportBounds, true},
        {"soundCollectionViewport", MEMBER (soundCollectionViewport), MEMBER (soundCollectionPanel), viewportBounds,
         true},
        {"externalViewport", MEMBER (externalViewport), MEMBER (externalPanel), viewportBounds, true},
        {"synthViewport", MEMBER (synthViewport), MEMBER (synthPanel), viewportBounds, true},

        // Full-width pages and confirmation panels
        {"storeProgramPanel", MEMBER (storeProgramPanel), nullptr, confirmBounds, false},
        {"songListPanel", MEMBER (songListPanel), nullptr, pageBounds, false},
        {"storeSongPanel", MEMBER (storeSongPanel), nullptr, confirmBounds, false},
        {"songEditPanel", MEMBER (songEditPanel), nullptr, pageBounds, false},
        {"storeSongListPanel", MEMBER (storeSongListPanel), nullptr, confirmBounds, false},
        {"livePage", MEMBER (livePage), nullptr, pageBounds, true},
        {"systemPage", MEMBER (systemPage), nullptr, pageBounds, false},
        {"storeSystemPanel", MEMBER (storeSystemPanel), nullptr, confirmBounds, false},

        // TIMBRE frame
        {"timbreStrip", MEMBER (timbreStrip), nullptr, {0, 78, 1024, 71}, false},
        {"timbreStoreButton", MEMBER (timbreStoreButton), MEMBER (timbreStrip), {465, 18, 76, 38}, true},
        {"timbreColumn", MEMBER (timbreColumn), nullptr, {0, 149, 134, 566}, false},
        {"timbreEmptyPanel", MEMBER (timbreEmptyPanel), nullptr, panelBounds, false},
        {"tineEPianoPanel", MEMBER (tineEPianoPanel), nullptr, panelBounds, false},
        {"reedEPianoPanel", MEMBER (reedEPianoPanel), nullptr, panelBounds, false},
        {"electricGrandPanel", MEMBER (electricGrandPanel), nullptr, panelBounds, false},
        {"aPianoTimbrePanel", MEMBER (aPianoTimbrePanel), nullptr, panelBounds, false},
        {"claviTimbrePanel", MEMBER (claviTimbrePanel), nullptr, panelBounds, false},
        {"soundCollectionTimbrePanel", MEMBER (soundCollectionTimbrePanel), nullptr, panelBounds, false},
        {"storeTimbrePanel", MEMBER (storeTimbrePanel), nullptr, confirmBounds, false},
    };
    return rows;
}

// Shares one editor among the tests that only read it. The tests that toggle buttons, set texts or
// destroy an editor build their own MainComponent instead.
class WindowFrame : public ::testing::Test
{
protected:
    // Runs once before the suite's first test, so every test that uses editor sees the same
    // instance.
    static void SetUpTestSuite() { editor = new MainComponent(); }
    static void TearDownTestSuite()
    {
        delete editor;
        // Resetting the pointer lets a repeated run of the suite start clean, so the next
        // SetUpTestSuite builds a new editor.
        editor = nullptr;
    }

    // Returns the control's position among its parent's children; in JUCE a higher index paints
    // above a lower one. The parent is dereferenced unchecked, so the control must have one.
    static int zIndex (juce::Component& c) { return c.getParentComponent()->getIndexOfChildComponent (&c); }

    static MainComponent* editor;
};

// Stays null until SetUpTestSuite runs.
MainComponent* WindowFrame::editor = nullptr;
} // namespace

// For each row, checks that the control hangs under the expected parent, sits at the expected
// bounds and has the expected visibility flag.
TEST_F (WindowFrame, EveryControlIsAtItsPlaceInItsParentVisibleOrHiddenAsBuilt)
{
    auto& e = *editor;
    for (const auto& row : placeRows())
    {
        SCOPED_TRACE (row.name);
        auto& component = row.component (e);
        // An empty parent accessor stands for the editor itself; otherwise the accessor is called
        // on the same editor.
        juce::Component* const parent = row.parent ? &row.parent (e) : &e;
        // Compares pointers, so a control added to a different component with the same bounds
        // still fails.
        EXPECT_EQ (component.getParentComponent(), parent);
        EXPECT_EQ (component.getBounds(), row.bounds);
        EXPECT_EQ (component.isVisible(), row.visible);
    }
}

// The editor's direct children must match exactly the table's top-level rows. A stray child or a
// row that was never added fails, and because a set is compared, order is ignored. Afterwards each
// child must be visible exactly when it ends at or above y 78 or is livePage. For example,
// connectionLed ends at 29 and shows, while programStrip ends at 149 and stays hidden.
TEST_F (WindowFrame, TheEditorHoldsNoOtherTopLevelChildAndShowsTheHeaderAndTheLivePage)
{
    auto& e = *editor;
    std::set<juce::Component*> expected;
    for (const auto& row : placeRows())
        if (!row.parent)
            expected.insert (&row.component (e));

    std::set<juce::Component*> children;
    for (auto* child : e.getChildren())
        children.insert (child);
    EXPECT_EQ (children, expected);

    // The start page: the LIVE page alone under the header; nothing of another page shows beside it.
    for (auto* child : e.getChildren())
        EXPECT_EQ (child->isVisible(), child->getBottom() <= 78 || child == &e.livePage) << child->getBounds().toString();
}

TEST_F (WindowFrame, EachContentSitsInItsViewportAtFullWidthAndItsOwnHeight)
{
    auto& e = *editor;
    // Binding here, rather than relying on an earlier test, keeps this test independent of the
    // order in which tests run.
    e.pictureBinder.bindAll(); // the pictures as they are once shown (the editor is not on screen here)
    const struct
    {
        juce::Viewport& viewport;
        juce::ImageComponent& content;
        // The content's expected pixel height; its width is always 850.
        int height;
    } rows[] = {
        {e.ePianoViewport, e.ePianoContent, 926},     {e.aPianoViewport, e.aPianoContent, 614},
        {e.claviViewport, e.claviContent, 770},       {e.soundCollectionViewport, e.soundCollectionContent, 692},
        {e.externalViewport, e.externalContent, 692}, {e.synthViewport, e.synthContent, 1160},
    };
    for (const auto& row : rows)
    {
        // The viewport must view the editor's own content member, not a copy.
        EXPECT_EQ (row.viewport.getViewedComponent(), &row.content);
        EXPECT_EQ (row.content.getBounds(), juce::Rectangle<int> (0, 0, 850, row.height));
        EXPECT_TRUE (row.content.getImage().isValid());
        // With mode all, dragging anywhere in the view scrolls it.
        EXPECT_EQ (row.viewport.getScrollOnDragMode(), juce::Viewport::ScrollOnDragMode::all);
        EXPECT_EQ (row.viewport.getScrollBarThickness(), 10);
        // Taller than the view: the vertical bar shows; 850 fits beside it: no horizontal bar.
        EXPECT_TRUE (row.viewport.getVerticalScrollBar().isVisible());
        EXPECT_FALSE (row.viewport.getHorizontalScrollBar().isVisible());
        // 867 is the viewport width; minus the 10 px bar that leaves 857, so the 850-wide content
        // fits with 7 px to spare.
        EXPECT_EQ (row.viewport.getMaximumVisibleWidth(), 857);
    }
    // The thumb colour is read from the global default look and feel, so it holds for every scroll
    // bar that does not override it.
    EXPECT_EQ (juce::LookAndFeel::getDefaultLookAndFeel().findColour (juce::ScrollBar::thumbColourId),
               juce::Colour (0xFFDDDDDD));
}

TEST_F (WindowFrame, ContentsOutliveTheirViewports)
{
    // The viewports view members without owning them: destroying an editor deletes each content once
    // (a double deletion would crash here or be reported by the leak detector).
    auto second = std::make_unique<MainComponent>();
    // A SafePointer clears itself when its component is deleted, so afterwards it shows whether
    // the content was destroyed.
    juce::Component::SafePointer<juce::Component> content (&second->synthContent);
    second.reset();
    // Null proves the content was deleted by the time the editor was destroyed.
    EXPECT_EQ (content.getComponent(), nullptr);
}

TEST_F (WindowFrame, RadioGroupsAndButtonFlags)
{
    auto& e = *editor;
    const struct
    {
        const char* name;
        juce::Button& button;
        // A radio group of 0 means the button belongs to no group.
        int radioGroup;
        bool wantsFocus;
        bool onAtStart;
    } rows[] = {
        {"live tab", e.liveTabButton, 1, false, true},        {"song tab", e.songTabButton, 1, false, false},
        {"program tab", e.programTabButton, 1, false, false},  {"timbre tab", e.timbreTabButton, 1, false, false},
        {"system tab", e.systemTabButton, 1, false, false},   {"connect tab", e.connectButton, 0, false, false},
        {"COMMON", e.sectionButtons[0], 2, false, true},      {"REVERB", e.sectionButtons[9], 2, false, false},
        {"unit 1", e.unitButtons[0], 3, true, true},          {"unit 2", e.unitButtons[1], 3, true, false},
        {"lamp", e.sectionLeds[3], 0, false, false},          {"enable", e.sectionEnableButtons[0], 0, true, false},
        {"STORE", e.programStoreButton, 0, true, false},      {"timbre STORE", e.timbreStoreButton, 0, true, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_EQ (row.button.getRadioGroupId(), row.radioGroup);
        EXPECT_EQ (row.button.getWantsKeyboardFocus(), row.wantsFocus);
        // Every listed button flips its state on a click, whether or not it belongs to a radio
        // group.
        EXPECT_TRUE (row.button.getClickingTogglesState());
        // Each button fires on mouse-down rather than on release.
        EXPECT_TRUE (row.button.getTriggeredOnMouseDown());
        // At start, only the LIVE tab, COMMON and unit 1 are on among these rows.
        EXPECT_EQ (row.button.getToggleState(), row.onAtStart);
    }
}

TEST_F (WindowFrame, APageTabSwitchesTheOtherTabsOffButNeverTheConnectTab)
{
    // Builds its own editor, since this test changes toggle states.
    MainComponent e;
    // dontSendNotification keeps listeners from running, so what follows comes from JUCE's
    // radio-group handling inside setToggleState alone.
    e.programTabButton.setToggleState (true, juce::dontSendNotification);
    e.connectButton.setToggleState (true, juce::dontSendNotification);
    EXPECT_TRUE (e.programTabButton.getToggleState());

    // The system tab is in group 1, so switching it on turns the program tab off.
    e.systemTabButton.setToggleState (true, juce::dontSendNotification);
    EXPECT_FALSE (e.programTabButton.getToggleState());
    EXPECT_TRUE (e.systemTabButton.getToggleState());
    // The connect button has group 0, so no tab switch affects it.
    EXPECT_TRUE (e.connectButton.getToggleState());

    e.connectButton.setToggleState (false, juce::dontSendNotification);
    // Switching off a group-0 button touches no other button.
    EXPECT_TRUE (e.systemTabButton.getToggleState());

    e.sectionButtons[8].setToggleState (true, juce::dontSendNotification);
    // Section buttons share group 2, so COMMON switching on clears index 8.
    e.sectionButtons[0].setToggleState (true, juce::dontSendNotification);
    EXPECT_FALSE (e.sectionButtons[8].getToggleState());
    EXPECT_FALSE (e.sectionLeds[8].getToggleState()); // a lamp is no member of its button's group
}

TEST_F (WindowFrame, LaterSiblingsLieAboveTheEarlierOnesTheyOverlap)
{
    auto& e = *editor;
    // Each pair lists a lower sibling first, then a later sibling whose bounds overlap it.
    const std::pair<juce::Component&, juce::Component&> belowAbove[] = {
        {e.headerImage, e.liveTabButton},
        {e.headerImage, e.connectButton},
        {e.headerImage, e.connectionLed},
        {e.headerImage, e.modelLabel},
        {e.headerImage, e.firmwareLabel},
        {e.programStrip, e.unitButtons[0]},
        {e.programStrip, e.unitButtons[1]},
        {e.ePianoPanel, e.storeProgramPanel},
        {e.reverbPanel, e.storeProgramPanel},
        {e.songListPanel, e.storeSongPanel},
        {e.songEditPanel, e.storeSongListPanel},
        {e.systemPage, e.storeSystemPanel},
        {e.timbreStrip, e.storeTimbrePanel},
        {e.soundCollectionTimbrePanel, e.storeTimbrePanel},
        {e.effectPresetComboBoxes[0], e.effectPresetComboBoxes[11]}, // twelve lists at one place
    };
    for (const auto& [below, above] : belowAbove)
    {
        // ASSERT ends the test at once, because child indexes under different parents cannot be
        // compared.
        ASSERT_EQ (below.getParentComponent(), above.getParentComponent());
        // A lower index paints first, so the earlier control lies beneath the later one.
        EXPECT_LT (zIndex (below), zIndex (above))
            << below.getBounds().toString() << " / " << above.getBounds().toString();
    }
    // Checked outside the table: on the ePiano panel, the volume entry label must come after its
    // slider.
    EXPECT_LT (zIndex (e.sectionVolumeSliders[0]), zIndex (e.sectionVolumeLabels[0]));
}

TEST_F (WindowFrame, HeaderTextsStartEmptyAndShowReleaseAndModel)
{
    // Builds its own editor, since this test writes the header texts.
    MainComponent e;
    for (auto* label : {&e.modelLabel, &e.firmwareLabel})
    {
        EXPECT_TRUE (label->getText().isEmpty());
        EXPECT_EQ (label->getJustificationType(), juce::Justification (juce::Justification::right));
        EXPECT_FALSE (label->getWantsKeyboardFocus());
        // Both labels must use a 16-pixel bold font.
        EXPECT_EQ (label->getFont().getHeight(), 16.0f);
        EXPECT_TRUE (label->getFont().isBold());
    }
    EXPECT_EQ (e.modelLabel.findColour (juce::Label::textColourId), juce::Colour (0xFFF0F0F0));
    EXPECT_EQ (e.firmwareLabel.findColour (juce::Label::textColourId), juce::Colour (0xFFA0A0A0));

    // The release number is split into hundreds and the last two digits: 109 shows as "rel. 1.09"
    // and 260 as "rel. 2.60".
    e.showFirmwareRelease (109);
    EXPECT_EQ (e.firmwareLabel.getText(), "rel. 1.09");
    e.showFirmwareRelease (260);
    EXPECT_EQ (e.firmwareLabel.getText(), "rel. 2.60");
    // The all-ones value clears the label instead of formatting a number.
    e.showFirmwareRelease (0xFFFFFFFFu);
    EXPECT_TRUE (e.firmwareLabel.getText().isEmpty());

    // Id 0 must give some model name; the test does not pin its text.
    e.showModelName (0);
    const auto model = e.modelLabel.getText();
    EXPECT_FALSE (model.isEmpty());
    e.showModelName (6); // unknown ids leave the text
    EXPECT_EQ (e.modelLabel.getText(), model);
    // -1 clears the label, unlike an unknown id such as 6.
    e.showModelName (-1);
    EXPECT_TRUE (e.modelLabel.getText().isEmpty());
}

TEST_F (WindowFrame, PicturesShowAtTheirNaturalSize)
{
    auto& e = *editor;
    // Binds the pictures on the shared editor, so the result does not depend on whether the
    // viewport test ran first.
    e.pictureBinder.bindAll(); // the pictures as they are once shown (the editor is not on screen here)
    // The LED's image matches its 35 × 18 component exactly.
    EXPECT_EQ (e.connectionLed.getImage().getBounds(), juce::Rectangle<int> (0, 0, 35, 18));
    // The header image is exactly as wide as the 1024-wide header.
    EXPECT_EQ (e.headerImage.getImage().getWidth(), 1024);
    EXPECT_EQ (e.songListPanel.getImage().getHeight(), 638); // one row lies outside the 637-high panel
    EXPECT_EQ (e.synthContent.getImage().getHeight(), 1528); // cut at the content's 1160 until it grows
    // The image has the same 480 × 320 size as confirmBounds.
    EXPECT_EQ (e.storeTimbrePanel.getImage().getBounds(), juce::Rectangle<int> (0, 0, 480, 320));
    // After binding, image buttons carry valid images, such as the connect button's normal image
    // and the lamp's down image.
    EXPECT_TRUE (e.connectButton.getNormalImage().isValid());
    EXPECT_TRUE (e.sectionLeds[0].getDownImage().isValid());
}
