#pragma once

#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/tween/track.h"

#include <functional>
#include <optional>

namespace Engine
{

/// The part of a `PropertyTrack` that only depends on the type of its value.
template <class Value>
class ValueTrack : public Track
{
public:
    void SetStart(const Value& start)
    {
        _start = start;
        Show(0);
    }

protected:
    using Track::Track;

    std::optional<Value> _start;
};

/// Reads a property of `Target` once, and then writes `path(start, progress)` to it.
template <class Target, class Value, class Get, class Set, class Path>
class PropertyTrack final : public ValueTrack<Value>
{
public:
    PropertyTrack(Target& target, Get get, Set set, Path path, float seconds, Ease ease)
        : ValueTrack<Value>(target, seconds, ease),
          _subject(target),
          _path(path),
          _get(get),
          _set(std::move(set))
    {
    }

private:
    void Begin() override
    {
        if (!this->_start)
            this->_start = std::invoke(_get, _subject);
    }

    void Show(float progress) override
    {
        if (const std::optional<Value>& start = this->_start)
            Guarded(_subject, [&] { std::invoke(_set, _subject, _path(*start, progress)); });
    }

    Target& _subject;
    Path _path;
    [[no_unique_address]] Get _get;
    [[no_unique_address]] Set _set;
};

/// The direct way to a fixed end, which it reaches exactly.
template <class Value>
struct PathTo
{
    Value end;

    Value operator()(const Value& start, float progress) const
    {
        if (progress == 1)
            return end;
        if constexpr (std::is_same_v<Value, Quat>)
            return Slerp(start, end, progress);
        else
            return Lerp(start, end, progress);
    }
};

/// How much of a punch shows at `progress`: 1 at the first swing's peak, dying away to 0.
float PunchWave(float progress, int swings, float elasticity);

} // namespace Engine
