/*
 * Keeps single routines behind handles and runs delayed calls as routines of a component, recorded
 * by name in one table that all components share. The cancel-and-invoke functions first stop the
 * pending calls to be replaced, then start and record the new one, and `IsInvoking` answers from
 * the same records. An empty handle marks a call as over, so nothing has to report back when a
 * call has run.
 */
#include "util/routines/behaviour_extensions.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quillet::Util
{
namespace
{

struct DelayedCall
{
    // Only a view: the characters behind the name must live as long as the entry.
    std::string_view name;
    Engine::RoutineHandle routine;
};

uint64_t KeyOf(const Engine::Component& component)
{
    // Generation 2 with index 5 gives 0x0000000200000005, so a component that shares an index with
    // another of a different generation gets a list of its own.
    return (static_cast<uint64_t>(component.Id().generation) << 32U) | component.Id().index;
}

/// The delayed calls of each component, as routines of that component so that they end with it. Calls that have
/// happened or ended leave empty handles, which are swept out whenever the component is asked about.
std::vector<DelayedCall>& CallsOf(const Engine::Component& component)
{
    static std::unordered_map<uint64_t, std::vector<DelayedCall>> calls;
    // Creates an empty list on first use. The reference outlasts a rehash of the map, which moves
    // no values.
    std::vector<DelayedCall>& own = calls[KeyOf(component)];
    std::erase_if(own, [](const DelayedCall& call) { return !call.routine; });
    return own;
}

Engine::Routine CallLater(float time, std::function<void()> method)
{
    co_await Engine::Seconds(time);
    if (method)
        method();
}

void Cancel(Engine::Component& src, std::vector<DelayedCall>& calls, std::optional<std::string_view> name)
{
    for (DelayedCall& call : calls)
        if (!name || call.name == *name)
            src.StopRoutine(std::exchange(call.routine, {}));
    std::erase_if(calls, [](const DelayedCall& call) { return !call.routine; });
}

void Invoke(Engine::Component& src, Engine::RoutineName methodName, float time, std::function<void()> method)
{
    const Engine::RoutineHandle routine = src.StartRoutine(methodName, CallLater(time, std::move(method)));
    // A start that leaves no live handle is not recorded, as nothing remains to cancel.
    if (routine)
        CallsOf(src).push_back({methodName.text, routine});
}

} // namespace

void BehaviourExtensions::ReleaseCoroutine(Engine::Component& src, Engine::RoutineHandle& target)
{
    if (target)
        src.StopRoutine(target);
    target = {};
}

void BehaviourExtensions::SwapCoroutine(Engine::Component& src, Engine::RoutineHandle& target,
                                        std::optional<Engine::Routine> routine)
{
    // Comes first because the new routine takes over the same handle, through which the old one is
    // stopped.
    ReleaseCoroutine(src, target);
    if (routine)
        src.StartRoutine(target, std::move(*routine));
}

Engine::RoutineHandle BehaviourExtensions::StopAllAndStartCoroutine(Engine::Component& src, Engine::Routine routine)
{
    // Takes the pending delayed calls of `src` along, since they are routines too. Done after the
    // start, it would end the new routine as well.
    src.StopAllRoutines();
    return src.StartRoutine(std::move(routine));
}

void BehaviourExtensions::CancelAndInvoke(Engine::Component& src, Engine::RoutineName methodName, float time,
                                          std::function<void()> method)
{
    // Calls of other names keep running. Cancelling after `Invoke` would hit the new call too.
    Cancel(src, CallsOf(src), methodName.text);
    Invoke(src, methodName, time, std::move(method));
}

void BehaviourExtensions::CancelAllAndInvoke(Engine::Component& src, Engine::RoutineName methodName, float time,
                                             std::function<void()> method)
{
    Cancel(src, CallsOf(src), std::nullopt);
    Invoke(src, methodName, time, std::move(method));
}

bool BehaviourExtensions::IsInvoking(const Engine::Component& src, Engine::RoutineName methodName)
{
    // Finished calls have been swept out by now, so a matching name means a waiting call.
    const std::vector<DelayedCall>& calls = CallsOf(src);
    return std::ranges::any_of(calls, [&](const DelayedCall& call) { return call.name == methodName.text; });
}

void BehaviourExtensions::Show(Engine::CanvasGroup& cg, bool blocksRaycasts, bool interactable)
{
    cg.SetAlpha(1);
    cg.SetBlocksInput(blocksRaycasts);
    cg.SetInteractable(interactable);
}

void BehaviourExtensions::Hide(Engine::CanvasGroup& cg, bool blocksRaycasts, bool interactable)
{
    // Nothing is deactivated here: a hidden group stays in the scene, and the two flags alone
    // decide about input.
    cg.SetAlpha(0);
    cg.SetBlocksInput(blocksRaycasts);
    cg.SetInteractable(interactable);
}

} // namespace Quillet::Util
