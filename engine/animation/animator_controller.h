#pragma once

#include "engine/animation/animation_clip.h"

#include <optional>

namespace Engine
{

/// A number, or a bool as 0 or 1.
struct ParameterValue
{
    float number = 0;
};

void ReadValue(const DataNode& node, ParameterValue& value);

/// An asset: the states of an animator and the ways between them. docs/animation.md has the format.
/// Parameters, states and channels are referred to by their indices in the lists here.
struct AnimatorController
{
    static constexpr std::string_view kFolder = "animations";

    struct Parameter
    {
        std::string name;
        ParameterValue initial;
    };

    struct Motion
    {
        AnimationClip clip;
        /// The controller's channel for each of the clip's tracks.
        std::vector<size_t> channels;

        /// Moves the clip's channels of `pose` by `weight` of the way to where they are after `seconds` of play.
        void BlendInto(std::span<Vec3> pose, double seconds, float weight) const;
    };

    struct State
    {
        std::string name;
        Motion motion;
        /// The parameter that multiplies the clip's speed.
        std::optional<size_t> speed;
    };

    struct Transition
    {
        /// Empty for any state.
        std::vector<size_t> from;
        size_t to = 0;
        /// Each of these parameters must be above 0, or must not be.
        std::vector<std::pair<size_t, bool>> when;
        /// Waits until the state's clip has played through once.
        bool atEnd = false;
        float fadeSeconds = 0;
    };

    /// A clip laid over whichever state plays, as strongly as a parameter from 0 to 1 says.
    struct Blend
    {
        Motion motion;
        size_t weight = 0;
        /// How long the pose takes to follow a jump of the parameter from 0 to 1.
        float fadeSeconds = 0;
    };

    static std::unique_ptr<AnimatorController> Load(const std::string& path);

    std::optional<size_t> FindParameter(std::string_view name) const;
    std::optional<size_t> FindState(std::string_view name) const;

    std::vector<Parameter> parameters;
    /// An animator begins in the first.
    std::vector<State> states;
    /// The first that holds decides, also when it leads to the present state.
    std::vector<Transition> transitions;
    std::vector<Blend> blends;
    /// All that any of the clips animates.
    std::vector<Channel> channels;
};

} // namespace Engine
