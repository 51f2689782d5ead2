/*
 * Turns the reports that came in between frames into the touches of the next one. BeginFrame drops
 * the fingers that are over, sets the rest to stationary, and applies reports until one has to
 * wait. That one and all behind it stay queued, which keeps their order.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace Engine
{

void Input::CancelAll()
{
    _axes = Vec2(0);
    // A press that has not taken effect yet vanishes here, so it needs no cancelling.
    _reports.clear();
    for (const Touch& touch : _touches)
        if (!touch.IsOver())
            _reports.push_back({touch.finger, TouchPhase::Canceled, touch.position});
}

void Input::BeginFrame()
{
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches)
        touch = {touch.finger, TouchPhase::Stationary, touch.position};

    auto report = _reports.begin();
    while (report != _reports.end() && Apply(*report))
        ++report;
    _reports.erase(_reports.begin(), report);
}

bool Input::Apply(const Touch& report)
{
    const auto touch = std::ranges::find(_touches, report.finger, &Touch::finger);
    if (touch == _touches.end())
    {
        if (report.phase == TouchPhase::Began)
            _touches.push_back(report);
        return true;
    }

    // A press and a release each get a frame to themselves, so that nobody who polls can miss one.
    if (touch->phase == TouchPhase::Began || touch->IsOver())
        return false;
    touch->phase = report.IsOver() ? report.phase : TouchPhase::Moved;
    // Adds up, as one frame may take several moves: from 10 to 12 to 15 makes 5.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    return true;
}

} // namespace Engine
