#pragma once

#include "engine/assets/asset.h"
#include "engine/canvas/canvas_graphic.h"
#include "engine/tween/curve.h"

namespace Engine
{
class ParticleEmitter;
class Sprite;
} // namespace Engine

namespace Quillet::UI::Util
{

/// Draws the particles of the emitter on its own object as flat quads inside the canvas, so that they sort with
/// the interface around them. Give the emitter no model, so that it does not also draw itself in the world, and
/// `"space": "Local"`, so that its units are canvas units.
class UIParticle : public Engine::CanvasGraphic
{
public:
    static constexpr float HALF_PI = 1.5707964f; // NOLINT(readability-identifier-naming): the name callers know

    enum class SheetAnimation
    {
        /// The whole picture for every particle.
        None,
        /// All tiles of the sheet in turn, row by row.
        WholeSheet,
        /// The tiles of one row in turn.
        SingleRow,
    };

    /// A picture of tiles that each particle steps through over its life.
    struct TextureSheet
    {
        SheetAnimation animation = SheetAnimation::None;
        Engine::Int2 tiles{1};
        int rowIndex = 0;
        /// Times through the tiles in one life.
        float cycleCount = 1;
        /// The share of the tiles passed at each share of the life; without keys, straight through.
        std::optional<Engine::Curve> frameOverTime;

        void Fields(Engine::FieldList& fields);
    };

    bool WithChildren() const { return _withChildren; }
    Engine::Ref<Engine::ParticleEmitter> Particle() const { return _particle; }

    /// Reads the emitter and the sheet again.
    void Initialize();
    /// Starts the effect over from nothing.
    void Replay();

    void Paint(const Engine::Brush& brush) const override;
    Engine::Rect PaintedRect() const override;

    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override { _particle = nullptr; }

private:
    /// The part of the picture that a particle shows at `ageShare` of its life.
    Engine::Rect TileAt(float ageShare) const;

    bool _withChildren = true;
    Engine::Asset<Engine::Sprite> _sprite;
    TextureSheet _sheet;

    Engine::Ref<Engine::ParticleEmitter> _particle;
    int _sheetAniFrameCount = 0;
    Engine::Vec2 _sheetAniSize{0};
};

} // namespace Quillet::UI::Util
