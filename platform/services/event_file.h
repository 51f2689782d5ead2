#pragma once

#include "engine/assets/data_node.h"
#include "engine/device/wall_clock.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace Platform
{

/// The record of what the game asked of the outside services: one JSON line a call, with its time, service, call and
/// arguments. Past its cap the file becomes the one old copy and a new one begins. A file that cannot be written is
/// logged once, and the calls go unrecorded until it can be written again.
class EventFile
{
public:
    static constexpr std::string_view kName = "events.jsonl";
    static constexpr std::string_view kOldName = "events.old.jsonl";
    static constexpr uintmax_t kCapBytes = uintmax_t{1} << 20;

    explicit EventFile(std::filesystem::path folder, uintmax_t capBytes = kCapBytes);

    /// The clock that the lines are timed by; the machine's own until one is given. It must outlive its use.
    void SetClock(const Engine::WallClock* clock) { _clock = clock; }
    Engine::LocalTime Now() const;

    void Write(std::string_view service, std::string_view call, Engine::Json arguments = Engine::Json::object());

    /// "2025-03-01T09:30:00.250".
    static std::string TimeText(Engine::LocalTime time);

private:
    /// An empty text when it worked.
    std::string Append(const std::string& line);

    std::filesystem::path _folder;
    uintmax_t _capBytes;
    const Engine::WallClock* _clock = nullptr;
    std::mutex _mutex;
    bool _isFailing = false;
};

} // namespace Platform
