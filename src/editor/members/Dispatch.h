// Member fragment of MainComponent (included inside the class): what each control does when it reports,
// looked up by the control. Each page group registers its own controls.

std::unordered_map<const juce::Button*, std::function<void (juce::Button&)>> buttonActions;

// What each kind of received notice does on the message thread (InternalMessage::Kind 0..16), registered by
// the link and by the page groups whose controls show the received data.
static constexpr int numMessageKinds = 17;
std::function<void (int value)> messageHandlers[numMessageKinds];

// Not const: an entry still open when the view changes is committed through its key (commitOpenEntry).
std::unordered_map<juce::Label*, std::function<void (juce::Label&)>> labelActions;
std::unordered_map<const juce::ComboBox*, std::function<void (juce::ComboBox&)>> comboBoxActions;
std::unordered_map<const juce::Slider*, std::function<void (juce::Slider&)>> sliderActions;
std::unordered_map<const ButtonLabel*, std::function<void()>> buttonLabelActions; // double-clicks

// The view of each page frame, section panel and effect panel (registerShownViews).
std::unordered_map<const juce::Component*, ShownView> frameViews;
