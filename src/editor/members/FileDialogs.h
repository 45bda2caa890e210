// Member fragment of MainComponent (included inside the class): the file commands' dialogs. The program
// uses the platform's; tests put scripted answers in their place.

std::unique_ptr<kestova::FileDialogs> fileDialogs = std::make_unique<kestova::NativeFileDialogs>();
