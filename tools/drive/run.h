#pragma once

#include "app/installation.h"
#include "engine/device/wall_clock.h"
#include "tools/drive/lazy_renderer.h"
#include "tools/drive/options.h"
#include "tools/drive/timings.h"

namespace Drive
{

struct FrameFigures
{
    Timings step;
    Timings draw;
    int64_t allocations = 0;
};

/// One run of the real game, without a window and on a clock of its own.
class Run
{
public:
    /// Wakes the first scene.
    explicit Run(const Options& options);

    void Frame();
    void Wait(double seconds);
    /// Runs a frame, and more until the loading screen has gone. Throws if it is still there after a minute.
    void WaitUntilLoaded();

    // The one finger. Points are pixels from the top left; each call takes a frame.
    void Press(Engine::Vec2 point);
    void Move(Engine::Vec2 point);
    void Release();

    void SetFocus(bool hasFocus) { _world.SetFocus(hasFocus); }
    void MoveWallClock(double seconds) { _clock.Advance(seconds); }

    void SetDrawing(bool isDrawing);
    /// Lets no time pass.
    Engine::DrawStats Shoot(const std::filesystem::path& file);

    /// Since the last call.
    FrameFigures TakeFigures() { return std::exchange(_figures, {}); }

    void Quit() { _world.Quit(); }
    bool HasQuit() const { return _world.HasQuit(); }

private:
    Engine::WorldSetup Prepare(const Options& options);

    int _framesPerSecond;
    Engine::ManualClock _clock;
    Installation _installation;
    LazyRenderer _renderer;
    Engine::World _world;

    /// A screen point, while the finger is down.
    std::optional<Engine::Vec2> _finger;
    bool _isDrawing = false;
    FrameFigures _figures;
};

} // namespace Drive
