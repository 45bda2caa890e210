#include "KestovaApplication.h"

// The program entry: JUCE's application main with the one KestovaApplication.
START_JUCE_APPLICATION (KestovaApplication)
