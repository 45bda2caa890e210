/*
 * Shows juce::FileChooser's native dialog modally, and turns a cancel or an empty result into an
 * empty optional.
 */
#include "FileDialogs.h"

namespace kestova
{

std::optional<juce::File> NativeFileDialogs::choose (const FileDialogRequest& request)
{
    juce::FileChooser chooser (request.title, request.initialLocation, request.pattern, true);

    // Save: saveMode | canSelectFiles | warnAboutOverwriting; open: openMode | canSelectFiles.
    const bool chosen = request.save ? chooser.browseForFileToSave (true) : chooser.browseForFileToOpen();
    if (!chosen)
        return std::nullopt;

    const auto file = chooser.getResult();
    // An empty File is treated the same as a cancel.
    if (file == juce::File())
        return std::nullopt;
    return file;
}

} // namespace kestova
