/*
 * Runs the game one fixed step at a time. Whatever takes game time here goes through `Frame`,
 * which advances the clock, begins the frame, draws if asked to, ends the frame and notes the
 * figures. The finger calls pass their input on first and run a frame afterwards, so that frame
 * has it.
 */
#include "tools/drive/run.h"

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "tools/drive/prefs_json.h"
#include "tools/drive/reports.h"
#include "tools/drive/staff_watch.h"
#include "tools/measure/allocation_count.h"

#include <chrono>
#include <cmath>

namespace Drive
{
namespace
{

using namespace Engine;

constexpr int kFinger = 0;

template <class Work>
double MicrosOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

Vec2 ToScreenPoint(Vec2 fromTopLeft)
{
    // On a screen 1280 high, 100 from the top becomes 1180 from the bottom.
    return {fromTopLeft.x, static_cast<float>(Screen::Size().y) - fromTopLeft.y};
}

} // namespace

// Members are built in the order of their declaration, and `Prepare` runs while `_world` is being
// built. It may use the clock, the installation and the renderer, which must stay declared before
// `_world`, but not the members after it.
Run::Run(const Options& options)
    : _framesPerSecond(options.framesPerSecond),
      _clock(options.now),
      _installation(options.dataFolder, options.assets),
      _world(Prepare(options))
{
    Installation::Start(_world, options.scene);
}

WorldSetup Run::Prepare(const Options& options)
{
    // Written before the world is built, so that the first scene wakes with these prefs in place.
    if (!options.prefsFile.empty())
        _installation.Store().Write({.entries = ReadPrefsFile(options.prefsFile)});

    WorldSetup setup = _installation.Setup(_clock);
    setup.renderer = &_renderer;
    setup.facts.language = options.language;
    setup.screenSize = options.size;
    setup.seed = options.seed;
    return setup;
}

void Run::Frame()
{
    double stepMicros = 0;
    // Runs twice a frame and adds both halves up, which keeps drawing out of the step's time and
    // allocations: halves of 300 and 200 microseconds make one entry of 500.
    const auto step = [&](auto half) {
        const int64_t allocations = AllocationCount();
        stepMicros += MicrosOf(half);
        _figures.allocations += AllocationCount() - allocations;
    };

    _clock.Advance(1.0 / _framesPerSecond);
    step([&] { _world.BeginFrame(1.0f / static_cast<float>(_framesPerSecond)); });
    if (_isDrawing)
        _figures.draw.Add(MicrosOf([&] { _world.Draw(_renderer); }));
    step([&] {
        _world.EndFrame();
        _installation.AfterFrame();
    });
    _figures.step.Add(stepMicros);
    StaffWatch::Instance().Look();
}

void Run::Wait(double seconds)
{
    // Rounds to whole frames: at 60 a second, 0.5 s is 30 frames and 0.005 s none.
    for (int64_t left = std::llround(seconds * _framesPerSecond); left > 0; --left)
        Frame();
}

void Run::WaitUntilLoaded()
{
    // The loading screen takes a few seconds; one that is still up after this has stalled.
    constexpr double kLongestLoad = 60;
    const double deadline = Time::Real() + kLongestLoad;
    Frame();
    while (IsLoading())
    {
        if (Time::Real() > deadline)
            throw std::runtime_error("the loading screen is still up after a minute");
        Frame();
    }
}

void Run::Press(Vec2 point)
{
    if (_finger)
        throw std::runtime_error("the finger is down already");
    // `emplace` returns the stored point, so `_finger` holds just what the input was given, and
    // `Release` can lift the finger where it last was.
    Input::Instance().Press(kFinger, _finger.emplace(ToScreenPoint(point)));
    Frame();
}

void Run::Move(Vec2 point)
{
    if (!_finger)
        throw std::runtime_error("the finger is not down");
    Input::Instance().Move(kFinger, _finger.emplace(ToScreenPoint(point)));
    Frame();
}

void Run::Release()
{
    // Releasing a finger that is up is no error; it only runs a frame.
    if (_finger)
        Input::Instance().Release(kFinger, *_finger);
    _finger.reset();
    Frame();
}

void Run::SetDrawing(bool isDrawing)
{
    // If there is nothing to draw with, this command fails, and not some later frame.
    if (isDrawing)
        _renderer.Started();
    // Set last, so that a throw above leaves drawing as it was.
    _isDrawing = isDrawing;
}

DrawStats Run::Shoot(const std::filesystem::path& file)
{
    // Draws twice: once into the image for the file, once for the statistics. Neither goes into
    // the figures.
    _world.DrawToImage(_renderer).SavePng(file);
    return _world.Draw(_renderer);
}

} // namespace Drive
