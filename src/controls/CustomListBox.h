#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** A list of rows of two texts, a short label and a text, drawn in two columns: the song lists. It is its
    own model. It reports a selection made by the user, a click on a row and a drop of dragged rows to its
    listeners, and describes its selected rows as a drag source when dragging is enabled.

    A row selected or a content replaced by code does not notify: selectRowQuietly and refreshRows are the
    ways code changes what the list shows, so showing data never looks like a user's choice. */
class CustomListBox : public juce::ListBox, public juce::ListBoxModel, public juce::DragAndDropTarget
{
public:
    /** The fill of a selected row (the editor's own colour id). */
    static constexpr int selectedRowColourId = 0x1002830;

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void listBoxSelectionChanged (CustomListBox*) {}
        virtual void listBoxItemDropped (CustomListBox*, int /*rowUnderDrop*/,
                                         juce::DragAndDropTarget::SourceDetails /*details*/)
        {
        }
        virtual void listBoxRowClicked (CustomListBox*, int /*row*/, const juce::MouseEvent&) {}
    };

    /** Draws the scroll bar's thumb as a rounded bar in the outer half of the bar. */
    class CLBLookAndFeel : public juce::LookAndFeel_V3
    {
    public:
        void drawScrollbar (juce::Graphics& g, juce::ScrollBar& scrollBar, int x, int y, int width, int height,
                            bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool isMouseOver,
                            bool isMouseDown) override;
    };

    static constexpr int scrollBarThickness = 17;

    CustomListBox();
    ~CustomListBox() override;

    /** Appends a row; the display follows at the next refreshRows. */
    void addItem (const juce::String& label, const juce::String& text);
    void clear();
    /** The row's text; empty outside the rows. */
    juce::String getItemText (int row) const;
    juce::String getItemLabel (int row) const;

    /** Updates the shown rows after addItem/clear without notifying a selection change. */
    void refreshRows();

    /** Selects exactly this row (none for a row outside the list) and scrolls it into view, without
        notifying the listeners. */
    void selectRowQuietly (int row);

    void setDragEnabled (bool shouldBeEnabled) noexcept { dragEnabled = shouldBeEnabled; }
    bool isDragEnabled() const noexcept { return dragEnabled; }
    void setLabelFont (const juce::Font& font) { labelFont = font; }
    void setTextFont (const juce::Font& font) { textFont = font; }

    /** Null is ignored and a listener is added once. Listeners are called last added first; a listener may
        delete the list box, which ends the call. */
    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    //==============================================================================
    // juce::ListBoxModel
    int getNumRows() override;
    void paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool rowIsSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent& e) override;
    void selectedRowsChanged (int lastRowSelected) override;
    /** Void while dragging is disabled; otherwise the rows, ascending, as "1,2,5". */
    juce::var getDragSourceDescription (const juce::SparseSet<int>& rowsToDescribe) override;

    //==============================================================================
    // juce::DragAndDropTarget
    bool isInterestedInDragSource (const SourceDetails&) override { return true; }
    /** Reports the row under the drop point, -1 below the last row or beside the list. */
    void itemDropped (const SourceDetails& details) override;

private:
    struct Row
    {
        juce::String label, text;
    };

    juce::ListenerList<Listener> listeners;
    std::unique_ptr<CLBLookAndFeel> lookAndFeel;
    std::vector<Row> rows;
    juce::Font labelFont, textFont;
    bool dragEnabled = false;
    bool quiet = false; // a change made by code: selectedRowsChanged tells nobody

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomListBox)
};
