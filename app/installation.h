#pragma once

#include "engine/world.h"
#include "framework/sdk/services.h"
#include "platform/files/folder_lock.h"
#include "platform/files/folder_store.h"
#include "platform/network/curl_client.h"
#include "platform/services/stand_in_services.h"
#include "platform/store/sqlite_store.h"

#include <filesystem>
#include <optional>

/// The game as it stands on this machine: its assets, its component classes, its saved data and the outside services.
/// The window and the headless runner both start from here, so that they play the same game.
class Installation
{
public:
    /// Throws, having changed nothing, while another game plays on the same data folder.
    /// Without `services` the game talks to this machine's stand-ins. Either way they serve the framework for as long
    /// as this lives.
    Installation(const std::filesystem::path& dataFolder, std::filesystem::path assets,
                 std::optional<Quillet::Sdk::Services> services = std::nullopt);
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    Engine::PrefsStore& Store() { return _store; }

    /// Screen, sound and seed are left to the caller. The clock must outlive this.
    Engine::WorldSetup Setup(const Engine::WallClock& clock);
    /// What a start does before the first scene, then the first scene.
    /// In scene 0, the loading scene, unless another is named.
    static void Start(Engine::World& world, int scene = 0);
    /// Once after every frame of the world: the stand-ins give the answers that are due.
    void AfterFrame();

private:
    /// First, so that nothing is read or written before it is held.
    Platform::FolderLock _lock;
    std::filesystem::path _assets;
    Platform::SqliteStore _store;
    Platform::FolderStore _files;
    Platform::CurlClient _http;
    Platform::StandInServices _standIns;
};
