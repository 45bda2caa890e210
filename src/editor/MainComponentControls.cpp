#include "MainComponent.h"

// Dispatchers of the custom controls' callbacks. Each page group adds its cases as its controls arrive.
void MainComponent::buttonLabelDoubleClicked (ButtonLabel*, const juce::MouseEvent&) {}
