#pragma once

#include "engine/assets/data_node.h"
#include "engine/math/vector.h"

#include <vector>

namespace Engine
{

enum class Interpolation
{
    /// Flows through the keys, eases at turning points and never overshoots.
    Smooth,
    Linear,
};

/// Three numbers that change in the course of a clip.
class Keyframes
{
public:
    /// `keys` is one value, or a record of values by progress: {"0": [0, 0, 0], "0.5": [0, 90, 0]}. In a loop the
    /// last key leads back to the first, unless it stands at 1.
    Keyframes(const DataNode& keys, Interpolation interpolation, bool loops);

    /// `progress` runs from 0 to 1. Before the first key and after the last, their values hold.
    Vec3 At(float progress) const;
    bool IsStill() const { return _keys.size() == 1; }

private:
    struct Key
    {
        float progress = 0;
        Vec3 value{};
        Vec3 slope{};
    };

    void ReadKeys(const DataNode& keys);
    void CloseLoop();
    void SetSlopes(bool loops);

    std::vector<Key> _keys;
    Interpolation _interpolation;
};

} // namespace Engine
