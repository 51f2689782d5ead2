#pragma once

#include "engine/core/callback.h"
#include "engine/core/guard.h"
#include "engine/core/ref.h"

#include <memory>
#include <vector>

namespace Engine
{

/// Calls its subscribers at once, in the order in which they subscribed. One that is removed during a raise is not
/// called any more; one that is added waits for the next raise.
template <class... Args>
class Event
{
public:
    /// The subscription ends by itself when `owner` is destroyed.
    void Subscribe(const Referent& owner, Callback<void(Args...)> handler)
    {
        DropEnded();
        _subscribers.push_back(std::make_unique<Subscriber>(Subscriber{owner, std::move(handler)}));
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Referent& owner)
    {
        for (const auto& subscriber : _subscribers)
            if (subscriber->owner.Get() == &owner)
                subscriber->owner = nullptr;
    }

    void Clear()
    {
        for (const auto& subscriber : _subscribers)
            subscriber->owner = nullptr;
    }

    void Raise(Args... args)
    {
        ++_raising;
        for (size_t i = 0, count = _subscribers.size(); i < count; ++i)
        {
            const Subscriber& subscriber = *_subscribers[i];
            if (const Referent* owner = subscriber.owner.Get())
                Guarded(*owner, [&] { subscriber.handler(args...); });
        }
        --_raising;
    }

private:
    struct Subscriber
    {
        Ref<const Referent> owner;
        Callback<void(Args...)> handler;
    };

    void DropEnded()
    {
        if (_raising == 0)
            std::erase_if(_subscribers, [](const auto& subscriber) { return !subscriber->owner; });
    }

    /// Each on the heap, so that a running handler stays where it is when the list grows.
    std::vector<std::unique_ptr<Subscriber>> _subscribers;
    int _raising = 0;
};

} // namespace Engine
