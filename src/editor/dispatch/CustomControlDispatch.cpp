#include "editor/MainComponent.h"

// Dispatchers of the custom controls' callbacks. Each page group adds its cases as its controls arrive.
void MainComponent::buttonLabelDoubleClicked (ButtonLabel* label, const juce::MouseEvent&)
{
    const auto action = buttonLabelActions.find (label);
    if (action != buttonLabelActions.end())
        action->second();
}
