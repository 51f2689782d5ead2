#pragma once

#include "engine/assets/asset.h"
#include "engine/canvas/canvas_graphic.h"
#include "engine/particles/particle_settings.h"

namespace Engine
{
class ParticleEmitter;
class Sprite;
} // namespace Engine

namespace Quillet::UI::Util
{

/// Draws the particles of the emitter on its own object as flat quads inside the canvas, so that they sort with
/// the interface around them. It takes the emitter (and with `withChildren` the emitters below it) off the world's
/// clock and moves them on itself in every frame, and stops the emitter from drawing itself in the world. Give the
/// emitter `"space": "Local"`, so that its units are canvas units; a `sheet` in its settings picks the tiles of
/// `sprite` that the particles show.
class UIParticle : public Engine::CanvasGraphic
{
public:
    static constexpr float HALF_PI = 1.5707964f; // NOLINT(readability-identifier-naming): the name callers know

    bool WithChildren() const { return _withChildren; }
    Engine::Ref<Engine::ParticleEmitter> Particle() const { return _particle; }

    /// Reads the emitter and its sheet again, and takes it over.
    void Initialize();
    /// Starts the effect over from nothing.
    void Replay();

    void Paint(const Engine::Brush& brush) const override;
    Engine::Rect PaintedRect() const override;

    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Update() override;
    /// The part of the picture that a particle shows at `ageShare` of its life.
    Engine::Rect TileAt(float ageShare) const;
    /// Where a particle lies in this graphic's space.
    Engine::Vec2 PlaceOf(const Engine::Particle& particle) const;
    /// Calls `visit` on each emitter that this one moves on: its own, and with `_withChildren` those below that no
    /// other such graphic moves on.
    template <class Visit>
    void ForEachStepped(const Visit& visit) const;

    bool _withChildren = true;
    Engine::Asset<Engine::Sprite> _sprite;

    Engine::Ref<Engine::ParticleEmitter> _particle;
    std::optional<Engine::ParticleSheet> _sheet;
    int _sheetAniFrameCount = 0;
    Engine::Vec2 _sheetAniSize{0};
    /// Time not yet stepped, less than one fixed step.
    float _owedTime = 0;
};

} // namespace Quillet::UI::Util
