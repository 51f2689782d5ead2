#pragma once

#include "engine/world.h"
#include "platform/files/folder_store.h"
#include "platform/network/curl_client.h"
#include "platform/store/sqlite_store.h"

#include <filesystem>

/// The game as it stands on this machine: its assets, its component classes and its saved data. The window and the
/// headless runner both start from here, so that they play the same game.
class Installation
{
public:
    Installation(const std::filesystem::path& dataFolder, std::filesystem::path assets);

    Engine::PrefsStore& Store() { return _store; }

    /// Screen, sound and seed are left to the caller.
    Engine::WorldSetup Setup(const Engine::WallClock& clock);

private:
    std::filesystem::path _assets;
    Platform::SqliteStore _store;
    Platform::FolderStore _files;
    Platform::CurlClient _http;
};
