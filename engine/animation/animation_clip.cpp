/*
 * Builds a clip from its description and tells how long its pose goes on changing. Each property
 * given for a limb adds one channel and one track together, which keeps their indices equal.
 * Whether all tracks are still is worked out once, after the limbs are read, and the time queries
 * rest on it.
 */
#include "engine/animation/animation_clip.h"

#include "engine/assets/resources.h"
#include "engine/core/time.h"

#include <cmath>

namespace Engine
{

std::unique_ptr<AnimationClip> AnimationClip::Load(const std::string& path)
{
    return std::make_unique<AnimationClip>(Resources::ReadData(path));
}

AnimationClip::AnimationClip(const DataNode& description)
{
    Interpolation interpolation = Interpolation::Smooth;
    Unread limbs;
    FieldList fields;
    fields("seconds", _seconds);
    fields("loop", _loops);
    fields("interpolation", interpolation);
    fields("limbs", limbs);
    fields.Read(description);

    // Only now, since the tracks need the clip's interpolation and `_loops`.
    if (limbs.node)
        for (const DataNode& limb : limbs.node->Members())
            ReadLimb(limb, interpolation);
    // True without tracks too, so a clip that moves nothing may last 0 seconds.
    _isStill = std::ranges::all_of(_tracks, &Keyframes::IsStill);
    if (_seconds < 0 || (_seconds == 0 && !_isStill))
        description.FailAt("seconds", "must be more than 0");
}

bool AnimationClip::MovesAfter(double seconds) const
{
    return !_isStill && (_loops || seconds + kTimeTolerance < _seconds);
}

float AnimationClip::ProgressAfter(double seconds) const
{
    if (!MovesAfter(seconds))
        return 1;
    // `_seconds` is above 0 here, because a clip that moves cannot have a length of 0. In a
    // looping clip of 2 s, 2.5 s make 1.25 rounds and give 0.25.
    const double rounds = seconds / _seconds;
    return static_cast<float>(rounds - std::floor(rounds));
}

void AnimationClip::ReadLimb(const DataNode& limb, Interpolation interpolation)
{
    std::array<Unread, 3> keys;
    FieldList fields;
    fields("position", keys[0]);
    fields("rotation", keys[1]);
    fields("scale", keys[2]);
    fields("interpolation", interpolation);
    fields.Read(limb);

    for (size_t property = 0; property < keys.size(); ++property)
        if (const std::optional<DataNode>& given = keys[property].node)
        {
            // The cast relies on `keys` having the order of `Channel::Property`.
            _channels.push_back({std::string(limb.Key()), static_cast<Channel::Property>(property)});
            _tracks.emplace_back(*given, interpolation, _loops);
        }
}

void ReadValue(const DataNode& node, AnimationClip& clip)
{
    clip = node.IsText() ? *Read<Asset<AnimationClip>>(node) : AnimationClip(node);
}

} // namespace Engine
