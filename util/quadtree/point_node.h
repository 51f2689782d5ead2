#pragma once

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/math/vector.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>

namespace Quillet::Util::Quadtree
{

/// One cell of a `PointTree`. Inner cells only pass calls on; the leaves hold the objects, each at most once.
template <class T>
class PointNode
{
public:
    static constexpr int CHILD_NODE_SIZE = 4; // NOLINT(readability-identifier-naming): the name callers know

    struct Data
    {
        T Target{};
        Engine::Vec2 Pos{0};

        bool operator==(const Data&) const = default;
    };

    /// Builds the whole subtree down to `depthLimit` at once.
    PointNode(Engine::Vec2 center, Engine::Vec2 size, int depth, int depthLimit)
        : _depthSelf(depth),
          _depthLimit(depthLimit),
          _boundLeftBottom(center - size / 2.0f),
          _boundRightTop(center + size / 2.0f),
          _dataSet(std::in_place),
          _center(center),
          _size(size, 0)
    {
        if (_depthSelf < _depthLimit)
            CreateChildNodes();
    }

    Engine::Vec2 Center() const { return _center; }
    void SetCenter(Engine::Vec2 center) { _center = center; }
    /// Width, height and 0.
    Engine::Vec3 Size() const { return _size; }
    void SetSize(Engine::Vec3 size) { _size = size; }
    bool IsLastDepth() const { return _depthSelf == _depthLimit; }

    /// All edges belong to the cell.
    bool InBound(Engine::Vec2 pos) const
    {
        return _boundLeftBottom.x <= pos.x && pos.x <= _boundRightTop.x && _boundLeftBottom.y <= pos.y &&
               pos.y <= _boundRightTop.y;
    }

    /// Adding an object that the leaf holds already moves it.
    void Add(const T& t, Engine::Vec2 pos)
    {
        if (IsLastDepth() || !_childNodes)
        {
            if (_dataSet)
                _dataSet->Set(t, Data{t, pos});
            return;
        }
        // A point on a border shared by two children belongs to the first of them.
        for (const auto& child : *_childNodes)
            if (child->InBound(pos))
                return child->Add(t, pos);
        Engine::Log::Error("[Quillet.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: ({}, {})", pos.x, pos.y);
    }

    /// From every leaf, wherever it was added.
    void Remove(const T& t)
    {
        if (_childNodes)
            for (const auto& child : *_childNodes)
                child->Remove(t);
        else if (_dataSet)
            _dataSet->Remove(t);
    }

    /// Takes the subtree apart; what is left has neither children nor entries.
    void Clear()
    {
        if (_childNodes)
            for (const auto& child : *_childNodes)
                child->Clear();
        _childNodes.reset();
        _dataSet.reset();
    }

    /// The nearest object of the one leaf that holds `pos`. Ties go to the one added first.
    bool TryGetNearby(Engine::Vec2 pos, std::optional<T>& value) const
    {
        value.reset();
        if (_childNodes)
        {
            for (const auto& child : *_childNodes)
                if (child->InBound(pos))
                    return child->TryGetNearby(pos, value);
            return false;
        }
        if (!_dataSet || _dataSet->IsEmpty())
            return false;
        float best = std::numeric_limits<float>::max();
        for (const auto& [target, data] : *_dataSet)
        {
            const Engine::Vec2 way = data.Pos - pos;
            const float distance = way.x * way.x + way.y * way.y;
            if (!value || distance < best)
            {
                best = distance;
                value = data.Target;
            }
        }
        return true;
    }

private:
    void CreateChildNodes()
    {
        const Engine::Vec2 half = Engine::Vec2(_size) / 2.0f;
        const Engine::Vec2 quarter = half / 2.0f;
        // Left-bottom, right-bottom, left-top, right-top: the order that settles points on shared borders.
        const std::array<Engine::Vec2, CHILD_NODE_SIZE> signs = {{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
        _childNodes.emplace();
        for (int i = 0; i < CHILD_NODE_SIZE; ++i)
            (*_childNodes)[i] =
                std::make_unique<PointNode>(_center + signs[i] * quarter, half, _depthSelf + 1, _depthLimit);
    }

    int _depthSelf;
    int _depthLimit;
    Engine::Vec2 _boundLeftBottom;
    Engine::Vec2 _boundRightTop;
    /// Keyed by the object itself, so that two objects never share an entry.
    std::optional<Engine::OrderedMap<T, Data>> _dataSet;
    std::optional<std::array<std::unique_ptr<PointNode>, CHILD_NODE_SIZE>> _childNodes;
    Engine::Vec2 _center;
    Engine::Vec3 _size;
};

} // namespace Quillet::Util::Quadtree
