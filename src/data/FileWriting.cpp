/*
 * Replaces a file's contents all at once. The bytes go to a hidden temporary file beside the
 * target and are checked for completeness; only then does one rename put them in place.
 */
#include "FileWriting.h"

namespace kestova
{

bool replaceFileContents (const juce::File& target, const juce::MemoryBlock& bytes)
{
    if (target == juce::File() || target.isDirectory())
        return false;

    juce::TemporaryFile beside (target, juce::TemporaryFile::useHiddenFile);
    {
        juce::FileOutputStream out (beside.getFile());
        if (!out.openedOk())
            return false;

        out.write (bytes.getData(), bytes.getSize());
        out.flush(); // also syncs the file to disk

        // A short write returns before the swap, and the unused temporary is deleted with beside.
        if (out.getStatus().failed() || out.getPosition() != (juce::int64)bytes.getSize())
            return false;
    }

    return beside.overwriteTargetFileWithTemporary();
}

} // namespace kestova
