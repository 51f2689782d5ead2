#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"

namespace Engine
{
class CanvasGroup;
class CanvasImage;
class CanvasRect;
class Sprite;
} // namespace Engine

namespace Quillet::UI
{

/// One currency icon of a `CurrencyEffector`'s pool. Each property does nothing, or reads zero, without its part.
class CurrencyParticle : public Engine::Component
{
public:
    /// Far off to the side, invisible and free.
    static constexpr Engine::Vec2 kParked{100000, 0};

    Engine::Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Engine::Vec2 position);
    Engine::Vec2 SizeDelta() const;
    void SetSizeDelta(Engine::Vec2 size);
    Engine::Vec3 LocalScale() const;
    void SetLocalScale(Engine::Vec3 scale);
    Engine::Asset<Engine::Sprite> IconSprite() const;
    void SetIconSprite(Engine::Asset<Engine::Sprite> sprite);
    /// Read back within 0..1.
    float Alpha() const;
    void SetAlpha(float alpha);
    bool IsUsed() const { return _isUsed; }

    /// Parks the icon and frees it.
    void Init();
    void Use() { _isUsed = true; }

    void Fields(Engine::FieldList& fields) override;

private:
    Engine::Ref<Engine::CanvasRect> _rectTransform;
    Engine::Ref<Engine::CanvasImage> _icon;
    Engine::Ref<Engine::CanvasGroup> _group;
    bool _isUsed = false;
};

} // namespace Quillet::UI
