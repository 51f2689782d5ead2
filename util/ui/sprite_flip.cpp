#include "util/ui/sprite_flip.h"

#include "engine/canvas/canvas_rect.h"

namespace Quillet::UI::Util
{

void SpriteFlip::ModifyMesh(std::span<Engine::FlatVertex> vertices, const Engine::Mat4& toMesh) const
{
    const Engine::Ref<Engine::CanvasRect> rect = Owner().Get<Engine::CanvasRect>();
    if (!rect || (!_horizontal && !_vertical && !_onSide))
        return;
    const Engine::Rect box = rect->LocalRect();
    const Engine::Vec2 middle = box.At(Engine::Vec2(0.5f));
    const Engine::Vec2 size = box.Size();
    const Engine::Mat4 toLocal = glm::inverse(toMesh);
    for (Engine::FlatVertex& vertex : vertices)
    {
        Engine::Vec2 local = Engine::Vec2(toLocal * Engine::Vec4(vertex.position, 0, 1)) - middle;
        // On its side the picture keeps to its rectangle: its width is stretched to the height and back.
        if (_onSide && size.x > 0 && size.y > 0)
            local = {-local.y * size.x / size.y, local.x * size.y / size.x};
        if (_horizontal)
            local.x = -local.x;
        if (_vertical)
            local.y = -local.y;
        vertex.position = Engine::Vec2(toMesh * Engine::Vec4(local + middle, 0, 1));
    }
}

} // namespace Quillet::UI::Util
