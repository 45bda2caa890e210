// Headers found through kestova_core's include folders alone: the embedded artwork's declarations
// (resources/) and a plain layout table of the editor (src/).
#include "ArtworkData.h"
#include "editor/layout/FrameLayout.h"

static_assert (sizeof (ArtworkData::Entry) > 0);
static_assert (sizeof (FrameLayout::Bounds) > 0);
