/*
 * Builds the nine lists whose entries follow a rule, each from its own make function or from
 * numberedList over a fixed name table, all run once when this file's globals are initialised. The
 * helpers and the two name tables sit in an unnamed namespace, so only the finished lists are
 * visible to other files. Globals in one file are initialised top to bottom, and none of these
 * builders reads another list, so their order at the bottom does not matter.
 */
#include "NameTables.h"

#include <iterator>

// The lists that follow a rule, built from that rule during static initialisation.

namespace kestova
{
namespace
{
    // Index k holds the name of General MIDI program k + 1, which numberedList then shows with
    // that number.
    constexpr const char* generalMidiPrograms[] {
        "A.Piano", "Bright Piano", "E.Piano", "Honky-tonk", "E.Piano 1", "E.Piano 2", "Harpsichord", "Clavinet",
        "Celesta", "Glockenspiel", "Music Box", "Vibraphone", "Marimba", "Xylophone", "Tubular Bells", "Dulcimer",
        "Drawbar Organ", "Perc. Organ", "Rock Organ", "Church Organ", "Reed Organ", "Accordion", "Harmonica",
        "Tango Accord.", "Nylon Guitar", "Steel Guitar", "Jazz Guitar", "Clean Guitar", "Muted Guitar",
        "Over. Guitar", "Dist. Guitar", "Guitar harm.", "Acoustic Bass", "Finger Bass", "Pick Bass",
        "Fretless Bass", "Slap Bass 1", "Slap Bass 2", "Synth Bass 1", "Synth Bass 2", "Violin", "Viola", "Cello",
        "Contrabass", "Tremolo Str.", "Pizz. Strings", "Orch. Harp", "Timpani", "String Ens. 1", "String Ens. 2",
        "Synth Str. 1", "Synth Str. 2", "Choir Aahs", "Voice Oohs", "Synth Voice", "Orchestra Hit", "Trumpet",
        "Trombone", "Tuba", "Muted Trumpet", "French Horn", "Brass Section", "Synth Brass 1", "Synth Brass 2",
        "Soprano Sax", "Alto Sax", "Tenor Sax", "Baritone Sax", "Oboe", "English Horn", "Bassoon", "Clarinet",
        "Piccolo", "Flute", "Recorder", "Pan Flute", "Blown Bottle", "Shakuhachi", "Whistle", "Ocarina",
        "Lead Square", "Lead Sawtooth", "Lead Calliope", "Lead Chiff", "Lead Charang", "Lead Voice", "Lead Fifths",
        "Lead Bass", "New Age Pad", "Warm Pad", "Polysynth Pad", "Choir Pad", "Bowed Pad", "Metallic Pad",
        "Halo Pad", "Sweep Pad", "Rain", "Soundtrack", "Crystal", "Atmosphere", "Brightness", "Goblins", "Echoes",
        "Sci-fi", "Sitar", "Banjo", "Shamisen", "Koto", "Kalimba", "Bag pipe", "Fiddle", "Shanai", "Tinkle Bell",
        "Agogo", "Steel Drums", "Woodblock", "Taiko Drum", "Melodic Tom", "Synth Drum", "Rev. Cymbal",
        "Guitar Noise", "Breath Noise", "Seashore", "Bird Tweet", "Telephone", "Helicopter", "Applause", "Gunshot",
    };

    // The index is the controller number, 0 to 119; controller numbers 120 to 127 have no entry.
    constexpr const char* controllerNames[] {
        "Bank MSB", "Mod. Wheel", "Breath Ctrl", "Undefined", "Foot Ctrl", "Port. Time", "Data MSB", "Ch. Volume",
        "Balance", "Undefined", "Pan", "Expression", "Effect Ctrl 1", "Effect Ctrl 2", "Undefined", "Undefined",
        "General Purp. 1", "General Purp. 2", "General Purp. 3", "General Purp. 4", "Undefined", "Undefined",
        "Undefined", "Undefined", "Undefined", "Undefined", "Undefined", "Undefined", "Undefined", "Undefined",
        "Undefined", "Undefined", "Bank LSB", "LSB Control 1", "LSB Control 2", "LSB Control 3", "LSB Control 4",
        "LSB Control 5", "Data LSB", "LSB Control 7", "LSB Control 8", "LSB Control 9", "LSB Control 10",
        "LSB Control 11", "LSB Control 12", "LSB Control 13", "LSB Control 14", "LSB Control 15", "LSB Control 16",
        "LSB Control 17", "LSB Control 18", "LSB Control 19", "LSB Control 20", "LSB Control 21", "LSB Control 22",
        "LSB Control 23", "LSB Control 24", "LSB Control 25", "LSB Control 26", "LSB Control 27", "LSB Control 28",
        "LSB Control 29", "LSB Control 30", "LSB Control 31", "Sustain Pedal", "Port. On/Off", "Sostenuto",
        "Soft Pedal", "Legato Pedal", "Hold 2 Pedal", "Sound Var.", "Timbre Intens.", "Release Time", "Attack Time",
        "Brightness", "Decay Time", "Vibrato Rate", "Vibrato Depth", "Vibrato Delay", "Sound Ctrl 10",
        "General Purp. 5", "General Purp. 6", "General Purp. 7", "General Purp. 8", "Port. Control", "Undefined",
        "Undefined", "Undefined", "Undefined", "Undefined", "Undefined", "Reverb Send", "Tremolo Depth",
        "Chorus Send", "Celeste Depth", "Phaser Depth", "Data Inc.", "Data Dec.", "NRPN LSB", "NRPN MSB", "RPN LSB",
        "RPN MSB", "Undefined", "Undefined", "Undefined", "Undefined", "Undefined", "Undefined", "Undefined",
        "Undefined", "Undefined", "Undefined", "Undefined", "Undefined", "Undefined", "Undefined", "Undefined",
        "Undefined", "Undefined", "Undefined",
    };

    // numberedList reads exactly count entries with no bound check, so these counts must match the
    // literals passed at the bottom; a table that gains or loses a name stops the build here.
    static_assert (std::size (generalMidiPrograms) == 128 && std::size (controllerNames) == 120);

    /** A number with its sign, "+" for positive values; 0 has none. */
    juce::String signedText (int value) { return value > 0 ? "+" + juce::String (value) : juce::String (value); }

    /** Three digits, two blanks and a name: "035  Pick Bass". */
    juce::StringArray numberedList (const char* const* names, int count, int firstNumber)
    {
        // The leading OFF shifts every name by one: entry k + 1 holds names[k] numbered
        // firstNumber + k, so gmProgramNames[1] is "001  A.Piano" and controlChangeNames[1] is
        // "000  Bank MSB".
        juce::StringArray list { "OFF" };
        for (int k = 0; k < count; ++k)
            list.add (juce::String (firstNumber + k).paddedLeft ('0', 3) + "  " + names[k]);
        return list;
    }

    juce::StringArray makeMidiNoteNames()
    {
        static constexpr const char* pitchNames[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
        juce::StringArray list;
        // The octave is note / 12 - 1, so note 0 is "C-1", note 60 is "C4", and note 127 (127 % 12
        // = 7, 127 / 12 - 1 = 9) is "G9".
        for (int note = 0; note < 128; ++note)
            list.add (juce::String (pitchNames[note % 12]) + juce::String (note / 12 - 1));
        return list;
    }

    juce::StringArray makeMidiChannelNames()
    {
        juce::StringArray list;
        // The MIDI channels come first, so index = 16 * port + channel - 1 and index 16 is "USB
        // 1".
        for (const char* port : { "MIDI ", "USB " })
            for (int channel = 1; channel <= 16; ++channel)
                list.add (port + juce::String (channel));
        return list;
    }

    juce::StringArray makeHoldRestStepNames()
    {
        // The three markers take indices 0 to 2, so step s sits at index s + 63: "-60" at 3, "0"
        // at 63 and "+60" at 123.
        juce::StringArray list { "END", "H", "R" };
        for (int step = -60; step <= 60; ++step)
            list.add (signedText (step));
        return list;
    }

    juce::StringArray makeSignedStepNames()
    {
        // "-127" and "+127" bracket the even steps from -124 to +124, which take indices 2 to 126.
        // Step s of that range sits at index s / 2 + 64, so "0" is at 64 and the list holds 128
        // entries.
        juce::StringArray list { "END", "-127" };
        for (int step = -124; step <= 124; step += 2)
            list.add (signedText (step));
        list.add ("+127");
        return list;
    }

    juce::StringArray makeDefaultProgramNames()
    {
        juce::StringArray list;
        for (int program = 0; program < 256; ++program)
            list.add ("EMPTY");
        return list;
    }

    juce::StringArray makeArpModeNames()
    {
        juce::StringArray list;
        // The suffix is the outer loop, so all four plain patterns come first: index 4 is "Up 2"
        // and index 11 is "Random 3". The step sequences then take indices 12 to 61 and the user
        // sequences 62 to 69.
        for (const char* suffix : { "", " 2", " 3" })
            for (const char* pattern : { "Up", "Down", "Up+Down", "Random" })
                list.add (juce::String (pattern) + suffix);
        for (int n = 1; n <= 50; ++n)
            list.add ("Step Seq " + juce::String (n));
        for (int n = 1; n <= 8; ++n)
            list.add ("User Seq " + juce::String (n));
        return list;
    }

    juce::StringArray makeTempoLabels()
    {
        // The tempo mark: a line feed, U+02DF (modifier letter cross accent) and a superscript 2, 4 or 8.
        const juce::String timesTwo (juce::CharPointer_UTF8 ("\n\xcb\x9f\xc2\xb2"));
        const juce::String timesFour (juce::CharPointer_UTF8 ("\n\xcb\x9f\xe2\x81\xb4"));
        const juce::String timesEight (juce::CharPointer_UTF8 ("\n\xcb\x9f\xe2\x81\xb8"));

        juce::StringArray list;
        // A range includes last only when last - first is a multiple of step, which holds for
        // every call below.
        auto addRange = [&list] (int first, int last, int step, const juce::String& mark)
        {
            for (int tempo = first; tempo <= last; tempo += step)
                list.add (juce::String (tempo) + mark);
        };
        // The six ranges give 51, 4, 31, 4, 20 and 18 entries, 128 in all. Plain tempos fill
        // indices 0 to 54, x2-marked tempos 55 to 89, x4 90 to 109 and x8 110 to 127, so index 55
        // is "80" with the x2 mark.
        addRange (40, 140, 2, {});
        addRange (144, 156, 4, {});
        addRange (80, 140, 2, timesTwo);
        addRange (144, 156, 4, timesTwo);
        addRange (80, 156, 4, timesFour);
        addRange (80, 148, 4, timesEight);
        return list;
    }
} // namespace

// Each builder runs once here, in the order written, and each list is complete once its own line
// has run.
const juce::StringArray midiNoteNames = makeMidiNoteNames();
const juce::StringArray midiChannelNames = makeMidiChannelNames();
const juce::StringArray holdRestStepNames = makeHoldRestStepNames();
const juce::StringArray signedStepNames = makeSignedStepNames();
const juce::StringArray defaultProgramNames = makeDefaultProgramNames();
const juce::StringArray arpModeNames = makeArpModeNames();
const juce::StringArray tempoLabels = makeTempoLabels();
// Gives 129 entries: OFF, then programs 1 to 128.
const juce::StringArray gmProgramNames = numberedList (generalMidiPrograms, 128, 1);
// Numbering starts at 0, so each entry shows the controller number itself, one below its index:
// index 1 is controller 0.
const juce::StringArray controlChangeNames = numberedList (controllerNames, 120, 0);

} // namespace kestova
