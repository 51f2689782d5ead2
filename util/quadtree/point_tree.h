#pragma once

#include "util/quadtree/point_node.h"

namespace Quillet::Util::Quadtree
{

/// Objects at points in a quadtree of fixed depth, all of whose cells exist from the start. It answers which
/// object lies nearest to a point within that point's own leaf cell, which is cheap but blind to neighbours: an
/// object just across a border is never found.
template <class T>
class PointTree
{
public:
    /// A limit below 1 is taken as 1: the root is then the only leaf.
    PointTree(Engine::Vec2 center, Engine::Vec2 size, int depthLimit)
        : _rootNode(center, size, 1, std::max(depthLimit, 1))
    {
        if (depthLimit < 1)
            Engine::Log::Error("[Quillet.Util.Quadtree.PointTree] depthLimit must be at least 1, not {}", depthLimit);
    }

    /// The root does not check its own bounds: with one level, every point is kept.
    void Add(const T& t, Engine::Vec2 pos) { _rootNode.Add(t, pos); }
    void Remove(const T& t) { _rootNode.Remove(t); }
    /// A cleared tree holds nothing and takes nothing more; make a new one to store points again.
    void Clear() { _rootNode.Clear(); }
    bool TryGetNearby(Engine::Vec2 pos, std::optional<T>& value) const { return _rootNode.TryGetNearby(pos, value); }

private:
    PointNode<T> _rootNode;
};

} // namespace Quillet::Util::Quadtree
