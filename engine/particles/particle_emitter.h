#pragma once

#include "engine/particles/particle_settings.h"
#include "engine/scene/component.h"

#include <optional>
#include <span>

namespace Engine
{

class MeshBatcher;

/// Throws out small models: puffs, confetti, stars. Its object's scale scales the whole effect. It runs on game time,
/// unless its settings ask for real time, and being switched off stops and clears it.
class ParticleEmitter : public Component
{
public:
    /// Visits the emitters of `object`, and with `withChildren` also those of all objects below it, parents first.
    template <class Visit>
    static void ForEach(const Object& object, bool withChildren, const Visit& visit);

    // These three also act on the emitters of all objects below, unless `withChildren` is false.

    /// Starts a round, unless one is running. An emitter that is off starts when it comes on. The first particles are
    /// born later in the frame, so there is still time to place and scale the effect.
    void Play(bool withChildren = true);
    /// No more are born; those in flight live out their time.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);

    /// From `Play` until `Stop`, or until the last particle of its own has died.
    bool IsPlaying() const { return _isPlaying; }

    const ParticleSettings& Settings() const { return _settings; }
    /// Oldest first.
    std::span<const Particle> Particles() const { return _particles; }

    /// Moves this one emitter on. The world does so in every frame while there is something to move, unless
    /// something else has taken over its clock.
    void Advance(float seconds);
    bool IsSteppedByWorld() const { return _isSteppedByWorld; }
    /// Off for an emitter that whoever draws its particles moves on with `Advance`.
    void SetSteppedByWorld(bool isSteppedByWorld) { _isSteppedByWorld = isSteppedByWorld; }

    /// Whether it shows its particles as models in the world. Off, it leaves them for something else to draw.
    bool DrawsItself() const { return _drawsItself; }
    void SetDrawsItself(bool drawsItself) { _drawsItself = drawsItself; }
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
    bool _isSteppedByWorld = true;
    bool _drawsItself = true;
    float _roundTime = 0;
    /// The fraction of a particle that the rates have earned.
    float _owed = 0;
    std::optional<Vec3> _lastPosition;
    RosterSeat _seat;
};

template <class Visit>
void ParticleEmitter::ForEach(const Object& object, bool withChildren, const Visit& visit)
{
    for (const auto& component : object.Components())
        if (auto* emitter = dynamic_cast<ParticleEmitter*>(component.get()))
            visit(*emitter);
    if (withChildren)
        for (const Object& child : object.Children())
            ForEach(child, true, visit);
}

} // namespace Engine
