#pragma once

#include "engine/core/service.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <random>

namespace Engine
{

/// A seeded source of chance that gives the same numbers with every compiler, which the standard's distributions
/// do not.
class RandomGenerator
{
public:
    explicit RandomGenerator(uint32_t seed) : _bits(seed) {}

    /// From `min` up to, but not including, `max`; `min` when that range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();

private:
    std::mt19937 _bits;
};

/// The game's one generator.
class Random : public Service<Random>
{
public:
    static int Range(int min, int max) { return Instance()._generator.Range(min, max); }
    static float Range(float min, float max) { return Instance()._generator.Range(min, max); }
    static Vec2 InsideUnitCircle() { return Instance()._generator.InsideUnitCircle(); }

    explicit Random(uint32_t seed) : _generator(seed) {}

private:
    RandomGenerator _generator;
};

} // namespace Engine
