// The editor's layout tables found through the artwork generator's own include folders, as its sources
// include them: the generator draws the places these tables give.
#include "editor/layout/FrameLayout.h"
#include "editor/layout/LiveLayout.h"

static_assert (sizeof (FrameLayout::Bounds) > 0);
