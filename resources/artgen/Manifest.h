/*
 * Lists every picture the editor uses as a constexpr table: each row gives an id, exact size,
 * alpha flag, role, state, caption and accent colour. Constants for the knob-strip frames and the
 * keyboard keys come after the table. Row order carries meaning: artgen paints the pictures in
 * this order, names PNG file i after row i's id, and ContactSheet pairs image i with row i. find
 * looks a row up by id with a linear scan. State tells apart the variants of a role, and in some
 * roles that variant is not a button state.
 */
#pragma once

// The editor's pictures: one row per picture, the single source for the artwork generator, for the
// runtime lookup (Artwork::get) and for the artwork tests. Plain data, no JUCE, so that both the
// generator and the editor library can include it.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ArtworkManifest
{
/** What a picture is for; it also chooses the painter that draws it. */
enum class Role : std::uint8_t
{
    // One row uses this role, header.background: opaque and 1024 x 78, which is also the height of
    // every tab picture.
    headerBackground, // the header across the window
    // Six tabs, each with normal, over and down rows at 104 x 78, all opaque; these are the only
    // rows with State::over. Among the tabs, only CONNECT sets an accent, 0xFFE29047.
    tab,              // header tab, three states
    // indicator.off uses State::normal and indicator.on uses State::down; both are 35 x 18 with
    // alpha and have an empty caption.
    indicator,        // connection indicator, unlit and lit
    // Two opaque 1024 x 71 rows, strip.program and strip.timbre, each captioned with its page
    // name.
    strip,            // PROGRAM / TIMBRE strip under the header
    // One opaque 134 x 566 row; 134 + 890, the panel width, gives 1024, the width of the header
    // and the strips.
    column,           // left column behind the section buttons
    // Ten sections with a normal and a down row each, all 132 x 46 with alpha; the SOUND
    // COLLECTION caption holds a line break.
    columnButton,     // section and timbre-type buttons
    // lamp.off is State::normal and lamp.on is State::down; both are 14 x 11 with alpha and have
    // no caption.
    lamp,             // small indicator lamp on a section button
    // UNIT 1 and UNIT 2, each in normal and down, at 86 x 34 with alpha.
    unitButton,       // unit 1 / unit 2 tabs
    // Three widths share a height of 38: 76 for STORE, SAVE and LOAD, 96 for the SEQ and EDIT LIST
    // buttons, and 134 for RESONANCE. Only STORE and RESONANCE carry accents.
    actionButton,     // STORE, SAVE, LOAD and similar
    // The - and + buttons in normal and down, 48 x 38 with alpha.
    stepButton,       // - and +
    // Used by switch.onoff, switch.enable, switch.split and mixer.onoff, in three sizes and each
    // with an accent. The caption can change with the state (OFF on the normal row, ON on the down
    // row), while SPLIT keeps one caption for both.
    switchButton,     // on/off style switches with a caption
    // switch.rocker.off and .on, 82 x 137 with alpha; both rows have an empty caption.
    rockerSwitch,     // tall rocker with a lamp
    // switch.synth.off and .on, 44 x 60 with alpha and empty captions.
    lampSwitch,       // push switch with a lamp
    // Seventeen opaque rows: ten PROGRAM sections and seven TIMBRE panels. The tine, reed and
    // grand panels share one caption, so those rows differ only by id.
    panel,            // 890 x 566 section and timbre panels
    // Six opaque rows with empty captions, ranging in height from 614 (content.apiano) to 1528
    // (content.synth).
    content,          // scrolled section content, 850 wide
    // State picks the form here. The 13 full panels are State::normal, captioned with the effect
    // name, with heights of 302 plus a multiple of 78. The 12 short forms are State::down, all 850
    // x 224, each with two '|'-separated captions.
    effectPanel,      // effect panel, full or short form
    // Six opaque 866 x 74 rows; the SOUND COLLECTION and EXTERNAL rows use '|' to give each of
    // their two units a caption.
    keyRangeRow,      // one section's row on the KEY RANGE panel
    // keyrange.zone and keyrange.split, both 715 x 87, each with two '|'-separated captions.
    keyRangeSubPanel, // zone range / split sub-panel of KEY RANGE
    // One row, 1026 x 30: 128 keys of 8 pixels fill 1024 columns, which leaves 2 more.
    keyboard,         // keyboard strip, 8 pixels per key
    // Same 1026 width as the keyboard and 32 high, with alpha. The plain bar is State::normal with
    // accent 0xFFA0A8B4; the selected bar is State::down with 0xFF388AF9.
    rangeBar,         // bar over the keys of a range
    // Two rows, both State::normal: the vertical thumb at 36 x 30 and the horizontal thumb at 30 x
    // 40.
    thumb,            // slider thumbs
    // knob.unipolar is State::normal and knob.bipolar is State::down, both 62 x 7680 with accent
    // 0xFFE29047; ContactSheet shows only frames 0, 32, 64, 96 and 127 of them.
    knobStrip,        // 128-frame knob filmstrip
    // SAVE PRESET and LOAD PRESET in normal and down, 85 x 40 with alpha, each caption broken over
    // two lines.
    presetButton,     // SAVE PRESET / LOAD PRESET
    // Six selectors, each with a normal and a down row, at 76 x 36 with alpha.
    selectorButton,   // OSC 1/2, AMP/MOD ENV, LFO 1/2
    // Three voice modes and two noise types, each in normal and down, at 52 x 20 with alpha.
    miniButton,       // voice mode and noise type
    // Four opaque rows: synth.overlay.osc2 and .modenv at 534 x 87, synth.overlay.lfo2 at 763 x
    // 87, and timbre.resonance at 410 x 370 with a RESONANCE caption.
    overlay,          // strips that cover a band of the SYNTH-8 content
    // Three 22 x 21 rows with alpha, captioned 1+2, 1 and 2.
    smallLabel,       // pitch destination pictures
    // One opaque 330 x 60 row, effect.preset.placeholder, with a caption of its own.
    placeholder,      // stands in for a missing control
    // Three opaque rows with empty captions: timbre.layercover at 400 x 60, effect.tremolo.cover
    // at 425 x 78 and effect.wah.synccover at 130 x 45.
    cover,            // plain cover over a row or a caption
    // Four opaque 160 x 68 rows, two for WAH and two for RING MOD, each carrying its caption.
    captionCover,     // cover that carries a replacement caption
    // Five opaque 480 x 320 rows, one for each STORE confirmation, with the panel title as
    // caption.
    confirmPanel,     // 480 x 320 confirmation panels
    // CONFIRM, CANCEL and OK in normal and down, 96 x 38 with alpha.
    panelButton,      // CONFIRM, CANCEL, OK
    // page.songlist, page.songedit and page.live are 1024 x 638; page.system is 1024 x 637.
    pageBackground,   // full-width page backgrounds
    // Two 410 x 70 rows with alpha and empty captions. Only the accent changes with the state:
    // 0xFF8A8D93 on normal and 0xFF388AF9 on down, the same as the selected range bar.
    partButton,       // song part row button
    // Six list actions, each with a normal and a down row, at 121 x 38 with alpha.
    editButton,       // song list edit buttons
    // Four LIVE modes and MIXER, each in normal and down, at 76 x 62 with alpha; the four mode
    // captions break over two lines.
    modeButton,       // LIVE mode and mixer buttons
    // Two opaque rows: live.songbackdrop at 308 x 468 with no caption, and live.mixerbackdrop at
    // 932 x 604 captioned MIXER.
    backdrop,         // LIVE page backdrops
    // Six opaque rows, 470 high, each with a different accent. The SC and EXT strips are 160 wide
    // with two '|' captions; the others are 80 wide with one caption.
    mixerStrip,       // mixer channel strip, 80 wide per unit
    // One opaque 970 x 834 row with an empty caption.
    systemContent     // SYSTEM settings content
};

/** The state a picture shows: off/normal, mouse-over, or on/down. */
enum class State : std::uint8_t
{
    // Every role has at least one State::normal row; the panels, covers, contents and pages use no
    // other state.
    normal,
    // Only the tab rows use this state.
    over,
    // Marks the pressed, lit or on picture. In the effect panels it marks the short form instead,
    // and in the knob strips the bipolar strip.
    down
};

// One manifest row; because the table is constexpr, all of its strings are literals that live for
// the whole program.
struct Picture
{
    // artgen writes each picture to id + ".png". find returns the first row whose id matches, so a
    // repeated id would leave the later rows unreachable through find.
    const char* id;     // short, stable, dotted lowercase
    // ContactSheet prints these numbers under each picture; for knob strips they give the full
    // strip size, not the size of the preview shown.
    int width, height;  // exact pixel size
    // ContactSheet shows this flag as ", alpha" in the details line; the rows without it include
    // all panels, pages, contents and covers.
    bool alpha;         // with an alpha channel (drawn over other pictures)
    // ContactSheet tests only for Role::knobStrip, which it uses to replace the strip with its
    // preview.
    Role role;
    // Pairs of rows often differ only here and in the id, as section.common.normal and
    // section.common.down do.
    State state;
    // The '|' form appears in the key range rows and sub-panels, the short effect panels and the
    // two-unit mixer strips.
    const char* caption; // text drawn on the picture; '\n' breaks a line, '|' separates units
    // Every nonzero accent in the table has the alpha byte FF. Rows of one control share an
    // accent, except the range bars and part buttons, whose accent changes with the state.
    std::uint32_t accent; // 0xAARRGGBB, 0 = the role's default colour
};

// artgen paints the pictures in this order and takes the id and role for image i from row i, both
// when writing the PNG files and when building the contact sheet tiles.
constexpr Picture pictures[] = {
    // Header
    { "header.background", 1024, 78, false, Role::headerBackground, State::normal, "KESTOVA EDITOR", 0 },
    { "tab.live.normal", 104, 78, false, Role::tab, State::normal, "LIVE", 0 },
    { "tab.live.over", 104, 78, false, Role::tab, State::over, "LIVE", 0 },
    { "tab.live.down", 104, 78, false, Role::tab, State::down, "LIVE", 0 },
    { "tab.song.normal", 104, 78, false, Role::tab, State::normal, "SONG", 0 },
    { "tab.song.over", 104, 78, false, Role::tab, State::over, "SONG", 0 },
    { "tab.song.down", 104, 78, false, Role::tab, State::down, "SONG", 0 },
    { "tab.program.normal", 104, 78, false, Role::tab, State::normal, "PROGRAM", 0 },
    { "tab.program.over", 104, 78, false, Role::tab, State::over, "PROGRAM", 0 },
    { "tab.program.down", 104, 78, false, Role::tab, State::down, "PROGRAM", 0 },
    { "tab.timbre.normal", 104, 78, false, Role::tab, State::normal, "TIMBRE", 0 },
    { "tab.timbre.over", 104, 78, false, Role::tab, State::over, "TIMBRE", 0 },
    { "tab.timbre.down", 104, 78, false, Role::tab, State::down, "TIMBRE", 0 },
    { "tab.system.normal", 104, 78, false, Role::tab, State::normal, "SYSTEM", 0 },
    { "tab.system.over", 104, 78, false, Role::tab, State::over, "SYSTEM", 0 },
    { "tab.system.down", 104, 78, false, Role::tab, State::down, "SYSTEM", 0 },
    { "tab.connect.normal", 104, 78, false, Role::tab, State::normal, "CONNECT", 0xFFE29047 },
    { "tab.connect.over", 104, 78, false, Role::tab, State::over, "CONNECT", 0xFFE29047 },
    { "tab.connect.down", 104, 78, false, Role::tab, State::down, "CONNECT", 0xFFE29047 },
    { "indicator.off", 35, 18, true, Role::indicator, State::normal, "", 0 },
    { "indicator.on", 35, 18, true, Role::indicator, State::down, "", 0 },

    // PROGRAM and TIMBRE frame
    { "strip.program", 1024, 71, false, Role::strip, State::normal, "PROGRAM", 0 },
    { "strip.timbre", 1024, 71, false, Role::strip, State::normal, "TIMBRE", 0 },
    { "column", 134, 566, false, Role::column, State::normal, "", 0 },
    { "section.common.normal", 132, 46, true, Role::columnButton, State::normal, "COMMON", 0 },
    { "section.common.down", 132, 46, true, Role::columnButton, State::down, "COMMON", 0 },
    { "section.keyrange.normal", 132, 46, true, Role::columnButton, State::normal, "KEY RANGE", 0 },
    { "section.keyrange.down", 132, 46, true, Role::columnButton, State::down, "KEY RANGE", 0 },
    { "section.epiano.normal", 132, 46, true, Role::columnButton, State::normal, "E.PIANO", 0 },
    { "section.epiano.down", 132, 46, true, Role::columnButton, State::down, "E.PIANO", 0 },
    { "section.apiano.normal", 132, 46, true, Role::columnButton, State::normal, "A.PIANO", 0 },
    { "section.apiano.down", 132, 46, true, Role::columnButton, State::down, "A.PIANO", 0 },
    { "section.clavi.normal", 132, 46, true, Role::columnButton, State::normal, "CLAVI", 0 },
    { "section.clavi.down", 132, 46, true, Role::columnButton, State::down, "CLAVI", 0 },
    { "section.soundcollection.normal", 132, 46, true, Role::columnButton, State::normal, "SOUND\nCOLLECTION", 0 },
    { "section.soundcollection.down", 132, 46, true, Role::columnButton, State::down, "SOUND\nCOLLECTION", 0 },
    { "section.external.normal", 132, 46, true, Role::columnButton, State::normal, "EXTERNAL", 0 },
    { "section.external.down", 132, 46, true, Role::columnButton, State::down, "EXTERNAL", 0 },
    { "section.synth.normal", 132, 46, true, Role::columnButton, State::normal, "SYNTH-8", 0 },
    { "section.synth.down", 132, 46, true, Role::columnButton, State::down, "SYNTH-8", 0 },
    { "section.effects.normal", 132, 46, true, Role::columnButton, State::normal, "EFFECTS", 0 },
    { "section.effects.down", 132, 46, true, Role::columnButton, State::down, "EFFECTS", 0 },
    { "section.reverb.normal", 132, 46, true, Role::columnButton, State::normal, "REVERB", 0 },
    { "section.reverb.down", 132, 46, true, Role::columnButton, State::down, "REVERB", 0 },
    { "lamp.off", 14, 11, true, Role::lamp, State::normal, "", 0 },
    { "lamp.on", 14, 11, true, Role::lamp, State::down, "", 0 },
    { "unit.1.normal", 86, 34, true, Role::unitButton, State::normal, "UNIT 1", 0 },
    { "unit.1.down", 86, 34, true, Role::unitButton, State::down, "UNIT 1", 0 },
    { "unit.2.normal", 86, 34, true, Role::unitButton, State::normal, "UNIT 2", 0 },
    { "unit.2.down", 86, 34, true, Role::unitButton, State::down, "UNIT 2", 0 },

    // Action buttons (STORE is shared by the five store buttons)
    { "action.store.normal", 76, 38, true, Role::actionButton, State::normal, "STORE", 0xFF8E2020 },
    { "action.store.down", 76, 38, true, Role::actionButton, State::down, "STORE", 0xFF8E2020 },
    { "action.save.normal", 76, 38, true, Role::actionButton, State::normal, "SAVE", 0 },
    { "action.save.down", 76, 38, true, Role::actionButton, State::down, "SAVE", 0 },
    { "action.load.normal", 76, 38, true, Role::actionButton, State::normal, "LOAD", 0 },
    { "action.load.down", 76, 38, true, Role::actionButton, State::down, "LOAD", 0 },
    { "action.loadseq.normal", 96, 38, true, Role::actionButton, State::normal, "LOAD SEQ", 0 },
    { "action.loadseq.down", 96, 38, true, Role::actionButton, State::down, "LOAD SEQ", 0 },
    { "action.saveseq.normal", 96, 38, true, Role::actionButton, State::normal, "SAVE SEQ", 0 },
    { "action.saveseq.down", 96, 38, true, Role::actionButton, State::down, "SAVE SEQ", 0 },
    { "action.storeseq.normal", 96, 38, true, Role::actionButton, State::normal, "STORE SEQ", 0 },
    { "action.storeseq.down", 96, 38, true, Role::actionButton, State::down, "STORE SEQ", 0 },
    { "action.editlist.normal", 96, 38, true, Role::actionButton, State::normal, "EDIT LIST", 0 },
    { "action.editlist.down", 96, 38, true, Role::actionButton, State::down, "EDIT LIST", 0 },
    { "action.resonance.normal", 134, 38, true, Role::actionButton, State::normal, "RESONANCE", 0xFFD6D6D6 },
    { "action.resonance.down", 134, 38, true, Role::actionButton, State::down, "RESONANCE", 0xFFD6D6D6 },

    // Step buttons and switches
    { "step.minus.normal", 48, 38, true, Role::stepButton, State::normal, "-", 0 },
    { "step.minus.down", 48, 38, true, Role::stepButton, State::down, "-", 0 },
    { "step.plus.normal", 48, 38, true, Role::stepButton, State::normal, "+", 0 },
    { "step.plus.down", 48, 38, true, Role::stepButton, State::down, "+", 0 },
    { "switch.onoff.off", 92, 38, true, Role::switchButton, State::normal, "OFF", 0xFFE29047 },
    { "switch.onoff.on", 92, 38, true, Role::switchButton, State::down, "ON", 0xFFE29047 },
    { "switch.enable.off", 62, 44, true, Role::switchButton, State::normal, "OFF", 0xFFD9362B },
    { "switch.enable.on", 62, 44, true, Role::switchButton, State::down, "ON", 0xFFD9362B },
    { "switch.split.off", 82, 37, true, Role::switchButton, State::normal, "SPLIT", 0xFFE29047 },
    { "switch.split.on", 82, 37, true, Role::switchButton, State::down, "SPLIT", 0xFFE29047 },
    { "switch.rocker.off", 82, 137, true, Role::rockerSwitch, State::normal, "", 0 },
    { "switch.rocker.on", 82, 137, true, Role::rockerSwitch, State::down, "", 0 },
    { "switch.synth.off", 44, 60, true, Role::lampSwitch, State::normal, "", 0 },
    { "switch.synth.on", 44, 60, true, Role::lampSwitch, State::down, "", 0 },

    // PROGRAM section panels (890 x 566)
    { "panel.common", 890, 566, false, Role::panel, State::normal, "COMMON", 0 },
    { "panel.keyrange", 890, 566, false, Role::panel, State::normal, "KEY RANGE", 0 },
    { "panel.epiano", 890, 566, false, Role::panel, State::normal, "E.PIANO", 0 },
    { "panel.apiano", 890, 566, false, Role::panel, State::normal, "A.PIANO", 0 },
    { "panel.clavi", 890, 566, false, Role::panel, State::normal, "CLAVI", 0 },
    { "panel.soundcollection", 890, 566, false, Role::panel, State::normal, "SOUND COLLECTION", 0 },
    { "panel.external", 890, 566, false, Role::panel, State::normal, "EXTERNAL", 0 },
    { "panel.synth", 890, 566, false, Role::panel, State::normal, "SYNTH-8", 0 },
    { "panel.effects", 890, 566, false, Role::panel, State::normal, "EFFECTS", 0 },
    { "panel.reverb", 890, 566, false, Role::panel, State::normal, "REVERB", 0 },

    // TIMBRE panels (890 x 566)
    { "panel.timbre.empty", 890, 566, false, Role::panel, State::normal, "TIMBRE", 0 },
    { "panel.timbre.tine", 890, 566, false, Role::panel, State::normal, "E.PIANO TIMBRE", 0 },
    { "panel.timbre.reed", 890, 566, false, Role::panel, State::normal, "E.PIANO TIMBRE", 0 },
    { "panel.timbre.grand", 890, 566, false, Role::panel, State::normal, "E.PIANO TIMBRE", 0 },
    { "panel.timbre.apiano", 890, 566, false, Role::panel, State::normal, "A.PIANO TIMBRE", 0 },
    { "panel.timbre.clavi", 890, 566, false, Role::panel, State::normal, "CLAVI TIMBRE", 0 },
    { "panel.timbre.soundcollection", 890, 566, false, Role::panel, State::normal, "SOUND COLLECTION", 0 },
    { "timbre.layercover", 400, 60, false, Role::cover, State::normal, "", 0 },
    { "timbre.resonance", 410, 370, false, Role::overlay, State::normal, "RESONANCE", 0 },

    // Scrolled section contents (850 wide)
    { "content.epiano", 850, 926, false, Role::content, State::normal, "", 0 },
    { "content.apiano", 850, 614, false, Role::content, State::normal, "", 0 },
    { "content.clavi", 850, 770, false, Role::content, State::normal, "", 0 },
    { "content.soundcollection", 850, 692, false, Role::content, State::normal, "", 0 },
    { "content.external", 850, 692, false, Role::content, State::normal, "", 0 },
    { "content.synth", 850, 1528, false, Role::content, State::normal, "", 0 },

    // KEY RANGE
    { "keyrange.row.epiano", 866, 74, false, Role::keyRangeRow, State::normal, "E.PIANO", 0 },
    { "keyrange.row.apiano", 866, 74, false, Role::keyRangeRow, State::normal, "A.PIANO", 0 },
    { "keyrange.row.clavi", 866, 74, false, Role::keyRangeRow, State::normal, "CLAVI", 0 },
    { "keyrange.row.soundcollection", 866, 74, false, Role::keyRangeRow, State::normal, "SC 1|SC 2", 0 },
    { "keyrange.row.external", 866, 74, false, Role::keyRangeRow, State::normal, "EXT 1|EXT 2", 0 },
    { "keyrange.row.synth", 866, 74, false, Role::keyRangeRow, State::normal, "SYNTH-8", 0 },
    { "keyrange.zone", 715, 87, false, Role::keyRangeSubPanel, State::normal, "Low Key|High Key", 0 },
    { "keyrange.split", 715, 87, false, Role::keyRangeSubPanel, State::normal, "Split Point|Zone Side", 0 },
    { "keyrange.keyboard", 1026, 30, false, Role::keyboard, State::normal, "", 0 },
    { "keyrange.bar", 1026, 32, true, Role::rangeBar, State::normal, "", 0xFFA0A8B4 },
    { "keyrange.bar.selected", 1026, 32, true, Role::rangeBar, State::down, "", 0xFF388AF9 },

    // Sliders and knobs
    { "slider.vertical.thumb", 36, 30, true, Role::thumb, State::normal, "", 0 },
    { "slider.horizontal.thumb", 30, 40, true, Role::thumb, State::normal, "", 0 },
    { "knob.unipolar", 62, 7680, true, Role::knobStrip, State::normal, "", 0xFFE29047 },
    { "knob.bipolar", 62, 7680, true, Role::knobStrip, State::down, "", 0xFFE29047 },

    // SYNTH-8
    { "synth.preset.save.normal", 85, 40, true, Role::presetButton, State::normal, "SAVE\nPRESET", 0 },
    { "synth.preset.save.down", 85, 40, true, Role::presetButton, State::down, "SAVE\nPRESET", 0 },
    { "synth.preset.load.normal", 85, 40, true, Role::presetButton, State::normal, "LOAD\nPRESET", 0 },
    { "synth.preset.load.down", 85, 40, true, Role::presetButton, State::down, "LOAD\nPRESET", 0 },
    { "synth.select.osc1.normal", 76, 36, true, Role::selectorButton, State::normal, "OSC 1", 0 },
    { "synth.select.osc1.down", 76, 36, true, Role::selectorButton, State::down, "OSC 1", 0 },
    { "synth.select.osc2.normal", 76, 36, true, Role::selectorButton, State::normal, "OSC 2", 0 },
    { "synth.select.osc2.down", 76, 36, true, Role::selectorButton, State::down, "OSC 2", 0 },
    { "synth.select.ampenv.normal", 76, 36, true, Role::selectorButton, State::normal, "AMP ENV", 0 },
    { "synth.select.ampenv.down", 76, 36, true, Role::selectorButton, State::down, "AMP ENV", 0 },
    { "synth.select.modenv.normal", 76, 36, true, Role::selectorButton, State::normal, "MOD ENV", 0 },
    { "synth.select.modenv.down", 76, 36, true, Role::selectorButton, State::down, "MOD ENV", 0 },
    { "synth.select.lfo1.normal", 76, 36, true, Role::selectorButton, State::normal, "LFO 1", 0 },
    { "synth.select.lfo1.down", 76, 36, true, Role::selectorButton, State::down, "LFO 1", 0 },
    { "synth.select.lfo2.normal", 76, 36, true, Role::selectorButton, State::normal, "LFO 2", 0 },
    { "synth.select.lfo2.down", 76, 36, true, Role::selectorButton, State::down, "LFO 2", 0 },
    { "synth.overlay.osc2", 534, 87, false, Role::overlay, State::normal, "", 0 },
    { "synth.overlay.modenv", 534, 87, false, Role::overlay, State::normal, "", 0 },
    { "synth.overlay.lfo2", 763, 87, false, Role::overlay, State::normal, "", 0 },
    { "synth.voice.poly.normal", 52, 20, true, Role::miniButton, State::normal, "POLY", 0 },
    { "synth.voice.poly.down", 52, 20, true, Role::miniButton, State::down, "POLY", 0 },
    { "synth.voice.mono.normal", 52, 20, true, Role::miniButton, State::normal, "MONO", 0 },
    { "synth.voice.mono.down", 52, 20, true, Role::miniButton, State::down, "MONO", 0 },
    { "synth.voice.legato.normal", 52, 20, true, Role::miniButton, State::normal, "LEGATO", 0 },
    { "synth.voice.legato.down", 52, 20, true, Role::miniButton, State::down, "LEGATO", 0 },
    { "synth.noise.white.normal", 52, 20, true, Role::miniButton, State::normal, "WHITE", 0 },
    { "synth.noise.white.down", 52, 20, true, Role::miniButton, State::down, "WHITE", 0 },
    { "synth.noise.pink.normal", 52, 20, true, Role::miniButton, State::normal, "PINK", 0 },
    { "synth.noise.pink.down", 52, 20, true, Role::miniButton, State::down, "PINK", 0 },
    { "synth.pitchdest.osc12", 22, 21, true, Role::smallLabel, State::normal, "1+2", 0 },
    { "synth.pitchdest.osc1", 22, 21, true, Role::smallLabel, State::normal, "1", 0 },
    { "synth.pitchdest.osc2", 22, 21, true, Role::smallLabel, State::normal, "2", 0 },

    // EFFECTS: 13 panels in full form, 12 short forms (Amp has only one form), covers and captions
    { "effect.preset.placeholder", 330, 60, false, Role::placeholder, State::normal, "No presets", 0 },
    { "effect.tremolo", 850, 458, false, Role::effectPanel, State::normal, "TREMOLO", 0 },
    { "effect.chorus", 850, 458, false, Role::effectPanel, State::normal, "CHORUS", 0 },
    { "effect.flanger", 850, 536, false, Role::effectPanel, State::normal, "FLANGER", 0 },
    { "effect.phaser", 850, 536, false, Role::effectPanel, State::normal, "PHASER", 0 },
    { "effect.wah", 850, 458, false, Role::effectPanel, State::normal, "WAH", 0 },
    { "effect.amp", 850, 380, false, Role::effectPanel, State::normal, "AMP", 0 },
    { "effect.delay", 850, 458, false, Role::effectPanel, State::normal, "DELAY", 0 },
    { "effect.peq3", 850, 380, false, Role::effectPanel, State::normal, "PEQ3", 0 },
    { "effect.peq5", 850, 770, false, Role::effectPanel, State::normal, "PEQ5", 0 },
    { "effect.geq5", 850, 302, false, Role::effectPanel, State::normal, "GEQ5", 0 },
    { "effect.comp", 850, 380, false, Role::effectPanel, State::normal, "COMP", 0 },
    { "effect.rotary", 850, 614, false, Role::effectPanel, State::normal, "ROTARY", 0 },
    { "effect.ringmod", 850, 536, false, Role::effectPanel, State::normal, "RING MOD", 0 },
    { "effect.tremolo.short", 850, 224, false, Role::effectPanel, State::down, "LFO Depth|LFO Speed", 0 },
    { "effect.chorus.short", 850, 224, false, Role::effectPanel, State::down, "Dry/Wet|LFO Speed", 0 },
    { "effect.flanger.short", 850, 224, false, Role::effectPanel, State::down, "Dry/Wet|LFO Speed", 0 },
    { "effect.phaser.short", 850, 224, false, Role::effectPanel, State::down, "Feedback|LFO Speed", 0 },
    { "effect.wah.short", 850, 224, false, Role::effectPanel, State::down, "Resonance|LFO Speed", 0 },
    { "effect.delay.short", 850, 224, false, Role::effectPanel, State::down, "Dry/Wet|Time", 0 },
    { "effect.peq3.short", 850, 224, false, Role::effectPanel, State::down, "Mid Gain|Mid Freq", 0 },
    { "effect.peq5.short", 850, 224, false, Role::effectPanel, State::down, "Mid1 Gain|Mid1 Freq", 0 },
    { "effect.geq5.short", 850, 224, false, Role::effectPanel, State::down, "EQ2 Gain|EQ4 Gain", 0 },
    { "effect.comp.short", 850, 224, false, Role::effectPanel, State::down, "Threshold|Output Level", 0 },
    { "effect.rotary.short", 850, 224, false, Role::effectPanel, State::down, "Drive|Speed", 0 },
    { "effect.ringmod.short", 850, 224, false, Role::effectPanel, State::down, "Dry/Wet|Frequency", 0 },
    { "effect.tremolo.cover", 425, 78, false, Role::cover, State::normal, "", 0 },
    { "effect.wah.synccover", 130, 45, false, Role::cover, State::normal, "", 0 },
    { "effect.wah.caption.sensitivity", 160, 68, false, Role::captionCover, State::normal, "Sensitivity", 0 },
    { "effect.wah.caption.control", 160, 68, false, Role::captionCover, State::normal, "Control", 0 },
    { "effect.ringmod.caption.lfospeed", 160, 68, false, Role::captionCover, State::normal, "LFO Speed", 0 },
    { "effect.ringmod.caption.freqlfospeed", 160, 68, false, Role::captionCover, State::normal, "Freq+LFO Speed", 0 },

    // Confirmation panels and their buttons
    { "confirm.storeprogram", 480, 320, false, Role::confirmPanel, State::normal, "STORE PROGRAM", 0 },
    { "confirm.storesong", 480, 320, false, Role::confirmPanel, State::normal, "STORE SONG", 0 },
    { "confirm.storelist", 480, 320, false, Role::confirmPanel, State::normal, "STORE LIST", 0 },
    { "confirm.storesystem", 480, 320, false, Role::confirmPanel, State::normal, "STORE SYSTEM", 0 },
    { "confirm.storetimbre", 480, 320, false, Role::confirmPanel, State::normal, "STORE TIMBRE", 0 },
    { "button.confirm.normal", 96, 38, true, Role::panelButton, State::normal, "CONFIRM", 0 },
    { "button.confirm.down", 96, 38, true, Role::panelButton, State::down, "CONFIRM", 0 },
    { "button.cancel.normal", 96, 38, true, Role::panelButton, State::normal, "CANCEL", 0 },
    { "button.cancel.down", 96, 38, true, Role::panelButton, State::down, "CANCEL", 0 },
    { "button.ok.normal", 96, 38, true, Role::panelButton, State::normal, "OK", 0 },
    { "button.ok.down", 96, 38, true, Role::panelButton, State::down, "OK", 0 },

    // SONG pages (the song edit page's CANCEL uses the confirmation panels' CANCEL pair)
    { "page.songlist", 1024, 638, false, Role::pageBackground, State::normal, "SONG LIST", 0 },
    { "page.songedit", 1024, 638, false, Role::pageBackground, State::normal, "EDIT LIST", 0 },
    { "song.part.normal", 410, 70, true, Role::partButton, State::normal, "", 0xFF8A8D93 },
    { "song.part.down", 410, 70, true, Role::partButton, State::down, "", 0xFF388AF9 },
    { "song.edit.clear.normal", 121, 38, true, Role::editButton, State::normal, "CLEAR LIST", 0 },
    { "song.edit.clear.down", 121, 38, true, Role::editButton, State::down, "CLEAR LIST", 0 },
    { "song.edit.copy.normal", 121, 38, true, Role::editButton, State::normal, "COPY LIST", 0 },
    { "song.edit.copy.down", 121, 38, true, Role::editButton, State::down, "COPY LIST", 0 },
    { "song.edit.remove.normal", 121, 38, true, Role::editButton, State::normal, "REMOVE", 0 },
    { "song.edit.remove.down", 121, 38, true, Role::editButton, State::down, "REMOVE", 0 },
    { "song.edit.insert.normal", 121, 38, true, Role::editButton, State::normal, "INSERT", 0 },
    { "song.edit.insert.down", 121, 38, true, Role::editButton, State::down, "INSERT", 0 },
    { "song.edit.moveup.normal", 121, 38, true, Role::editButton, State::normal, "MOVE UP", 0 },
    { "song.edit.moveup.down", 121, 38, true, Role::editButton, State::down, "MOVE UP", 0 },
    { "song.edit.movedown.normal", 121, 38, true, Role::editButton, State::normal, "MOVE DN", 0 },
    { "song.edit.movedown.down", 121, 38, true, Role::editButton, State::down, "MOVE DN", 0 },

    // LIVE page
    { "page.live", 1024, 638, false, Role::pageBackground, State::normal, "LIVE", 0 },
    { "live.songbackdrop", 308, 468, false, Role::backdrop, State::normal, "", 0 },
    { "live.mixerbackdrop", 932, 604, false, Role::backdrop, State::normal, "MIXER", 0 },
    { "live.mode.song.normal", 76, 62, true, Role::modeButton, State::normal, "SONG\nMODE", 0 },
    { "live.mode.song.down", 76, 62, true, Role::modeButton, State::down, "SONG\nMODE", 0 },
    { "live.mode.program.normal", 76, 62, true, Role::modeButton, State::normal, "PROGRAM\nMODE", 0 },
    { "live.mode.program.down", 76, 62, true, Role::modeButton, State::down, "PROGRAM\nMODE", 0 },
    { "live.mode.liveset1.normal", 76, 62, true, Role::modeButton, State::normal, "LIVE\nSET 1", 0 },
    { "live.mode.liveset1.down", 76, 62, true, Role::modeButton, State::down, "LIVE\nSET 1", 0 },
    { "live.mode.liveset2.normal", 76, 62, true, Role::modeButton, State::normal, "LIVE\nSET 2", 0 },
    { "live.mode.liveset2.down", 76, 62, true, Role::modeButton, State::down, "LIVE\nSET 2", 0 },
    { "live.mixer.normal", 76, 62, true, Role::modeButton, State::normal, "MIXER", 0 },
    { "live.mixer.down", 76, 62, true, Role::modeButton, State::down, "MIXER", 0 },
    { "mixer.strip.ep", 80, 470, false, Role::mixerStrip, State::normal, "EP", 0xFF5A6E8C },
    { "mixer.strip.ap", 80, 470, false, Role::mixerStrip, State::normal, "AP", 0xFFB8A27A },
    { "mixer.strip.cl", 80, 470, false, Role::mixerStrip, State::normal, "CL", 0xFF7A5236 },
    { "mixer.strip.sc", 160, 470, false, Role::mixerStrip, State::normal, "SC1|SC2", 0xFFA83232 },
    { "mixer.strip.ext", 160, 470, false, Role::mixerStrip, State::normal, "EXT1|EXT2", 0xFF3C8A46 },
    { "mixer.strip.s8", 80, 470, false, Role::mixerStrip, State::normal, "S-8", 0xFFD9822B },
    { "mixer.onoff.off", 62, 44, true, Role::switchButton, State::normal, "OFF", 0xFFD9362B },
    { "mixer.onoff.on", 62, 44, true, Role::switchButton, State::down, "ON", 0xFFD9362B },

    // SYSTEM page
    { "page.system", 1024, 637, false, Role::pageBackground, State::normal, "SYSTEM", 0 },
    { "system.content", 970, 834, false, Role::systemContent, State::normal, "", 0 },
};

// Computed from the array size, so the count follows any row added or removed; artgen reserves
// this many images and ContactSheet stops at this count.
constexpr std::size_t numPictures = sizeof (pictures) / sizeof (pictures[0]);

/** The picture with this id, or nullptr. */
inline const Picture* find (std::string_view id)
{
    // Scans the rows in table order and compares by contents, because each const char* id is
    // turned into a string_view for the comparison.
    for (const auto& picture : pictures)
        if (id == picture.id)
            return &picture;

    return nullptr;
}

/** Knob filmstrips: frames stacked vertically, frame 0 at the minimum. */
constexpr int knobFrames = 128;
// Equals the width of the knob rows; ContactSheet crops frames of this width from x = 0.
constexpr int knobFrameWidth = 62;
// 128 frames of 60 rows give 7680, the height of the knob rows; frame f spans rows 60f to 60f +
// 59, so frame 127 starts at row 7620.
constexpr int knobFrameHeight = 60;

/** Keyboard strips: key k's left edge is column keyWidth * k. */
constexpr int keyWidth = 8;
// 128 keys of 8 pixels span columns 0 to 1023, with key 127 starting at column 1016; the keyboard
// and range bar rows are 1026 wide.
constexpr int numKeys = 128;
} // namespace ArtworkManifest
