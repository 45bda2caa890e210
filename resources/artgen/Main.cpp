// artgen: draws every picture of the artwork manifest and writes them as PNG files together with the
// source that embeds them in the editor; optionally a contact sheet of all pictures for review.
//
//   artgen --out FOLDER             PNG files and ArtworkData.cpp into FOLDER
//   artgen --contact-sheet FILE     review pages showing every picture at 1:1 with its id and size: FILE,
//                                   then FILE-2 and on with "-n" before the extension

#include "ContactSheet.h"
#include "Manifest.h"
#include "Marks.h"
#include "Painter.h"
#include "PngWriter.h"
#include "SourceWriter.h"
#include "Theme.h"

#include <iostream>

namespace
{
// Every picture of the manifest, in its order; false (with the reasons on stderr) when a caption does not fit
// or lies under another control of the picture.
bool paintAll (std::vector<juce::Image>& images)
{
    images.clear();
    images.reserve (ArtworkManifest::numPictures);
    bool allFit = true;
    for (const auto& picture : ArtworkManifest::pictures)
    {
        images.push_back (Painter::paint (picture));
        auto problems = Theme::takeCaptionProblems();
        problems.addArray (Marks::captionsUnderControls (Marks::forPicture (picture)));
        for (const auto& problem : problems)
        {
            std::cerr << "artgen: " << picture.id << ": " << problem << "\n";
            allFit = false;
        }
    }
    return allFit;
}

int writeArtwork (const juce::File& folder)
{
    if (! folder.createDirectory())
    {
        std::cerr << "artgen: cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }

    std::vector<juce::Image> images;
    if (! paintAll (images))
        return 1;

    std::vector<SourceWriter::Item> items;
    size_t total = 0;

    for (size_t i = 0; i < images.size(); ++i)
    {
        const juce::String id (ArtworkManifest::pictures[i].id);
        auto png = PngWriter::encode (images[i]);
        if (png.isEmpty() || ! folder.getChildFile (id + ".png").replaceWithData (png.getData(), png.getSize()))
        {
            std::cerr << "artgen: cannot write " << id << ".png\n";
            return 1;
        }
        total += png.getSize();
        items.push_back ({ id, std::move (png) });
    }

    if (! SourceWriter::write (folder, items))
    {
        std::cerr << "artgen: cannot write the embedding source into " << folder.getFullPathName() << "\n";
        return 1;
    }

    std::cout << "artgen: " << items.size() << " pictures, " << total << " bytes of PNG data\n";
    return 0;
}

// Page 1 goes to the file named, page n to the same name with "-n" before the extension.
int writeContactSheet (const juce::File& file)
{
    std::vector<juce::Image> images;
    const bool allFit = paintAll (images);
    const auto pages = ContactSheet::make (images);

    for (size_t i = 0; i < pages.size(); ++i)
    {
        const auto pageFile = i == 0 ? file
                                     : file.getSiblingFile (file.getFileNameWithoutExtension() + "-"
                                                            + juce::String (i + 1) + file.getFileExtension());
        pageFile.deleteFile();
        juce::FileOutputStream out (pageFile);
        if (! out.openedOk() || ! juce::PNGImageFormat().writeImageToStream (pages[i], out))
        {
            std::cerr << "artgen: cannot write " << pageFile.getFullPathName() << "\n";
            return 1;
        }
    }

    std::cout << "artgen: contact sheet of " << pages.size() << " pages: " << file.getFullPathName();
    if (pages.size() > 1)
        std::cout << " and -2 to -" << pages.size();
    std::cout << "\n";
    return allFit ? 0 : 1;
}

int run (const juce::StringArray& args)
{
    const auto cwd = juce::File::getCurrentWorkingDirectory();
    if (args.size() == 2 && args[0] == "--out")
        return writeArtwork (cwd.getChildFile (args[1]));
    if (args.size() == 2 && args[0] == "--contact-sheet")
        return writeContactSheet (cwd.getChildFile (args[1]));

    std::cerr << "usage: artgen --out FOLDER | artgen --contact-sheet FILE.png\n";
    return 2;
}
} // namespace

int main (int argc, char** argv)
{
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    const int result = run (args);
    Theme::releaseFonts();
    juce::DeletedAtShutdown::deleteAll();
    return result;
}
