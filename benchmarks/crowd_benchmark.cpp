/*
 * Times one whole frame of a moving crowd at three sizes, after an untimed warm-up.
 */
#include "benchmarks/crowd.h"
#include "engine/world.h"
#include "tools/measure/allocation_count.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr float kFrame = 1.0f / 60;
/// Two laps, after which every list has reached its size.
constexpr int kWarmUpFrames = 400;

/// One iteration is one whole frame.
void CrowdFrame(benchmark::State& state)
{
    int64_t enters = 0;
    const Engine::ManualClock clock({});
    Engine::World world({.clock = clock});
    Crowd::Populate(static_cast<int>(state.range(0)), enters);
    // 400 steps of 1/60 s at 2 radians a second turn a walker by about 13.3 radians, just over two
    // laps.
    for (int i = 0; i < kWarmUpFrames; ++i)
        world.Step(kFrame);

    // Drops what the warm-up counted, which would raise the average.
    enters = 0;
    int64_t allocations = 0;
    for ([[maybe_unused]] const auto iteration : state)
    {
        const int64_t before = AllocationCount();
        world.Step(kFrame);
        allocations += AllocationCount() - before;
    }
    // A total over all iterations, while the next counter is divided by their number.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["enters/frame"] = {static_cast<double>(enters), benchmark::Counter::kAvgIterations};
}

BENCHMARK(CrowdFrame)->Name("Crowd")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
