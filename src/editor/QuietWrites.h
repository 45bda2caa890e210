#pragma once

#include <juce_events/juce_events.h>

/** Refreshers write controls without notifying their listeners: what they show came from the data, so
    nothing is to be stored back or sent. */
inline constexpr auto quiet = juce::dontSendNotification;
