#pragma once

#include "engine/assets/fields.h"
#include "engine/math/rect.h"

namespace Engine
{
class CanvasRect;
}

namespace Quillet::UI::Util
{

/// Stretches its rectangle's anchors over the part of the screen that no notch or bar covers, along the chosen
/// edges. It follows changes of the safe area.
class SafeAreaFitter : public Engine::Component
{
public:
    /// Flags: which edges keep to the safe area.
    enum class AreaType
    {
        None = 0,
        Top = 1,
        Bottom = 2,
        Vertical = 3,
        Left = 4,
        Right = 8,
        Horizontal = 12,
    };

    void OnChange();

    void Fields(Engine::FieldList& fields) override { fields("type", _type); }

protected:
    void Awake() override;

private:
    void LateUpdate() override { OnChange(); }

    AreaType _type = AreaType::Vertical;
    Engine::Ref<Engine::CanvasRect> _rectTransform;
    Engine::Rect _lastSafeArea{Engine::Vec2(0), Engine::Vec2(0)};
};

} // namespace Quillet::UI::Util
