#pragma once

#include "engine/particles/particle_settings.h"
#include "engine/scene/component.h"

#include <optional>
#include <span>

namespace Engine
{

class MeshBatcher;

/// Throws out small models: puffs, confetti, stars. Its object's scale scales the whole effect. It runs on game time,
/// and being switched off stops and clears it.
class ParticleEmitter : public Component
{
public:
    // These three also act on the emitters of all objects below.

    /// Starts a round, unless one is running. An emitter that is off starts when it comes on. The first particles are
    /// born later in the frame, so there is still time to place and scale the effect.
    void Play();
    /// No more are born; those in flight live out their time.
    void Stop();
    void Clear();

    /// From `Play` until `Stop`, or until the last particle of its own has died.
    bool IsPlaying() const { return _isPlaying; }

    const ParticleSettings& Settings() const { return _settings; }
    /// Oldest first.
    std::span<const Particle> Particles() const { return _particles; }

    /// Moves this one emitter on. The world does so in every frame while there is something to move.
    void Advance(float seconds);
    void Submit(MeshBatcher& batcher) const;

    void Fields(FieldList& fields) override { _settings.Fields(fields); }
    void Check() const override { _settings.Check(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsBusy() const { return _isEmitting || !_particles.empty(); }
    void StartRound();
    void MoveParticles(float seconds);
    void EmitSteadily(float seconds);
    void RunRounds(float seconds);
    void Emit(int count);
    void RestIfDone();

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _isPlaying = false;
    bool _isEmitting = false;
    float _roundTime = 0;
    /// The fraction of a particle that the rates have earned.
    float _owed = 0;
    std::optional<Vec3> _lastPosition;
    RosterSeat _seat;
};

} // namespace Engine
