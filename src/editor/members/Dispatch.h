// Member fragment of MainComponent (included inside the class): what each control does when it reports,
// looked up by the control. Each page group registers its own controls.

std::unordered_map<const juce::Button*, std::function<void (juce::Button&)>> buttonActions;
