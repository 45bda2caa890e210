// The key range strip: clamping of the range to the keys shown, where the bar is drawn, what the highlight
// changes, and how a press reaches the listeners.
#include "controls/KeyRange.h"
#include "controls/Artwork.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr int stripWidth = 706; // 88 keys x 8 + 2

// Paints the strip into a transparent ARGB image of the strip's full size by calling paint
// directly, so no window or bounds are needed and two pictures can be compared pixel by pixel.
juce::Image paintedStrip (KeyRange& strip)
{
    juce::Image image (juce::Image::ARGB, stripWidth, KeyRange::height, true);
    juce::Graphics g (image);
    strip.paint (g);
    return image;
}

/** Columns x0 .. x1 - 1 of two pictures hold the same pixels. */
bool sameColumns (const juce::Image& a, const juce::Image& b, int x0, int x1)
{
    // Walks every row of each column in turn and returns false at the first differing pixel.
    for (int x = x0; x < x1; ++x)
        for (int y = 0; y < a.getHeight(); ++y)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}

// Builds a one-click press at `at` with the given buttons. The strip is both the event component
// and the originator, and the press position and time equal the event's own, so mouseDown sees a
// fresh press.
juce::MouseEvent pressOn (KeyRange& strip, juce::Point<float> at, juce::ModifierKeys buttons)
{
    const auto now = juce::Time::getCurrentTime();
    return {juce::Desktop::getInstance().getMainMouseSource(),
            at,
            buttons,
            juce::MouseInputSource::defaultPressure,
            juce::MouseInputSource::defaultOrientation,
            juce::MouseInputSource::defaultRotation,
            juce::MouseInputSource::defaultTiltX,
            juce::MouseInputSource::defaultTiltY,
            &strip,
            &strip,
            now,
            at,
            now,
            1,
            false};
}

// Appends its id to a shared log on each notification, so the log's order is the order of calls.
// onCall, when set, runs after logging and can act on the strip in the middle of a notification.
struct Recorder final : KeyRange::Listener
{
    Recorder (std::vector<int>& logToUse, int idToUse) : log (logToUse), id (idToUse) {}

    void keyRangeClicked (KeyRange* strip) override
    {
        log.push_back (id);
        lastStrip = strip;
        if (onCall)
            onCall();
    }

    std::vector<int>& log;
    const int id;
    // The strip passed with the latest call, checked against the strip that was pressed.
    KeyRange* lastStrip = nullptr;
    std::function<void()> onCall;
};
} // namespace

TEST (KeyRange, StartsOverAllMidiKeysAndShowsTheKeyboardRangeAfterItsSetUp)
{
    KeyRange strip;
    EXPECT_EQ (strip.getLowKey(), 0);
    EXPECT_EQ (strip.getHighKey(), 127);
    EXPECT_EQ (strip.getMinKey(), 0);
    EXPECT_EQ (strip.getMaxKey(), 127);
    EXPECT_FALSE (strip.isHighlighted());

    // The keyboard range does not clamp the range already stored.
    strip.setKeyboardRange();
    // The keys shown become 21..108, which is 88 keys and matches the 88 x 8 columns of
    // stripWidth.
    EXPECT_EQ (strip.getMinKey(), 21);
    EXPECT_EQ (strip.getMaxKey(), 108);
    EXPECT_EQ (strip.getLowKey(), 0);
    EXPECT_EQ (strip.getHighKey(), 127);
}

TEST (KeyRange, SetRangeClampsToTheKeysShownAndPlacesTheBar)
{
    struct Case
    {
        int low, high;
        int storedLow, storedHigh;
        juce::Rectangle<int> bar; // empty: no bar
    };

    // Read across the cases, low is clamped into 21..109 and high into 20..108, so a range wholly
    // outside the keyboard stores high one below low and has no bar. Each key takes 8 columns and
    // the bar starts one column in, so 60..72 gives x = 1 + (60 - 21) x 8 = 313 and width 13 x 8 =
    // 104.
    const Case cases[] = {
        {0, 127, 21, 108, {1, 0, 88 * 8, 32}},
        {60, 59, 60, 59, {}},
        {200, -5, 109, 20, {}},
        {21, 21, 21, 21, {1, 0, 8, 32}},
        {60, 72, 60, 72, {313, 0, 104, 32}},
        {108, 108, 108, 108, {1 + 87 * 8, 0, 8, 32}},
        {109, 127, 109, 108, {}},                 // above the keyboard: empty
        {0, 20, 21, 20, {}},                      // below the keyboard: empty
        {0, 60, 21, 60, {1, 0, 40 * 8, 32}},      // a Lower split zone at split point 60
        {61, 127, 61, 108, {321, 0, 48 * 8, 32}}, // its Upper zone
        {128, 127, 109, 108, {}},                 // an Upper zone at split point 127
    };

    for (const auto& c : cases)
    {
        // A fresh strip per case, so no earlier range carries over.
        KeyRange strip;
        strip.setKeyboardRange();
        strip.setRange (c.low, c.high);
        SCOPED_TRACE (juce::String (c.low) + ".." + juce::String (c.high));
        EXPECT_EQ (strip.getLowKey(), c.storedLow);
        EXPECT_EQ (strip.getHighKey(), c.storedHigh);
        EXPECT_EQ (strip.getBarArea(), c.bar);
    }
}

TEST (KeyRange, WithoutTheKeyboardRangeTheBarCountsFromKeyZero)
{
    KeyRange strip;
    strip.setRange (-10, 200);
    EXPECT_EQ (strip.getLowKey(), 0);
    EXPECT_EQ (strip.getHighKey(), 127);
    // All 128 keys of the default range are shown at 8 columns each, so the full range gives a bar
    // 1024 wide from column 1.
    EXPECT_EQ (strip.getBarArea(), (juce::Rectangle<int>{1, 0, 1024, 32}));
}

TEST (KeyRange, AnEmptyRangeDrawsTheKeyboardOnly)
{
    // Reference picture: the keyrange.keyboard artwork alone, drawn at the strip's size. An empty
    // range must paint exactly this.
    juce::Image keyboardOnly (juce::Image::ARGB, stripWidth, KeyRange::height, true);
    {
        juce::Graphics g (keyboardOnly);
        g.drawImage (Artwork::get ("keyrange.keyboard"), 0, 0, stripWidth, KeyRange::height, 168, 0, stripWidth,
                     KeyRange::height);
    }

    for (auto [low, high] : {std::pair{60, 59}, std::pair{200, -5}})
    {
        KeyRange strip;
        strip.setKeyboardRange();
        strip.setRange (low, high);
        EXPECT_TRUE (sameColumns (paintedStrip (strip), keyboardOnly, 0, stripWidth)) << low << ".." << high;
    }

    KeyRange withBar;
    withBar.setKeyboardRange();
    withBar.setRange (60, 72);
    const auto painted = paintedStrip (withBar);
    // Only columns 313 up to 417, the bar of 60..72, differ from the bare keyboard; both sides of
    // it are untouched.
    EXPECT_FALSE (sameColumns (painted, keyboardOnly, 313, 313 + 104));
    EXPECT_TRUE (sameColumns (painted, keyboardOnly, 0, 313));
    EXPECT_TRUE (sameColumns (painted, keyboardOnly, 313 + 104, stripWidth));
}

TEST (KeyRange, TheHighlightChangesOnlyTheBar)
{
    KeyRange strip;
    strip.setKeyboardRange();
    strip.setRange (60, 72);
    const auto plain = paintedStrip (strip);

    strip.setHighlighted (true);
    EXPECT_TRUE (strip.isHighlighted());
    // Highlighting leaves the bar's place as it was, so only its look may differ below.
    EXPECT_EQ (strip.getBarArea(), (juce::Rectangle<int>{313, 0, 104, 32}));
    const auto highlighted = paintedStrip (strip);

    EXPECT_TRUE (sameColumns (plain, highlighted, 0, 313));
    EXPECT_TRUE (sameColumns (plain, highlighted, 313 + 104, stripWidth));
    EXPECT_FALSE (sameColumns (plain, highlighted, 313, 313 + 104));

    strip.setHighlighted (false);
    // Turning the highlight off restores the plain picture exactly, so it leaves nothing behind.
    EXPECT_TRUE (sameColumns (plain, paintedStrip (strip), 0, stripWidth));
}

TEST (KeyRange, EachPressNotifiesEveryListenerOnceLastAddedFirst)
{
    std::vector<int> log;
    Recorder one (log, 1), two (log, 2), three (log, 3);
    KeyRange strip;
    strip.setBounds (0, 0, stripWidth, KeyRange::height);
    strip.addListener (&one);
    strip.addListener (&two);
    strip.addListener (&three);
    strip.addListener (&two);    // a listener is added once
    strip.addListener (nullptr); // ignored

    using MK = juce::ModifierKeys;
    // Three places and three different buttons, so the checks show that neither position nor
    // button filters a press.
    const juce::Point<float> places[] = {{1.0f, 1.0f}, {700.0f, 30.0f}, {350.0f, 16.0f}};
    const MK buttons[] = {MK (MK::leftButtonModifier), MK (MK::rightButtonModifier), MK (MK::middleButtonModifier)};
    for (int i = 0; i < 3; ++i)
    {
        log.clear();
        strip.mouseDown (pressOn (strip, places[i], buttons[i]));
        // Listeners are called from last added to first. Adding two a second time neither doubled
        // it nor moved it to the end, and the null listener was never called.
        EXPECT_EQ (log, (std::vector<int>{3, 2, 1})) << "press " << i;
    }
    EXPECT_EQ (one.lastStrip, &strip);

    // Removing one listener keeps the order of the others.
    strip.removeListener (&two);
    log.clear();
    strip.mouseDown (pressOn (strip, places[0], buttons[0]));
    EXPECT_EQ (log, (std::vector<int>{3, 1}));
}

TEST (KeyRange, AListenerThatDeletesTheStripEndsTheNotification)
{
    std::vector<int> log;
    Recorder first (log, 1), deleter (log, 2);
    auto strip = std::make_unique<KeyRange>();
    strip->addListener (&first);
    // deleter is added last, so it is called first.
    strip->addListener (&deleter);
    deleter.onCall = [&strip] { strip.reset(); };

    // The raw pointer keeps the call target after the unique_ptr is reset inside the callback.
    auto* raw = strip.get();
    raw->mouseDown (pressOn (*raw, {5.0f, 5.0f}, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier)));
    // Resetting the strip inside the first callback ends the loop: first is never called and the
    // owner is empty.
    EXPECT_EQ (strip, nullptr);
    EXPECT_EQ (log, (std::vector<int>{2}));
}
