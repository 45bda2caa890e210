// The LIVE page's pads and mixer channels from the data: pad texts, the highlights that mark the current
// program, bank, part and live-set entry, and the mixer writes of the section refreshers. Nothing here
// notifies, sends or changes the data.
#include "editor/MainComponent.h"
#include "editor/QuietWrites.h"

#include "data/NameTables.h"

namespace
{
using namespace LiveLayout;

constexpr int numBanks = 16;

void applyPadColours (Pad& pad, const PadColours& colours)
{
    pad.setColour (Pad::backgroundColourId, juce::Colour (colours.fill));
    for (int line = 0; line < Pad::numLines; ++line)
        if (colours.lines[line] != 0)
            pad.lineColours[line] = juce::Colour (colours.lines[line]);
    pad.repaint();
}

template <std::size_t N> Pad* padAt (Pad (&pads)[N], int index)
{
    return index >= 0 && index < (int)N ? &pads[index] : nullptr;
}

bool isBank (int bank) { return bank >= 0 && bank < numBanks; }
} // namespace

//==============================================================================
// Pad colours and texts

void MainComponent::setPadHighlight (Pad& pad, bool selected)
{
    applyPadColours (pad, selected ? programPadSelected : programPadNormal);
}

void MainComponent::setBankPadHighlight (Pad& pad, bool selected)
{
    applyPadColours (pad, selected ? bankPadSelected : bankPadNormal);
}

void MainComponent::setProgramPadText (Pad& pad, int bank, int position)
{
    // A program outside the 256 shows no texts rather than a letter past P or a name of another program.
    const bool valid = isBank (bank) && position >= 0 && position < 16;
    const int program = bank * 16 + position;
    const auto label = valid ? juce::String::charToString ((juce::juce_wchar) ('A' + bank))
                                   + juce::String (position + 1).paddedLeft ('0', 2)
                             : juce::String();
    const auto name = valid && program < data.programNames.size() ? data.programNames[program] : juce::String();
    pad.setText (1, label, juce::Justification::centredLeft);
    pad.setText (2, name, juce::Justification::centredLeft);
    pad.repaint();
}

void MainComponent::setBankPadText (Pad& pad, int bank)
{
    const auto text =
        isBank (bank) ? "Bank " + juce::String::charToString ((juce::juce_wchar) ('A' + bank)) : juce::String();
    pad.setText (1, text, juce::Justification::centredLeft);
    pad.repaint();
}

//==============================================================================
// Highlights

void MainComponent::refreshSongPartPads()
{
    for (int part = 0; part < numSongPartPads; ++part)
        setPadHighlight (songPartPads[part], part == currentSongPart);
}

void MainComponent::highlightProgramPad (int program)
{
    if (auto* old = padAt (programPads, highlightedProgramPad))
        setPadHighlight (*old, false);
    if (padBank == program >> 4)
        if (auto* pad = padAt (programPads, program & 15))
            setPadHighlight (*pad, true);
    highlightedProgramPad = program & 15;
}

void MainComponent::selectPadBank (int bank)
{
    if (!isBank (bank))
        return;

    if (auto* old = padAt (bankPads, padBank))
        setBankPadHighlight (*old, false);
    setBankPadHighlight (bankPads[bank], true);
    padBank = bank;
    for (int position = 0; position < numProgramPads; ++position)
        setProgramPadText (programPads[position], bank, position);
    highlightProgramPad (currentProgram);
}

void MainComponent::refreshLiveSetPads()
{
    if (!isLiveSetMode (currentLiveMode))
        return;

    const int liveSet = currentLiveMode - liveSet1Mode;
    const auto& set = liveSets[liveSet];
    for (int i = 0; i < numLiveSetPads; ++i)
    {
        liveSetPads[i].setVisible (true);
        setProgramPadText (liveSetPads[i], set[i] >> 4, set[i] & 15);
    }
    // Once the pads are written the highlight marks the current program again (and the mixer button
    // follows it): a refresh after the program view, as at the end of a dump, must not leave it cleared. The
    // pad this set last had highlighted stays while it still holds the current program (a set may hold a
    // program twice, as when leaving or showing the page, or coming back from another mode); otherwise the
    // first pad holding it is marked.
    const int kept = liveSetHighlightedPads[liveSet];
    if (kept >= 0 && kept < numLiveSetPads && set[kept] == currentProgram)
        markLiveSetPad (kept);
    else
        highlightLiveSetPad (liveSet);
}

void MainComponent::highlightLiveSetPad (int liveSet)
{
    if (liveSet < 0 || liveSet >= numLiveSets)
        return;

    const auto& set = liveSets[liveSet];
    const auto found = std::find (std::begin (set), std::end (set), currentProgram);

    if (found != std::end (set))
        markLiveSetPad ((int)(found - std::begin (set)));
    else
        dropLiveSetHighlight();
}

void MainComponent::dropLiveSetHighlight()
{
    if (auto* old = padAt (liveSetPads, highlightedLiveSetPad))
        setPadHighlight (*old, false);
    liveMixerButton.setEnabled (false);
    highlightedLiveSetPad = -1;
}

void MainComponent::markLiveSetPad (int pad)
{
    if (pad < 0 || pad >= numLiveSetPads)
        return;
    dropLiveSetHighlight();
    setPadHighlight (liveSetPads[pad], true);
    liveMixerButton.setEnabled (true);
    highlightedLiveSetPad = pad;
    if (isLiveSetMode (currentLiveMode))
        liveSetHighlightedPads[currentLiveMode - liveSet1Mode] = pad;
}

//==============================================================================
// Mixer channels: every unit's channel is written, whichever unit its panel shows

void MainComponent::refreshMixerEnabled (int section)
{
    const int channel = channelOfSection (section);
    if (channel < 0)
        return;
    const int byte = ProgramLayout::sectionHeaders[section].enableByte;
    mixerEnableButtons[channel].setToggleState (data.editProgram.section (section).get (byte) != 0, quiet);
}

void MainComponent::refreshMixerVolume (int section)
{
    const int channel = channelOfSection (section);
    if (channel < 0)
        return;
    const int volume = data.editProgram.section (section).get (ProgramLayout::sectionHeaders[section].volumeByte);
    mixerFaders[channel].setValue (volume, quiet);
    setIntegerText (mixerVolumeLabels[channel], volume);
}

void MainComponent::refreshMixerRouting (int section)
{
    const int channel = channelOfSection (section);
    if (channel < 0)
        return;

    // EXTERNAL units name their port (0 MIDI, 1 USB); the others their output (stored value - 1).
    const int routing = data.editProgram.section (section).get (ProgramLayout::sectionHeaders[section].outputByte);
    const bool external = ProgramLayout::isExternalSection (section);
    const auto& names = external ? kestova::midiUsbNames : kestova::outputRoutingNames;
    const int index = external ? routing : routing - 1;
    setLabelText (mixerRoutingLabels[channel], index >= 0 && index < names.size() ? names[index] : juce::String());
}

void MainComponent::refreshMixerSound (int section, const juce::String& text)
{
    const int channel = channelOfSection (section);
    if (channel >= 0 && section != kestova::synthSection)
        setLabelText (mixerSoundLabels[channel], text);
}
