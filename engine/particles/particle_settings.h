#pragma once

#include "engine/assets/asset.h"
#include "engine/core/list.h"
#include "engine/particles/particle.h"
#include "engine/tween/curve.h"

#include <optional>

namespace Engine
{

class FieldList;
class Model;
class RandomGenerator;

enum class ParticleSpace
{
    /// Particles stay behind when the emitter moves on.
    World,
    Local,
};

enum class ParticleFacing
{
    /// Turning about an axis of its own, like confetti.
    Tumbling,
    /// Turning about the vertical.
    Upright,
    /// Showing its -Z side to the camera, and turning like a wheel.
    Camera,
};

struct ParticleBurst
{
    /// Seconds into each round.
    float time = 0;
    int count = 1;

    void Fields(FieldList& fields);
};

enum class SheetAnimation
{
    /// All tiles of the sheet in turn, row by row.
    WholeSheet,
    /// The tiles of one row in turn.
    SingleRow,
};

/// A picture of tiles that each particle steps through over its life, for particles drawn as flat pictures.
struct ParticleSheet
{
    SheetAnimation animation = SheetAnimation::WholeSheet;
    Int2 tiles{1};
    int rowIndex = 0;
    /// Times through the tiles in one life.
    float cycleCount = 1;
    /// The share of the tiles passed at each share of the life. Without it, a straight run that ends at
    /// `framesAtDeath` (1 when not above 0) and so begins one whole share before.
    std::optional<Curve> frameOverTime;
    float framesAtDeath = 0;

    /// Between 0 and 1, for a particle `ageShare` into its life; it wraps around at each pass through the tiles.
    float CycleAt(float ageShare) const;
    /// The tile shown at `cycle`, counted row by row from the first.
    int FrameAt(float cycle) const;

    void Fields(FieldList& fields);
    void Check() const;
};

/// An effect as a designer describes it (see docs/graphics.md). A `Vec2` is a range, from which each particle draws.
struct ParticleSettings
{
    /// Without one the particles fly unseen, for something else to draw.
    Asset<Model> model;
    ParticleSpace space = ParticleSpace::World;
    ParticleFacing facing = ParticleFacing::Tumbling;

    /// Seconds of one round of emission.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    /// Deactivates the object once this emitter and those below it have finished.
    bool hideWhenDone = false;
    /// Runs on in real time, when the game's clock is slowed or stopped.
    bool unscaledTime = false;

    List<ParticleBurst> bursts;
    float perSecond = 0;
    /// For each metre that the emitter travels, like dust from running feet.
    float perMetre = 0;
    /// None are born while this many live.
    int maxParticles = 200;

    /// A particle starts this many metres from the emitter's Y axis, and anywhere in a box of this size around that.
    Vec2 radius{0};
    Vec3 box{0};
    /// Degrees by which its flight leans outwards from the Y axis: 0 is straight up, 90 level.
    Vec2 lean{0};
    /// Metres a second.
    Vec2 speed{1};
    /// Seconds.
    Vec2 lifetime{1};
    /// Times the model's.
    Vec2 size{1};
    /// Degrees: at birth, and each second.
    Vec2 angle{0, 360};
    Vec2 spin{0};
    /// Each particle is tinted with one of these.
    List<Color> colors{Color()};

    /// Metres a second squared, downwards.
    float gravity = 0;
    /// The rate at which speed is lost: at 1, about a third of it is left after a second.
    float drag = 0;
    /// Factors, spaced evenly from birth to death.
    List<float> sizeOverLife{1};
    List<Color> colorOverLife{Color()};
    /// Only for particles drawn as flat pictures, by whoever draws them.
    std::optional<ParticleSheet> sheet;

    /// A newborn, in the emitter's space.
    Particle MakeParticle(RandomGenerator& random) const;
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    void Fields(FieldList& fields);
    void Check() const;
};

} // namespace Engine
