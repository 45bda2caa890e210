#include "Artwork.h"

// Placeholder until the artwork generator embeds the pictures: every id is unknown.
juce::Image Artwork::get (juce::StringRef) { return {}; }
