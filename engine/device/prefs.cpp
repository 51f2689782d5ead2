/*
 * Answers reads from a map in memory and notes each real change twice: in that map at once, and in
 * a batch for the store. `Commit` hands the batch to the writer's thread, and `Flush` also waits
 * for it. When there is no writer, changes stay in the map alone.
 */
#include "engine/device/prefs.h"

#include "engine/core/log.h"
#include "engine/device/prefs_writer.h"

#include <bit>

namespace Engine
{
namespace
{

// Null for a missing key and for a value of another type. The pointer leads into the map, so use
// it before the entry changes.
template <class T>
const T* Find(std::string_view key)
{
    const auto found = Prefs::All().find(key);
    return found == Prefs::All().end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T, class View>
View Get(std::string_view key, View fallback)
{
    const T* value = Find<T>(key);
    return value ? View(*value) : fallback;
}

// Another type counts as a difference, so setting the float 1 over the int 1 replaces it.
template <class T, class View>
bool Holds(std::string_view key, View value)
{
    const T* held = Find<T>(key);
    // By its bits a NaN equals itself, and the two zeros differ.
    if constexpr (std::is_same_v<T, float>)
        return held && std::bit_cast<uint32_t>(*held) == std::bit_cast<uint32_t>(value);
    else
        return held && *held == value;
}

} // namespace

int32_t Prefs::GetInt(std::string_view key, int32_t fallback)
{
    return Get<int32_t>(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback)
{
    return Get<float>(key, fallback);
}

std::string Prefs::GetText(std::string_view key, std::string_view fallback)
{
    return std::string(Get<std::string>(key, fallback));
}

bool Prefs::GetBool(std::string_view key, bool fallback)
{
    return Get<bool>(key, fallback);
}

void Prefs::SetInt(std::string_view key, int32_t value)
{
    if (!Holds<int32_t>(key, value))
        Instance().Change(key, value);
}

void Prefs::SetFloat(std::string_view key, float value)
{
    if (!Holds<float>(key, value))
        Instance().Change(key, value);
}

void Prefs::SetText(std::string_view key, std::string_view value)
{
    if (!Holds<std::string>(key, value))
        Instance().Change(key, std::string(value));
}

void Prefs::SetBool(std::string_view key, bool value)
{
    if (!Holds<bool>(key, value))
        Instance().Change(key, value);
}

void Prefs::DeleteAll()
{
    // Changes not yet committed are dropped too, since the deletion would undo them. What is set
    // afterwards joins the new batch and is written after the deletion.
    Instance()._entries.clear();
    Instance()._changes = {.deletesAll = true};
}

Prefs::Prefs(PrefsStore* store)
{
    if (!store)
        return;
    try
    {
        // If loading throws, `_writer` and `_store` both stay null, so this world neither writes
        // to the store nor closes it.
        _entries = store->Load();
        _writer = std::make_unique<PrefsWriter>(*store);
        _store = store;
    }
    catch (const std::exception& error)
    {
        Log::Error("The saved game cannot be read. It is left as it is, and this game is not saved: {}", error.what());
    }
}

Prefs::~Prefs()
{
    Flush();
    // The writer's thread ends first, so that the two never use the store at once.
    _writer.reset();
    if (_store)
        _store->Close();
}

void Prefs::Commit()
{
    // The exchange leaves an empty batch behind, so no change is submitted twice.
    if (_writer && !_changes.IsEmpty())
        _writer->Submit(std::exchange(_changes, {}));
}

void Prefs::Flush()
{
    Commit();
    if (_writer)
        _writer->Flush();
}

void Prefs::Change(std::string_view key, PrefValue value)
{
    // The batch takes a copy, and must do so before the value is moved into the map below.
    if (_writer)
        _changes.entries.insert_or_assign(std::string(key), value);
    // A key that is already known keeps its node and text.
    if (const auto known = _entries.find(key); known != _entries.end())
        known->second = std::move(value);
    else
        _entries.emplace(key, std::move(value));
}

} // namespace Engine
