/*
 * Steps and draws the emitters in the busy roster, which they join and leave by themselves.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/time.h"
#include "engine/particles/particle_emitter.h"

namespace Engine
{

void ParticleSystem::Update()
{
    // `Advance` can make an emitter leave the roster, or switch its object off, during this very
    // loop.
    _busy.ForEach([](ParticleEmitter& emitter) {
        const float seconds = emitter.Settings().unscaledTime ? Time::UnscaledDelta() : Time::Delta();
        if (seconds > 0 && emitter.IsSteppedByWorld())
            emitter.Advance(seconds);
    });
}

void ParticleSystem::Submit(MeshBatcher& batcher)
{
    _busy.ForEach([&](const ParticleEmitter& emitter) { emitter.Submit(batcher); });
}

} // namespace Engine
