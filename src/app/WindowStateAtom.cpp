#include "WindowStateAtom.h"

// JUCE declares its X11 layer (the window system and the loaded Xlib functions) only with the X headers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

void createWindowStateAtom()
{
#if JUCE_LINUX || JUCE_BSD
    // Too late once JUCE holds its display: it keeps the atom it looked up then.
    jassert (juce::XWindowSystem::getInstanceWithoutCreating() == nullptr);

    auto* x11 = juce::X11Symbols::getInstance();
    if (! x11->loadAllSymbols())
        return;

    // The connection stays open for the program's life: an X server forgets its atoms when its last
    // client leaves, which without a window manager could happen before JUCE connects.
    static ::Display* const display = x11->xOpenDisplay (nullptr);
    if (display != nullptr)
        x11->xInternAtom (display, "WM_STATE", False);
#endif
}
