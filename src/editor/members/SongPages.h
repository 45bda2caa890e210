// Member fragment of MainComponent (included inside the class): the SONG pages and their confirmation
// panels.

juce::ImageComponent songListPanel;
#include "SongListControls.h"
juce::ImageComponent storeSongPanel;
juce::ImageComponent songEditPanel;
#include "SongEditControls.h"
juce::ImageComponent storeSongListPanel;
