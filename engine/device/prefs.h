#pragma once

#include "engine/core/service.h"
#include "engine/device/prefs_store.h"

#include <memory>
#include <string_view>

namespace Engine
{

class PrefsWriter;

/// The saved game and the player's settings: typed values under text keys. Reads come from memory, and all that one
/// frame writes is stored together or not at all.
class Prefs : public Service<Prefs>
{
public:
    // A key that is missing, or holds a value of another type, reads as the fallback.
    static int32_t GetInt(std::string_view key, int32_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = {});
    static bool GetBool(std::string_view key, bool fallback = false);

    // Writing the value that a key already has costs nothing.
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value);

    static bool HasKey(std::string_view key) { return All().contains(key); }
    static void DeleteAll();

    /// In the order of the keys.
    static const PrefEntries& All() { return Instance()._entries; }

    /// Without a store, or with one that cannot be read, the values last as long as the world.
    explicit Prefs(PrefsStore* store);
    ~Prefs();

    /// Sends the changes since the last call on their way to the store.
    void Commit();
    /// Commits, and waits until the store has taken everything or has failed once more.
    void Flush();

private:
    void Change(std::string_view key, PrefValue value);

    PrefEntries _entries;
    PrefsBatch _changes;
    std::unique_ptr<PrefsWriter> _writer;
    /// The store, once it has been loaded.
    PrefsStore* _store = nullptr;
};

} // namespace Engine
