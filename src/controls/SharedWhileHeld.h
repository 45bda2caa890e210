#pragma once

#include <memory>

/** One T for everyone who asks while any of them still holds it, made again once the last has let go.
    For look-and-feels many controls draw with alike: a LookAndFeel is costly to make, and it must not go
    while a control still uses it. Message thread only. */
template <typename T>
std::shared_ptr<T> sharedWhileHeld()
{
    static std::weak_ptr<T> shared;
    auto object = shared.lock();
    if (object == nullptr)
    {
        object = std::make_shared<T>();
        shared = object;
    }
    return object;
}
