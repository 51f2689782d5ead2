#pragma once

#include "engine/math/vector.h"

namespace Engine
{
class Animator;
class Transform;
} // namespace Engine

/// The pop-up of a freshly built station or office.
class Helper
{
public:
    /// Sets the animator's "Create" switch.
    static void CreateAnimation(Engine::Animator& animator, bool isCreate);
    /// These two are kept for callers that once scaled the object by hand; the animator does it now.
    static void CreateAnimation(Engine::Transform& transform, float power);
    static void CreateAnimation(Engine::Transform& transform, Engine::Vec3 targetScale, float power);
};
