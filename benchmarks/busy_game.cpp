#include "benchmarks/busy_game.h"

#include "engine/scene/scene.h"
#include "framework/core/loader.h"
#include "platform/system/build_facts.h"
#include "tools/drive/prefs_json.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace
{

/// Game time after which every queue is full and the piles have grown for a while.
constexpr double kWarmSeconds = 120;
/// The loading screen takes a few seconds; one that is still up after this has stalled.
constexpr int kMostLoadingFrames = 60 * BusyGame::kFramesPerSecond;

/// A minute after the saved game's last visit, so that it comes back with no absence to pay for.
Engine::LocalTime SavedAt()
{
    using namespace std::chrono;
    return local_days(year(2027) / 3 / 1) + hours(14) + minutes(16);
}

} // namespace

BusyGame::Folder::Folder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tablehop-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder for the game's data");
    path = pattern;
}

BusyGame::Folder::~Folder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

BusyGame::BusyGame(Engine::Int2 screenSize)
    : _clock(SavedAt()),
      _installation(_folder.path, Platform::BuildFacts::Assets()),
      _world(Prepare(screenSize))
{
    Installation::Start(_world);
    for (int frame = 0; frame == 0 || static_cast<bool>(Engine::Scene::Find<Quillet::Core::Loader>()); ++frame)
    {
        if (frame > kMostLoadingFrames)
            throw std::runtime_error("the loading screen is still up after a minute");
        Frame();
    }
}

Engine::WorldSetup BusyGame::Prepare(Engine::Int2 screenSize)
{
    _installation.Store().Write({.entries = Drive::ReadPrefsFile(TABLEHOP_BUSY_GAME)});
    Engine::WorldSetup setup = _installation.Setup(_clock);
    setup.renderer = &_renderer;
    setup.screenSize = screenSize;
    setup.seed = 3;
    return setup;
}

void BusyGame::Warm()
{
    Wait(kWarmSeconds);
}

void BusyGame::Frame(bool isDrawing)
{
    constexpr double kFrame = 1.0 / kFramesPerSecond;
    _clock.Advance(kFrame);
    _world.BeginFrame(static_cast<float>(kFrame));
    if (isDrawing)
        _world.Draw(_renderer);
    _world.EndFrame();
    _installation.AfterFrame();
}

void BusyGame::Wait(double seconds)
{
    for (int64_t left = std::llround(seconds * kFramesPerSecond); left > 0; --left)
        Frame();
}
