#pragma once

#include "engine/assets/asset.h"
#include "engine/core/list.h"
#include "engine/particles/particle.h"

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

    /// A newborn, in the emitter's space.
    Particle MakeParticle(RandomGenerator& random) const;
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    void Fields(FieldList& fields);
    void Check() const;
};

} // namespace Engine
