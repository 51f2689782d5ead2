#pragma once

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"
#include "engine/assets/asset.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"

namespace Engine
{

/// Poses the limbs of its object as its controller and its parameters say. Deactivating it puts parameters, state and
/// limbs back to how they began; what is set while it is inactive holds when it is activated.
class Animator : public Animated
{
public:
    /// A parameter that the controller lacks ignores what is set, and reads as false or 0.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) > 0; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    /// Cuts to the beginning of a state, also of the present one. Logs an error if there is none of that name.
    void Play(std::string_view state);
    /// Empty without a controller.
    std::string_view StateName() const;

    /// Raised with a state's name as another takes over, but not on deactivation.
    Event<std::string_view> StateLeft;

    void Fields(FieldList& fields) override;
    void Check() const override;

private:
    struct BlendProgress
    {
        float weight = 0;
        double seconds = 0;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

    void Enter(size_t state, float fadeSeconds);
    const AnimatorController::Transition* DueTransition() const;
    bool IsAtEnd() const;
    float Speed() const;
    float Initial(size_t parameter) const;
    float Value(size_t parameter) const;

    // Each moves its share of `_pose` on, and tells whether it will change again.
    bool AdvanceState(float seconds);
    bool AdvanceFade(float seconds);
    bool AdvanceBlends(float seconds);

    Asset<AnimatorController> _controller;
    /// Initial values that differ from the controller's.
    OrderedMap<std::string, ParameterValue> _initial;

    /// Empty while all parameters have their initial values.
    std::vector<float> _values;
    size_t _state = 0;
    double _stateSeconds = 0;
    float _fadeSeconds = 0;
    float _fadeSecondsLeft = 0;
    std::vector<BlendProgress> _blends;

    Rig _rig;
    /// By channel. A fade starts from the pose last shown, so one that cuts into another does not jump.
    std::vector<Vec3> _pose;
    std::vector<Vec3> _fadeFrom;
};

} // namespace Engine
