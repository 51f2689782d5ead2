/*
 * Applies channel values to limbs as offsets from the pose that they had when the rig was built.
 * Joints stand in the order of the channels, so a channel's index finds its joint, and they point
 * at the channels, which must therefore outlive the rig.
 */
#include "engine/animation/rig.h"

#include "engine/assets/fields.h"

namespace Engine
{
namespace
{

Ref<Object> FindLimb(Object& root, const Channel& channel)
{
    return channel.path == "." ? Ref(root) : root.Find(channel.path);
}

} // namespace

void Rig::RequireLimbs(Object& root, std::span<const Channel> channels, std::string_view field)
{
    // The message is put together only for a limb that is missing.
    for (const Channel& channel : channels)
        if (!FindLimb(root, channel))
            Require(false, field, "it animates \"" + channel.path + "\", which this object lacks");
}

Rig::Rig(Object& root, std::span<const Channel> channels)
{
    for (const Channel& channel : channels)
    {
        Joint& joint = _joints.emplace_back(Joint{FindLimb(root, channel), &channel, channel.Neutral()});
        // The joint stays in the list without a limb, so that later indices still match their
        // channels.
        if (!joint.limb)
            continue;
        const bool isScale = channel.property == Channel::Property::Scale;
        joint.rest = isScale ? joint.limb->LocalScale() : joint.limb->LocalPosition();
        joint.restRotation = joint.limb->LocalRotation();
    }
}

void Rig::Set(size_t channel, Vec3 value)
{
    Joint& joint = _joints[channel];
    // The new value is stored even if the limb is gone, so Get reports it all the same.
    if (std::exchange(joint.value, value) == value || !joint.limb)
        return;
    switch (joint.channel->property)
    {
    case Channel::Property::Position: joint.limb->SetLocalPosition(joint.rest + value); break;
    // The offset stands on the right, so it turns about the limb's axes at rest.
    case Channel::Property::Rotation: joint.limb->SetLocalRotation(joint.restRotation * FromEuler(value)); break;
    case Channel::Property::Scale: joint.limb->SetLocalScale(joint.rest * value); break;
    }
}

void Rig::Relax()
{
    for (size_t i = 0; i < _joints.size(); ++i)
        Set(i, _joints[i].channel->Neutral());
}

} // namespace Engine
