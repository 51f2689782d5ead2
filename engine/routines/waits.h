#pragma once

#include <type_traits>

namespace Engine
{

/// What a routine waits for. No wait ends before the frame does, not even for a condition that already holds.
struct Wait
{
    enum class Kind
    {
        NextFrame,
        EndOfFrame,
        FixedStep,
        Seconds,
        RealSeconds,
        Condition,
        Routine,
    };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    bool (*isOver)(const void* condition) = nullptr;
    const void* condition = nullptr;
};

template <class Condition>
struct ConditionalWait
{
    // g++ 12 destroys a lambda inside a `co_await` expression twice, which is harmless only if that does nothing.
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "A wait's condition may capture pointers, references, Refs and numbers, but nothing that owns.");

    Condition condition;
    bool endsWhen;

    Wait Erased() const
    {
        const auto isOver = [](const void* erased) {
            const auto& wait = *static_cast<const ConditionalWait*>(erased);
            return static_cast<bool>(wait.condition()) == wait.endsWhen;
        };
        return {.kind = Wait::Kind::Condition, .isOver = isOver, .condition = this};
    }
};

static_assert(std::is_trivially_destructible_v<Wait>);

constexpr Wait NextFrame()
{
    return {.kind = Wait::Kind::NextFrame};
}

/// Until this frame has been drawn.
constexpr Wait EndOfFrame()
{
    return {.kind = Wait::Kind::EndOfFrame};
}

constexpr Wait FixedStep()
{
    return {.kind = Wait::Kind::FixedStep};
}

/// In game time, which stops while the time scale is 0.
constexpr Wait Seconds(float seconds)
{
    return {.kind = Wait::Kind::Seconds, .seconds = seconds};
}

constexpr Wait RealSeconds(float seconds)
{
    return {.kind = Wait::Kind::RealSeconds, .seconds = seconds};
}

/// Tests `condition` once a frame.
template <class Condition>
constexpr ConditionalWait<Condition> Until(Condition condition)
{
    return {condition, true};
}

template <class Condition>
constexpr ConditionalWait<Condition> While(Condition condition)
{
    return {condition, false};
}

} // namespace Engine
