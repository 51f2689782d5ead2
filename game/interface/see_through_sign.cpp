#include "game/interface/see_through_sign.h"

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
    return Bounds(*camera, {own.ToWorld({local.min, 0}), own.ToWorld({local.max.x, local.min.y, 0}),
                            own.ToWorld({local.min.x, local.max.y, 0}), own.ToWorld({local.max, 0})});
}

Engine::Rect SeeThroughSign::PlayerOnScreen() const
{
    const Engine::Camera* camera = Engine::Camera::Main().Get();
    const GameManager* game = Singletons::gameManager.Get();
    const Player* player = game ? game->PlayerRef().Get() : nullptr;
    if (!camera || !player || !player->Owner().IsActiveInScene())
        return {};
    const Engine::Transform& view = camera->Transform();
    Engine::Vec3 side = view.ToWorld({1, 0, 0}) - view.Position();
    side.y = 0;
    if (glm::dot(side, side) > 0)
        side = glm::normalize(side) * kPlayerHalfWidth;
    const Engine::Ref<Engine::Object> max = player->MaxObject();
    const float top = max && max->IsActiveInScene() ? kPlayerSignTop : kPlayerHeight;
    const Engine::Vec3 feet = player->Transform().Position();
    const Engine::Vec3 head = feet + Engine::Vec3(0, top, 0);
    return Bounds(*camera, {feet - side, feet + side, head - side, head + side});
}

void SeeThroughSign::LateUpdate()
{
    if (!_group)
        return;
    const Engine::Rect player = PlayerOnScreen();
    const bool overPlayer = !player.IsEmpty() && SignOnScreen().Overlaps(player);
    const float target = overPlayer ? kSeeThroughAlpha : 1.0f;
    const float step = (1 - kSeeThroughAlpha) * Engine::Time::UnscaledDelta() / kFadeSeconds;
    const float alpha = _group->Alpha();
    _group->SetAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
}
