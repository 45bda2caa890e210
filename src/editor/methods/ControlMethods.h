// Method fragment of MainComponent (included inside the class, public section).
// Control set-up and the custom controls' listener callbacks.
// buttonClicked and labelTextChanged serve the custom label listener too: one method each overrides the
// juce::Button::Listener / juce::Label::Listener operation and CustomLabel::Listener's of the same name.

void buttonLabelDoubleClicked (ButtonLabel* label, const juce::MouseEvent& event) override;
