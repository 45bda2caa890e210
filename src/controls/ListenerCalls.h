#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Notifies a control's own listeners, last added first. A listener may delete the control (the loop
    then ends before touching anything of it) or remove listeners (the index is clamped to the entries
    left, so removed ones are not called). */
template <typename ListenerType, typename Callback>
void callListenersLastAddedFirst (juce::Component& owner, const juce::Array<ListenerType*>& listeners, Callback&& call)
{
    const juce::Component::BailOutChecker ownerDeleted (&owner);

    for (int i = listeners.size(); --i >= 0;)
    {
        if (ownerDeleted.shouldBailOut())
            return;

        i = juce::jmin (i, listeners.size() - 1);

        if (i < 0)
            return;

        call (*listeners.getUnchecked (i));
    }
}
