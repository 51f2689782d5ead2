#include "util/ui/ui_particle.h"

#include "engine/assets/resources.h"
#include "engine/particles/particle_emitter.h"
#include "engine/sprites/brush.h"
#include "engine/sprites/sprite.h"

#include <cmath>
#include <numbers>

namespace Quillet::UI::Util
{

void UIParticle::TextureSheet::Fields(Engine::FieldList& fields)
{
    fields("animation", animation);
    fields("tilesAcross", tiles.x);
    fields("tilesDown", tiles.y);
    fields("rowIndex", rowIndex);
    fields("cycleCount", cycleCount);
    fields("frameOverTime", frameOverTime);
}

void UIParticle::Fields(Engine::FieldList& fields)
{
    CanvasGraphic::Fields(fields);
    fields("withChildren", _withChildren);
    fields("sprite", _sprite);
    fields("sheet", _sheet);
}

void UIParticle::Awake()
{
    _particle = Owner().Get<Engine::ParticleEmitter>();
    Initialize();
}

void UIParticle::Initialize()
{
    const bool isSheet = _sheet.animation != SheetAnimation::None && _sheet.tiles.x > 0 && _sheet.tiles.y > 0;
    _sheetAniFrameCount = isSheet ? _sheet.tiles.x * _sheet.tiles.y : 0;
    _sheetAniSize = isSheet ? 1.0f / Engine::Vec2(_sheet.tiles) : Engine::Vec2(0);
}

void UIParticle::Replay()
{
    if (!_particle)
        return;
    // The emitter's own calls take its children along, which is what `_withChildren` asks for.
    _particle->Clear();
    _particle->Play();
}

Engine::Rect UIParticle::TileAt(float ageShare) const
{
    if (_sheetAniFrameCount == 0)
        return {Engine::Vec2(0), Engine::Vec2(1)};
    const float progress = _sheet.frameOverTime ? _sheet.frameOverTime->Evaluate(ageShare) : ageShare;
    float cycle = std::fmod(progress * _sheet.cycleCount, 1.0f);
    if (cycle < 0)
        cycle += 1;
    int frame = 0;
    if (_sheet.animation == SheetAnimation::SingleRow)
        frame =
            static_cast<int>(std::floor(cycle * static_cast<float>(_sheet.tiles.x))) + _sheet.tiles.x * _sheet.rowIndex;
    else
        frame = static_cast<int>(std::floor(cycle * static_cast<float>(_sheetAniFrameCount)));
    frame = ((frame % _sheetAniFrameCount) + _sheetAniFrameCount) % _sheetAniFrameCount;
    const int row = frame / _sheet.tiles.x;
    const Engine::Vec2 tile(static_cast<float>(frame % _sheet.tiles.x), static_cast<float>(row));
    // Rows count from the top of the picture, as a sheet is drawn.
    const Engine::Vec2 min(tile.x * _sheetAniSize.x, 1 - (tile.y + 1) * _sheetAniSize.y);
    return {min, min + _sheetAniSize};
}

void UIParticle::Paint(const Engine::Brush& brush) const
{
    if (!IsLive() || !_particle || _particle->Particles().empty())
        return;
    const Engine::ParticleSettings& settings = _particle->Settings();
    const bool isLocal = settings.space == Engine::ParticleSpace::Local;
    const Engine::TextureRegion* region = _sprite ? &_sprite->Region() : nullptr;
    for (const Engine::Particle& each : _particle->Particles())
    {
        const Engine::Vec2 p(isLocal ? each.position : Transform().ToLocal(each.position));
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
    const bool isLocal = _particle->Settings().space == Engine::ParticleSpace::Local;
    Engine::Vec2 low(std::numeric_limits<float>::max());
    Engine::Vec2 high(-std::numeric_limits<float>::max());
    for (const Engine::Particle& each : _particle->Particles())
    {
        const Engine::Vec2 p(isLocal ? each.position : Transform().ToLocal(each.position));
        // Half the diagonal covers the quad however it is turned.
        const float reach = _particle->Settings().SizeOf(each) * 0.7072f;
        low = glm::min(low, p - reach);
        high = glm::max(high, p + reach);
    }
    return {low, high};
}

} // namespace Quillet::UI::Util
