// artgen: draws every picture of the artwork manifest and writes them as PNG files together with the
// source that embeds them in the editor; optionally a contact sheet of all pictures for review.
//
//   artgen --out FOLDER             PNG files, ArtworkData.h and ArtworkData.cpp into FOLDER
//   artgen --contact-sheet FILE     one PNG showing every picture with its id

#include "ContactSheet.h"
#include "Manifest.h"
#include "Painter.h"
#include "SourceWriter.h"
#include "Theme.h"

#include <iostream>

namespace
{
juce::MemoryBlock encodePng (const juce::Image& image)
{
    juce::MemoryBlock data;
    juce::MemoryOutputStream out (data, false);
    juce::PNGImageFormat().writeImageToStream (image, out);
    out.flush();
    return data;
}

std::vector<juce::Image> paintAll()
{
    std::vector<juce::Image> images;
    images.reserve (ArtworkManifest::numPictures);
    for (const auto& picture : ArtworkManifest::pictures)
        images.push_back (Painter::paint (picture));
    return images;
}

int writeArtwork (const juce::File& folder)
{
    if (! folder.createDirectory())
    {
        std::cerr << "artgen: cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }

    std::vector<SourceWriter::Item> items;
    size_t total = 0;
    const auto images = paintAll();

    for (size_t i = 0; i < images.size(); ++i)
    {
        const juce::String id (ArtworkManifest::pictures[i].id);
        auto png = encodePng (images[i]);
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

int writeContactSheet (const juce::File& file)
{
    const auto sheet = ContactSheet::make (paintAll());
    file.deleteFile();
    juce::FileOutputStream out (file);
    if (! out.openedOk() || ! juce::PNGImageFormat().writeImageToStream (sheet, out))
    {
        std::cerr << "artgen: cannot write " << file.getFullPathName() << "\n";
        return 1;
    }
    return 0;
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
