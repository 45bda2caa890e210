// Member fragment of MainComponent (included inside the class): the binder that gives the controls their
// pictures the first time they are on screen. Declared last, so destroyed first: it stops listening to
// the controls before any of them goes.

PictureBinder pictureBinder;

// The combo boxes' look-and-feels, one per kind (font height, arrow, text colour) and shared by the boxes
// of that kind; each lives as long as a box uses it.
std::map<std::tuple<float, bool, juce::uint32>, std::shared_ptr<CBLookAndFeel>> comboLookAndFeels;
