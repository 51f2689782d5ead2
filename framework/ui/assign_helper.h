#pragma once

#include "engine/core/ref.h"

namespace Engine
{
class Component;
class RunState;
} // namespace Engine

namespace Quillet::UIv2
{

class IClickEventable;

/// Keeps the one UI script that is mounted now.
class AssignHelper
{
public:
    /// Replaces whatever was mounted. False, with an error, for no script.
    static bool MountUI(IClickEventable* script);
    /// Only the script that is mounted can be taken off.
    static void UnmountUI(const IClickEventable* script);
    /// Null when none is mounted, or when the mounted one has been destroyed.
    static IClickEventable* MountedScript();

private:
    static IClickEventable* _mountedScript;
    /// The mounted script as a component, which tells when it is destroyed; empty for a script that is none.
    static Engine::Ref<Engine::Component> _mountedComponent;
    static bool _isComponent;
    static const Engine::RunState _forgetMounted;
};

} // namespace Quillet::UIv2
