/*
 * A two-column list of label/text rows that acts as its own ListBoxModel and is a drag-and-drop
 * target. Rows are kept in a vector that paintListBoxItem reads, and addItem and clear take effect
 * on screen only through refreshRows. The quiet flag, set only while code changes content or
 * selection, silences selectedRowsChanged. Clicks, user selections and drops are forwarded to the
 * listeners, and each forwarding loop stops if a listener deletes the list.
 */
#include "CustomListBox.h"

#include "data/SongLists.h"

CustomListBox::CustomListBox() : juce::ListBox ({}, nullptr), lookAndFeel (std::make_unique<CLBLookAndFeel>())
{
    setModel (this);
    getViewport()->setScrollBarThickness (scrollBarThickness);
    setLookAndFeel (lookAndFeel.get());
}

CustomListBox::~CustomListBox()
{
    // The owned look-and-feel is destroyed with the members after this body runs, so the component
    // must stop using it first. Clearing the model likewise leaves the ListBox base holding no
    // pointer to this object.
    setLookAndFeel (nullptr);
    setModel (nullptr);
}

void CustomListBox::addItem (const juce::String& label, const juce::String& text) { rows.push_back ({label, text}); }

void CustomListBox::clear()
{
    rows.clear();
    rows.shrink_to_fit();
}

juce::String CustomListBox::getItemText (int row) const
{
    return row >= 0 && row < (int)rows.size() ? rows[(size_t)row].text : juce::String();
}

juce::String CustomListBox::getItemLabel (int row) const
{
    return row >= 0 && row < (int)rows.size() ? rows[(size_t)row].label : juce::String();
}

void CustomListBox::refreshRows()
{
    // updateContent can drop selected rows past a shrunken row count and then call
    // selectedRowsChanged. The flag hides that from listeners, and it is restored to its previous
    // value on leaving.
    const juce::ScopedValueSetter<bool> byCode (quiet, true);
    updateContent();
    repaint();
}

void CustomListBox::selectRowQuietly (int row)
{
    const juce::ScopedValueSetter<bool> byCode (quiet, true);
    // Any out-of-range row, including -1, clears the selection instead of selecting.
    if (row >= 0 && row < (int)rows.size())
        selectRow (row);
    else
        deselectAllRows();
}

void CustomListBox::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener); // ListenerList refuses duplicates
}

void CustomListBox::removeListener (Listener* listener) { listeners.remove (listener); }

//==============================================================================
int CustomListBox::getNumRows() { return (int)rows.size(); }

void CustomListBox::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    if (row < 0 || row >= (int)rows.size())
        return;

    // A row as wide as the whole list would run under the vertical scroll bar, so the fill and
    // divider stop short of it. With a 300-pixel list and a 17-pixel bar, they end at 283.
    const int w = width == getWidth() ? width - getViewport()->getScrollBarThickness() : width;

    if (rowIsSelected)
    {
        g.setColour (findColour (selectedRowColourId));
        // The last two pixels are left for the divider line drawn below.
        g.fillRect (0, 0, w, height - 2);
    }

    const auto& entry = rows[(size_t)row];
    g.setColour (findColour (juce::ListBox::textColourId));
    g.setFont (labelFont);
    g.drawText (entry.label, 10, 0, 80, height, juce::Justification::centredLeft, true);
    g.setFont (textFont);
    g.drawText (entry.text, 100, 0, 200, height, juce::Justification::centredLeft, true);

    g.setColour (findColour (juce::ListBox::outlineColourId));
    g.drawLine (0.0f, (float)height - 1.0f, (float)w, (float)height - 1.0f, 2.0f);
}

void CustomListBox::listBoxItemClicked (int row, const juce::MouseEvent& e)
{
    const juce::Component::BailOutChecker deleted (this);
    listeners.callChecked (deleted, [this, row, &e] (Listener& l) { l.listBoxRowClicked (this, row, e); });
}

void CustomListBox::selectedRowsChanged (int)
{
    // Set only during refreshRows and selectRowQuietly, so only a user's selection is reported.
    if (quiet)
        return;
    const juce::Component::BailOutChecker deleted (this);
    listeners.callChecked (deleted, [this] (Listener& l) { l.listBoxSelectionChanged (this); });
}

juce::var CustomListBox::getDragSourceDescription (const juce::SparseSet<int>& rowsToDescribe)
{
    // A void description starts no drag, which is how disabling works.
    if (!dragEnabled)
        return {};
    return kestova::dragDescriptionOf (rowsToDescribe);
}

void CustomListBox::itemDropped (const SourceDetails& details)
{
    // The drop position is in this list's coordinates. The row is -1 when the point lies below the
    // last row.
    const int rowUnderDrop = getRowContainingPosition (details.localPosition.x, details.localPosition.y);
    const juce::Component::BailOutChecker deleted (this);
    listeners.callChecked (deleted, [this, rowUnderDrop, &details] (Listener& l)
                           { l.listBoxItemDropped (this, rowUnderDrop, details); });
}

//==============================================================================
void CustomListBox::CLBLookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar& scrollBar, int x, int y,
                                                   int width, int height, bool isScrollbarVertical,
                                                   int thumbStartPosition, int thumbSize, bool isMouseOver,
                                                   bool isMouseDown)
{
    // An empty thumb means nothing to scroll, so nothing is drawn.
    if (thumbSize <= 0)
        return;

    juce::Path thumb;
    if (isScrollbarVertical)
    {
        // The thumb fills the outer half of the bar. At width 17, the indent is 8, the thumb is 8
        // wide with a 4.5 corner radius, and it is inset by one pixel at each end.
        const int indent = (int)(0.5f * (float)width);
        thumb.addRoundedRectangle ((float)(x + indent), (float)thumbStartPosition + 1.0f, (float)(width - indent - 1),
                                   (float)thumbSize - 2.0f, (float)(width - indent) * 0.5f);
    }
    else
    {
        const int indent = (int)(0.5f * (float)height);
        thumb.addRoundedRectangle ((float)thumbStartPosition + 1.0f, (float)(y + indent), (float)thumbSize - 2.0f,
                                   (float)(height - indent - 1), (float)(height - indent) * 0.5f);
    }

    const bool active = isMouseOver || isMouseDown;
    auto colour = scrollBar.findColour (juce::ScrollBar::thumbColourId, true);
    // Hovered or pressed doubles the thumb's alpha, capped at 255: alpha 100 becomes 200 and alpha
    // 200 becomes 255.
    if (active)
        colour = colour.withAlpha ((juce::uint8)juce::jmin (255, 2 * (int)colour.getAlpha()));

    g.setColour (colour);
    g.fillPath (thumb);
    g.setColour (colour.contrasting (active ? 0.2f : 0.1f));
    g.strokePath (thumb, juce::PathStrokeType (1.0f));
}
