#pragma once

#include "engine/core/random.h"
#include "engine/core/roster.h"
#include "engine/core/service.h"

namespace Engine
{

class MeshBatcher;
class ParticleEmitter;

/// Moves and shows the emitters that have something to do.
class ParticleSystem : public Service<ParticleSystem>
{
public:
    explicit ParticleSystem(uint32_t seed) : _random(seed) {}

    int BusyCount() const { return _busy.Count(); }

    void Update();
    void Submit(MeshBatcher& batcher);

private:
    friend class ParticleEmitter;

    /// Not the game's generator, so that retouching an effect never changes how a seeded game goes.
    RandomGenerator _random;
    Roster<ParticleEmitter> _busy;
};

} // namespace Engine
