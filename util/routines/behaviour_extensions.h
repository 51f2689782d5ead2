#pragma once

#include "engine/routines/routine.h"

#include <functional>
#include <optional>

namespace Engine
{
class CanvasGroup;
class Component;
} // namespace Engine

namespace Quillet::Util
{

/// Restarts, swaps and releases the routines and delayed calls of a component, and shows or hides a canvas group.
class BehaviourExtensions
{
public:
    /// Stops the routine in `target`, if any, and clears the handle.
    static void ReleaseCoroutine(Engine::Component& src, Engine::RoutineHandle& target);
    /// Stops the routine in `target`, then starts `routine` in its place, or leaves the handle cleared without one.
    static void SwapCoroutine(Engine::Component& src, Engine::RoutineHandle& target,
                              std::optional<Engine::Routine> routine);
    static Engine::RoutineHandle StopAllAndStartCoroutine(Engine::Component& src, Engine::Routine routine);

    /// Calls `method` after `time` seconds of game time, once the pending calls of the same name on `src` have been
    /// cancelled. A delayed call ends with its component's object, like the component's routines.
    static void CancelAndInvoke(Engine::Component& src, Engine::RoutineName methodName, float time,
                                std::function<void()> method);
    /// The same, once every pending delayed call of `src` has been cancelled.
    static void CancelAllAndInvoke(Engine::Component& src, Engine::RoutineName methodName, float time,
                                   std::function<void()> method);
    /// Whether a delayed call of that name waits on `src`.
    static bool IsInvoking(const Engine::Component& src, Engine::RoutineName methodName);

    static void Show(Engine::CanvasGroup& cg, bool blocksRaycasts = true, bool interactable = true);
    static void Hide(Engine::CanvasGroup& cg, bool blocksRaycasts = false, bool interactable = false);
};

} // namespace Quillet::Util
