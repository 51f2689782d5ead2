#pragma once

#include "engine/core/log.h"
#include "engine/device/wall_clock.h"
#include "engine/world.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

/// One world for the whole run, without a scene or a store: the values that an input leaves in it are wiped by the
/// next. An error logged while the game reads a damaged value counts as a fault, as in play.
class FuzzWorld
{
public:
    FuzzWorld()
    {
        Engine::Log::Written().Subscribe(_listener, [](const Engine::LogLine& line) {
            if (line.level < Engine::LogLevel::Error)
                return;
            std::fprintf(stderr, "error logged: %s\n", line.message.c_str());
            std::abort();
        });
        _world = std::make_unique<Engine::World>(Engine::WorldSetup{.clock = _clock});
    }

private:
    Engine::ManualClock _clock{Engine::LocalTime() + std::chrono::days(20000)};
    Engine::Referent _listener;
    std::unique_ptr<Engine::World> _world;
};
