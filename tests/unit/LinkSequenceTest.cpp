// Random sequences of the link's events against the simulated instrument: the musician connects, cancels,
// switches the tab off, edits and saves; the instrument changes things on its panel, holds its replies, ends
// a dump late or cuts it short; the reply time-out and the keep-alive fire. After every event the link's
// invariants are checked: connected means both sides hold the same data, the window shows the editor's
// data, Cancel leads to at most one dump request, and every search box ends. A failure prints its seed and
// its events as a row that replays them.
//
// KESTOVA_LINK_SEEDS=N runs seeds 1..N instead of the usual ones, KESTOVA_LINK_SEED=S seed S alone;
// KESTOVA_LINK_SHRINK=1 also prints, for each failing seed, the shortest list of its events found to fail the
// same check; KESTOVA_LINK_TRACE=1 prints the link's state after each event.
#include "SameBytes.h"
#include "ScriptedAlerts.h"
#include "ScriptedDialogs.h"
#include "SimulatedPorts.h"
#include "data/InstrumentFiles.h"
#include "data/ProgramNames.h"
#include "data/ProgramPacking.h"
#include "data/SongLists.h"
#include "data/TimbreDecode.h"
#include "editor/MainComponent.h"
#include "link/ConnectionTexts.h"
#include "link/MessageBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <cstring>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace kestova;

// A named namespace: the test sources compile in batches, where file-local names of other files are seen too.
namespace linkSequence
{
// Under a sanitizer each step is several times slower (building an editor alone takes a quarter of a second
// under ThreadSanitizer): fewer seeds keep those runs to a few seconds, the plain run covers the rest.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int defaultSeeds = 8;
#else
constexpr int defaultSeeds = 40;
#endif
constexpr int eventsPerSeed = 60;

/** The events: the musician's, the instrument's and the timers'. Their arguments a, b, c are noted. */
enum class Ev
{
    connect,        // the connect tab switched on
    cancel,         // Cancel on the search box
    tabOff,         // the connect tab switched off
    fader,          // a LIVE mixer fader moved: a = channel, b = value
    pad,            // a = the live-set pad tapped
    songBank,       // a = the bank chosen in the SONG page's bank list
    save,           // a = 0 program, 1 sequence; b = 1: the file exists (a question); c = 1: held replies meanwhile
    panelParameter, // on the instrument's panel: a = section, b = parameter, c = value
    panelProgram,   // a = program
    panelSong,      // a = bank, b = slot
    panelEffect,    // a = unit, b = effect panel, c = preset
    panelSystem,    // a = system parameter, b = value
    hold,           // the instrument's replies wait from now on
    release,        // what waits arrives; a = 1: later replies still wait
    lateEnd,        // a = 1: the dump's end waits for a release
    cutShort,       // a = the dump's length in messages (-1: the whole dump)
    timeOut,        // the reply time-out fires
    keepAlive,      // the keep-alive tick
    version,        // the instrument's version from now on: a = 0 good, 1 firmware too old, 2 format too new
    panelDump,      // the instrument sends its whole dump on its own
    order,          // the order of the dump's data from now on: a = 0 usual, 1 reversed, other: shuffled from a
    songEdit,       // EDIT LIST opened if closed, then a = the list operation at row b
    songClose,      // the EDIT LIST panel closed
    songStore,      // STORE of the edited list, confirmed
    queuedThen,     // what waits arrives and waits for the message thread, which first sees: a = 0 the time-out,
                    // 1 the tab switched off, 2 the tab switched on
    songPart,       // on the SONG page: a = part, b = its program chosen (c = 0), or its button pressed (c = 1)
    songClick,      // a = the row clicked in the SONG page's song list
    songDrop,       // a = the source list's row dropped on b = the edited list's row
    sourceBank,     // a = the bank chosen in the EDIT LIST panel's source list
    storeSongBank,  // the store song panel opened if closed, then a = the list chosen on it
    storeSongCancel,
    storeSongConfirm
};

/** An event with its arguments; printed as a row writes it. */
struct Event
{
    Ev ev;
    int a = 0, b = 0, c = 0;
};

int pick (std::mt19937& rng, int count) { return (int)(rng() % (uint32_t)count); }

/** A home folder for one editor alone: the settings one editor saves on closing never reach the next. */
struct OwnHome
{
    OwnHome()
    {
        folder.createDirectory();
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }
    ~OwnHome()
    {
        setenv ("HOME", previous.toRawUTF8(), 1);
        folder.deleteRecursively();
    }

    juce::String previous = juce::SystemStats::getEnvironmentVariable ("HOME", {});
    juce::File folder = juce::File::createTempFile ("kestova-sequence");
};

/** Keeps the search box's log lines ("messageBoxCallback: ...") out of the test's output. */
struct QuietLog final : juce::Logger
{
    QuietLog() { juce::Logger::setCurrentLogger (this); }
    ~QuietLog() override { juce::Logger::setCurrentLogger (nullptr); }
    void logMessage (const juce::String&) override {}
};

/** What one control shows: a label's text, a list's selection, text and number of items, a slider's value or
    a switch's state, and whether it is enabled and visible. */
struct ControlState
{
    const juce::Component* control;
    const char* page;
    const char* kind;
    juce::String text;
    double value = 0;
    int items = 0;
    bool enabled = true, visible = true;

    bool operator== (const ControlState& other) const
    {
        return control == other.control && text == other.text && value == other.value && items == other.items
               && enabled == other.enabled && visible == other.visible;
    }

    std::string describe() const
    {
        juce::String shown (kind);
        if (std::strcmp (kind, "label") == 0 || text.isNotEmpty())
            shown << " '" << text << "'";
        if (std::strcmp (kind, "list") == 0)
            shown << " (id " << (int)value << " of " << items << ")";
        else if (std::strcmp (kind, "label") != 0)
            shown << " " << value;
        shown << (enabled ? "" : " disabled") << (visible ? "" : " hidden") << " at " << page << " "
              << control->getBounds().toString();
        return shown.toStdString();
    }
};

void addShown (const juce::Component& component, const char* page, std::vector<ControlState>& shown)
{
    const auto add = [&] (const char* kind, juce::String text, double value, int items)
    {
        shown.push_back (
            {&component, page, kind, std::move (text), value, items, component.isEnabled(), component.isVisible()});
    };
    if (auto* songs = dynamic_cast<const CustomListBox*> (&component))
    {
        // A song list: its rows' texts and its selected row; its own children only draw them.
        const int count = const_cast<CustomListBox*> (songs)->getNumRows();
        juce::String rows;
        for (int row = 0; row < count; ++row)
            rows << songs->getItemText (row) << "|";
        add ("song list", rows, songs->getSelectedRow(), count);
        return;
    }
    if (auto* pad = dynamic_cast<const Pad*> (&component))
    {
        juce::String lines;
        for (int line = 0; line < Pad::numLines; ++line)
            lines << pad->lineTexts[line] << " (" << pad->lineColours[line].toDisplayString (true) << ") ";
        add ("pad", lines, pad->findColour (Pad::backgroundColourId).getARGB(), 0);
    }
    else if (auto* label = dynamic_cast<const juce::Label*> (&component))
        add ("label", label->getText(), 0, 0);
    else if (auto* list = dynamic_cast<const juce::ComboBox*> (&component))
        add ("list", list->getText(), list->getSelectedId(), list->getNumItems());
    else if (auto* slider = dynamic_cast<const juce::Slider*> (&component))
        add ("slider", {}, slider->getValue(), 0);
    else if (auto* button = dynamic_cast<const juce::Button*> (&component))
        add ("switch", {}, button->getToggleState() ? 1 : 0, 0);

    for (auto* child : component.getChildren())
        addShown (*child, page, shown);
}

/** One editor connected through the simulated ports to one instrument, alerts and file dialogs scripted. */
struct Session
{
    Session()
    {
        editor.setMidiPorts (std::make_unique<SimulatedPorts> (wire));
        auto scriptedAlerts = std::make_unique<ScriptedAlerts>();
        alerts = scriptedAlerts.get();
        editor.alertBackend = std::move (scriptedAlerts);
        auto scriptedDialogs = std::make_unique<ScriptedDialogs>();
        dialogs = scriptedDialogs.get();
        editor.fileDialogs = std::move (scriptedDialogs);
        editor.sleepMilliseconds = [] (int) {};
        // The answers' time-out never ends a wait here: its clock stands still (rows of their own test it).
        editor.millisecondClock = [] { return 0u; };
        files.createDirectory();

        // LIVE SET 1 shown, its pads holding the instrument's current program (37) twice among others.
        for (int pad = 0; pad < LiveLayout::numLiveSetPads; ++pad)
            editor.liveSets[0][pad] = pad % 8 == 0 ? 37 : (pad * 37 + 11) % numPrograms;
        editor.liveTabButton.setToggleState (true, juce::sendNotificationSync);
        editor.liveModeButtons[LiveLayout::liveSet1Mode].setToggleState (true, juce::sendNotificationSync);
        carry();
        lastRecords = editor.data;
    }

    ~Session()
    {
        editor.closeAlert();
        editor.stopTimer (MainComponent::replyTimeoutTimer);
        editor.stopTimer (MainComponent::keepAliveTimer);
        editor.stopTimer (MainComponent::answerTimeoutTimer);
        deliverPostedMessages();
        files.deleteRecursively();
    }

    void carry()
    {
        do
            deliverPostedMessages();
        while (wire.pump() > 0);
        deliverPostedMessages();

        // The timers fire only as events of the sequence: a slow run (a sanitizer build) must not let the
        // clock end a dump or miss a keep-alive answer. Restarting a running timer changes nothing else.
        for (const int timer :
             {MainComponent::replyTimeoutTimer, MainComponent::keepAliveTimer, MainComponent::answerTimeoutTimer})
            if (editor.isTimerRunning (timer))
                editor.startTimer (timer, 3600 * 1000);
    }

    void clickConnect (bool on)
    {
        if (on)
        {
            offlineEdits = {}; // the new attempt's dump supersedes them
            cutDumpsAtConnect = instrument.cutDumpsSent;
        }
        editor.connectButton.setToggleState (on, juce::dontSendNotification);
        editor.buttonClicked (&editor.connectButton);
    }

    void showPage (juce::Button& tab) { tab.setToggleState (true, juce::sendNotificationSync); }

    bool windowShown() const { return alerts->shownCount() > 0; }
    bool searchBoxShown() const
    {
        return std::any_of (alerts->windows.begin(), alerts->windows.end(),
                            [] (auto& window) { return window->shown && !window->modal; });
    }
    bool tabOn() const { return editor.connectButton.getToggleState(); }
    bool timerRunning (int timer) const { return editor.isTimerRunning (timer); }

    /** The link's state in a line, for tracing a sequence. */
    std::string state()
    {
        return "connected " + std::to_string (editor.connected) + ", tab " + std::to_string (tabOn()) + ", windows "
               + std::to_string (alerts->shownCount()) + ", time-out "
               + std::to_string (timerRunning (MainComponent::replyTimeoutTimer)) + ", keep-alive "
               + std::to_string (timerRunning (MainComponent::keepAliveTimer)) + ", held "
               + std::to_string (instrument.heldReplyCount()) + ", pending " + std::to_string (editor.pendingOperation)
               + ", programs " + std::to_string (editor.currentProgram) + "/"
               + std::to_string (instrument.currentProgram) + ", sent " + std::to_string (wire.sentByEditor().size());
    }

    //==============================================================================
    /** The first invariant that does not hold, as "check: detail"; empty when all hold. */
    std::string problem()
    {
        for (const auto& window : alerts->windows)
            if (window->shown && !window->modal && window->content.message == connectionText::searching
                && !timerRunning (MainComponent::replyTimeoutTimer))
                return "search box: shown with no time-out running";

        if (sentAtCancel.has_value())
        {
            const auto sent = wire.sentByEditor();
            const auto requests = std::count (sent.begin() + (long)*sentAtCancel, sent.end(), sysex::dumpRequest());
            if (requests > 1)
                return "cancel: " + std::to_string (requests) + " dump requests since Cancel";
        }

        if (!storeProblem.empty())
            return "store: " + storeProblem;
        if (!hangProblem.empty())
            return "connect: not connected to " + hangProblem;

        if (auto undone = undoneEdit(); !undone.empty())
            return "edit undone: " + undone;

        // Not connected, the records change only by the musician's own edits: an attempt that does not
        // connect, and anything from a closed input, leaves them as they were.
        if (!editor.connected && !musicianEvent)
            if (auto changed = editorRecordsDiffer (data(), lastRecords); !changed.empty())
                return "offline records: the " + changed + " changed while not connected";
        lastRecords = data();

        if (editor.connected && instrument.heldReplyCount() == 0 && !windowShown())
        {
            // A dump cut short names songs but reports no position: the editor shows the last song it named.
            if (!songAnswerAwaited() && !positionUnreported()
                && (editor.currentSongBank != instrument.currentSongBank
                    || editor.currentSongSlot != instrument.currentSongSlot))
                return "song position: connected at " + std::to_string (editor.currentSongBank) + "/"
                       + std::to_string (editor.currentSongSlot) + ", the instrument's is "
                       + std::to_string (instrument.currentSongBank) + "/" + std::to_string (instrument.currentSongSlot);
            if (auto differs = recordsDiffer(); !differs.empty())
                return "records: connected, the editor's " + differs + " differ";
            if (editor.currentProgram != instrument.currentProgram)
                return "records: connected with program " + std::to_string (editor.currentProgram)
                       + ", the instrument's is " + std::to_string (instrument.currentProgram);
            if (!timerRunning (MainComponent::keepAliveTimer))
                return "keep-alive: connected with no keep-alive running";

            // Each box shows the answer to its own last request once none waits.
            if (!songAnswerAwaited())
            {
                if (editor.storeSongPanel.isVisible()
                    && editor.storeSongPlacesBank != editor.storeSongBankComboBox.getSelectedItemIndex())
                    return "boxes: the store song panel names LIST "
                           + std::to_string (editor.storeSongBankComboBox.getSelectedItemIndex() + 1)
                           + " and offers the places of " + std::to_string (editor.storeSongPlacesBank + 1);
                if (editor.songEditPanel.isVisible()
                    && editor.sourceListShownBank != editor.sourceBankComboBox.getSelectedItemIndex())
                    return "boxes: the source list names LIST "
                           + std::to_string (editor.sourceBankComboBox.getSelectedItemIndex() + 1) + " and shows "
                           + std::to_string (editor.sourceListShownBank + 1);
            }
        }

        if (!windowShown())
        {
            for (int channel = 0; channel < LiveLayout::numMixerChannels; ++channel)
            {
                const int section = LiveLayout::channelSections[channel];
                const int volume =
                    data().editProgram.section (section).get (ProgramLayout::sectionHeaders[section].volumeByte);
                if ((int)editor.mixerFaders[channel].getValue() != volume
                    || editor.mixerVolumeLabels[channel].getText() != juce::String (volume))
                    return "mixer: channel " + std::to_string (channel) + " shows "
                           + std::to_string ((int)editor.mixerFaders[channel].getValue()) + " '"
                           + editor.mixerVolumeLabels[channel].getText().toStdString() + "', its byte holds "
                           + std::to_string (volume);
            }

            // A live-set pad puts its program in the strip at once; the instrument's answer makes it current.
            // Until a program arrives (or without an instrument to answer) the strip shows that choice.
            if (padChoice.has_value() && padChoice->second != editor.currentProgram)
                padChoice.reset();
            const int strip = editor.programComboBox.getSelectedItemIndex();
            const bool chosenOnPad = padChoice.has_value() && strip == padChoice->first;
            if ((strip != editor.currentProgram && !chosenOnPad)
                || editor.programComboBox.getText() != programItemText (strip, data().programNames))
                return "program strip: shows '" + editor.programComboBox.getText().toStdString()
                       + "', the current program is '"
                       + programItemText (editor.currentProgram, data().programNames).toStdString() + "'";

            if (auto changed = refreshChanges(); !changed.empty())
                return "refresh: " + changed;
        }
        return {};
    }

    InstrumentData& data() { return editor.data; }

    /** The first record of the editor's that differs from the instrument's (its timbres decoded), with the
        first byte that differs; empty when all agree. */
    std::string recordsDiffer()
    {
        const auto& mine = data();
        const auto& theirs = instrument.state;
        std::copy (std::begin (theirs.timbres), std::end (theirs.timbres), std::begin (decoded.timbres));
        quantiseTimbreValues (decoded);

        // The program's packing byte only repeats the high bits of its eight-bit bytes (the dump derives it
        // afresh; neither side updates it when such a byte changes alone): both are compared as derived.
        ProgramData programs[] = {mine.editProgram, theirs.editProgram};
        for (auto& program : programs)
        {
            packProgramHighBits (program.view().data(), true);
            packProgramHighBits (program.view().data(), false);
        }

        const auto differs = [] (const char* name, const auto& a, const auto& b) -> std::string
        {
            const auto* x = reinterpret_cast<const uint8_t*> (&a);
            const auto* y = reinterpret_cast<const uint8_t*> (&b);
            const auto at = std::mismatch (x, x + sizeof (a), y).first - x;
            if (at == (long)sizeof (a))
                return {};
            return std::string (name) + " (byte " + std::to_string (at) + ": " + std::to_string (x[at])
                   + ", the instrument's " + std::to_string (y[at]) + ")";
        };
        if (!sameBytes (mine.timbres, decoded.timbres) && sameBytes (mine.timbres, theirs.timbres))
            return "timbres (left raw, not decoded)";
        for (const auto& difference :
             {differs ("system data", mine.systemData, theirs.systemData),
              differs ("edited program", programs[0], programs[1]), differs ("timbres", mine.timbres, decoded.timbres),
              songsDiffer (mine, theirs),
              differs ("user sequences", mine.userSequences, theirs.userSequences),
              differs ("section order", mine.sectionOrder, theirs.sectionOrder),
              differs ("module versions", mine.moduleVersions, theirs.moduleVersions)})
            if (!difference.empty())
                return difference;
        return mine.programNames != theirs.programNames ? "program names" : "";
    }

    /** A song request's answer is on its way: the instrument holds an acknowledgement of a song request
        (or the one a dump reports its song position with). The editor's own record of its waits is not
        taken: a wait it kept beyond its answer must show. */
    bool songAnswerAwaited() const
    {
        return instrument.holdsAcknowledgementOf (SysExCommand::selectSongPosition)
               || instrument.holdsAcknowledgementOf (SysExCommand::selectSongBank);
    }

    /** The SONG page shows the current song while connected with no song answer on its way. Not connected,
        a song bank chosen shows its songs only once the instrument answers, which may never come. */
    /** The instrument answers a connect attempt at once and wholly, its dump's data in whatever order: the
        attempt connects. */
    bool instrumentAnswersWholly() const
    {
        const auto& f = instrument.faults;
        const auto& v = instrument.version;
        return !f.silent && !f.holdReplies && f.dumpMessageLimit < 0 && !f.lateDumpAcknowledgement
               && instrument.heldReplyCount() == 0 && v.releaseMajor * 100 + v.releaseMinor >= minimumFirmwareRelease
               && v.formatLevel <= maximumFormatLevel;
    }

    /** What the instrument sends now waits: replies are held, or a late dump end holds them behind it. */
    bool repliesWait() const { return instrument.faults.holdReplies || instrument.heldReplyCount() > 0; }

    /** The instrument reports a song position with the acknowledgement that answers a position request
        (0x21): a dump sent on its own, still on its way, crossing such a request is taken as its answer. A
        request of the edited list's or the store panel's list (0x22) answers with entries that a song chosen
        on the panel, still on its way, would fall among. Neither crossing is drawn. */
    bool positionRequestMayCross() const { return editor.connected && dumpHeld(); }
    bool listRequestMayCross() const { return editor.connected && panelSongOnItsWay; }

    /** A song chosen on the SONG page (a part or a row) while the instrument's own choice of a song, or its
        dump, is on its way: each side applies the other's choice last. Not drawn. */
    bool songChoiceMayCross() const
    {
        return editor.connected && (panelSongOnItsWay || dumpHeld() || positionUnreported());
    }

    /** A dump of this link was cut short: it named songs but reported no position, so the page may show
        another song than the instrument's current one (see the song position check). */
    bool positionUnreported() const { return instrument.cutDumpsSent != cutDumpsAtConnect; }

    /** A dump is held back: one sent on its own, or a connect attempt's while the attempt connected on
        another (only a dump carries the section order). Its song position report is the instrument's at the
        time it was sent. */
    bool dumpHeld() const { return instrument.holdsReplyOf (SysExCommand::sectionOrder); }

    /** The musician reaches the window's controls: no alert, and no store song panel (it is modal). */
    bool reachable() const { return !windowShown() && !editor.storeSongPanel.isVisible(); }

    /** The programs the SONG page's part lists show (-1: none). */
    std::array<int, SongLayout::numSongParts> partsShown() const
    {
        std::array<int, SongLayout::numSongParts> parts {};
        for (int part = 0; part < SongLayout::numSongParts; ++part)
            parts[(size_t)part] = editor.songPartComboBoxes[part].getSelectedId() - 1;
        return parts;
    }

    bool padAnswerAwaited() const
    {
        return editor.connected
               && editor.pendingOperation == (uint8_t)MainComponent::PendingOperation::liveSetProgramSelected;
    }

    bool songPageChecked() const { return editor.connected && !songAnswerAwaited(); }

    /** The SOUND COLLECTION list filled again from the module versions: whether its items changed. */
    std::string soundListChanges()
    {
        auto& list = editor.sectionTimbreComboBoxes[3];
        const int items = list.getNumItems(), selected = list.getSelectedId();
        editor.fillSoundCollectionComboBox();
        list.setSelectedId (selected, juce::dontSendNotification);
        if (list.getNumItems() == items)
            return {};
        return "SOUND COLLECTION list: " + std::to_string (items) + " sounds, its module versions give "
               + std::to_string (list.getNumItems());
    }

    /** The instrument's song banks (the edited list, bank 9, is the editor's own until it is stored). */
    static std::string songsDiffer (const InstrumentData& mine, const InstrumentData& theirs)
    {
        for (int bank = 0; bank < SongDirectory::editBank; ++bank)
            for (int slot = 0; slot < SongDirectory::songsPerBank; ++slot)
                if (!sameBytes (mine.songs[bank][slot], theirs.songs[bank][slot]))
                    return "songs (bank " + std::to_string (bank) + ", slot " + std::to_string (slot) + ")";
        return {};
    }

    /** The first record that differs between two sets of the editor's records; empty when all agree. */
    static std::string editorRecordsDiffer (const InstrumentData& now, const InstrumentData& before)
    {
        const std::pair<const char*, bool> records[] = {
            {"system data", sameBytes (now.systemData, before.systemData)},
            {"edited program", sameBytes (now.editProgram, before.editProgram)},
            {"timbres", sameBytes (now.timbres, before.timbres)},
            {"songs", sameBytes (now.songs, before.songs)},
            {"user sequences", sameBytes (now.userSequences, before.userSequences)},
            {"edit sequence", sameBytes (now.editSequence, before.editSequence)},
            {"section order", sameBytes (now.sectionOrder, before.sectionOrder)},
            {"module versions", sameBytes (now.moduleVersions, before.moduleVersions)},
            {"program names", now.programNames == before.programNames},
        };
        for (const auto& [name, same] : records)
            if (!same)
                return name;
        return {};
    }

    /** The musician's edits made while not connected that the records no longer hold. */
    std::string undoneEdit()
    {
        for (const auto& [byte, value] : offlineEdits.programBytes)
            if (data().editProgram.get (byte) != value)
                return "program byte " + std::to_string (byte) + " set to " + std::to_string (value) + " holds "
                       + std::to_string (data().editProgram.get (byte));
        if (offlineEdits.editedList.has_value()
            && std::memcmp (offlineEdits.editedList->data(), data().songs[SongDirectory::editBank],
                            sizeof (*offlineEdits.editedList)) != 0)
            return "the edited song list";
        return {};
    }

    /** Refreshes the SYSTEM, TIMBRE, EFFECTS and SONG controls, the EDIT LIST panel's lists and the live-set
        pads from the records; what that changed, if anything. */
    std::string refreshChanges()
    {
        const auto snapshot = [this]
        {
            std::vector<ControlState> shown;
            const std::pair<juce::Component*, const char*> pages[] = {
                {&editor.systemPage, "SYSTEM"},
                {&editor.timbreStrip, "TIMBRE strip"},
                {&editor.timbreColumn, "TIMBRE column"},
                {&editor.tineEPianoPanel, "TIMBRE tine"},
                {&editor.reedEPianoPanel, "TIMBRE reed"},
                {&editor.electricGrandPanel, "TIMBRE grand"},
                {&editor.aPianoTimbrePanel, "TIMBRE A.PIANO"},
                {&editor.claviTimbrePanel, "TIMBRE CLAVI"},
                {&editor.effectsPanel, "EFFECTS"},
            };
            for (const auto& [page, name] : pages)
                addShown (*page, name, shown);
            if (songPageChecked())
                for (juce::Component* control : {static_cast<juce::Component*> (&editor.songListPanel),
                                                 static_cast<juce::Component*> (&editor.songBankComboBox),
                                                 static_cast<juce::Component*> (&editor.songListBox)})
                    addShown (*control, "SONG", shown);
            if (editor.songEditPanel.isVisible())
                addShown (editor.songEditPanel, "EDIT LIST", shown);
            for (auto& pad : editor.songPartPads)
                addShown (pad, "LIVE song part", shown);
            if (!padChoice.has_value())
                for (auto& pad : editor.liveSetPads)
                    addShown (pad, "LIVE SET", shown);
            return shown;
        };

        // Refreshing again what a refresh left unchanged, from the same records, would change nothing either.
        const auto before = snapshot();
        const auto& d = data();
        const std::vector<int> positions = {editor.currentProgram, editor.currentSongBank, editor.currentSongSlot,
                                            editor.currentSongPart, (int)songPageChecked(), (int)padChoice.has_value(),
                                            (int)editor.songEditPanel.isVisible()};
        if (before == refreshed.shown && sameBytes (d.systemData, refreshed.from.systemData)
            && sameBytes (d.editProgram, refreshed.from.editProgram) && sameBytes (d.timbres, refreshed.from.timbres)
            && sameBytes (d.moduleVersions, refreshed.from.moduleVersions) && sameBytes (d.songs, refreshed.from.songs)
            && d.programNames == refreshed.from.programNames && positions == refreshed.positions)
            return {};

        if (auto changed = soundListChanges(); !changed.empty())
            return changed;
        if (songPageChecked())
            editor.showCurrentSongPosition();
        if (editor.songEditPanel.isVisible())
            editor.refreshSongEditLists();
        if (!padChoice.has_value())
            editor.refreshLiveSetPads();
        editor.refreshSystemPage();
        editor.fillAPianoModelComboBox();
        for (const int section : {ePianoSection, aPianoSection, claviSection})
            editor.refreshTimbreSelection (section);
        editor.refreshEffectsUnit();
        deliverPostedMessages();
        const auto after = snapshot();

        const auto differ = std::mismatch (before.begin(), before.end(), after.begin(), after.end());
        if (differ.first != before.end() && differ.second != after.end())
            return differ.first->describe() + " became " + differ.second->describe();
        if (differ.first != before.end() || differ.second != after.end())
            return "the controls shown changed";
        refreshed = {after, d, positions};
        return {};
    }

    //==============================================================================
    /** The end of every sequence: the instrument behaves, the musician connects afresh, both sides agree. */
    std::string finish()
    {
        instrument.faults = {};
        instrument.version = {};
        instrument.releaseHeldReplies();
        carry();
        if (searchBoxShown())
            alerts->press (connectionText::cancelCode);
        carry();
        if (tabOn())
            clickConnect (false);
        carry();
        sentAtCancel.reset();
        clickConnect (true);
        carry();
        if (!editor.connected)
            return "end: a fresh CONNECT with a well-behaved instrument does not connect";
        if (auto p = problem(); !p.empty())
            return "end: " + p;
        return {};
    }

    QuietLog log;
    OwnHome home; // before the editor, which saves its settings when it goes
    juce::File files = juce::File::createTempFile ("kestova-files");
    SimulatedWire wire; // outlives the editor's ports
    MainComponent editor;
    SimulatedInstrument& instrument = wire.instrument;
    ScriptedAlerts* alerts = nullptr;
    ScriptedDialogs* dialogs = nullptr;
    std::optional<size_t> sentAtCancel;           // the musician's Cancel, until the next CONNECT
    std::optional<std::pair<int, int>> padChoice; // the program a pad chose, and the current one then
    bool panelChangeOnItsWay = false;             // a program change (the panel's, a pad's answer) held back
    bool panelSongOnItsWay = false;               // a song chosen on the panel, held back
    bool partReportOnItsWay = false;              // the instrument's report of a part's program, held back
    std::array<int, SongLayout::numSongParts> storePanelParts {}; // the parts the store song panel was opened on
    InstrumentData decoded;                       // the instrument's timbres as the editor keeps them after a dump
    InstrumentData lastRecords;                   // the editor's records after the previous event
    bool musicianEvent = false;                   // the event was the musician's, who may edit offline
    std::string storeProblem;                     // a STORE wrote what the panel did not show
    std::string hangProblem;                      // a CONNECT that had to connect did not
    int cutDumpsAtConnect = 0;                    // dumps the instrument had cut short at the latest CONNECT
    struct
    {
        std::map<int, uint8_t> programBytes;     // program byte -> the value the musician set
        std::optional<std::array<SongEntry, SongDirectory::songsPerBank>> editedList;
    } offlineEdits; // the musician's edits made while not connected, until the next CONNECT
    struct
    {
        std::vector<ControlState> shown;
        InstrumentData from;
        std::vector<int> positions;
    } refreshed; // the controls after the latest refresh that changed none of them, and its records
};

//==============================================================================
/** An event kind: how often it is drawn, when it can happen, its arguments and what it does. */
struct Kind
{
    Ev ev;
    const char* name;
    int weight;
    bool (*possible) (Session&);
    Event (*draw) (Session&, std::mt19937&);
    void (*run) (Session&, const Event&);
};

bool always (Session&) { return true; }

template <Ev ev> Event plain (Session&, std::mt19937&) { return {ev}; }

/** The parameter of a section that sets its volume, the mixer fader's byte. */
int volumeParameter (int section)
{
    return sectionParameterOfByte (section, ProgramLayout::sectionHeaders[section].volumeByte);
}

void save (Session& s, const Event& e)
{
    const auto& format = e.a == 0 ? ProgramFile::format : SequenceFile::format;
    const auto chosen = s.files.getChildFile (e.a == 0 ? "program" : "steps");
    const auto target = format.saveTarget (chosen);
    if (e.b != 0)
        target.replaceWithText ("x");
    else
        target.deleteFile();
    s.dialogs->answer = chosen;

    // The replace question's loop dispatches messages while it waits, as JUCE's does.
    const auto pressFirst = s.alerts->answerModal;
    s.alerts->answerModal = [&s, e, pressFirst] (ScriptedAlerts::Window& window)
    {
        if (e.c != 0)
            s.instrument.releaseHeldReplies();
        s.carry();
        return pressFirst (window);
    };
    if (e.a == 0)
        s.editor.saveProgramFile();
    else
        s.editor.saveSequenceFile();
    s.alerts->answerModal = pressFirst;
}

const Kind kinds[] = {
    {Ev::connect, "connect", 6, [] (Session& s) { return !s.tabOn() && s.reachable(); }, plain<Ev::connect>,
     [] (Session& s, const Event&)
     {
         s.sentAtCancel.reset();
         const bool mustConnect = s.instrumentAnswersWholly();
         s.clickConnect (true);
         s.carry();
         if (mustConnect && !s.editor.connected)
             s.hangProblem = "an instrument that answers at once with its whole dump";
     }},
    {Ev::cancel, "cancel", 5, [] (Session& s) { return s.searchBoxShown(); }, plain<Ev::cancel>,
     [] (Session& s, const Event&)
     {
         s.sentAtCancel = s.wire.sentByEditor().size();
         s.alerts->press (connectionText::cancelCode);
     }},
    {Ev::tabOff, "tabOff", 2, [] (Session& s) { return s.tabOn() && s.reachable(); }, plain<Ev::tabOff>,
     [] (Session& s, const Event&) { s.clickConnect (false); }},
    // A program change still on its way (chosen on the panel, the instrument's answer to a pad's selection,
    // or a program in a dump held back) when the musician moves a fader leaves the two sides apart whatever the editor does (each
    // applied the other's change first): the protocol cannot order them, so that fader move is not drawn.
    {Ev::fader, "fader", 5,
     [] (Session& s)
     {
         return s.reachable()
                && !(s.editor.connected
                     && (s.panelChangeOnItsWay || s.instrument.holdsReplyOf (SysExCommand::programDump)));
     },
     [] (Session&, std::mt19937& rng) {
         return Event{Ev::fader, pick (rng, LiveLayout::numMixerChannels), pick (rng, 128)};
     },
     [] (Session& s, const Event& e)
     {
         s.musicianEvent = true;
         s.showPage (s.editor.liveTabButton);
         const int section = LiveLayout::channelSections[e.a];
         auto& program = s.data().editProgram;
         const int byte = (int)(program.section (section).data() - program.view().data())
                          + ProgramLayout::sectionHeaders[section].volumeByte;
         const auto before = program.get (byte);
         s.editor.mixerFaders[e.a].setValue (e.b, juce::sendNotificationSync);
         if (!s.editor.connected && program.get (byte) != before) // a fader left where it is edits nothing
             s.offlineEdits.programBytes[byte] = program.get (byte);
     }},
    // A pad's program and the song requests' answers each end their own wait, whatever else waits.
    {Ev::pad, "pad", 3, [] (Session& s) { return s.reachable(); },
     [] (Session&, std::mt19937& rng) {
         return Event{Ev::pad, pick (rng, LiveLayout::numLiveSetPads)};
     },
     [] (Session& s, const Event& e)
     {
         s.musicianEvent = true;
         s.showPage (s.editor.liveTabButton);
         s.padChoice = {s.editor.liveSets[0][e.a], s.editor.currentProgram};
         s.panelChangeOnItsWay |= s.editor.connected && s.repliesWait();
         s.editor.buttonClicked (&s.editor.liveSetPads[e.a]);
     }},
    // Bank choices in a row are answered in order. Not drawn: a dump of its own on its way (see
    // positionRequestMayCross), or a pad's program on its way (the SONG page shown then: see songEdit).
    {Ev::songBank, "songBank", 3,
     [] (Session& s) { return s.reachable() && !s.padAnswerAwaited() && !s.positionRequestMayCross(); },
     [] (Session&, std::mt19937& rng) {
         return Event{Ev::songBank, pick (rng, SongDirectory::editBank)};
     },
     [] (Session& s, const Event& e)
     {
         s.musicianEvent = true;
         s.showPage (s.editor.songTabButton);
         s.editor.songBankComboBox.setSelectedId (e.a + 1, juce::sendNotificationSync);
     }},
    {Ev::save, "save", 2, [] (Session& s) { return s.reachable(); },
     [] (Session&, std::mt19937& rng) {
         return Event{Ev::save, pick (rng, 2), pick (rng, 2), pick (rng, 2)};
     },
     save},
    {Ev::panelParameter, "panelParameter", 4, always,
     [] (Session&, std::mt19937& rng)
     {
         const int section = pick (rng, numSections);
         const int parameter =
             pick (rng, 2) == 0 ? volumeParameter (section) : pick (rng, sectionParameterCount (section));
         return Event{Ev::panelParameter, section, parameter, pick (rng, 128)};
     },
     [] (Session& s, const Event& e)
     {
         s.panelChangeOnItsWay |= s.repliesWait();
         s.instrument.turnParameter (e.a, e.b, e.c);
     }},
    {Ev::panelProgram, "panelProgram", 2, always,
     [] (Session&, std::mt19937& rng) {
         return Event{Ev::panelProgram, pick (rng, numPrograms)};
     },
     [] (Session& s, const Event& e)
     {
         s.panelChangeOnItsWay |= s.repliesWait();
         s.instrument.selectProgramOnPanel (e.a);
     }},
    {Ev::panelSong, "panelSong", 2, always,
     [] (Session&, std::mt19937& rng) {
         return Event{Ev::panelSong, pick (rng, SongDirectory::editBank), pick (rng, SongDirectory::songsPerBank)};
     },
     [] (Session& s, const Event& e)
     {
         s.panelSongOnItsWay |= s.repliesWait();
         s.instrument.selectSongOnPanel (e.a, e.b);
     }},
    {Ev::panelEffect, "panelEffect", 2, always,
     [] (Session&, std::mt19937& rng) {
         return Event{Ev::panelEffect, pick (rng, numFxUnits), pick (rng, EffectsLayout::numPanels), pick (rng, 3)};
     },
     [] (Session& s, const Event& e) { s.instrument.loadEffectOnPanel (e.a, effectUnitFor (e.b, e.c)); }},
    {Ev::panelSystem, "panelSystem", 3, always,
     [] (Session&, std::mt19937& rng)
     {
         // A value within a value row's bounds, an item (or one past a short list) for a list row.
         const auto& row = SystemLayout::rows[(size_t)pick (rng, (int)SystemLayout::numRows)];
         const bool list = row.kind == SystemLayout::Kind::combo;
         return Event{Ev::panelSystem, row.parameter,
                      list ? pick (rng, 4) : row.minimum + pick (rng, row.maximum - row.minimum + 1)};
     },
     [] (Session& s, const Event& e) { s.instrument.setSystemValueOnPanel (e.a, e.b); }},
    // Replies held while the dump's end is late would let that end overtake the dump's data: an instrument
    // never sends the end first. Each waits until the other is off.
    {Ev::hold, "hold", 3,
     [] (Session& s) { return !s.instrument.faults.holdReplies; },
     plain<Ev::hold>, [] (Session& s, const Event&) { s.instrument.faults.holdReplies = true; }},
    {Ev::release, "release", 4,
     [] (Session& s) { return s.instrument.faults.holdReplies || s.instrument.heldReplyCount() > 0; },
     [] (Session& s, std::mt19937& rng) {
         return Event{Ev::release, s.instrument.faults.holdReplies ? pick (rng, 2) : 0};
     },
     [] (Session& s, const Event& e)
     {
         s.instrument.faults.holdReplies = e.a != 0;
         s.instrument.releaseHeldReplies();
         s.panelChangeOnItsWay = s.panelSongOnItsWay = s.partReportOnItsWay = false;
     }},
    {Ev::lateEnd, "lateEnd", 4, always,
     [] (Session& s, std::mt19937&) {
         return Event{Ev::lateEnd, s.instrument.faults.lateDumpAcknowledgement ? 0 : 1};
     },
     [] (Session& s, const Event& e) { s.instrument.faults.lateDumpAcknowledgement = e.a != 0; }},
    {Ev::cutShort, "cutShort", 2, always,
     [] (Session& s, std::mt19937& rng)
     {
         // Anywhere in the dump, and often among its last messages (the system, effects, program and synth
         // sound, which the pages show).
         const int size = (int)s.instrument.completeDump().size();
         const int length = pick (rng, 3) == 0 ? size - 1 - pick (rng, 6) : 1 + pick (rng, size - 1);
         return Event{Ev::cutShort, s.instrument.faults.dumpMessageLimit >= 0 ? -1 : length};
     },
     [] (Session& s, const Event& e) { s.instrument.faults.dumpMessageLimit = e.a; }},
    {Ev::timeOut, "timeOut", 3, [] (Session& s) { return s.timerRunning (MainComponent::replyTimeoutTimer); },
     plain<Ev::timeOut>, [] (Session& s, const Event&) { s.editor.timerCallback (MainComponent::replyTimeoutTimer); }},
    {Ev::keepAlive, "keepAlive", 2, [] (Session& s) { return s.timerRunning (MainComponent::keepAliveTimer); },
     plain<Ev::keepAlive>, [] (Session& s, const Event&) { s.editor.timerCallback (MainComponent::keepAliveTimer); }},
    {Ev::version, "version", 1, always,
     [] (Session&, std::mt19937& rng) {
         return Event{Ev::version, pick (rng, 3)};
     },
     [] (Session& s, const Event& e)
     {
         s.instrument.version = {};
         if (e.a == 1)
             s.instrument.version.releaseMinor = 9; // 1.09
         else if (e.a == 2)
             s.instrument.version.formatLevel = maximumFormatLevel + 1;
     }},
    // Its song position report would answer a position request waiting (see positionRequestMayCross).
    {Ev::panelDump, "panelDump", 2,
     [] (Session& s)
     { return !(s.editor.connected && s.editor.songAnswers.awaits (SongOperation::selectSongPosition)); },
     [] (Session& s, std::mt19937& rng) {
         return Event{Ev::panelDump, pick (rng, 2) == 0 ? s.instrument.currentProgram : pick (rng, numPrograms)};
     },
     [] (Session& s, const Event& e)
     {
         // A program renamed on the instrument (stored under a new name), which only the dump tells.
         const auto name = "Renamed " + juce::String (s.instrument.dumpsSent);
         s.instrument.state.programNames.set (e.a, name);
         for (auto* program : {&s.instrument.storedPrograms[e.a], &s.instrument.state.editProgram})
         {
             if (program == &s.instrument.state.editProgram && e.a != s.instrument.currentProgram)
                 continue;
             std::fill (std::begin (program->nameChars), std::end (program->nameChars), (uint8_t)0);
             std::memcpy (program->nameChars, name.toRawUTF8(), (size_t)name.length());
         }
         s.panelChangeOnItsWay |= s.repliesWait();
         s.instrument.sendDumpOnPanel();
     }},
    {Ev::order, "order", 2, always,
     [] (Session&, std::mt19937& rng) {
         return Event{Ev::order, pick (rng, 2) == 0 ? pick (rng, 2) : 2 + pick (rng, 1000)};
     },
     [] (Session& s, const Event& e)
     {
         using Order = SimulatedInstrument::DumpOrder;
         s.instrument.faults.dumpOrder = e.a == 0 ? Order::usual : e.a == 1 ? Order::reversed : Order::shuffled;
         s.instrument.faults.dumpShuffleSeed = (uint32_t)e.a;
     }},
    // The SONG page is not shown while a live-set pad's program is on its way: coming back to the pads then
    // marks the program still current, and the program's arrival leaves that mark (a fault of the live-set
    // highlight, not of the link).
    {Ev::songEdit, "songEdit", 4, [] (Session& s) { return s.reachable() && !s.padAnswerAwaited(); },
     [] (Session&, std::mt19937& rng) {
         return Event{Ev::songEdit, pick (rng, numSongListEdits), pick (rng, SongDirectory::songsPerBank)};
     },
     [] (Session& s, const Event& e)
     {
         s.musicianEvent = true;
         s.showPage (s.editor.songTabButton);
         auto& list = s.data().songs[SongDirectory::editBank];
         if (!s.editor.songEditPanel.isVisible())
         {
             s.editor.songEditButton.setToggleState (true, juce::dontSendNotification);
             s.editor.showSongEditPanel (true);
             if (s.offlineEdits.editedList.has_value()) // the musician's list is now this copy
                 std::copy (std::begin (list), std::end (list), s.offlineEdits.editedList->begin());
         }
         std::array<SongEntry, SongDirectory::songsPerBank> before;
         std::copy (std::begin (list), std::end (list), before.begin());
         s.editor.selectListRow (s.editor.editListBox, e.b);
         s.editor.editSongList (e.a);
         if (!s.editor.connected && std::memcmp (before.data(), list, sizeof (before)) != 0)
         {
             s.offlineEdits.editedList.emplace();
             std::copy (std::begin (list), std::end (list), s.offlineEdits.editedList->begin());
         }
     }},
    {Ev::songClose, "songClose", 1, [] (Session& s) { return s.reachable() && s.editor.songEditPanel.isVisible(); },
     plain<Ev::songClose>,
     [] (Session& s, const Event&)
     {
         s.musicianEvent = true;
         s.editor.showSongEditPanel (false);
     }},
    // Its answer is a song position too (see songBank).
    {Ev::songStore, "songStore", 2,
     [] (Session& s)
     {
         return s.reachable() && s.editor.songEditPanel.isVisible() && !s.positionRequestMayCross();
     },
     plain<Ev::songStore>,
     [] (Session& s, const Event&)
     {
         // What the panel shows when the musician confirms is what the instrument must then hold.
         s.musicianEvent = true;
         const int bank = s.editor.editBankComboBox.getSelectedItemIndex();
         juce::StringArray shown;
         for (int slot = 0; slot < SongDirectory::songsPerBank; ++slot)
             shown.add (s.editor.editListBox.getItemText (slot));
         const bool connected = s.editor.connected;
         s.editor.songEditStoreButton.setToggleState (true, juce::dontSendNotification);
         s.editor.showStoreSongListPanel (true);
         s.editor.confirmStoreSongList (true);
         s.carry();
         if (!connected || !SongDirectory::isInstrumentBank (bank))
             return;
         for (int slot = 0; slot < SongDirectory::songsPerBank; ++slot)
             if (songNameOf (s.instrument.state.songs[bank][slot]) != shown[slot])
             {
                 s.storeProblem = "LIST " + std::to_string (bank + 1) + " slot " + std::to_string (slot) + " holds '"
                                  + songNameOf (s.instrument.state.songs[bank][slot]).toStdString()
                                  + "', the panel showed '" + shown[slot].toStdString() + "'";
                 return;
             }
     }},
    // The SONG page's choices act on the song it shows, and do nothing while a song asked for is on its
    // way. Not drawn while the instrument's own song choice crosses them (see songChoiceMayCross).
    {Ev::songPart, "songPart", 3,
     [] (Session& s) { return s.reachable() && !s.padAnswerAwaited() && !s.songChoiceMayCross(); },
     [] (Session&, std::mt19937& rng) {
         return Event{Ev::songPart, pick (rng, SongLayout::numSongParts), pick (rng, numPrograms), pick (rng, 2)};
     },
     [] (Session& s, const Event& e)
     {
         s.musicianEvent = true;
         s.showPage (s.editor.songTabButton);
         const auto sentBefore = s.wire.sentByEditor().size();
         if (e.c == 0)
             s.editor.songPartComboBoxes[e.a].setSelectedId (e.b + 1, juce::sendNotificationSync);
         else
         {
             s.editor.songPartButtons[e.a].setToggleState (true, juce::dontSendNotification);
             s.editor.buttonClicked (&s.editor.songPartButtons[e.a]);
         }
         // A part's program sent is played there and reported back.
         if (s.editor.connected && s.repliesWait() && s.wire.sentByEditor().size() > sentBefore)
             s.panelChangeOnItsWay = s.partReportOnItsWay = true;
     }},
    // The instrument's report of a part's program names no song: the editor keeps it in the current song,
    // so a click that moves the song while such a report is on its way is not drawn either.
    {Ev::songClick, "songClick", 2,
     [] (Session& s)
     {
         return s.reachable() && !s.padAnswerAwaited() && !s.songChoiceMayCross()
                && !(s.editor.connected && s.partReportOnItsWay);
     },
     [] (Session&, std::mt19937& rng) {
         return Event{Ev::songClick, pick (rng, SongDirectory::songsPerBank)};
     },
     [] (Session& s, const Event& e)
     {
         s.musicianEvent = true;
         s.showPage (s.editor.songTabButton);
         s.editor.songListBox.selectRow (e.a);
     }},
    {Ev::songDrop, "songDrop", 2, [] (Session& s) { return s.reachable() && s.editor.songEditPanel.isVisible(); },
     [] (Session&, std::mt19937& rng) {
         return Event{Ev::songDrop, pick (rng, SongDirectory::songsPerBank), pick (rng, SongDirectory::songsPerBank)};
     },
     [] (Session& s, const Event& e)
     {
         s.musicianEvent = true;
         auto& list = s.data().songs[SongDirectory::editBank];
         std::array<SongEntry, SongDirectory::songsPerBank> before;
         std::copy (std::begin (list), std::end (list), before.begin());
         s.editor.listBoxItemDropped (&s.editor.editListBox, e.b,
                                      juce::DragAndDropTarget::SourceDetails (juce::var (juce::String (e.a)),
                                                                              &s.editor.sourceListBox, {0, 0}));
         if (!s.editor.connected && std::memcmp (before.data(), list, sizeof (before)) != 0)
         {
             s.offlineEdits.editedList.emplace();
             std::copy (std::begin (list), std::end (list), s.offlineEdits.editedList->begin());
         }
     }},
    {Ev::sourceBank, "sourceBank", 2,
     [] (Session& s) { return s.reachable() && s.editor.songEditPanel.isVisible() && !s.listRequestMayCross(); },
     [] (Session&, std::mt19937& rng) {
         return Event{Ev::sourceBank, pick (rng, SongDirectory::editBank)};
     },
     [] (Session& s, const Event& e)
     {
         s.musicianEvent = true;
         s.editor.sourceBankComboBox.setSelectedId (e.a + 1, juce::sendNotificationSync);
     }},
    // The store song panel opens only while connected; its lists in a row are answered in order.
    {Ev::storeSongBank, "storeSongBank", 3,
     [] (Session& s)
     {
         const bool open = s.editor.storeSongPanel.isVisible();
         return !s.windowShown() && (open || (s.editor.connected && !s.padAnswerAwaited()))
                && !s.listRequestMayCross();
     },
     [] (Session&, std::mt19937& rng) {
         return Event{Ev::storeSongBank, pick (rng, SongDirectory::editBank)};
     },
     [] (Session& s, const Event& e)
     {
         s.musicianEvent = true;
         if (!s.editor.storeSongPanel.isVisible())
         {
             s.showPage (s.editor.songTabButton);
             s.editor.songStoreButton.setToggleState (true, juce::dontSendNotification);
             s.editor.buttonClicked (&s.editor.songStoreButton);
             s.storePanelParts = s.partsShown();
         }
         s.editor.storeSongBankComboBox.setSelectedItemIndex (e.a, juce::sendNotificationSync);
     }},
    {Ev::storeSongCancel, "storeSongCancel", 1,
     [] (Session& s) { return !s.windowShown() && s.editor.storeSongPanel.isVisible(); }, plain<Ev::storeSongCancel>,
     [] (Session& s, const Event&)
     {
         s.musicianEvent = true;
         s.editor.buttonClicked (&s.editor.storeSongCancelButton);
     }},
    // CONFIRM stores the parts the panel was opened on, at the place it names; its answer is a song
    // position (see songBank).
    {Ev::storeSongConfirm, "storeSongConfirm", 2,
     [] (Session& s)
     { return !s.windowShown() && s.editor.storeSongPanel.isVisible() && !s.positionRequestMayCross(); },
     plain<Ev::storeSongConfirm>,
     [] (Session& s, const Event&)
     {
         s.musicianEvent = true;
         const int bank = s.editor.storeSongBankComboBox.getSelectedItemIndex();
         const int slot = s.editor.storeSongLocationComboBox.getSelectedItemIndex();
         const bool connected = s.editor.connected;
         s.editor.buttonClicked (&s.editor.storeSongConfirmButton);
         s.carry();
         const auto* stored = s.instrument.state.song (bank, slot);
         if (!connected || s.editor.storeSongPanel.isVisible() || stored == nullptr)
             return; // nothing stored, or CONFIRM waits for the list's places
         for (int part = 0; part < SongLayout::numSongParts; ++part)
             if (const int shown = s.storePanelParts[(size_t)part]; shown >= 0 && stored->partProgram (part) != shown)
             {
                 s.storeProblem = "LIST " + std::to_string (bank + 1) + " song " + std::to_string (slot + 1)
                                  + " part " + std::to_string (part + 1) + " holds program "
                                  + std::to_string (stored->partProgram (part)) + ", the panel was opened on "
                                  + std::to_string (shown);
                 return;
             }
     }},
    {Ev::queuedThen, "queuedThen", 2,
     [] (Session& s) { return s.timerRunning (MainComponent::replyTimeoutTimer) || s.reachable(); },
     [] (Session& s, std::mt19937& rng)
     {
         std::vector<int> possible;
         if (s.timerRunning (MainComponent::replyTimeoutTimer))
             possible.push_back (0);
         if (s.reachable())
             possible.push_back (s.tabOn() ? 1 : 2);
         return Event{Ev::queuedThen, possible[(size_t)pick (rng, (int)possible.size())]};
     },
     [] (Session& s, const Event& e)
     {
         s.instrument.faults.holdReplies = false;
         s.instrument.releaseHeldReplies();
         s.panelChangeOnItsWay = s.panelSongOnItsWay = s.partReportOnItsWay = false;
         s.wire.pump(); // posted to the message thread, not yet handled
         if (e.a == 0)
             s.editor.timerCallback (MainComponent::replyTimeoutTimer);
         else
         {
             if (e.a == 2)
                 s.sentAtCancel.reset();
             s.clickConnect (e.a == 2);
         }
     }},
};

const Kind& kindOf (Ev ev)
{
    return *std::find_if (std::begin (kinds), std::end (kinds), [ev] (const Kind& kind) { return kind.ev == ev; });
}

std::string textOf (const std::vector<Event>& events)
{
    std::string text;
    for (const auto& e : events)
    {
        const int args[] = {e.a, e.b, e.c};
        int shown = 3;
        while (shown > 0 && args[shown - 1] == 0)
            --shown;
        text += text.empty() ? "{Ev::" : ", {Ev::";
        text += kindOf (e.ev).name;
        for (int i = 0; i < shown; ++i)
            text += ", " + std::to_string (args[i]);
        text += "}";
    }
    return text;
}

Event drawEvent (Session& s, std::mt19937& rng)
{
    int total = 0;
    for (const auto& kind : kinds)
        total += kind.possible (s) ? kind.weight : 0;
    int chosen = pick (rng, total);
    for (const auto& kind : kinds)
    {
        if (!kind.possible (s))
            continue;
        if (chosen < kind.weight)
            return kind.draw (s, rng);
        chosen -= kind.weight;
    }
    return {Ev::hold}; // not reached: "release" or "hold" is always possible
}

//==============================================================================
struct Outcome
{
    std::string problem;       // empty when every check held
    std::vector<Event> events; // the events run, up to the failing one
};

std::string checkOf (const std::string& problem) { return problem.substr (0, problem.find (':')); }

/** Runs events on a fresh editor and instrument, checking after each and at the end. The events come from a
    list, or are drawn from a seed while the list lasts. */
Outcome play (const std::vector<Event>& list, std::optional<uint32_t> seed = std::nullopt, int count = 0)
{
    Session session;
    std::mt19937 rng (seed.value_or (0));
    Outcome outcome;
    const size_t length = seed.has_value() ? (size_t)count : list.size();
    for (size_t i = 0; i < length; ++i)
    {
        const auto event = seed.has_value() ? drawEvent (session, rng) : list[i];
        outcome.events.push_back (event);
        if (!kindOf (event.ev).possible (session))
        {
            outcome.problem = std::string ("replay: ") + kindOf (event.ev).name + " cannot happen here";
            return outcome;
        }
        session.musicianEvent = false;
        kindOf (event.ev).run (session, event);
        session.carry();
        if (std::getenv ("KESTOVA_LINK_TRACE") != nullptr)
            std::cout << textOf ({event}) << ": " << session.state() << "\n";
        outcome.problem = session.problem();
        if (!outcome.problem.empty())
            return outcome;
    }
    outcome.problem = session.finish();
    return outcome;
}

/** The shortest list found by leaving out runs of events, then single ones, that still fails the same check. */
std::vector<Event> shrink (std::vector<Event> events, const std::string& check)
{
    for (size_t chunk = events.size() / 2; chunk > 0; chunk /= 2)
        for (size_t first = 0; first + chunk <= events.size();)
        {
            auto fewer = events;
            fewer.erase (fewer.begin() + (long)first, fewer.begin() + (long)(first + chunk));
            if (checkOf (play (fewer).problem) == check)
                events = fewer;
            else
                first += chunk;
        }
    return events;
}

int environmentNumber (const char* name, int fallback)
{
    const char* text = std::getenv (name);
    return text != nullptr && std::atoi (text) > 0 ? std::atoi (text) : fallback;
}

//==============================================================================
/** Sequences that seeds found failing, shrunk, each replayed through the same checks. */
struct Row
{
    const char* name;
    std::vector<Event> events;
};

const Row rows[] = {
    {"a time-out after the dump's data, its end late", {{Ev::lateEnd, 1}, {Ev::connect}, {Ev::timeOut}}},
    {"a time-out after a dump cut short among its program names",
     {{Ev::cutShort, 323}, {Ev::connect}, {Ev::timeOut}}},
    {"a time-out after a dump cut short after its module versions",
     {{Ev::cutShort, 3}, {Ev::connect}, {Ev::timeOut}}},
    {"Cancel while the dump's end is late",
     {{Ev::lateEnd, 1}, {Ev::connect}, {Ev::cancel}}},
    {"Cancel of an attempt after a system value changed on the panel",
     {{Ev::connect}, {Ev::lateEnd, 1}, {Ev::tabOff}, {Ev::panelSystem, 12, 4}, {Ev::connect}, {Ev::cancel}}},
    {"a program chosen on the panel after Cancel",
     {{Ev::connect}, {Ev::tabOff}, {Ev::lateEnd, 1}, {Ev::connect}, {Ev::cancel}, {Ev::panelProgram, 131}}},
    {"two attempts cancelled before their version answers, which come late",
     {{Ev::hold}, {Ev::connect}, {Ev::cancel}, {Ev::connect}, {Ev::cancel}, {Ev::release}}},
    {"a failed attempt's late version answer arriving in the next attempt",
     {{Ev::hold}, {Ev::connect}, {Ev::timeOut}, {Ev::connect}, {Ev::release}}},
    {"a failed attempt's late end, which the instrument sends before the next attempt's answers",
     {{Ev::connect},
      {Ev::tabOff},
      {Ev::lateEnd, 1},
      {Ev::connect},
      {Ev::timeOut},
      {Ev::lateEnd},
      {Ev::cutShort, 83},
      {Ev::fader, 0, 19},
      {Ev::connect},
      {Ev::release}}},
    {"a cancelled attempt's late end before the next attempt's version answer",
     {{Ev::lateEnd, 1}, {Ev::connect}, {Ev::cancel}, {Ev::lateEnd}, {Ev::connect}, {Ev::release}}},
    {"a fader moved after Cancel, then the late end", {{Ev::lateEnd, 1}, {Ev::connect}, {Ev::cancel}, {Ev::fader, 0, 12}, {Ev::release}}},
    {"the song list edited after Cancel (its page already shown), then the late end",
     {{Ev::connect},
      {Ev::songEdit, 4, 5},
      {Ev::tabOff},
      {Ev::lateEnd, 1},
      {Ev::connect},
      {Ev::cancel},
      {Ev::songEdit, 4, 10},
      {Ev::release}}},
    {"the song edit panel opened after Cancel, then the late end, then STORE",
     {{Ev::lateEnd, 1}, {Ev::connect}, {Ev::cancel}, {Ev::songEdit, 4, 0}, {Ev::release}, {Ev::songStore}}},
    {"a dump cut short, then the time-out", {{Ev::cutShort, 300}, {Ev::connect}, {Ev::timeOut}}},
    {"the dump's data reversed", {{Ev::order, 1}, {Ev::connect}}},
    {"the dump's data shuffled, its end late after Cancel",
     {{Ev::order, 7}, {Ev::lateEnd, 1}, {Ev::connect}, {Ev::cancel}, {Ev::release}}},
    {"a dump sent while connected renames the current program", {{Ev::connect}, {Ev::panelDump, 37}}},
    {"the version answer and the dump wait when the time-out fails the attempt",
     {{Ev::hold}, {Ev::connect}, {Ev::queuedThen}}},
    {"a dump sent on its own just after the attempt's late end", {{Ev::lateEnd, 1}, {Ev::queuedThen, 2}, {Ev::panelDump, 37}, {Ev::release}}},
    {"a keep-alive answer arriving in the next attempt after Cancel",
     {{Ev::connect}, {Ev::hold}, {Ev::keepAlive}, {Ev::tabOff}, {Ev::connect}, {Ev::cancel}, {Ev::release}}},
    {"firmware too old", {{Ev::version, 1}, {Ev::connect}, {Ev::cancel}}},
    {"a fader moved after Cancel, then the late end while a save's question waits",
     {{Ev::hold}, {Ev::lateEnd, 1}, {Ev::connect}, {Ev::release}, {Ev::cancel}, {Ev::fader, 3, 101}, {Ev::save, 1, 1, 1}}},
    {"a fader left where it was after Cancel, then the late end connects",
     {{Ev::hold}, {Ev::lateEnd, 1}, {Ev::connect}, {Ev::release}, {Ev::cancel}, {Ev::fader, 3, 100}, {Ev::save, 1, 1, 1}}},
    {"a program chosen on the panel just after the dump's end",
     {{Ev::hold}, {Ev::connect}, {Ev::release, 1}, {Ev::panelProgram, 232}, {Ev::release}}},
    {"LIST 2, LIST 7 and LIST 2 chosen before any answer",
     {{Ev::connect}, {Ev::hold}, {Ev::songBank, 1}, {Ev::songBank, 6}, {Ev::songBank, 1}, {Ev::release}}},
    {"a part choice, a part button, a song click and a pad while a bank's answer is on its way",
     {{Ev::connect},
      {Ev::hold},
      {Ev::songBank, 6},
      {Ev::songPart, 1, 100},
      {Ev::songPart, 2, 0, 1},
      {Ev::songClick, 5},
      {Ev::pad, 3},
      {Ev::release},
      {Ev::songPart, 1, 100}}},
    {"the store song panel's list chosen twice before the answers, then CONFIRM",
     {{Ev::connect}, {Ev::hold}, {Ev::storeSongBank, 6}, {Ev::storeSongBank, 7}, {Ev::release}, {Ev::storeSongConfirm}}},
    {"the store song panel's list chosen just before a dump sent on its own",
     {{Ev::connect}, {Ev::hold}, {Ev::storeSongBank, 7}, {Ev::panelDump, 37}, {Ev::release}}},
    {"the bank list, then the source list, answered together",
     {{Ev::connect}, {Ev::songEdit, 4, 5}, {Ev::hold}, {Ev::songBank, 2}, {Ev::sourceBank, 8}, {Ev::release}}},
    {"a song dropped into the edited list, then STORE",
     {{Ev::connect}, {Ev::songEdit, 4, 5}, {Ev::songDrop, 7, 3}, {Ev::songStore}}},
    {"a song dropped into the edited list after Cancel, then the late end",
     {{Ev::connect},
      {Ev::songEdit, 4, 5},
      {Ev::tabOff},
      {Ev::lateEnd, 1},
      {Ev::connect},
      {Ev::cancel},
      {Ev::songDrop, 7, 3},
      {Ev::release}}},
    {"EDIT LIST edited, then a dump sent on its own, then STORE",
     {{Ev::connect}, {Ev::songEdit, 4, 5}, {Ev::panelDump, 37}, {Ev::songStore}}},
    {"a song clicked after a dump's position report, before its late end",
     {{Ev::lateEnd, 1},
      {Ev::queuedThen, 2},
      {Ev::timeOut},
      {Ev::panelSong, 1, 6},
      {Ev::songEdit, 2, 36},
      {Ev::connect},
      {Ev::cancel},
      {Ev::panelDump, 95},
      {Ev::release},
      {Ev::songClick, 12},
      {Ev::release}}},
    {"a bank chosen after a dump's position report, its answer behind the dump's late end",
     {{Ev::cutShort, 648},
      {Ev::connect},
      {Ev::timeOut},
      {Ev::connect},
      {Ev::hold},
      {Ev::cancel},
      {Ev::cutShort, -1},
      {Ev::connect},
      {Ev::cancel},
      {Ev::panelDump, 37},
      {Ev::lateEnd, 1},
      {Ev::release},
      {Ev::songBank, 3},
      {Ev::release}}},
    {"a song stored into the list the EDIT LIST panel's source list shows",
     {{Ev::connect}, {Ev::hold}, {Ev::songEdit, 2, 22}, {Ev::storeSongBank, 7}, {Ev::storeSongBank, 4}, {Ev::release}, {Ev::storeSongConfirm}}},
    {"a dump sent on its own just before the store song panel asks for the list of the current song",
     {{Ev::connect}, {Ev::storeSongBank, 2}, {Ev::hold}, {Ev::panelDump, 37}, {Ev::storeSongBank, 4}, {Ev::release}}},
    {"a bank chosen after Cancel, then the late end connects", {{Ev::lateEnd, 1}, {Ev::connect}, {Ev::cancel}, {Ev::songBank, 4}, {Ev::release}}},
    {"the link switched off while a bank's answer is on its way, then a song chosen on the panel",
     {{Ev::connect}, {Ev::hold}, {Ev::songBank, 6}, {Ev::tabOff}, {Ev::release}, {Ev::connect}, {Ev::panelSong, 2, 5}}},
    {"the EDIT LIST panel opened afresh while its source list's answer is on its way",
     {{Ev::queuedThen, 2}, {Ev::hold}, {Ev::songEdit, 5, 7}, {Ev::sourceBank, 2}, {Ev::fader, 6, 58}, {Ev::songEdit, 1, 18}, {Ev::release, 1}}},
};

TEST (LinkSequence, RandomSequencesKeepBothSidesAndTheWindowAgreed)
{
    const int only = environmentNumber ("KESTOVA_LINK_SEED", 0);
    const int seeds = only > 0 ? 1 : environmentNumber ("KESTOVA_LINK_SEEDS", defaultSeeds);
    const bool shrinking = std::getenv ("KESTOVA_LINK_SHRINK") != nullptr;
    size_t eventsRun = 0;
    int failed = 0;

    for (uint32_t seed = only > 0 ? (uint32_t)only : 1; seed < (uint32_t)(only > 0 ? only + 1 : seeds + 1); ++seed)
    {
        const auto outcome = play ({}, seed, eventsPerSeed);
        eventsRun += outcome.events.size();
        if (outcome.problem.empty())
            continue;

        ++failed;
        ADD_FAILURE() << "seed " << seed << ", after event " << outcome.events.size() << ": " << outcome.problem
                      << "\n  events: " << textOf (outcome.events);
        if (shrinking)
        {
            const auto shortest = shrink (outcome.events, checkOf (outcome.problem));
            std::cout << "seed " << seed << " shrunk to " << shortest.size() << " events (" << play (shortest).problem
                      << "):\n  " << textOf (shortest) << "\n";
        }
    }
    std::cout << "LinkSequence: " << seeds << " seeds of up to " << eventsPerSeed << " events, " << eventsRun
              << " events run, " << failed << " sequences failed\n";
}

TEST (LinkSequence, RecordedSequencesReplay)
{
    for (const auto& row : rows)
    {
        const auto outcome = play (row.events);
        EXPECT_EQ (outcome.problem, "") << row.name << ", after event " << outcome.events.size()
                                        << "\n  events: " << textOf (outcome.events);
    }
}
} // namespace linkSequence
