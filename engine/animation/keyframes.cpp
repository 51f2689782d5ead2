/*
 * Reads keys of three numbers and evaluates the curve through them at a given progress. The
 * constructor reads and checks the keys, repeats the outer ones for a loop, and then works out
 * slopes, which need the final neighbours. At only looks up the stretch around the progress and
 * blends its two ends; the slopes matter to smooth curves alone.
 */
#include "engine/animation/keyframes.h"

#include "engine/assets/fields.h"

#include <charconv>

namespace Engine
{
namespace
{

/// The slope at a key between two stretches. Their harmonic mean cannot overshoot.
Vec3 SlopeBetween(Vec3 before, Vec3 after)
{
    Vec3 slope(0);
    // Each axis stands alone. Rises of 2 and 6 give 2 * 2 * 6 / 8 = 3. Where the direction turns
    // or one side is flat, the slope stays 0, which also keeps the divisor from being 0.
    for (int i = 0; i < 3; ++i)
        if (before[i] * after[i] > 0)
            slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    return slope;
}

} // namespace

Keyframes::Keyframes(const DataNode& keys, Interpolation interpolation, bool loops) : _interpolation(interpolation)
{
    ReadKeys(keys);
    if (IsStill())
        return;
    if (loops)
        CloseLoop();
    SetSlopes(loops);
}

Vec3 Keyframes::At(float progress) const
{
    // Finds the first key beyond the progress, so a progress right on a key starts the stretch
    // after it.
    const auto next = std::ranges::upper_bound(_keys, progress, {}, &Key::progress);
    if (next == _keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == _keys.end())
        return last.value;

    const float span = next->progress - last.progress;
    const float t = (progress - last.progress) / span;
    if (_interpolation == Interpolation::Linear)
        return Lerp(last.value, next->value, t);
    // A cubic Hermite curve: an eased blend plus a term for the slopes that vanishes at both ends,
    // so the keys are met exactly. Slopes are per unit of progress, hence the factor span.
    return Lerp(last.value, next->value, t * t * (3 - 2 * t)) +
           (last.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
}

void Keyframes::ReadKeys(const DataNode& keys)
{
    if (!keys.IsRecord())
    {
        _keys.push_back({0, Read<Vec3>(keys)});
        return;
    }
    for (const DataNode& key : keys.Members())
    {
        const char* const end = std::to_address(key.Key().end());
        float progress = -1;
        // The whole key must be a number, so "0.5x" is refused. The negated range test below also
        // refuses NaN.
        const bool isNumber = std::from_chars(std::to_address(key.Key().begin()), end, progress).ptr == end;
        if (!isNumber || !(progress >= 0 && progress <= 1) || (!_keys.empty() && progress <= _keys.back().progress))
            key.Fail("keys must be rising numbers from 0 to 1");
        _keys.push_back({progress, Read<Vec3>(key)});
    }
    if (_keys.empty())
        keys.Fail("needs a key");
}

/// Repeats the outermost keys a round earlier and later, so that the curve runs on across the seam.
void Keyframes::CloseLoop()
{
    const Key first = _keys.front();
    const Key last = _keys.back();
    // Keys at both 0 and 1 already span the round. Repeats would fall on top of them and make
    // stretches of no length.
    if (last.progress - first.progress == 1)
        return;
    // Keys at 0.2 and 0.8 become -0.2, 0.2, 0.8 and 1.2, so every progress from 0 to 1 lies
    // between two keys.
    _keys.push_back({first.progress + 1, first.value});
    _keys.insert(_keys.begin(), {last.progress - 1, last.value});
}

void Keyframes::SetSlopes(bool loops)
{
    const auto rise = [this](size_t from) {
        return (_keys[from + 1].value - _keys[from].value) / (_keys[from + 1].progress - _keys[from].progress);
    };
    const size_t last = _keys.size() - 1;
    for (size_t i = 1; i < last; ++i)
        _keys[i].slope = SlopeBetween(rise(i - 1), rise(i));
    // Without a loop the end slopes stay 0, so the curve eases out of the first key and into the
    // last.
    if (!loops)
        return;
    const bool endsAreRepeats = _keys.front().progress < 0;
    _keys[0].slope = endsAreRepeats ? _keys[last - 1].slope : SlopeBetween(rise(last - 1), rise(0));
    _keys[last].slope = endsAreRepeats ? _keys[1].slope : _keys[0].slope;
}

} // namespace Engine
