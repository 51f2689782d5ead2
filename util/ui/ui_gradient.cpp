#include "util/ui/ui_gradient.h"

#include "engine/canvas/canvas_rect.h"
#include "engine/math/color.h"

#include <cmath>
#include <numbers>

namespace Quillet::UI::Util
{

void UIGradient::Fields(Engine::FieldList& fields)
{
    fields("color1", _color1);
    fields("color2", _color2);
    fields("angle", _angle);
    fields("pivot", _pivot);
}

void UIGradient::ModifyMesh(std::span<Engine::FlatVertex> vertices, const Engine::Mat4& toMesh) const
{
    const Engine::Ref<Engine::CanvasRect> rect = Owner().Get<Engine::CanvasRect>();
    if (!rect || vertices.empty())
        return;
    const Engine::Rect box = rect->LocalRect();
    const float radians = _angle * std::numbers::pi_v<float> / 180;
    const Engine::Vec2 direction(std::cos(radians), std::sin(radians));
    // The rectangle's reach along the direction, so that its far corners get the two colours in full.
    const float reach = (std::abs(direction.x) * box.Size().x + std::abs(direction.y) * box.Size().y) / 2;
    if (reach <= 0)
        return;
    const Engine::Vec2 middle = box.At(_pivot);
    const Engine::Mat4 toLocal = glm::inverse(toMesh);
    for (Engine::FlatVertex& vertex : vertices)
    {
        const Engine::Vec2 local(toLocal * Engine::Vec4(vertex.position, 0, 1));
        const float share = std::clamp(glm::dot(local - middle, direction) / (2 * reach) + 0.5f, 0.0f, 1.0f);
        vertex.color = Engine::Multiply(vertex.color, Engine::Lerp(_color1, _color2, share).Bytes());
    }
}

} // namespace Quillet::UI::Util
