#include "util/ui/ui_simple_rect_match_scaler.h"

#include "engine/canvas/canvas_rect.h"
#include "engine/core/log.h"

namespace Quillet::UI
{

void UISimpleRectMatchScaler::Start()
{
    const Engine::Ref<Engine::Object> parent = Owner().Parent();
    if (!parent)
        return Engine::Log::Error("[UISimpleRectMatchScaler.Start] 부모를 찾을 수 없습니다. name: {}", Owner().Name());
    const Engine::Ref<Engine::CanvasRect> parentRect = parent->Get<Engine::CanvasRect>();
    if (!parentRect)
        return Engine::Log::Error(
            "[UISimpleRectMatchScaler.Start] 부모가 RectTransform 을 가지고 있지 않습니다. name: {}", Owner().Name());
    const Engine::Ref<Engine::CanvasRect> own = Owner().Get<Engine::CanvasRect>();
    if (!own)
        return Engine::Log::Error(
            "[UISimpleRectMatchScaler.Start] 이 오브젝트가 RectTransform 을 가지고 있지 않습니다. name: {}",
            Owner().Name());

    const Engine::Vec2 parentSize = parentRect->Size();
    const Engine::Vec2 size = own->Size();
    float scale = 1;
    switch (_matchMode)
    {
    case EMatchMode::Width: scale = parentSize.x / size.x; break;
    case EMatchMode::Height: scale = parentSize.y / size.y; break;
    case EMatchMode::Expand:
        scale = size.x - parentSize.x < size.y - parentSize.y ? parentSize.y / size.y : parentSize.x / size.x;
        break;
    }
    // A rectangle without width or height cannot be matched; it keeps its scale.
    if (std::isfinite(scale))
        Transform().SetLocalScale(Engine::Vec3(scale));
}

} // namespace Quillet::UI
