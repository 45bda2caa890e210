// The file commands: save and open program, synth-preset and sequence files, and store a user sequence.
#include "editor/MainComponent.h"

#include "data/FileWriting.h"

using namespace kestova;

//==============================================================================
std::optional<juce::File> MainComponent::chooseFile (const FileFormat& format, bool save,
                                                     const juce::File& initialLocation)
{
    const auto chosen =
        fileDialogs->choose ({save, save ? format.saveTitle : format.openTitle, initialLocation, format.pattern});
    if (chosen.has_value())
        currentDirectory = chosen->getParentDirectory();
    return chosen;
}

std::optional<std::pair<juce::File, juce::MemoryBlock>> MainComponent::chooseFileToOpen (const FileFormat& format)
{
    const auto file = chooseFile (format, false, currentDirectory);
    if (!file.has_value())
        return std::nullopt;

    if (!format.isExtensionOf (*file) || !format.acceptsSize (file->getSize()))
    {
        showFileMessage (fileText::notValid);
        return std::nullopt;
    }

    // A file that cannot be read gives no bytes, which its reader refuses. Reading stops past the largest
    // size any kind accepts, so a file that grew meanwhile (or never ends) is refused too.
    juce::MemoryBlock bytes;
    juce::FileInputStream in (*file);
    if (in.openedOk())
        in.readIntoMemoryBlock (bytes, (ssize_t)ProgramFile::maximumSize + 1);
    return std::make_pair (*file, std::move (bytes));
}

void MainComponent::saveFile (const FileFormat& format, const juce::File& folder, const juce::String& proposedName,
                              const std::function<juce::MemoryBlock()>& fileBytes)
{
    // The proposal carries the format's extension, so a dialog that keeps it warns about the file written.
    const auto proposal = proposedName.isEmpty() ? folder : folder.getChildFile (proposedName + format.extension);
    const auto chosen = chooseFile (format, true, proposal);
    if (!chosen.has_value())
        return;

    // The dialog warned about the name chosen, not about one the extension turns it into.
    const auto target = format.saveTarget (*chosen);
    if (target != *chosen && target.existsAsFile()
        && showAlert (fileText::messageTitle, fileText::confirmReplace (target.getFileName()), fileText::yesButton,
                      fileText::yesCode, fileText::noButton, fileText::noCode)
               != fileText::yesCode)
        return;

    // The bytes are taken once the dialog is answered: received data may have changed the record meanwhile.
    if (!replaceFileContents (target, fileBytes()))
        showFileMessage (fileText::couldNotBeSaved);
}

void MainComponent::showFileMessage (const juce::String& message)
{
    showAlert (fileText::messageTitle, message, fileText::okButton, fileText::okCode);
}

//==============================================================================
void MainComponent::saveProgramFile()
{
    saveFile (ProgramFile::format, currentDirectory, proposedFileName (data.editProgram),
              [this] { return ProgramFile::bytesOf (data.editProgram); });
}

void MainComponent::saveSynthPresetFile()
{
    saveFile (SynthPresetFile::format, currentDirectory, {},
              [this] { return SynthPresetFile::bytesOf (data.editProgram.synthPreset); });
}

void MainComponent::saveSequenceFile()
{
    saveFile (SequenceFile::format, currentDirectory, "sequence",
              [this] { return SequenceFile::bytesOf (data.editSequence); });
}

//==============================================================================
void MainComponent::openProgramFile()
{
    const auto chosen = chooseFileToOpen (ProgramFile::format);
    if (!chosen.has_value())
        return;

    ProgramData loaded {};
    if (const auto problem = ProgramFile::read (chosen->second.getData(), chosen->second.getSize(), loaded);
        problem != FileProblem::none)
    {
        showFileMessage (fileText::problem (problem));
        return;
    }

    // The program goes where the question names it: the current program when it is asked. A program the
    // instrument selects while the question waits (its loop handles received messages) is replaced by the
    // loaded one, which becomes the current program again.
    const int target = currentProgram;
    if (connected
        && showAlert (fileText::confirmLoadTitle, fileText::confirmLoad (programComboBox.getItemText (target)),
                      fileText::yesButton, fileText::yesCode, fileText::noButton, fileText::noCode)
               != fileText::yesCode)
        return;

    const auto name = programNameFromFileName (chosen->first);
    setProgramName (loaded, name);
    data.editProgram = loaded;
    currentProgram = target;

    refreshProgramView();
    const bool validSlot = ProgramNumber::isValid (target) && target < data.programNames.size();
    if (validSlot)
        data.programNames.set (target, name);
    fillProgramComboBoxes();
    programComboBox.setSelectedItemIndex (target, juce::dontSendNotification);
    refreshSelectedSong();

    sendProgram();
    if (validSlot) // a store needs a program slot 0..255
    {
        sendStoreProgram (target);
        sendSelectProgram (true);
    }
}

void MainComponent::openSynthPresetFile()
{
    const auto chosen = chooseFileToOpen (SynthPresetFile::format);
    if (!chosen.has_value())
        return;

    if (const auto problem =
            SynthPresetFile::read (chosen->second.getData(), chosen->second.getSize(), data.editProgram.synthPreset);
        problem != FileProblem::none)
    {
        showFileMessage (fileText::problem (problem));
        return;
    }

    refreshProgramView();
    sendProgram();
}

void MainComponent::openSequenceFile()
{
    const auto chosen = chooseFileToOpen (SequenceFile::format);
    if (!chosen.has_value())
        return;

    if (const auto problem = SequenceFile::read (chosen->second.getData(), chosen->second.getSize(), data.editSequence);
        problem != FileProblem::none)
    {
        showFileMessage (fileText::problem (problem));
        return;
    }

    refreshStepSequence (false); // shows editSequence; no user sequence is reloaded
    if (connected && isOutputOpen())
        sendEditSequence();
}

//==============================================================================
void MainComponent::storeUserSequence()
{
    const int index = currentUserSequence;
    auto* target = data.userSequence (index);
    if (target == nullptr)
        return;

    // Only a press of "Yes" stores: a window closed or replaced without an answer is no consent.
    if (showAlert (fileText::storeSequenceTitle, fileText::storeSequence (index), fileText::yesButton,
                   fileText::yesCode, fileText::noButton, fileText::noCode)
        != fileText::yesCode)
        return;

    // The store goes to the sequence the question named.
    *target = data.editSequence;
    sendStoreUserSequence (index);
}
