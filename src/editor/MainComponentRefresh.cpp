// Refreshers of the pages not yet built: empty until their page group arrives.
#include "MainComponent.h"

void MainComponent::refreshSelectedSong() {}
