/*
 * Plays the controller's states on the limbs, with weighted blends on top and a fade from the pose
 * shown before. Setting a parameter or entering a state stirs the component; `Advance` then takes
 * a due transition, composes `_pose` and writes it to the rig. It settles once state, blends and
 * fade are at rest and no transition is due. Deactivation returns everything to the start.
 */
#include "engine/animation/animator.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine
{

void Animator::SetFloat(std::string_view name, float value)
{
    const std::optional<size_t> index = _controller ? _controller->FindParameter(name) : std::nullopt;
    // An unchanged value must not wake an animator at rest.
    if (!index || Value(*index) == value)
        return;
    // Once `_values` has an entry, `Value` reads only from it, so it is filled for all parameters
    // before one is changed.
    while (_values.size() < _controller->parameters.size())
        _values.push_back(Initial(_values.size()));
    _values[*index] = value;
    Stir();
}

float Animator::GetFloat(std::string_view name) const
{
    const std::optional<size_t> index = _controller ? _controller->FindParameter(name) : std::nullopt;
    return index ? Value(*index) : 0;
}

void Animator::Play(std::string_view state)
{
    if (const std::optional<size_t> index = _controller ? _controller->FindState(state) : std::nullopt)
        Enter(*index, 0);
    else
        Log::Error("{} has no state \"{}\"", Describe(), state);
}

std::string_view Animator::StateName() const
{
    return _controller ? _controller->states[_state].name : std::string_view();
}

void Animator::Fields(FieldList& fields)
{
    fields("controller", _controller);
    fields("parameters", _initial);
}

void Animator::Check() const
{
    if (_controller)
        Rig::RequireLimbs(Owner(), _controller->channels, "controller");
    for (const auto& [name, value] : _initial)
        Require(_controller && _controller->FindParameter(name), "parameters", "the controller has no " + name);
}

void Animator::Awake()
{
    if (!_controller)
        return;
    _rig = Rig(Owner(), _controller->channels);
    _pose.resize(_controller->channels.size(), kZero);
    _fadeFrom = _pose;
    _blends.resize(_controller->blends.size());
    // The first change of a parameter then fills the list without allocating.
    _values.reserve(_controller->parameters.size());
}

void Animator::OnEnable()
{
    if (_controller)
        Stir();
}

void Animator::OnDisable()
{
    // An empty list makes `Value` fall back to the initial values.
    _values.clear();
    _state = 0;
    _stateSeconds = 0;
    _fadeSecondsLeft = 0;
    std::ranges::fill(_blends, BlendProgress());
    _rig.Relax();
    Settle();
}

void Animator::Advance(float seconds)
{
    // At most one transition a frame, taken before time moves on, so the new state gets this
    // frame's seconds.
    if (const AnimatorController::Transition* transition = DueTransition())
        Enter(transition->to, transition->fadeSeconds);
    // Whoever heard that a state was left may have switched this off.
    if (!IsLive())
        return;

    // The order matters: the state overwrites the whole pose, the blends add to it, and the fade
    // mixes the result with the old pose. Separate variables make all three run, where a chain of
    // `||` would skip some.
    const bool isPlaying = AdvanceState(seconds);
    const bool isBlending = AdvanceBlends(seconds);
    const bool isFading = AdvanceFade(seconds);
    for (size_t channel = 0; channel < _pose.size(); ++channel)
        _rig.Set(channel, _pose[channel]);
    // A transition that has just come due, such as one at the end of a clip, needs another call to
    // be taken.
    if (!isPlaying && !isBlending && !isFading && !DueTransition())
        Settle();
}

void Animator::Enter(size_t state, float fadeSeconds)
{
    const size_t left = std::exchange(_state, state);
    _stateSeconds = 0;
    _fadeSeconds = _fadeSecondsLeft = fadeSeconds;
    // Before `Awake` there are no channels, so a state entered that early only sets the state and
    // its times.
    for (size_t channel = 0; channel < _fadeFrom.size(); ++channel)
    {
        Vec3& from = _fadeFrom[channel] = _rig.Get(channel);
        // What has been spinning comes to rest the short way.
        if (_controller->channels[channel].property == Channel::Property::Rotation)
            from -= 360.0f * glm::roundEven(from / 360.0f);
    }
    // Before the event, so that a listener who deactivates this has the last word and it stays
    // settled.
    Stir();
    if (left != state)
        StateLeft.Raise(_controller->states[left].name);
}

const AnimatorController::Transition* Animator::DueTransition() const
{
    const auto isMet = [this](const auto& condition) { return (Value(condition.first) > 0) == condition.second; };
    // The first match decides. If it leads to the present state, nothing happens and later
    // transitions are not tried.
    for (const AnimatorController::Transition& transition : _controller->transitions)
        if ((transition.from.empty() || std::ranges::count(transition.from, _state) > 0) &&
            (!transition.atEnd || IsAtEnd()) && std::ranges::all_of(transition.when, isMet))
            return transition.to == _state ? nullptr : &transition;
    return nullptr;
}

bool Animator::IsAtEnd() const
{
    // State time is not wrapped, so a looping clip counts as at its end from its first full round
    // on.
    return _stateSeconds + kTimeTolerance >= _controller->states[_state].motion.clip.Seconds();
}

float Animator::Speed() const
{
    const std::optional<size_t> parameter = _controller->states[_state].speed;
    // A negative parameter stops the state instead of running it backwards.
    return parameter ? std::max(0.0f, Value(*parameter)) : 1;
}

float Animator::Initial(size_t parameter) const
{
    const auto& [name, initial] = _controller->parameters[parameter];
    const ParameterValue* own = _initial.Find(name);
    return (own ? *own : initial).number;
}

float Animator::Value(size_t parameter) const
{
    return _values.empty() ? Initial(parameter) : _values[parameter];
}

bool Animator::AdvanceState(float seconds)
{
    const AnimatorController::Motion& motion = _controller->states[_state].motion;
    _stateSeconds += seconds * Speed();
    std::ranges::transform(_controller->channels, _pose.begin(), &Channel::Neutral);
    motion.BlendInto(_pose, _stateSeconds, 1);
    // A still clip also counts as playing until its end, so that a transition waiting for the end
    // comes due. At speed 0 nothing changes until a parameter is set, which stirs again.
    return Speed() > 0 && (!IsAtEnd() || motion.clip.MovesAfter(_stateSeconds));
}

bool Animator::AdvanceBlends(float seconds)
{
    bool isChanging = false;
    for (size_t i = 0; i < _blends.size(); ++i)
    {
        const AnimatorController::Blend& blend = _controller->blends[i];
        BlendProgress& progress = _blends[i];
        const float wanted = std::clamp(Value(blend.weight), 0.0f, 1.0f);
        // Without a fade time the reach of 1 spans the whole range, so the weight jumps. With a
        // fade of 0.5 s and a frame of 0.1 s the reach is 0.2, and a weight of 0.3 that wants 1
        // goes to 0.5.
        const float reach = blend.fadeSeconds > 0 ? seconds / blend.fadeSeconds : 1;
        progress.weight = std::clamp(wanted, progress.weight - reach, progress.weight + reach);
        // A blend that has faded out starts its clip anew next time.
        progress.seconds = progress.weight > 0 ? progress.seconds + seconds : 0;
        if (progress.weight > 0)
            blend.motion.BlendInto(_pose, progress.seconds, progress.weight);
        isChanging |= progress.weight != wanted || (wanted > 0 && blend.motion.clip.MovesAfter(progress.seconds));
    }
    return isChanging;
}

bool Animator::AdvanceFade(float seconds)
{
    _fadeSecondsLeft = std::max(0.0f, _fadeSecondsLeft - seconds);
    // Also keeps a fade of 0 seconds away from `smoothstep`, which would divide by it.
    if (_fadeSecondsLeft == 0)
        return false;
    // Falls from 1 to 0 as the fade runs out: with 0.1 s left of 0.4 s the old pose still has a
    // share of about 0.16.
    const float oldShare = glm::smoothstep(0.0f, _fadeSeconds, _fadeSecondsLeft);
    for (size_t channel = 0; channel < _pose.size(); ++channel)
        _pose[channel] = Lerp(_pose[channel], _fadeFrom[channel], oldShare);
    return true;
}

} // namespace Engine
