#include "WindowStateAtom.h"

// JUCE declares its X11 window system only with the X headers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

void createWindowStateAtom()
{
#if JUCE_LINUX || JUCE_BSD
    // Too late once JUCE holds its display: it keeps the atom it looked up then.
    jassert (juce::XWindowSystem::getInstanceWithoutCreating() == nullptr);

    // Xlib loaded at run time, as JUCE loads it. Library and connection stay open for the program's life: an
    // X server forgets its atoms when its last client leaves, which without a window manager could happen
    // before JUCE connects.
    static juce::DynamicLibrary xlib;
    if (! xlib.open ("libX11.so.6"))
        return;

    using OpenDisplay = ::Display* (*) (const char*);
    using InternAtom = ::Atom (*) (::Display*, const char*, Bool);
    const auto openDisplay = reinterpret_cast<OpenDisplay> (xlib.getFunction ("XOpenDisplay"));
    const auto internAtom = reinterpret_cast<InternAtom> (xlib.getFunction ("XInternAtom"));
    if (openDisplay == nullptr || internAtom == nullptr)
        return;

    static ::Display* const display = openDisplay (nullptr);
    if (display != nullptr)
        internAtom (display, "WM_STATE", False);
#endif
}
