#pragma once

#include "engine/assets/resources.h"
#include "engine/assets/scene_reader.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quillet::Util
{

/// Keeps the assets of one kind that were asked for by path, so that each is read once. `T` is an asset class with a
/// folder of its own, or an object template (`Engine::Object`, or a component class for the one on the template).
/// Paths match exactly, case and all.
template <class T>
class CachedAsset
{
    static constexpr bool kIsTemplate = std::is_same_v<T, Engine::Object> || std::is_base_of_v<Engine::Component, T>;

public:
    /// Templates stand for the whole run; every other asset leaves memory when it leaves the cache and no one else
    /// holds it.
    using Handle = std::conditional_t<kIsTemplate, Engine::Ref<T>, std::shared_ptr<const T>>;

    bool IsCached(std::string_view path) const { return _assets.contains(path); }

    /// Empty, with an error, for an empty path or one where there is no such asset; a failed path is tried again on
    /// the next call.
    Handle Get(std::string_view path)
    {
        if (path.empty())
        {
            Engine::Log::Error("Get : {}가 Empty 입니다.", path);
            return nullptr;
        }
        if (const auto known = _assets.find(path); known != _assets.end())
            return known->second;

        Handle loaded = nullptr;
        try
        {
            loaded = Load(path);
        }
        catch (const std::exception& error)
        {
            Engine::Log::Error("Get : {} : {}", path, error.what());
            return nullptr;
        }
        if (!loaded)
        {
            Engine::Log::Error("Get : {}는 존재하지 않는 Asset 입니다.", path);
            return nullptr;
        }
        _assets.emplace(std::string(path), loaded);
        return loaded;
    }

    void Caching(std::string_view path) { Get(path); }

    void Caching(std::span<const std::string> paths)
    {
        for (const std::string& path : paths)
            Get(path);
    }

    /// A missing list is an error, and caches nothing.
    void Caching(const std::vector<std::string>* paths)
    {
        if (!paths)
            return Engine::Log::Error("Caching : paths가 null 입니다.");
        Caching(std::span<const std::string>(*paths));
    }

    void Remove(std::string_view path)
    {
        if (path.empty())
            return Engine::Log::Warning("Remove : path가 Empty 입니다.");
        const auto known = _assets.find(path);
        if (known == _assets.end())
            return;
        _assets.erase(known);
        if constexpr (!kIsTemplate)
            Engine::Resources::Unload<T>(path);
    }

    /// Empties the cache, then lets the engine release every asset that no one holds any more.
    void Clear()
    {
        if constexpr (!kIsTemplate)
            for (const auto& [path, asset] : _assets)
                Engine::Resources::Unload<T>(path);
        _assets.clear();
        Engine::Resources::UnloadUnused();
    }

private:
    static Handle Load(std::string_view path)
    {
        if constexpr (std::is_same_v<T, Engine::Object>)
            return Engine::SceneReader::FindTemplate(path);
        else if constexpr (kIsTemplate)
        {
            const Engine::Ref<Engine::Object> found = Engine::SceneReader::FindTemplate(path);
            return found ? found->Get<T>() : nullptr;
        }
        else
            return Engine::Resources::Share<T>(path);
    }

    std::map<std::string, Handle, std::less<>> _assets;
};

} // namespace Quillet::Util
