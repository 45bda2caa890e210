#include <artgen/Manifest.h>
#include <artgen/Marks.h>

#include <gtest/gtest.h>

namespace
{
using Marks::Control;

std::vector<Marks::Mark> marksOf (std::initializer_list<Marks::ControlCaption> controls)
{
    std::vector<Marks::Mark> marks;
    for (const auto& control : controls)
        Marks::addControl (marks, control);
    return marks;
}
} // namespace

TEST (ArtworkMarks, ACaptionUnderAnotherControlIsRefusedNamingBoth)
{
    // a switch's caption, 135 px left of it, lies inside a rocker switch placed there
    const auto problems = Marks::captionsUnderControls (marksOf ({
        {"fixture", Control::rocker, 477, 588, "A/B", 0},
        {"fixture", Control::onOff, 597, 591, "Mute", 0},
    }));

    ASSERT_EQ (problems.size(), 1);
    EXPECT_TRUE (problems[0].contains ("\"Mute\"")) << problems[0];
    EXPECT_TRUE (problems[0].contains ("rocker \"A/B\"")) << problems[0];
}

TEST (ArtworkMarks, CaptionsBesideTheirOwnControlsOrClearOfOthersPass)
{
    // an entry's caption lies left of it and its - and + buttons right of it; a knob's caption under it
    EXPECT_TRUE (Marks::captionsUnderControls (marksOf ({
                                                   {"fixture", Control::entry, 177, 102, "Detune", 0},
                                                   {"fixture", Control::entry, 177, 180, "Note Shift", 0},
                                                   {"fixture", Control::knob, 229, 705, "Coarse", 0},
                                                   {"fixture", Control::knob, 309, 705, "Fine", 0},
                                               }))
                     .isEmpty());
}

TEST (ArtworkMarks, AnEntrysButtonsCoverACaptionBesideThem)
{
    // the + button of an entry reaches x + 205: a switch caption starting there is covered
    const auto problems = Marks::captionsUnderControls (marksOf ({
        {"fixture", Control::entry, 177, 102, "Level", 0},
        {"fixture", Control::onOff, 500, 100, "Sync", 0},
    }));

    ASSERT_EQ (problems.size(), 1);
    EXPECT_TRUE (problems[0].contains ("\"Sync\"") && problems[0].contains ("entry \"Level\"")) << problems[0];
}

TEST (ArtworkMarks, NoPictureHasACaptionUnderAnotherControl)
{
    for (const auto& picture : ArtworkManifest::pictures)
        EXPECT_TRUE (Marks::captionsUnderControls (Marks::forPicture (picture)).isEmpty())
            << picture.id << ": "
            << Marks::captionsUnderControls (Marks::forPicture (picture)).joinIntoString ("; ").toStdString();
}
