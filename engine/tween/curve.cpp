#include "engine/tween/curve.h"

#include "engine/assets/fields.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// Keys of a sampled ease; at 32 an eased quarter turn is off by less than a thousandth.
constexpr int kEaseSamples = 32;

} // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys))
{
    // Keys that share a time keep their order, which makes a step. Few keys: an insertion sort does.
    for (size_t i = 1; i < _keys.size(); ++i)
        for (size_t j = i; j > 0 && _keys[j].time < _keys[j - 1].time; --j)
            std::swap(_keys[j], _keys[j - 1]);
}

Curve Curve::Of(Ease ease)
{
    std::vector<Key> keys;
    for (int i = 0; i <= kEaseSamples; ++i)
    {
        const float time = static_cast<float>(i) / kEaseSamples;
        keys.push_back({time, Eased(ease, time)});
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const
{
    if (_keys.empty())
        return 0;
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;
    const auto after = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const Key& left = *(after - 1);
    const Key& right = *after;
    const float span = right.time - left.time;
    return span <= 0 ? right.value : left.value + (right.value - left.value) * ((time - left.time) / span);
}

void ReadValue(const DataNode& node, Curve& curve)
{
    if (node.IsText())
    {
        curve = Curve::Of(static_cast<Ease>(ReadEnum(node, node.AsText(), EnumNames<Ease>())));
        return;
    }
    std::vector<Curve::Key> keys;
    for (const DataNode& key : node.Items())
    {
        const Vec2 pair = Read<Vec2>(key);
        keys.push_back({pair.x, pair.y});
    }
    curve = Curve(std::move(keys));
}

} // namespace Engine
