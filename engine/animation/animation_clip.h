#pragma once

#include "engine/animation/keyframes.h"

#include <memory>
#include <span>
#include <string>

namespace Engine
{

/// One animated property of one object.
struct Channel
{
    enum class Property
    {
        Position,
        Rotation,
        Scale,
    };

    /// From the animated object down; "." is that object itself.
    std::string path;
    Property property = Property::Position;

    /// The value that leaves the object as it was placed.
    Vec3 Neutral() const { return property == Property::Scale ? kOne : kZero; }

    bool operator==(const Channel&) const = default;
};

/// An asset: keyframes for the limbs of an object. Values count from the pose in which the limbs were placed, so one
/// clip fits objects of any size in any place. docs/animation.md has the format.
class AnimationClip
{
public:
    static constexpr std::string_view kFolder = "animations";

    static std::unique_ptr<AnimationClip> Load(const std::string& path);

    /// One that moves nothing and is over at once.
    AnimationClip() = default;
    explicit AnimationClip(const DataNode& description);

    float Seconds() const { return _seconds; }
    bool Loops() const { return _loops; }
    /// Whether the pose can still change after `seconds` of play.
    bool MovesAfter(double seconds) const;
    /// From 0 to 1.
    float ProgressAfter(double seconds) const;

    /// Each channel has the track of the same index.
    std::span<const Channel> Channels() const { return _channels; }
    std::span<const Keyframes> Tracks() const { return _tracks; }

private:
    void ReadLimb(const DataNode& limb, Interpolation interpolation);

    float _seconds = 0;
    bool _loops = false;
    bool _isStill = true;
    std::vector<Channel> _channels;
    std::vector<Keyframes> _tracks;
};

/// A clip by its name, or written out in place.
void ReadValue(const DataNode& node, AnimationClip& clip);

} // namespace Engine
