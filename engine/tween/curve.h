#pragma once

#include "engine/tween/ease.h"

#include <vector>

namespace Engine
{

class DataNode;

/// A real function of a real argument drawn through keys, for the timing of a move: usually from (0, 0) to (1, 1),
/// though a key may lie above 1 to overshoot. Straight lines join the keys; before the first key and after the last
/// their values hold.
class Curve
{
public:
    struct Key
    {
        float time = 0;
        float value = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() : Curve(std::vector<Key>{{0, 0}, {1, 1}}) {}
    /// Keys in any order; with none the curve is 0 everywhere.
    explicit Curve(std::vector<Key> keys);
    /// An ease sampled finely enough that the joins do not show.
    static Curve Of(Ease ease);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

/// The name of an ease ("OutQuad"), or a list of keys as [time, value] pairs: [[0, 0], [0.7, 1.2], [1, 1]].
void ReadValue(const DataNode& node, Curve& curve);

} // namespace Engine
