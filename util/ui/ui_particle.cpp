#include "util/ui/ui_particle.h"

#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/particles/particle_emitter.h"
#include "engine/sprites/brush.h"
#include "engine/sprites/sprite.h"

#include <cmath>
#include <numbers>

namespace Quillet::UI::Util
{

void UIParticle::Fields(Engine::FieldList& fields)
{
    CanvasGraphic::Fields(fields);
    fields("withChildren", _withChildren);
    fields("sprite", _sprite);
}

void UIParticle::Awake()
{
    _particle = Owner().Get<Engine::ParticleEmitter>();
    Initialize();
}

void UIParticle::OnDestroy()
{
    _particle = nullptr;
    _sheet.reset();
}

template <class Visit>
void UIParticle::ForEachStepped(const Visit& visit) const
{
    Engine::ParticleEmitter::ForEach(Owner(), _withChildren, [&](Engine::ParticleEmitter& emitter) {
        const Engine::Object& holder = emitter.Owner();
        if (&holder == &Owner() || !holder.Get<UIParticle>())
            visit(emitter);
    });
}

void UIParticle::Initialize()
{
    if (!_particle)
        return;
    _sheet = _particle->Settings().sheet;
    _sheetAniFrameCount = _sheet ? _sheet->tiles.x * _sheet->tiles.y : 0;
    _sheetAniSize = _sheet ? 1.0f / Engine::Vec2(_sheet->tiles) : Engine::Vec2(0);
    ForEachStepped([](Engine::ParticleEmitter& emitter) { emitter.SetSteppedByWorld(false); });
    _particle->SetDrawsItself(false);
}

void UIParticle::Update()
{
    if (!_particle)
        return;
    const bool isUnscaled = _particle->Settings().unscaledTime;
    _owedTime += isUnscaled ? Engine::Time::UnscaledDelta() : Engine::Time::Delta();
    // In whole fixed steps, so that an effect looks the same at any frame rate.
    while (_owedTime >= Engine::Time::kFixedDelta)
    {
        _owedTime -= Engine::Time::kFixedDelta;
        ForEachStepped([](Engine::ParticleEmitter& emitter) { emitter.Advance(Engine::Time::kFixedDelta); });
    }
}

void UIParticle::Replay()
{
    if (!_particle)
        return;
    _particle->Stop(_withChildren);
    _particle->Clear(_withChildren);
    _owedTime = 0;
    _particle->Play(_withChildren);
}

Engine::Rect UIParticle::TileAt(float ageShare) const
{
    if (!_sheet)
        return {Engine::Vec2(0), Engine::Vec2(1)};
    const int frame = _sheet->FrameAt(_sheet->CycleAt(ageShare));
    const int row = frame / _sheet->tiles.x;
    const Engine::Vec2 tile(static_cast<float>(frame % _sheet->tiles.x), static_cast<float>(row));
    // Rows count from the top of the picture, as a sheet is drawn.
    const Engine::Vec2 min(tile.x * _sheetAniSize.x, 1 - (tile.y + 1) * _sheetAniSize.y);
    return {min, min + _sheetAniSize};
}

Engine::Vec2 UIParticle::PlaceOf(const Engine::Particle& particle) const
{
    const bool isLocal = _particle->Settings().space == Engine::ParticleSpace::Local;
    return Engine::Vec2(isLocal ? particle.position : Transform().ToLocal(particle.position));
}

void UIParticle::Paint(const Engine::Brush& brush) const
{
    if (!IsLive() || !_particle || _particle->Particles().empty())
        return;
    const Engine::ParticleSettings& settings = _particle->Settings();
    // Without a picture the quads are plain colour.
    const Engine::TextureRegion* region = _sprite ? &_sprite->Region() : nullptr;
    for (const Engine::Particle& each : _particle->Particles())
    {
        const Engine::Vec2 p = PlaceOf(each);
        const float half = settings.SizeOf(each) / 2;
        const Engine::Rect tile = TileAt(each.Progress());
        const Engine::Rect uv = region ? Engine::Rect{region->uv.At(tile.min), region->uv.At(tile.max)} : tile;
        const std::array<Engine::Vec2, 4> uvs = {
            {{uv.min.x, uv.min.y}, {uv.min.x, uv.max.y}, {uv.max.x, uv.max.y}, {uv.max.x, uv.min.y}}};
        const float a = -each.angle * std::numbers::pi_v<float> / 180;
        std::array<Engine::Vec2, 4> corners{};
        if (a == 0)
            corners = {{{p.x - half, p.y - half},
                        {p.x - half, p.y + half},
                        {p.x + half, p.y + half},
                        {p.x + half, p.y - half}}};
        else
        {
            const Engine::Vec2 right(half * std::cos(a), half * std::sin(a));
            const Engine::Vec2 up(half * std::cos(a + HALF_PI), half * std::sin(a + HALF_PI));
            corners = {p - right - up, p - right + up, p + right + up, p + right - up};
        }
        brush.Quad(corners, uvs, region ? region->texture : nullptr, settings.ColorOf(each) * Color());
    }
}

Engine::Rect UIParticle::PaintedRect() const
{
    if (!_particle || _particle->Particles().empty())
        return {};
    Engine::Vec2 low(std::numeric_limits<float>::max());
    Engine::Vec2 high(-std::numeric_limits<float>::max());
    for (const Engine::Particle& each : _particle->Particles())
    {
        const Engine::Vec2 p = PlaceOf(each);
        // Half the diagonal covers the quad however it is turned.
        const float reach = _particle->Settings().SizeOf(each) * 0.7072f;
        low = glm::min(low, p - reach);
        high = glm::max(high, p + reach);
    }
    return {low, high};
}

} // namespace Quillet::UI::Util
