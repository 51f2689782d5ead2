#pragma once

#include "engine/core/pooled.h"
#include "engine/core/ref.h"
#include "engine/routines/waits.h"

#include <coroutine>
#include <string_view>
#include <utility>

namespace Engine
{

class Component;
class Routine;
class RoutineState;

/// Refers to one routine, started or not. It is empty once that routine has ended or been stopped.
using RoutineHandle = Ref<RoutineState>;

/// The name under which routines are started and stopped. Always a constant, so it is never copied.
struct RoutineName
{
    constexpr RoutineName() = default;
    consteval RoutineName(const char* name) : text(name) {}

    std::string_view text;
};

/// What the engine knows of one routine; it lives in the coroutine's frame.
class RoutineState final : public Referent, public Pooled
{
public:
    // The names below are those that the language asks of a coroutine's promise.
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() noexcept;

    std::suspend_always await_transform(Wait wait);
    /// Waits until a routine that runs by itself has ended.
    std::suspend_always await_transform(RoutineHandle other);
    /// Runs `inner` as a piece of this routine: it is stopped when this one is.
    std::suspend_always await_transform(Routine inner);

    /// The condition is kept in the routine's frame for as long as the wait lasts.
    template <class Condition>
    struct ConditionAwaiter : std::suspend_always
    {
        ConditionalWait<Condition> wait;

        void await_suspend(std::coroutine_handle<RoutineState> routine)
        {
            routine.promise().await_transform(wait.Erased());
        }
    };

    template <class Condition>
    ConditionAwaiter<Condition> await_transform(ConditionalWait<Condition> wait)
    {
        return {{}, wait};
    }

private:
    friend class RoutineScheduler;

    Component* _owner = nullptr;
    /// The owner's routines form a list, newest first.
    RoutineState* _older = nullptr;
    RoutineState* _newer = nullptr;
    RoutineName _name;

    Wait _wait;
    int64_t _waitingSinceFrame = 0;
    RoutineHandle _awaited;
    RoutineHandle _inner;

    bool _isStepping = false;
    bool _isStopped = false;
};

/// A timed sequence written as a coroutine. Calling one only makes it; `Component::StartRoutine` runs it.
///
/// A routine takes its arguments by value, as it outlives the call. Make a lambda or an aggregate with a destructor
/// before a `co_await` expression, never inside one: g++ 12 destroys such a temporary twice.
class [[nodiscard]] Routine
{
public:
    using promise_type = RoutineState;

    Routine(Routine&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    RoutineHandle Handle() const { return _state; }

private:
    friend class RoutineState;
    friend class RoutineScheduler;

    explicit Routine(RoutineState& state) : _state(&state) {}

    /// Null once the routine has been handed to the scheduler.
    RoutineState* _state;
};

} // namespace Engine
