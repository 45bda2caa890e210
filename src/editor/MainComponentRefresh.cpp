// Refreshers of the pages not yet built: empty until their page group arrives.
#include "MainComponent.h"

void MainComponent::refreshSynthPage() {}
void MainComponent::refreshStepSequence() {}
void MainComponent::refreshEffectsPage() {}
void MainComponent::refreshSystemPage() {}
