/*
 * Turns an animation data file into a controller whose parts refer to each other by list index
 * instead of by name. Parameters are read first, then states, then transitions and blends, because
 * a name is looked up as soon as it is met and must already be in its list. States and blends also
 * enter their clips' channels in one list of the controller, so a pose needs one Vec3 per channel,
 * whichever clip moves it. A fault ends the load with an error that names the place.
 */
#include "engine/animation/animator_controller.h"

#include "engine/assets/resources.h"

#include <fmt/core.h>

namespace Engine
{
namespace
{

using Controller = AnimatorController;

template <class Named>
std::optional<size_t> IndexOf(const std::vector<Named>& list, std::string_view name)
{
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

size_t NeedParameter(const Controller& controller, const DataNode& node, std::string_view name)
{
    if (const std::optional<size_t> index = controller.FindParameter(name))
        return *index;
    node.Fail(fmt::format("there is no parameter \"{}\"", name));
}

size_t NeedState(const Controller& controller, const DataNode& name)
{
    if (const std::optional<size_t> index = controller.FindState(name.AsText()))
        return *index;
    name.Fail(fmt::format("there is no state \"{}\"", name.AsText()));
}

void AddChannels(Controller& controller, Controller::Motion& motion)
{
    for (const Channel& channel : motion.clip.Channels())
    {
        // The search runs before the channel is added, so a new one gets the present size as its
        // index, which is the slot that push_back then fills. With 3 channels listed, an unknown
        // one gets 3 and is stored at 3; one that another clip brought in keeps its index.
        motion.channels.push_back(std::ranges::find(controller.channels, channel) - controller.channels.begin());
        if (motion.channels.back() == controller.channels.size())
            controller.channels.push_back(channel);
    }
}

void AddState(Controller& controller, const DataNode& node)
{
    Controller::State state{.name = std::string(node.Key())};
    // Kept as a node so that a wrong name is blamed on this field and not on the whole state.
    Unread speed;
    FieldList fields;
    fields("clip", state.motion.clip);
    fields("speed", speed);
    fields.Read(node);

    if (speed.node)
        state.speed = NeedParameter(controller, *speed.node, speed.node->AsText());
    // The clip must be read by now, and the state not yet moved away, as the indices go into its
    // motion.
    AddChannels(controller, state.motion);
    controller.states.push_back(std::move(state));
}

void AddBlend(Controller& controller, const DataNode& node, float fadeSeconds)
{
    // The record's key names the parameter. The file's fade stands unless the record gives its
    // own, since reading touches only the fields that are given.
    Controller::Blend blend{.weight = NeedParameter(controller, node, node.Key()), .fadeSeconds = fadeSeconds};
    FieldList fields;
    fields("clip", blend.motion.clip);
    fields("fade", blend.fadeSeconds);
    fields.Read(node);

    AddChannels(controller, blend.motion);
    controller.blends.push_back(std::move(blend));
}

void AddTransition(Controller& controller, const DataNode& node, float fadeSeconds)
{
    Controller::Transition transition{.fadeSeconds = fadeSeconds};
    Unread from;
    Unread to;
    Unread when;
    FieldList fields;
    fields("from", from);
    fields("to", to);
    fields("when", when);
    fields("atEnd", transition.atEnd);
    fields("fade", transition.fadeSeconds);
    fields.Read(node);

    if (!to.node)
        node.FailAt("to", "a transition needs a state to go to");
    transition.to = NeedState(controller, *to.node);
    // A missing field and an empty list both leave this empty, which means any state.
    if (from.node)
        for (const DataNode& name : from.node->OneOrMany())
            transition.from.push_back(NeedState(controller, name));
    // With {"run": true, "armed": false}, run must be above 0 and armed must not be.
    if (when.node)
        for (const DataNode& condition : when.node->Members())
            transition.when.emplace_back(NeedParameter(controller, condition, condition.Key()), condition.AsBool());
    controller.transitions.push_back(std::move(transition));
}

std::vector<DataNode> MembersOf(const Unread& record)
{
    // A record left out of the file counts as an empty one; a value of another type still fails.
    return record.node ? record.node->Members() : std::vector<DataNode>();
}

} // namespace

void ReadValue(const DataNode& node, ParameterValue& value)
{
    // What is neither a number nor a bool fails in AsBool.
    value.number = node.IsNumber() ? node.AsFloat() : static_cast<float>(node.AsBool());
}

void AnimatorController::Motion::BlendInto(std::span<Vec3> pose, double seconds, float weight) const
{
    const float progress = clip.ProgressAfter(seconds);
    // Each track goes to its channel's place in the pose, so the pose must cover the controller's
    // whole channel list. Where it holds 10 and the clip says 20, a weight of 0.25 gives 12.5.
    for (size_t track = 0; track < channels.size(); ++track)
        pose[channels[track]] = glm::mix(pose[channels[track]], clip.Tracks()[track].At(progress), weight);
}

std::unique_ptr<AnimatorController> AnimatorController::Load(const std::string& path)
{
    const DataNode file = Resources::ReadData(path);
    Unread givenParameters;
    Unread givenStates;
    Unread givenBlends;
    List<Unread> givenTransitions;
    float fadeSeconds = 0;
    FieldList fields;
    fields("parameters", givenParameters);
    fields("states", givenStates);
    fields("transitions", givenTransitions);
    fields("blends", givenBlends);
    fields("fade", fadeSeconds);
    fields.Read(file);

    auto controller = std::make_unique<AnimatorController>();
    for (const DataNode& parameter : MembersOf(givenParameters))
        controller->parameters.push_back({std::string(parameter.Key()), Read<ParameterValue>(parameter)});
    for (const DataNode& state : MembersOf(givenStates))
        AddState(*controller, state);
    if (controller->states.empty())
        file.FailAt("states", "a controller needs a state");
    for (const Unread& transition : givenTransitions)
        if (transition.node)
            AddTransition(*controller, *transition.node, fadeSeconds);
    for (const DataNode& blend : MembersOf(givenBlends))
        AddBlend(*controller, blend, fadeSeconds);
    return controller;
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const
{
    return IndexOf(parameters, name);
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const
{
    return IndexOf(states, name);
}

} // namespace Engine
