#pragma once

#include "engine/core/ref.h"
#include "game/characters/worker.h"

namespace Worker_State
{

/// Clears a station side's claim, if it is this worker's, and the worker's target field of that side. Another
/// worker's claim is never touched.
template <class Station>
void Release(Worker& worker, Engine::Ref<Station>& target, Engine::Ref<Worker> Station::*claim)
{
    if (Station* station = target.Get(); station && (station->*claim).Get() == &worker)
        station->*claim = nullptr;
    target = nullptr;
}

/// The same, clearing the side's work flag too.
template <class Station>
void Release(Worker& worker, Engine::Ref<Station>& target, Engine::Ref<Worker> Station::*claim, bool Station::*flag)
{
    if (Station* station = target.Get(); station && (station->*claim).Get() == &worker)
        station->*flag = false;
    Release(worker, target, claim);
}

} // namespace Worker_State
