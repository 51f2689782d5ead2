#include "benchmarks/busy_game.h"
#include "game/core/game_manager.h"
#include "game/stations/money_area.h"
#include "tools/measure/allocation_count.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace
{

/// Runs `frame` and keeps the shortest time it took, which a loaded machine disturbs least.
template <class Frame>
void Timed(double& fastestMicros, Frame frame)
{
    const auto start = std::chrono::steady_clock::now();
    frame();
    fastestMicros = std::min(
        fastestMicros, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
}

/// The pile that the busy game's payments at the counter go to; the player stands away from it.
constexpr int kCounterPile = 1;
constexpr int kMostChangeFrames = 60 * BusyGame::kFramesPerSecond;

/// One iteration is one frame of the busy game, without drawing.
void BusyStep(benchmark::State& state)
{
    BusyGame game;
    game.Warm();
    int64_t allocations = 0;
    double fastest = 1e9;
    for ([[maybe_unused]] const auto iteration : state)
    {
        const int64_t before = AllocationCount();
        Timed(fastest, [&] { game.Frame(); });
        allocations += AllocationCount() - before;
    }
    state.counters["allocations/frame"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    state.counters["fastestUs"] = fastest;
}

/// One iteration is one frame of the busy game, drawn at 540 x 960 with this machine's OpenGL.
void BusyFrame(benchmark::State& state)
{
    BusyGame game;
    game.Warm();
    Engine::DrawStats drawn;
    for ([[maybe_unused]] const auto iteration : state)
    {
        game.Frame();
        drawn = game.Draw();
    }
    state.counters["drawCalls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;
    state.counters["shadowTriangles"] = drawn.shadowTriangles;
}

/// One iteration writes the busy cafe's record, and the frame that hands it to the store.
void Save(benchmark::State& state)
{
    BusyGame game;
    game.Warm();
    GameManager& manager = *GameManager::Instance();
    for ([[maybe_unused]] const auto iteration : state)
    {
        manager.SaveInstanceData();
        game.Frame();
    }
}

/// One iteration starts the game from the saved game, up to the first frame without the loading screen.
void Restore(benchmark::State& state)
{
    for ([[maybe_unused]] const auto iteration : state)
        BusyGame game;
}

/// One iteration moves to the third cafe and back, curtains included. `longestStep` is the worst frame of it.
void StageChange(benchmark::State& state)
{
    BusyGame game;
    game.Warm();
    GameManager& manager = *GameManager::Instance();
    double longest = 0;
    const auto change = [&](int stage) {
        manager.StageChange(stage);
        for (int frame = 0; manager.StageChangeWait() || manager.isLoading; ++frame)
        {
            if (frame > kMostChangeFrames)
                throw std::runtime_error("the stage change has not ended after a minute");
            const auto start = std::chrono::steady_clock::now();
            game.Frame();
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    };
    for ([[maybe_unused]] const auto iteration : state)
    {
        change(2);
        change(3);
    }
    state.counters["longestStepMs"] = longest;
}

/// One iteration is one frame of the busy game with a pile of this many bills.
void Pile(benchmark::State& state)
{
    BusyGame game;
    game.Warm();
    GameManager::Instance()->MoneyAreas()[kCounterPile]->SetMoneyCount(static_cast<int>(state.range(0)));
    game.Wait(1);
    double fastest = 1e9;
    for ([[maybe_unused]] const auto iteration : state)
        Timed(fastest, [&] { game.Frame(); });
    state.counters["fastestUs"] = fastest;
}

BENCHMARK(BusyStep)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(Save)->Unit(benchmark::kMicrosecond);
BENCHMARK(Restore)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StageChange)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Pile)->Arg(100)->Arg(5000)->Arg(100000)->Unit(benchmark::kMicrosecond)->MinTime(1);

} // namespace
