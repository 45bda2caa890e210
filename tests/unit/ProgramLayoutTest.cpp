// The PROGRAM section panels as the constructor builds them from ProgramLayout's rows: every control in its
// parent, inside the parent's picture, with its size by kind and its - and + buttons at their offsets; the
// number of -/+ pairs, switches, combos and names each panel gets; the KEY RANGE rows and zone strips.
#include "controls/Artwork.h"
#include "editor/MainComponent.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
using ProgramLayout::Kind;
using ProgramLayout::Parent;

// Returns the width and height a row control of each kind must have; the caller takes x and y from
// the row's place. All four entry kinds share 76 by 21, which is why their step buttons can use
// one pair of offsets. A kind left out of the switch gets an empty rectangle, and its bounds check
// then fails.
juce::Rectangle<int> sizeOf (Kind kind)
{
    switch (kind)
    {
    case Kind::onOff:
        return {92, 38};
    case Kind::rocker:
        return {82, 137};
    case Kind::combo:
        return {225, 40};
    case Kind::nameDisplay:
        return {120, 21};
    case Kind::numberEntry:
    case Kind::decimalEntry:
    case Kind::textEntry:
    case Kind::noteEntry:
        return {76, 21};
    }
    return {};
}

/** The area of a parent's picture, relative to the parent. */
juce::Rectangle<int> pictureArea (Parent parent) { return Artwork::bounds (ProgramLayout::pictureOf (parent)); }

// Every test gets a new fixture and so a new editor, so changes such as a rewritten sectionOrder
// do not carry over into later tests.
struct ProgramLayoutTest : ::testing::Test
{
    MainComponent editor;
};
} // namespace

TEST_F (ProgramLayoutTest, ParentsShowTheirPicturesAtTheirSize)
{
    // Walks every parent by casting each index into Parent, which assumes the enumerators run from
    // 0 to numParents - 1.
    for (std::size_t p = 0; p < ProgramLayout::numParents; ++p)
    {
        const auto parent = static_cast<Parent> (p);
        auto* component = editor.programRowParent (parent);
        // Assert rather than expect, because the lines below dereference the component.
        ASSERT_NE (component, nullptr) << p;
        auto picture = pictureArea (parent);
        EXPECT_FALSE (picture.isEmpty()) << ProgramLayout::pictureOf (parent);
        // The SYNTH-8 content cuts its picture off above the step grid unless the ARP plays a user sequence.
        if (parent == Parent::synthContent && component->getHeight() == SynthLayout::contentHeight)
            picture = picture.withHeight (SynthLayout::contentHeight);
        // getLocalBounds always starts at 0,0, so this equality also requires the picture area to
        // begin at the parent's top left and to match its size exactly.
        EXPECT_EQ (component->getLocalBounds(), picture) << ProgramLayout::pictureOf (parent);
    }

    // The scrolled contents sit in their panels' viewports.
    const std::pair<juce::Component*, juce::Viewport*> contents[] = {
        {&editor.ePianoContent, &editor.ePianoViewport},
        {&editor.aPianoContent, &editor.aPianoViewport},
        {&editor.claviContent, &editor.claviViewport},
        {&editor.soundCollectionContent, &editor.soundCollectionViewport},
        {&editor.externalContent, &editor.externalViewport},
        {&editor.synthContent, &editor.synthViewport},
    };
    // Each viewport must show its own content. The content must be taller than the viewport, so it
    // scrolls vertically, and no wider, so it never scrolls sideways.
    for (auto [content, viewport] : contents)
    {
        EXPECT_EQ (viewport->getViewedComponent(), content);
        EXPECT_GT (content->getHeight(), viewport->getHeight()); // scrolls vertically
        EXPECT_LE (content->getWidth(), viewport->getWidth());   // never horizontally
    }
}

TEST_F (ProgramLayoutTest, EveryRowsControlLiesInItsParentsPictureWithItsStepButtons)
{
    // seen catches two rows that share one control. stepButtons gathers every - and + so they can
    // be matched against programStepButtons after the loop.
    std::set<juce::Component*> seen;
    std::set<juce::Component*> stepButtons;

    // The KEY RANGE sub-panels' pairs stand at places of their own; every other pair at the entry's x + 96 and
    // x + 157, 8 pixels higher.
    struct OwnPlaces
    {
        const juce::Label* entry;
        juce::Point<int> decrement, increment;
    };
    // These four entries are the KEY RANGE sub-panel labels. The zone low entry sits at (139, 33),
    // so the default rule would put its pair at (235, 25) and (296, 25); here they sit 4 pixels
    // further right, still 61 apart.
    const OwnPlaces ownPlaces[] = {
        {&editor.zoneLowLabel, {239, 25}, {300, 25}},
        {&editor.zoneHighLabel, {589, 25}, {650, 25}},
        {&editor.splitPanelPointLabel, {239, 25}, {300, 25}},
        {&editor.zoneSideLabel, {589, 25}, {650, 25}},
    };
    // Counts the rows whose pair positions came from ownPlaces; the check after the loop expects
    // one match per entry of that list.
    std::size_t ownPlacesSeen = 0;

    for (std::size_t i = 0; i < ProgramLayout::rows.size; ++i)
    {
        const auto& row = ProgramLayout::rows[i];
        // Every failure inside this iteration is tagged with the row's index and caption.
        SCOPED_TRACE (juce::String ("row ") + juce::String ((int)i) + " " + row.caption);

        const auto controls = editor.programRowControlsOf (i);
        ASSERT_NE (controls.control, nullptr);
        // A set's insert returns false in .second when the pointer is already there, so this fails
        // for a control that two rows share.
        EXPECT_TRUE (seen.insert (controls.control).second) << "control shared with another row";

        auto* parent = editor.programRowParent (row.parent);
        EXPECT_EQ (controls.control->getParentComponent(), parent);
        EXPECT_TRUE (controls.control->isVisible());

        const auto size = sizeOf (row.kind);
        // A rocker row ignores its place's y and always sits at y 588. Every other kind sits
        // exactly at the row's place.
        const juce::Rectangle<int> expected{row.place.x, row.kind == Kind::rocker ? 588 : row.place.y, size.getWidth(),
                                            size.getHeight()};
        EXPECT_EQ (controls.control->getBounds(), expected);

        const auto picture = pictureArea (row.parent);
        // The control's bounds and the picture area are both in the parent's coordinates, so
        // contains requires the whole control to lie inside the picture.
        EXPECT_TRUE (picture.contains (controls.control->getBounds())) << controls.control->getBounds().toString();

        // Exactly one of the typed pointers names the control, by its kind.
        const int typed = (controls.button != nullptr) + (controls.label != nullptr) + (controls.comboBox != nullptr)
                          + (controls.nameLabel != nullptr);
        EXPECT_EQ (typed, 1);

        // Controls that are not entries have no step buttons, so both pointers must be null and
        // the position checks are skipped.
        if (!ProgramLayout::isEntry (row.kind))
        {
            EXPECT_EQ (controls.decrement, nullptr);
            EXPECT_EQ (controls.increment, nullptr);
            continue;
        }

        // Asserts, because the loop and the position checks below dereference all three pointers.
        ASSERT_NE (controls.label, nullptr);
        ASSERT_NE (controls.decrement, nullptr);
        ASSERT_NE (controls.increment, nullptr);
        // No two entries may share a - or + button.
        EXPECT_TRUE (stepButtons.insert (controls.decrement).second);
        EXPECT_TRUE (stepButtons.insert (controls.increment).second);
        for (auto* button : {controls.decrement, controls.increment})
        {
            EXPECT_EQ (button->getParentComponent(), parent);
            EXPECT_TRUE (button->isVisible());
            EXPECT_TRUE (picture.contains (button->getBounds())) << button->getBounds().toString();
        }
        // The default rule, worked: an entry at (100, 50) gets its - at (196, 42) and its + at
        // (257, 42).
        juce::Point<int> decrement (row.place.x + 96, row.place.y - 8), increment (row.place.x + 157, row.place.y - 8);
        for (const auto& own : ownPlaces)
            if (own.entry == controls.label)
            {
                decrement = own.decrement;
                increment = own.increment;
                ++ownPlacesSeen;
            }
        EXPECT_EQ (controls.decrement->getPosition(), decrement);
        EXPECT_EQ (controls.increment->getPosition(), increment);
    }
    EXPECT_EQ (ownPlacesSeen, std::size (ownPlaces));

    // Every step button belongs to exactly one entry.
    EXPECT_EQ (stepButtons.size(), std::size (editor.programStepButtons));
    for (auto& button : editor.programStepButtons)
        EXPECT_EQ (stepButtons.count (&button), 1u);
}

TEST_F (ProgramLayoutTest, EachPanelGetsItsControlsByKind)
{
    struct Expected
    {
        Parent parent;
        int stepPairs, switches, rockers, combos, names;
    };

    // Counted on the component tree: the -/+ pairs among programStepButtons, and the children by size. REVERB
    // also carries its header's switch and type list.
    const Expected expected[] = {
        {Parent::commonPanel, 2, 1, 0, 6, 0},
        {Parent::zoneRangePanel, 2, 0, 0, 0, 0},
        {Parent::splitPanel, 2, 0, 0, 0, 0},
        {Parent::ePianoContent, 10, 12, 0, 2, 0},
        {Parent::aPianoContent, 6, 8, 0, 1, 0},
        {Parent::claviContent, 5, 9, 6, 1, 0},
        {Parent::soundCollectionContent, 9, 8, 0, 1, 5},
        {Parent::externalContent, 7, 7, 0, 4, 0},
        {Parent::reverbPanel, 5, 1, 0, 1, 0},
        // SYNTH-8: beside its shared rows and Assign choices, the content carries the sound's own buttons
        // (6 lamp switches, 6 selectors, 3 voice and 2 noise buttons, 3 sequence buttons), 6 choice boxes,
        // the 3 step-row destinations and the 64 step cells.
        {Parent::synthContent, 4, 8 + 20, 0, 5 + 9, 64},
    };

    // Step buttons are tested first in the loop below, so a step button never also counts as a
    // switch or a rocker.
    std::set<const juce::Component*> steps;
    for (auto& button : editor.programStepButtons)
        steps.insert (&button);

    int totalPairs = 0;
    for (const auto& e : expected)
    {
        auto* parent = editor.programRowParent (e.parent);
        SCOPED_TRACE (ProgramLayout::pictureOf (e.parent));

        int stepButtons = 0, switches = 0, rockers = 0, combos = 0, names = 0;
        for (auto* child : parent->getChildren())
        {
            if (steps.count (child) != 0)
                ++stepButtons;
            else if (dynamic_cast<juce::ImageButton*> (child) != nullptr)
                (child->getWidth() == 82 ? rockers : switches) += 1;
            else if (dynamic_cast<CustomComboBox*> (child) != nullptr)
                ++combos;
            else if (dynamic_cast<CustomLabel*> (child) == nullptr && dynamic_cast<juce::Label*> (child) != nullptr)
                ++names;
        }

        // The E.PIANO content also holds the six pedal destination names until another section is shown.
        if (e.parent == Parent::ePianoContent)
            names -= (int)ProgramLayout::numPedalDestLabels;

        // Each -/+ pair is two children.
        EXPECT_EQ (stepButtons, 2 * e.stepPairs);
        EXPECT_EQ (switches, e.switches);
        EXPECT_EQ (rockers, e.rockers);
        EXPECT_EQ (combos, e.combos);
        EXPECT_EQ (names, e.names);
        totalPairs += e.stepPairs;
    }

    // The pairs counted over all listed panels must equal the layout's number of stepped rows, so
    // no stepped row lies outside these panels.
    EXPECT_EQ (ProgramLayout::numSteppedRows(), totalPairs);
    EXPECT_EQ ((int)std::size (editor.programStepButtons), 2 * totalPairs);
}

TEST_F (ProgramLayoutTest, KeyRangeRowsHoldTheZoneStripsInPanelOrder)
{
    // Member order EP, AP, CL, SC1, SC2, EXT1, EXT2, S-8; each strip knows its zone by its name.
    const int zones[] = {0, 3, 2, 1, 6, 4, 7, 5};
    // SC and EXT each hold two strips in one key range row, at y 5 and y 39. A single strip sits
    // at y 22, close to the middle of the 74-high row.
    const int rows[] = {0, 1, 2, 3, 3, 4, 4, 5};
    const int stripY[] = {22, 22, 22, 5, 39, 5, 39, 22};

    for (int i = 0; i < 8; ++i)
    {
        const auto& strip = editor.zoneKeyRanges[i];
        SCOPED_TRACE (i);
        // The strip's name is its zone number, so, for example, member 1 (AP) must be named "3".
        EXPECT_EQ (strip.getName(), juce::String (zones[i]));
        EXPECT_EQ (strip.getParentComponent(), &editor.keyRangeRows[rows[i]]);
        EXPECT_EQ (strip.getBounds(), (juce::Rectangle<int>{122, stripY[i], 706, 32}));
        // 21 to 108 is the MIDI note range of an 88-key keyboard, A0 to C8.
        EXPECT_EQ (strip.getMinKey(), 21);
        EXPECT_EQ (strip.getMaxKey(), 108);
        EXPECT_TRUE (strip.isVisible());
        EXPECT_TRUE (editor.keyRangeRows[rows[i]].getLocalBounds().contains (strip.getBounds()));
    }

    for (auto& row : editor.keyRangeRows)
    {
        EXPECT_EQ (row.getParentComponent(), &editor.keyRangePanel);
        EXPECT_EQ (row.getWidth(), 866);
        EXPECT_EQ (row.getHeight(), 74);
        EXPECT_EQ (row.getX(), 10);
    }

    // Both sub-panels take the same place in the KEY RANGE panel and start hidden.
    for (auto* sub : {&editor.zoneRangePanel, &editor.splitPanel})
    {
        EXPECT_EQ (sub->getParentComponent(), &editor.keyRangePanel);
        EXPECT_EQ (sub->getBounds(), (juce::Rectangle<int>{128, 2, 715, 87}));
        EXPECT_FALSE (sub->isVisible());
    }

    EXPECT_EQ (editor.keyRangeSplitModeButton.getParentComponent(), &editor.keyRangePanel);
    EXPECT_EQ (editor.keyRangeSplitModeButton.getBounds(), (juce::Rectangle<int>{32, 27, 82, 37}));
}

TEST_F (ProgramLayoutTest, SectionOrderPlacesTheKeyRangeRowsAndSectionButtons)
{
    // E.PIANO, A.PIANO, CLAVI, SOUND COLLECTION, SYNTH-8, then EXTERNAL, which is always placed.
    const uint8_t order[] = {0, 3, 2, 1, 5, 127};
    // sectionOrder lists section numbers in display order (EP 0, SC 1, CL 2, AP 3, EXT 4, S-8 5,
    // as the zone strips above number them). 127 here leaves EXTERNAL to its fixed placement.
    std::copy (std::begin (order), std::end (order), editor.data.sectionOrder);
    editor.layoutSectionControls();

    struct Expected
    {
        int keyRangeRow, sectionButton, row;
    };
    // Each key range row's section button index is its row index plus 2. For example, S-8 (row 5)
    // appears in display row 4, at y 89 + 78 * 4 = 401, with its button 7 at y 228 + 52 * 4 = 436.
    const Expected expected[] = {{0, 2, 0}, {1, 3, 1}, {2, 4, 2}, {3, 5, 3}, {5, 7, 4}, {4, 6, 5}};
    for (const auto& e : expected)
    {
        SCOPED_TRACE (e.row);
        EXPECT_EQ (editor.keyRangeRows[e.keyRangeRow].getPosition(), juce::Point<int> (10, 89 + 78 * e.row));
        EXPECT_TRUE (editor.keyRangeRows[e.keyRangeRow].isVisible());
        EXPECT_EQ (editor.sectionButtons[e.sectionButton].getPosition(), juce::Point<int> (4, 228 + 52 * e.row));
        EXPECT_TRUE (editor.sectionButtons[e.sectionButton].isVisible());
    }

    // An instrument without CLAVI: its row and button are hidden, the others move up.
    const uint8_t withoutClavi[] = {0, 127, 3, 4, 127, 127};
    // Here 127 skips a slot: AP moves to display row 1, EXT to display row 2, and CL, SC and S-8
    // are hidden.
    std::copy (std::begin (withoutClavi), std::end (withoutClavi), editor.data.sectionOrder);
    editor.layoutSectionControls();
    EXPECT_FALSE (editor.keyRangeRows[2].isVisible());
    EXPECT_FALSE (editor.sectionButtons[4].isVisible());
    EXPECT_FALSE (editor.keyRangeRows[3].isVisible());
    EXPECT_FALSE (editor.keyRangeRows[5].isVisible());
    EXPECT_EQ (editor.keyRangeRows[1].getPosition(), juce::Point<int> (10, 89 + 78));
    EXPECT_EQ (editor.keyRangeRows[4].getPosition(), juce::Point<int> (10, 89 + 2 * 78));
    EXPECT_TRUE (editor.keyRangeRows[4].isVisible());
    EXPECT_EQ (editor.mixerOffset, (7 - 4) * 40);
}

TEST_F (ProgramLayoutTest, PedalDestinationNamesStartInTheEPianoContent)
{
    // Label 4 sits above the others at y 102. The rest step down by 78 from y 180. Each label is
    // 120 by 21, the nameDisplay size; these labels are why the panel test subtracts the pedal
    // destination names from the E.PIANO count.
    const juce::Point<int> places[] = {{707, 180}, {707, 258}, {707, 336}, {707, 414}, {707, 102}, {707, 492}};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ (editor.pedalDestLabels[i].getParentComponent(), &editor.ePianoContent) << i;
        EXPECT_EQ (editor.pedalDestLabels[i].getBounds(), juce::Rectangle<int> (places[i].x, places[i].y, 120, 21))
            << i;
    }
}

TEST_F (ProgramLayoutTest, NamedControlsSitAtTheirPlaces)
{
    auto& e = editor;
    const std::tuple<const char*, juce::Component*, juce::Component*, juce::Point<int>> places[] = {
        {"splitModeButton", &e.splitModeButton, &e.commonPanel, {177, 29}},
        {"splitPointLabel", &e.splitPointLabel, &e.commonPanel, {187, 116}},
        {"masterClockComboBox", &e.masterClockComboBox, &e.commonPanel, {178, 184}},
        {"masterTempoLabel", &e.masterTempoLabel, &e.commonPanel, {187, 272}},
        {"FS1 destination", &e.pedalDestComboBoxes[0], &e.commonPanel, {608, 28}},
        {"FS2 destination", &e.pedalDestComboBoxes[1], &e.commonPanel, {608, 106}},
        {"FC1 destination", &e.pedalDestComboBoxes[2], &e.commonPanel, {608, 184}},
        {"FC2 destination", &e.pedalDestComboBoxes[3], &e.commonPanel, {608, 262}},
        {"M.Wheel destination", &e.pedalDestComboBoxes[4], &e.commonPanel, {608, 340}},
        {"zoneLowLabel", &e.zoneLowLabel, &e.zoneRangePanel, {139, 33}},
        {"zoneHighLabel", &e.zoneHighLabel, &e.zoneRangePanel, {489, 33}},
        {"splitPanelPointLabel", &e.splitPanelPointLabel, &e.splitPanel, {139, 33}},
        {"zoneSideLabel", &e.zoneSideLabel, &e.splitPanel, {489, 33}},
        {"reverb time", &e.reverbValueLabels[0], &e.reverbPanel, {187, 116}},
        {"high damp", &e.reverbValueLabels[1], &e.reverbPanel, {187, 194}},
        {"dry/wet", &e.reverbValueLabels[2], &e.reverbPanel, {187, 272}},
        {"EQ low gain", &e.reverbValueLabels[3], &e.reverbPanel, {617, 116}},
        {"EQ high gain", &e.reverbValueLabels[4], &e.reverbPanel, {617, 194}},
    };

    // Checks only each control's parent and top-left corner, not its size.
    for (const auto& [name, control, parent, place] : places)
    {
        EXPECT_EQ (control->getParentComponent(), parent) << name;
        EXPECT_EQ (control->getPosition(), place) << name;
    }
}
