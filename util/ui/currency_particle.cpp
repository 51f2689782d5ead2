/*
 * Keeps a pooled icon's look in the engine parts it refers to: position, size and scale in the
 * rectangle, the sprite in the image, opacity in the group. The used flag is the one piece of
 * state held here; Use sets it, and Init clears it while resetting position, scale and opacity.
 */
#include "util/ui/currency_particle.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_image.h"

namespace Quillet::UI
{

void CurrencyParticle::Fields(Engine::FieldList& fields)
{
    fields("_rectTransform", _rectTransform);
    fields("_icon", _icon);
    fields("_group", _group);
}

Engine::Vec2 CurrencyParticle::AnchoredPosition() const
{
    return _rectTransform ? _rectTransform->AnchoredPosition() : Engine::Vec2(0);
}

void CurrencyParticle::SetAnchoredPosition(Engine::Vec2 position)
{
    if (_rectTransform)
        _rectTransform->SetAnchoredPosition(position);
}

Engine::Vec2 CurrencyParticle::SizeDelta() const
{
    return _rectTransform ? _rectTransform->Size() : Engine::Vec2(0);
}

void CurrencyParticle::SetSizeDelta(Engine::Vec2 size)
{
    if (_rectTransform)
        _rectTransform->SetSize(size);
}

Engine::Vec3 CurrencyParticle::LocalScale() const
{
    // Without a rectangle this reads 0, not the neutral scale of 1.
    return _rectTransform ? _rectTransform->Transform().LocalScale() : Engine::Vec3(0);
}

void CurrencyParticle::SetLocalScale(Engine::Vec3 scale)
{
    if (_rectTransform)
        _rectTransform->Transform().SetLocalScale(scale);
}

Engine::Asset<Engine::Sprite> CurrencyParticle::IconSprite() const
{
    return _icon ? _icon->Sprite() : Engine::Asset<Engine::Sprite>();
}

void CurrencyParticle::SetIconSprite(Engine::Asset<Engine::Sprite> sprite)
{
    if (_icon)
        _icon->SetSprite(sprite);
}

float CurrencyParticle::Alpha() const
{
    // A group alpha of 1.2 reads back as 1; SetAlpha passes its value on unclamped.
    return _group ? std::clamp(_group->Alpha(), 0.0f, 1.0f) : 0;
}

void CurrencyParticle::SetAlpha(float alpha)
{
    if (_group)
        _group->SetAlpha(alpha);
}

void CurrencyParticle::Init()
{
    // Sprite and size are left from the last use, so the next user finds them unless it sets its
    // own.
    SetAnchoredPosition(kParked);
    SetLocalScale(Engine::Vec3(1));
    SetAlpha(0);
    _isUsed = false;
}

} // namespace Quillet::UI
