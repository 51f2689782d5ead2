#pragma once

#include "engine/core/service.h"
#include "engine/routines/routine.h"

#include <vector>

namespace Engine
{

/// Runs the routines of all components. The game goes through `Component::StartRoutine` and its kin.
class RoutineScheduler : public Service<RoutineScheduler>
{
public:
    /// Runs `routine` up to its first wait, unless the owner's object is inactive in the scene.
    void Start(Component& owner, RoutineName name, Routine routine);

    /// A routine that is in the middle of a step runs on to its next wait and ends there.
    void Stop(RoutineState& routine);
    void Stop(Component& owner, RoutineName name);
    void StopAll(Component& owner);
    bool IsRunning(const Component& owner, RoutineName name) const;

    void ResumeDue() { Resume(_perFrame); }
    void ResumeAfterFixedStep() { Resume(_fixedStep); }
    void ResumeAtEndOfFrame() { Resume(_endOfFrame); }

    int Count() const { return _count; }

private:
    using Queue = std::vector<RoutineHandle>;

    void Resume(Queue& queue);
    bool IsDue(RoutineState& routine);
    void Step(RoutineState& routine);
    void Enqueue(RoutineState& routine);
    void Unlink(RoutineState& routine);

    Queue _perFrame;
    Queue _fixedStep;
    Queue _endOfFrame;
    Queue _resuming;
    int _count = 0;
    int _nesting = 0;
};

} // namespace Engine
