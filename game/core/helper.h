#pragma once

#include "engine/math/vector.h"

namespace Engine
{
class Animator;
class Transform;
} // namespace Engine

/// The little animations of things that appear and disappear.
class Helper
{
public:
    /// Sets the animator's "Create" switch: the pop-up of a freshly built station or office.
    static void CreateAnimation(Engine::Animator& animator, bool isCreate);
    /// Pops up: grows from a fifth of `targetScale` (one if not given) and springs by `power` of it. Pieces that a
    /// build puts up, and cards as their panel opens.
    static void CreateAnimation(Engine::Transform& transform, float power);
    static void CreateAnimation(Engine::Transform& transform, Engine::Vec3 targetScale, float power);
    /// Pops a piece that a build has just put up from its present size, unless its own animator does it.
    static void PopBuilt(Engine::Transform& transform, const Engine::Animator* appearAnimator);
    /// How far a freshly built piece springs past its size.
    static constexpr float kBuildPopPower = 0.2f;
};
