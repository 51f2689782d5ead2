#pragma once

#include "app/installation.h"
#include "engine/device/wall_clock.h"
#include "tools/drive/lazy_renderer.h"

#include <filesystem>

/// The real game started from a saved game: the finished fourth cafe with its five workers. After `Warm` its queues
/// and piles have filled.
class BusyGame
{
public:
    static constexpr int kFramesPerSecond = 60;

    /// Starts from the saved game and runs until the loading screen has gone.
    explicit BusyGame(Engine::Int2 screenSize = {540, 960});

    /// Plays on with the player standing still, until the queues and the piles are full.
    void Warm();
    void Frame(bool isDrawing = false);
    void Wait(double seconds);
    Engine::DrawStats Draw() { return _world.Draw(_renderer); }

private:
    Engine::WorldSetup Prepare(Engine::Int2 screenSize);

    /// The game's data folder, removed after the game is done with it.
    struct Folder
    {
        Folder();
        ~Folder();
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;

        std::filesystem::path path;
    };

    Folder _folder;
    Engine::ManualClock _clock;
    Installation _installation;
    Drive::LazyRenderer _renderer;
    Engine::World _world;
};
