// The song list box: its rows, the drag description, where a drop lands, which selections notify, and how
// listeners are called.
#include "controls/CustomListBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
/** A 323 x 506 list of rows 46 high, as the SONG page has them. */
void setUpList (CustomListBox& list, int numRows)
{
    // Fixed size and row height give known geometry: 506 pixels hold exactly 11 rows of 46, so row
    // 10 ends at y = 505. Item names run "SNG01", "SNG02", … and texts "Song 0", "Song 1", ….
    list.setBounds (0, 0, 323, 506);
    list.setRowHeight (46);
    for (int i = 0; i < numRows; ++i)
        list.addItem ("SNG" + juce::String (i + 1).paddedLeft ('0', 2), "Song " + juce::String (i));
    list.refreshRows();
}

// Records, in order, the selected row at each selection callback and the row and description of
// each drop.
struct Recorder final : CustomListBox::Listener
{
    void listBoxSelectionChanged (CustomListBox* list) override { selections.push_back (list->getSelectedRow()); }
    void listBoxItemDropped (CustomListBox*, int row, juce::DragAndDropTarget::SourceDetails d) override
    {
        drops.push_back (row);
        descriptions.add (d.description.toString());
    }

    std::vector<int> selections, drops;
    juce::StringArray descriptions;
};

// A drop whose description is "3", with no source component, at (x, y) local to the list.
juce::DragAndDropTarget::SourceDetails dropAt (int x, int y) { return {juce::var ("3"), nullptr, {x, y}}; }
} // namespace

TEST (CustomListBox, RowsAndTheirTexts)
{
    CustomListBox list;
    setUpList (list, 3);
    EXPECT_EQ (list.getNumRows(), 3);
    EXPECT_EQ (list.getItemText (2), "Song 2");
    // Indices past either end give an empty text.
    EXPECT_EQ (list.getItemText (3), "");
    EXPECT_EQ (list.getItemText (-1), "");

    list.clear();
    list.refreshRows();
    EXPECT_EQ (list.getNumRows(), 0);
    EXPECT_EQ (list.getItemText (0), "");
}

TEST (CustomListBox, DragDescriptionOnlyWhenEnabled)
{
    CustomListBox list;
    setUpList (list, 40);
    juce::SparseSet<int> rows;
    // Each range holds one row (2, then 5), so the description lists them as "2,5". Before
    // setDragEnabled the description is a void var.
    rows.addRange ({2, 3});
    rows.addRange ({5, 6});

    EXPECT_TRUE (list.getDragSourceDescription (rows).isVoid());
    list.setDragEnabled (true);
    EXPECT_EQ (list.getDragSourceDescription (rows).toString(), "2,5");
}

TEST (CustomListBox, ADropReportsTheRowUnderItOrMinusOne)
{
    const struct
    {
        const char* name;
        // row is -1 where nothing lies under the drop point.
        int numRows, scrollToRow, x, y, row;
    } cases[] = {
        {"first row", 40, -1, 10, 5, 0},
        {"third row", 40, -1, 100, 2 * 46 + 1, 2},
        {"last pixel of row 10", 40, -1, 322, 11 * 46 - 1, 10},
        {"below the last row", 3, -1, 10, 3 * 46 + 5, -1},
        {"beside the list", 40, -1, 323, 10, -1},
        {"left of the list", 40, -1, -1, 10, -1},
        {"scrolled to the end", 40, 39, 10, 505, 39},
    };

    // Traces: y = 2·46+1 = 93 lies in row 2; y = 505 is the last pixel of row 10; with 3 rows, y =
    // 143 is below them; x = 323 is one past the right edge; after scrolling 40 rows to the end, y
    // = 505 lies in row 39.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        CustomListBox list;
        setUpList (list, c.numRows);
        if (c.scrollToRow >= 0)
            list.scrollToEnsureRowIsOnscreen (c.scrollToRow);
        Recorder recorder;
        list.addListener (&recorder);

        list.itemDropped (dropAt (c.x, c.y));
        // Exactly one report per drop, and it carries the source's description through unchanged.
        ASSERT_EQ (recorder.drops.size(), 1u);
        EXPECT_EQ (recorder.drops[0], c.row);
        EXPECT_EQ (recorder.descriptions[0], "3");
    }
}

TEST (CustomListBox, OnlySelectionsNotMadeByCodeNotify)
{
    CustomListBox list;
    setUpList (list, 40);
    Recorder recorder;
    list.addListener (&recorder);

    // Quiet selections, an out-of-range row and a rebuild of all the items notify nobody. Row 3
    // stays selected through clear and refill because 40 rows exist again.
    list.selectRowQuietly (7);
    list.selectRowQuietly (40); // outside: nothing selected
    list.selectRowQuietly (3);
    list.clear();
    for (int i = 0; i < 40; ++i)
        list.addItem ("", "x");
    list.refreshRows();
    EXPECT_TRUE (recorder.selections.empty());
    EXPECT_EQ (list.getSelectedRow(), 3);

    list.selectRowQuietly (40);
    // Row 40 is one past the last of 40 rows, so the selection clears to -1.
    EXPECT_EQ (list.getSelectedRow(), -1);

    // What the user does goes through the library's selection, which reports.
    list.selectRow (12);
    ASSERT_EQ (recorder.selections.size(), 1u);
    EXPECT_EQ (recorder.selections[0], 12);
}

TEST (CustomListBox, ListenersAreCalledLastAddedFirstOnceEachAndStopWhenTheListGoes)
{
    struct Ordered final : CustomListBox::Listener
    {
        Ordered (std::vector<int>& l, int i, std::unique_ptr<CustomListBox>* owner = nullptr)
            : log (l), id (i), listOwner (owner)
        {
        }
        void listBoxSelectionChanged (CustomListBox*) override { log.push_back (id); }
        void listBoxItemDropped (CustomListBox*, int, juce::DragAndDropTarget::SourceDetails) override
        {
            log.push_back (id);
            if (listOwner != nullptr)
                listOwner->reset();
        }
        std::vector<int>& log;
        int id;
        std::unique_ptr<CustomListBox>* listOwner;
    };

    std::vector<int> log;
    auto list = std::make_unique<CustomListBox>();
    setUpList (*list, 5);
    // deleting resets list from inside its drop callback; the others only log.
    Ordered first (log, 1), deleting (log, 2, &list), last (log, 3);
    list->addListener (&first);
    list->addListener (&deleting);
    list->addListener (&deleting); // once only
    list->addListener (nullptr);
    list->addListener (&last);

    list->selectRow (1);
    // The duplicate and null adds are ignored, so each listener is called once, from last added to
    // first.
    EXPECT_EQ (log, (std::vector<int>{3, 2, 1}));

    // A listener may delete the list (JUCE's own selection code may not be left that way, a drop may).
    log.clear();
    list->itemDropped (dropAt (10, 10));
    // first is never reached, because the list is destroyed during deleting's call.
    EXPECT_EQ (log, (std::vector<int>{3, 2}));
    EXPECT_EQ (list, nullptr);
}

TEST (CustomListBox, PaintsSelectedRowsAndNothingBelowTheLastRow)
{
    CustomListBox list;
    setUpList (list, 2);
    list.setColour (CustomListBox::selectedRowColourId, juce::Colours::blue);
    list.setColour (juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);

    // A cleared image, so any pixel the paint call leaves alone keeps alpha 0.
    juce::Image row (juce::Image::ARGB, 323, 46, true);
    {
        juce::Graphics g (row);
        list.paintListBoxItem (0, g, 323, 46, true);
    }
    EXPECT_EQ (row.getPixelAt (5, 5), juce::Colours::blue);
    EXPECT_EQ (row.getPixelAt (310, 5).getAlpha(), 0); // the scroll bar's strip stays clear

    juce::Image empty (juce::Image::ARGB, 323, 46, true);
    {
        juce::Graphics g (empty);
        // Row 2 does not exist among 2 rows; even when flagged selected it paints nothing in the
        // left column.
        list.paintListBoxItem (2, g, 323, 46, true);
    }
    for (int y = 0; y < 46; ++y)
        ASSERT_EQ (empty.getPixelAt (5, y).getAlpha(), 0);
}
