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
    /// These two are kept for callers that once scaled the object by hand; the animator does it now.
    static void CreateAnimation(Engine::Transform& transform, float power);
    static void CreateAnimation(Engine::Transform& transform, Engine::Vec3 targetScale, float power);

    // Nothing calls these yet. While the scene is still being set up (game time 0) each ends in its final look at
    // once, so that a restored cafe does not pop up piece by piece.
    /// Grows up from the floor and springs.
    static void CreateAnimationY(Engine::Transform& transform, float power);
    /// Hops, springs and lands.
    static void UnlockFloorAnimation(Engine::Transform& transform);
    /// Shrinks away.
    static void DisableAnimation(Engine::Transform& transform);
};
