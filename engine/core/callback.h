/*
 * Hides the type of a function object: the function sits in a fixed buffer, and a static table for
 * its type knows how to call, move and destroy it. A null `_operations` means empty, and the
 * buffer holds a live function just when it is not null.
 */
#pragma once

#include "engine/core/error.h"

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine
{

template <class Signature = void()>
class Callback;

/// A movable function object that keeps its captures inside itself, so that making one never allocates.
template <class Result, class... Args>
class Callback<Result(Args...)>
{
public:
    static constexpr size_t kCaptureBytes = 48;

    Callback() = default;
    Callback(std::nullptr_t) {}

    // Callback itself is left out, so that passing one moves it instead of trying to wrap it in
    // another.
    template <class Function, class = std::enable_if_t<!std::is_same_v<Function, Callback> &&
                                                       std::is_invocable_r_v<Result, Function&, Args...>>>
    Callback(Function function) : _operations(&kOperationsOf<Function>)
    {
        // There is no fallback to the heap, so a function that does not fit must fail to compile.
        static_assert(sizeof(Function) <= kCaptureBytes && alignof(Function) <= alignof(void*),
                      "Too many captures: capture a Ref to what holds them instead.");
        new (_captures) Function(std::move(function));
    }

    Callback(Callback&& other) noexcept { TakeFrom(other); }
    ~Callback() { Reset(); }

    Callback& operator=(Callback&& other) noexcept
    {
        // Without this test, a move onto itself would destroy the captures before taking them.
        if (this != &other)
        {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }

    explicit operator bool() const { return _operations != nullptr; }

    Result operator()(Args... args) const
    {
        if (!_operations)
            throw Error("called an empty callback");
        return _operations->call(_captures, std::forward<Args>(args)...);
    }

private:
    struct Operations
    {
        Result (*call)(void* function, Args&&... args);
        void (*move)(void* from, void* to);
        void (*destroy)(void* function);
    };

    template <class Function>
    static constexpr Operations kOperationsOf{
        // The cast lets a callback that returns void hold a function that returns something; the
        // result is dropped.
        [](void* function, Args&&... args) {
            return static_cast<Result>((*static_cast<Function*>(function))(std::forward<Args>(args)...));
        },
        [](void* from, void* to) { new (to) Function(std::move(*static_cast<Function*>(from))); },
        [](void* function) { static_cast<Function*>(function)->~Function(); }};

    void TakeFrom(Callback& other)
    {
        _operations = other._operations;
        if (_operations)
            _operations->move(other._captures, _captures);
        // The moved-from function still needs its destructor; afterwards `other` is empty.
        other.Reset();
    }

    void Reset()
    {
        // The pointer is cleared before the destructor runs, so that captures whose destruction
        // leads back here are not destroyed twice.
        if (const Operations* operations = std::exchange(_operations, nullptr))
            operations->destroy(_captures);
    }

    const Operations* _operations = nullptr;
    // Mutable, so that the const call operator can run a function that changes its own captures.
    alignas(void*) mutable std::byte _captures[kCaptureBytes]{};
};

} // namespace Engine
