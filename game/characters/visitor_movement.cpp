/*
 * Walks a visitor along its way in and up through its queue. `WalkStep` moves it towards
 * `targetPos`; after an arrival `NextInPathPoint` takes the next point, ends the way at place 0,
 * or starts `WaitCounter`, which picks a new target once the queue place changes. New targets come
 * from `GetTargetPos`, which also records the place that the wait compares against.
 */
#include "game/characters/visitor_movement.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "game/characters/queue_path.h"
#include "game/characters/visitor.h"

using namespace Engine;

void VisitorMovement::Fields(FieldList& /*fields*/) {}

void VisitorMovement::WaveStart()
{
    targetPos = GetTargetPos();
    Face(targetPos);
}

Vec3 VisitorMovement::GetTargetPos()
{
    const int place = CurrentPlace();
    StoredPlace() = place;
    const Visitor& walker = Walker();
    return QueuePath::Target(InPath(), place, Spacing(), walker.wavepointIndex, walker.Transform().Position());
}

void VisitorMovement::GetNextWaypoint()
{
    NextInPathPoint();
}

void VisitorMovement::NextInPathPoint()
{
    const std::span<const Vec3> path = InPath();
    const int count = static_cast<int>(path.size());
    Visitor& walker = Walker();
    // With 5 points, indices 0 to 2 still have a corner ahead; from 3 on it is on the last
    // stretch.
    if (walker.wavepointIndex < count - 2)
    {
        // If this fails, the target was a queue place short of that point, and the visitor waits
        // there.
        if (glm::distance(path[walker.wavepointIndex + 1], targetPos) <= kArrival)
        {
            ++walker.wavepointIndex;
            targetPos = GetTargetPos();
            Face(targetPos);
            return;
        }
    }
    else if (StoredPlace() == 0)
    {
        EndInPath();
        return;
    }

    // Further arrivals during the wait must not start a second routine.
    if (!waitCounter)
    {
        waitCounter = true;
        StartRoutine(kWaitCounter, WaitCounter());
    }
}

Routine VisitorMovement::WaitCounter()
{
    co_await While([this] { return StoredPlace() == CurrentPlace(); });
    targetPos = GetTargetPos();
    Face(targetPos);
    waitCounter = false;
    Walker().HideWaitBalloons();
}

void VisitorMovement::Face(Vec3 point)
{
    Engine::Transform& own = Transform();
    const Vec3 position = own.Position();
    own.LookAt({point.x, position.y, point.z});
}

bool VisitorMovement::WalkStep()
{
    Engine::Transform& own = Transform();
    const Vec3 position = MoveTowards(own.Position(), targetPos, Walker().Speed() * Time::SmoothDelta());
    own.SetPosition(position);
    if (glm::distance(position, targetPos) > kArrival)
        return false;
    own.SetPosition(targetPos);
    return true;
}
