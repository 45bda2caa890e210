#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace kestova
{

/** What a file dialog asks for: open an existing file or name one to save (with the overwrite warning). */
struct FileDialogRequest
{
    bool save = false;
    juce::String title;
    juce::File initialLocation;
    juce::String pattern;
};

/** Chooses the file of a file command, modally. The program asks the platform's dialog; tests answer with a
    path or cancel. */
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    /** The chosen file, or nothing when the user cancelled. */
    virtual std::optional<juce::File> choose (const FileDialogRequest& request) = 0;
};

/** The platform's native file dialogs through juce::FileChooser. */
class NativeFileDialogs final : public FileDialogs
{
public:
    std::optional<juce::File> choose (const FileDialogRequest& request) override;
};

} // namespace kestova
