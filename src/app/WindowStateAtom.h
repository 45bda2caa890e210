#pragma once

/** Makes sure the X server knows the atom "WM_STATE" before JUCE opens its display. Only a window manager
    creates that atom, and JUCE looks it up (without creating it) once, when it connects: under a display
    without a window manager (Xvfb) it then asks every window for a property named None, and each ask fails
    with BadAtom, which Debug builds print. Call it before the first window or other use of the desktop;
    without an X display it does nothing. */
void createWindowStateAtom();
