/*
 * Turns a designer's settings into particles and their looks. `MakeParticle` draws all that is
 * random once, at birth; `SizeOf` and `ColorOf` then multiply those birth values by keys blended
 * at the particle's progress. A sheet goes from age to tile in two steps, `CycleAt` and then
 * `FrameAt`. The `Check` methods keep out values on which this arithmetic, or the emitter's loop
 * over rounds, relies.
 */
#include "engine/particles/particle_settings.h"

#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/graphics/model.h"

#include <cmath>

namespace Engine
{
namespace
{

/// Seconds. It keeps the rounds of a loop in one frame few.
constexpr float kShortestDuration = 0.01f;

template <class T>
T Sample(const List<T>& keys, float progress)
{
    // Needs at least one key. With three, a progress of 0.25 gives place 0.5, halfway between the
    // first two. The limits on both indices let a single key, or a progress of 1, read the last
    // key twice and not run past it.
    const int last = keys.Count() - 1;
    const float place = progress * static_cast<float>(last);
    const int before = glm::min(static_cast<int>(place), last);
    return Lerp(keys[before], keys[glm::min(before + 1, last)], place - static_cast<float>(before));
}

/// `lean` is radians from +Y towards the level direction `outwards`.
Vec3 Leaning(Vec3 outwards, float lean)
{
    // Up and `outwards` are at right angles and one long, so the result is one long too and can
    // simply be multiplied by a speed.
    return kUp * std::cos(lean) + outwards * std::sin(lean);
}

Vec3 AnyLevelDirection(RandomGenerator& random)
{
    const float heading = random.Range(0.0f, 2 * kPi);
    return {std::sin(heading), 0, std::cos(heading)};
}

} // namespace

float ParticleSheet::CycleAt(float ageShare) const
{
    // Without a curve or `framesAtDeath` this is just the age. With `framesAtDeath` at 0.5, an age
    // of 0.25 gives -0.25, which `floor` below wraps to 0.75.
    const float progress =
        frameOverTime ? frameOverTime->Evaluate(ageShare) : (framesAtDeath > 0 ? framesAtDeath : 1) - (1 - ageShare);
    const float cycle = progress * cycleCount;
    return cycle - std::floor(cycle);
}

int ParticleSheet::FrameAt(float cycle) const
{
    // On a sheet of 4 by 2, a cycle of 0.6 shows tile 4 of the whole sheet, or tile 6 in the row
    // with index 1. The double remainder also brings a negative frame into range, as `%` keeps the
    // sign.
    const int count = tiles.x * tiles.y;
    const int frame = animation == SheetAnimation::SingleRow
                          ? static_cast<int>(std::floor(cycle * static_cast<float>(tiles.x))) + tiles.x * rowIndex
                          : static_cast<int>(std::floor(cycle * static_cast<float>(count)));
    return ((frame % count) + count) % count;
}

void ParticleSheet::Fields(FieldList& fields)
{
    fields("animation", animation);
    fields("tilesAcross", tiles.x);
    fields("tilesDown", tiles.y);
    fields("rowIndex", rowIndex);
    fields("cycleCount", cycleCount);
    fields("frameOverTime", frameOverTime);
    fields("framesAtDeath", framesAtDeath);
}

void ParticleSheet::Check() const
{
    // `FrameAt` divides by the number of tiles.
    Require(tiles.x > 0 && tiles.y > 0, "tilesAcross", "and tilesDown must be at least 1");
    Require(rowIndex >= 0, "rowIndex", "must not be negative");
}

void ParticleBurst::Fields(FieldList& fields)
{
    fields("time", time);
    fields("count", count);
}

// Each draw has a statement of its own, since compilers differ in the order in which they work out operands.
Particle ParticleSettings::MakeParticle(RandomGenerator& random) const
{
    const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
    // Shared by the place and the flight, so that a particle leans away from the axis on the side
    // where it starts.
    const Vec3 outwards = AnyLevelDirection(random);

    Particle particle;
    particle.position = outwards * draw(radius);
    for (int axis = 0; axis < Vec3::length(); ++axis)
        particle.position[axis] += box[axis] * draw({-0.5f, 0.5f});
    particle.velocity = Leaning(outwards, draw(lean) * kRadiansPerDegree);
    particle.velocity *= draw(speed);
    particle.angle = draw(angle);
    particle.spin = draw(spin);
    particle.size = draw(size);
    particle.lifetime = draw(lifetime);
    particle.color = colors[random.Range(0, colors.Count())];

    if (facing == ParticleFacing::Camera)
        particle.axis = kForward;
    else if (facing == ParticleFacing::Tumbling)
    {
        const Vec3 side = AnyLevelDirection(random);
        // Drawing the cosine evenly, not the angle, spreads the axes evenly over the sphere; even
        // angles would crowd them around the vertical.
        particle.axis = Leaning(side, std::acos(draw({-1, 1})));
    }
    return particle;
}

float ParticleSettings::SizeOf(const Particle& particle) const
{
    // The emitter's scale is not in here for local particles; `Submit` adds it.
    return particle.size * Sample(sizeOverLife, particle.Progress());
}

Color ParticleSettings::ColorOf(const Particle& particle) const
{
    return particle.color * Sample(colorOverLife, particle.Progress());
}

void ParticleSettings::Fields(FieldList& fields)
{
    fields("model", model);
    fields("space", space);
    fields("facing", facing);
    fields("duration", duration);
    fields("loop", loop);
    fields("playOnEnable", playOnEnable);
    fields("hideWhenDone", hideWhenDone);
    fields("unscaledTime", unscaledTime);
    fields("bursts", bursts);
    fields("perSecond", perSecond);
    fields("perMetre", perMetre);
    fields("maxParticles", maxParticles);
    fields("radius", radius);
    fields("box", box);
    fields("lean", lean);
    fields("speed", speed);
    fields("lifetime", lifetime);
    fields("size", size);
    fields("angle", angle);
    fields("spin", spin);
    fields("colors", colors);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sizeOverLife", sizeOverLife);
    fields("colorOverLife", colorOverLife);
    fields("sheet", sheet);
}

void ParticleSettings::Check() const
{
    // `RunRounds` takes a pass for each duration that fits into a step, and at 0 a loop would
    // never end.
    Require(duration >= kShortestDuration, "duration", "must be at least 0.01");
    // A burst at or after the end would go off only in frames that happen to overshoot far enough.
    for (const ParticleBurst& burst : bursts)
        Require(burst.time >= 0 && burst.time < duration, "bursts", "must come before the end of the duration");
    Require(perSecond >= 0, "perSecond", "must not be negative");
    Require(perMetre >= 0, "perMetre", "must not be negative");
    Require(maxParticles > 0, "maxParticles", "must be at least 1");
    // `Progress` divides by the lifetime, and a newborn can be drawn at age 0, which would make it
    // 0 / 0.
    Require(lifetime.x > 0 && lifetime.y > 0, "lifetime", "must be more than 0");
    // Below 0, the share of speed kept in each step would exceed 1 and particles would race away.
    Require(drag >= 0, "drag", "must not be negative");
    Require(!colors.IsEmpty(), "colors", "must not be empty");
    Require(!sizeOverLife.IsEmpty(), "sizeOverLife", "must not be empty");
    Require(!colorOverLife.IsEmpty(), "colorOverLife", "must not be empty");
}

} // namespace Engine
