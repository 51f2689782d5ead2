#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/object.h"

namespace Engine
{

/// Ties channels to the objects that they move. A value is written only when it changes, so whatever an animation
/// leaves alone is free for tweens and game code.
class Rig
{
public:
    /// For a `Check` method: refuses `field` if `root` lacks one of the limbs.
    static void RequireLimbs(Object& root, std::span<const Channel> channels, std::string_view field);

    Rig() = default;
    /// Takes the limbs' present pose as the one from which values count.
    Rig(Object& root, std::span<const Channel> channels);

    void Set(size_t channel, Vec3 value);
    Vec3 Get(size_t channel) const { return _joints[channel].value; }
    /// Puts the limbs back as they were placed.
    void Relax();

private:
    struct Joint
    {
        Ref<Object> limb;
        const Channel* channel = nullptr;
        Vec3 value{};
        /// The position or the scale at rest.
        Vec3 rest{};
        Quat restRotation = kNoRotation;
    };

    std::vector<Joint> _joints;
};

} // namespace Engine
