/*
 * Carries an emitter through its rounds. `StartRound` sets the flags and, on a live emitter, takes
 * a seat among the busy ones; `Advance` then moves the particles, adds new ones and lets the
 * emitter rest once it neither emits nor has particles left. World particles take on the emitter's
 * place and scale at birth, in `Emit`, and local ones only when drawn, in `Submit`, so the scale
 * counts once either way.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/graphics/mesh_batcher.h"
#include "engine/graphics/model.h"
#include "engine/particles/particle_system.h"

namespace Engine
{
namespace
{

/// Metres in one frame. A longer move is a teleport, which leaves no trail.
constexpr float kLongestStride = 3;

/// Particles keep their shape under an uneven scale.
float EvenScale(const Transform& transform)
{
    // Without the absolute values a mirrored axis would cancel out another: (1, -2, 3) gives 2.
    const Vec3 scale = glm::abs(transform.Scale());
    return (scale.x + scale.y + scale.z) / 3;
}

} // namespace

void ParticleEmitter::Play(bool withChildren)
{
    ForEach(Owner(), withChildren, [](ParticleEmitter& emitter) { emitter.StartRound(); });
}

void ParticleEmitter::Stop(bool withChildren)
{
    // The seat is kept, so that `Advance` still ages the last particles before `RestIfDone` gives
    // it up.
    ForEach(Owner(), withChildren, [](ParticleEmitter& emitter) { emitter._isPlaying = emitter._isEmitting = false; });
}

void ParticleEmitter::Clear(bool withChildren)
{
    ForEach(Owner(), withChildren, [](ParticleEmitter& emitter) { emitter._particles.clear(); });
}

void ParticleEmitter::OnEnable()
{
    if (_settings.playOnEnable || _isPlaying)
        StartRound();
}

void ParticleEmitter::OnDisable()
{
    _isPlaying = _isEmitting = false;
    _particles.clear();
    ParticleSystem::Instance()._busy.Leave(_seat);
}

void ParticleEmitter::StartRound()
{
    _isPlaying = true;
    // Playing again during a round leaves its clock alone.
    if (!std::exchange(_isEmitting, true))
    {
        _roundTime = 0;
        _owed = 0;
        _lastPosition.reset();
    }
    // While the emitter is off only the flags are set; `OnEnable` then finds `_isPlaying` and
    // comes back here for the seat.
    if (IsLive())
        ParticleSystem::Instance()._busy.Join(*this, _seat);
}

void ParticleEmitter::Advance(float seconds)
{
    // Moving comes first, so newborns are not aged in the frame of their birth. `EmitSteadily`
    // must precede `RunRounds`, which changes the `_roundTime` that tells how much of a last round
    // is left.
    MoveParticles(seconds);
    if (_isEmitting)
    {
        EmitSteadily(_settings.loop ? seconds : glm::min(seconds, _settings.duration - _roundTime));
        RunRounds(seconds);
    }
    RestIfDone();
}

void ParticleEmitter::MoveParticles(float seconds)
{
    if (_particles.empty())
        return;
    // A vector times a quaternion is turned the opposite way, which brings the world's down into
    // local space. The scale is left out there, since `Submit` applies it.
    const Vec3 down =
        _settings.space == ParticleSpace::World ? -kUp * EvenScale(Owner()) : -kUp * Transform().Rotation();
    const Vec3 fall = down * _settings.gravity * seconds;
    const float kept = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles)
    {
        // The mean of the old and new velocity carries the particle: from rest, with a gravity of
        // 10 and no drag, 0.1 seconds give a speed of 1 and a fall of 0.05.
        const Vec3 before = std::exchange(particle.velocity, particle.velocity * kept + fall);
        particle.position += (before + particle.velocity) * (seconds / 2);
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::EmitSteadily(float seconds)
{
    const Vec3 position = Transform().Position();
    const float stride = glm::distance(std::exchange(_lastPosition, position).value_or(position), position);
    // Fractions carry over: at 10 a second and frames of 0.04 seconds, 0.4 and 0.8 bear none, then
    // 1.2 bears one and leaves 0.2.
    _owed += _settings.perSecond * seconds + (stride < kLongestStride ? _settings.perMetre * stride : 0);
    const float due = std::floor(_owed);
    _owed -= due;
    Emit(static_cast<int>(due));
}

void ParticleEmitter::RunRounds(float seconds)
{
    while (_isEmitting && seconds > 0)
    {
        const float from = std::exchange(_roundTime, _roundTime + seconds);
        for (const ParticleBurst& burst : _settings.bursts)
            if (burst.time >= from && burst.time < _roundTime)
                Emit(burst.count);

        // What overshoots the end goes into the next round. With a looping duration of 1, a step
        // of 0.3 from 0.9 covers 0.9 to 1.2, then 0 to 0.2, so bursts at the start are not missed.
        seconds = _roundTime - _settings.duration;
        if (seconds >= 0)
        {
            _roundTime = 0;
            _isEmitting = _settings.loop;
        }
    }
}

void ParticleEmitter::Emit(int count)
{
    // Births beyond the room are dropped, not owed for later.
    const int room = _settings.maxParticles - static_cast<int>(_particles.size());
    for (int i = 0; i < glm::min(count, room); ++i)
    {
        Particle& particle = _particles.emplace_back(_settings.MakeParticle(ParticleSystem::Instance()._random));
        if (_settings.space == ParticleSpace::Local)
            continue;
        particle.position = Transform().ToWorld(particle.position);
        particle.velocity = Mat3(Transform().WorldMatrix()) * particle.velocity;
        particle.size *= EvenScale(Owner());
    }
}

void ParticleEmitter::RestIfDone()
{
    if (IsBusy())
        return;
    _isPlaying = false;
    // An emitter that hides its object keeps its seat, to ask again in each step until those below
    // have finished too.
    if (!_settings.hideWhenDone)
    {
        ParticleSystem::Instance()._busy.Leave(_seat);
        return;
    }
    bool isAnyBusy = false;
    ForEach(Owner(), true, [&](const ParticleEmitter& emitter) { isAnyBusy |= emitter.IsLive() && emitter.IsBusy(); });
    if (!isAnyBusy)
        Owner().SetActive(false);
}

void ParticleEmitter::Submit(MeshBatcher& batcher) const
{
    if (!_drawsItself || !_settings.model || _particles.empty())
        return;
    const bool isLocal = _settings.space == ParticleSpace::Local;
    const float scale = isLocal ? EvenScale(Owner()) : 1;
    Quat rest = isLocal ? Transform().Rotation() : kNoRotation;
    if (_settings.facing == ParticleFacing::Camera)
        rest = LookRotation(batcher.CurrentView().forward);

    for (const Particle& particle : _particles)
    {
        const Mat4 matrix =
            Compose(isLocal ? Transform().ToWorld(particle.position) : particle.position,
                    rest * AngleAxis(particle.angle, particle.axis), Vec3(_settings.SizeOf(particle) * scale));
        batcher.Add(_settings.model->Shape(), matrix, _settings.ColorOf(particle), Owner().Layer());
    }
}

} // namespace Engine
