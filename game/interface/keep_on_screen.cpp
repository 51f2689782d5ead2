#include "game/interface/keep_on_screen.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"

#include <tuple>
#include <utility>

void KeepOnScreen::Fields(Engine::FieldList& fields)
{
    Component::Fields(fields);
    fields("_rect", _rect);
}

void KeepOnScreen::OnEnable()
{
    _shown.reset();
}

void KeepOnScreen::LateUpdate()
{
    const Engine::Camera* camera = Engine::Camera::Main().Get();
    if (!camera || !_rect)
        return;
    Engine::Transform& own = Transform();
    // Read back through the parent's matrix, the shown place may differ from the set one in its last bits.
    constexpr float kMovedMetres = 1e-3f;
    if (!_shown || glm::distance(own.Position(), *_shown) > kMovedMetres)
        _placed = own.Position();
    own.SetPosition(_placed);

    // Across the screen, as the sign stands where its owner put it.
    const Engine::Rect local = _rect->LocalRect();
    const Engine::Transform& sign = _rect->Transform();
    float left = 0;
    float right = 0;
    Engine::Vec3 leftmost{0};
    Engine::Vec3 rightmost{0};
    bool first = true;
    for (const Engine::Vec2 corner :
         {local.min, local.max, Engine::Vec2(local.min.x, local.max.y), Engine::Vec2(local.max.x, local.min.y)})
    {
        const Engine::Vec3 point = sign.ToWorld({corner, 0});
        const float x = camera->WorldToScreen(point).x;
        if (first || x < left)
            std::tie(left, leftmost) = std::pair(x, point);
        if (first || x > right)
            std::tie(right, rightmost) = std::pair(x, point);
        first = false;
    }

    const float width = static_cast<float>(Engine::Screen::Size().x);
    const float margin = width * kMarginShare;
    float slide = 0; // in pixels, to the right
    Engine::Vec3 measuredAt = _placed;
    if (right <= 0 || left >= width)
        slide = 0; // wholly off the screen, with what it belongs to: nothing to cut
    else if (right - left > width - 2 * margin)
        slide = width / 2 - (left + right) / 2;
    else if (left < margin)
        std::tie(slide, measuredAt) = std::pair(margin - left, leftmost);
    else if (right > width - margin)
        std::tie(slide, measuredAt) = std::pair(width - margin - right, rightmost);

    if (slide != 0)
    {
        // Metres along the screen's right for each pixel there, at the depth of the edge that is cut.
        const Engine::Transform& view = camera->Transform();
        const Engine::Vec3 across = glm::normalize(view.ToWorld({1, 0, 0}) - view.Position());
        const float pixelsPerMetre = camera->WorldToScreen(measuredAt + across).x - camera->WorldToScreen(measuredAt).x;
        if (pixelsPerMetre > 0)
            own.SetPosition(_placed + across * (slide / pixelsPerMetre));
    }
    _shown = own.Position();
}
