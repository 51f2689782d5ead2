/*
 * Fades a sign each frame by comparing rectangles on the screen: the sign's own against the
 * player's body and his "MAX". Both come from world points projected through the main camera, so
 * depth plays no part in the test. Waking finds the group and the rectangle that the later steps
 * rely on, and enabling resets the alpha from which the fade goes on.
 */
#include "game/interface/see_through_sign.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"

#include <algorithm>

namespace
{

/// The bounds on the screen of points in the world.
Engine::Rect Bounds(const Engine::Camera& camera, std::initializer_list<Engine::Vec3> points)
{
    // The bounds grow from a real point, so they hold nothing beyond the points given; the list
    // must not be empty.
    const Engine::Vec2 first = camera.WorldToScreen(*points.begin());
    Engine::Rect bounds{first, first};
    for (const Engine::Vec3 point : points)
    {
        const Engine::Vec2 shown = camera.WorldToScreen(point);
        bounds = bounds.Union({shown, shown});
    }
    return bounds;
}

} // namespace

void SeeThroughSign::Fields(Engine::FieldList& fields)
{
    Component::Fields(fields);
    fields("seeThroughAlpha", _seeThroughAlpha);
}

void SeeThroughSign::Check() const
{
    Engine::Require(_seeThroughAlpha >= 0 && _seeThroughAlpha <= 1, "seeThroughAlpha", "must lie from 0 to 1");
}

void SeeThroughSign::Awake()
{
    _group = Owner().Get<Engine::CanvasGroup>();
    _rect = Owner().Get<Engine::CanvasRect>();
    if (!_group || !_rect)
        Engine::Log::Error("[SeeThroughSign] {} has no CanvasGroup or CanvasRect", Owner().Name());
}

void SeeThroughSign::OnEnable()
{
    // A sign that comes back shows whole at once; it only fades while it stays.
    if (_group)
        _group->SetAlpha(1);
}

Engine::Rect SeeThroughSign::SignOnScreen() const
{
    const Engine::Camera* camera = Engine::Camera::Main().Get();
    if (!camera || !_rect)
        return {};
    const Engine::Rect local = _rect->LocalRect();
    const Engine::Transform& own = Transform();
    // All four corners are needed, as a turned or slanted sign can have any of them outermost on
    // the screen.
    return Bounds(*camera, {own.ToWorld({local.min, 0}), own.ToWorld({local.max.x, local.min.y, 0}),
                            own.ToWorld({local.min.x, local.max.y, 0}), own.ToWorld({local.max, 0})});
}

std::pair<Engine::Rect, Engine::Rect> SeeThroughSign::PlayerOnScreen() const
{
    const Engine::Camera* camera = Engine::Camera::Main().Get();
    const GameManager* game = Singletons::gameManager.Get();
    const Player* player = game ? game->PlayerRef().Get() : nullptr;
    if (!camera || !player || !player->Owner().IsActiveInScene())
        return {};
    const Engine::Transform& view = camera->Transform();
    // The camera's right, laid level, so that the half-widths reach to the sides as the camera
    // sees them, whichever way the player faces.
    Engine::Vec3 side = view.ToWorld({1, 0, 0}) - view.Position();
    side.y = 0;
    // A right that points straight up or down leaves a zero vector, which cannot be normalised.
    if (glm::dot(side, side) > 0)
        side = glm::normalize(side);
    const Engine::Vec3 feet = player->Transform().Position();
    const Engine::Vec3 head = feet + Engine::Vec3(0, kPlayerHeight, 0);
    const Engine::Vec3 body = side * kPlayerHalfWidth;
    const Engine::Rect shown = Bounds(*camera, {feet - body, feet + body, head - body, head + body});

    const Engine::Ref<Engine::Object> max = player->MaxObject();
    if (!max || !max->IsActiveInScene())
        return {shown, {}};
    const Engine::Vec3 middle = max->Position();
    const Engine::Vec3 across = side * kPlayerSignHalfWidth;
    const Engine::Vec3 up{0, kPlayerSignHalfHeight, 0};
    return {shown,
            Bounds(*camera, {middle - across - up, middle + across - up, middle - across + up, middle + across + up})};
}

void SeeThroughSign::LateUpdate()
{
    if (!_group)
        return;
    const auto [body, max] = PlayerOnScreen();
    const Engine::Rect sign = SignOnScreen();
    // An empty rectangle stands for something not shown and must not count as covered.
    const bool overPlayer = (!body.IsEmpty() && sign.Overlaps(body)) || (!max.IsEmpty() && sign.Overlaps(max));
    const float target = overPlayer ? _seeThroughAlpha : 1.0f;
    // With 0.2 left, a frame of 0.015 s moves the alpha by 0.8 * 0.015 / 0.15 = 0.08, so a whole
    // fade takes ten such frames.
    const float step = (1 - _seeThroughAlpha) * Engine::Time::UnscaledDelta() / kFadeSeconds;
    const float alpha = _group->Alpha();
    // The target bounds the step, so the last one lands on it instead of swinging round it.
    _group->SetAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
}
