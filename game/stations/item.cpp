/*
 * Moves an item along an arc, one step per frame, and reports the landing through a callback.
 * Parabola and ParabolaLocal record the same flight state and differ in the space they read and
 * write; Update advances whichever flight is on. Updates are switched on at launch and off at
 * landing, so that a resting item costs no frame time.
 */
#include "game/stations/item.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/graphics/model_renderer.h"

#include <algorithm>

void Item::Fields(Engine::FieldList& fields)
{
    fields("itemType", itemType);
    fields("itemSizeX", itemSizeX);
    fields("itemSizeY", itemSizeY);
    fields("itemSizeZ", itemSizeZ);
}

void Item::Check() const
{
    Engine::Require(itemSizeX > 0 && itemSizeY > 0 && itemSizeZ > 0, "itemSizeY", "sizes must be more than 0");
}

void Item::Parabola(Engine::Vec3 targetPos, float timer, float height, Del callback)
{
    if (IsFlying())
        return;
    isParabola = true;
    _startPosition = Transform().Position();
    _targetPosition = targetPos;
    _parabolaProgress = 0;
    _parabolaTimer = timer;
    _targetDistance = glm::length(targetPos - _startPosition);
    // The peak grows with the distance: a flight of 2 metres with a height of 1.5 rises 3 metres
    // above the straight line.
    _tempArcHeight = _targetDistance * height;
    paraboalCallback = std::move(callback);
    SetUpdating(true);
}

void Item::ParabolaLocal(Engine::Vec3 targetPos, float timer, float height, Del callback)
{
    if (IsFlying())
        return;
    isLocalParabola = true;
    _startPosition = Transform().LocalPosition();
    _targetPosition = targetPos;
    _parabolaProgress = 0;
    _parabolaTimer = timer;
    _targetDistance = glm::length(targetPos - _startPosition);
    _tempArcHeight = _targetDistance * height;
    paraboalLocalCallback = std::move(callback);
    SetUpdating(true);
}

/// Moves one frame along the arc. False once the item has stood on the target for a frame.
bool Item::Advance(bool local)
{
    if (_parabolaProgress >= 1)
        return false;
    // A time of 0 or less makes the whole flight one step, which also avoids dividing by 0.
    const float step = _parabolaTimer > 0 ? Engine::Time::Delta() / _parabolaTimer : 1.0f;
    _parabolaProgress = std::min(_parabolaProgress + step, 1.0f);
    const float p = std::clamp(_parabolaProgress, 0.0f, 1.0f);
    // A curve that is 0 at both ends and 1 halfway: at a progress of 0.25 it gives 1 - 4 * 0.0625
    // = 0.75.
    const float arc = 1 - 4 * (_parabolaProgress - 0.5f) * (_parabolaProgress - 0.5f);
    const Engine::Vec3 point =
        _startPosition + (_targetPosition - _startPosition) * p + Engine::kUp * (arc * _tempArcHeight);
    if (local)
        Transform().SetLocalPosition(point);
    else
        Transform().SetPosition(point);
    return true;
}

void Item::Update()
{
    if (isParabola)
    {
        if (!Advance(false))
        {
            // Cleared before the callback runs, since a new flight is refused while the flag is
            // set.
            isParabola = false;
            // This also comes before the callback, or it would switch off the updates of a flight
            // started there.
            SetUpdating(IsFlying());
            // The landing may start the next flight, which takes this slot.
            if (Del landing = std::move(paraboalCallback))
                landing();
        }
    }
    else if (isLocalParabola)
    {
        if (!Advance(true))
        {
            isLocalParabola = false;
            SetUpdating(IsFlying());
            if (Del landing = std::move(paraboalLocalCallback))
                landing();
        }
    }
    else
        SetUpdating(false);
}

void Item::SetDrawn(bool isDrawn)
{
    if (const Engine::Ref<Engine::ModelRenderer> renderer = Owner().Get<Engine::ModelRenderer>())
        if (renderer->IsEnabled() != isDrawn)
            renderer->SetEnabled(isDrawn);
}

// Resets everything a later user of the item could trip over: a leftover flag would refuse its
// first flight, and a hidden renderer would stay hidden.
void Item::OnDisable()
{
    SetDrawn(true);
    isParabola = false;
    isLocalParabola = false;
    paraboalCallback = nullptr;
    paraboalLocalCallback = nullptr;
    SetUpdating(false);
}
