#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/core/service.h"

#include <filesystem>
#include <map>
#include <memory>
#include <typeindex>

namespace Engine
{

/// Finds, loads and keeps the assets.
///
/// An asset class names its folder in `kFolder`, so the model "cup" is the file "models/cup.json". It is either a
/// record with a `Fields` method, or reads its file itself in `static std::unique_ptr<T> Load(const std::string& path)`
/// and may then name another ending in `kExtension`.
class Resources : public Service<Resources>
{
public:
    /// Empty when there is no such file. A file that is there but wrong throws a `DataError`.
    template <class T>
    static Asset<T> Find(std::string_view name)
    {
        return Asset(static_cast<const T*>(Instance().FindOrLoad(typeid(T), PathOf<T>(name), &LoadAs<T>)));
    }

    /// Owned with the caller, who may hold it past an `Unload`. Empty when there is no such file; a file that is there
    /// but wrong throws a `DataError`.
    template <class T>
    static std::shared_ptr<const T> Share(std::string_view name)
    {
        return std::static_pointer_cast<const T>(Instance().ShareOrLoad(typeid(T), PathOf<T>(name), &LoadAs<T>));
    }

    /// Lets go of an asset, which is read again when it is next asked for and leaves memory once its last sharer drops
    /// it. One that `Find` has handed out stays for the world, since those who hold it do not own it; so does one
    /// that is being loaded. True when it was let go.
    template <class T>
    static bool Unload(std::string_view name)
    {
        return Instance().Forget(typeid(T), PathOf<T>(name));
    }

    /// Lets go of every asset that `Unload` would release and that no one shares any more. Gives how many.
    static int UnloadUnused();

    /// Throws a `DataError` that names the file when there is none.
    template <class T>
    static Asset<T> Load(std::string_view name)
    {
        const Asset<T> asset = Find<T>(name);
        if (!asset)
            ThrowMissing(PathOf<T>(name));
        return asset;
    }

    template <class T>
    static std::string PathOf(std::string_view name)
    {
        if constexpr (requires { T::kExtension; })
            return PathOf(T::kFolder, name, T::kExtension);
        else
            return PathOf(T::kFolder, name, ".json");
    }

    /// A name that begins with "/" counts from the top of the assets instead of from `folder`.
    static std::string PathOf(std::string_view folder, std::string_view name, std::string_view extension);

    /// Where the file at an asset path lies, if anywhere.
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    /// Both throw a `DataError` when the file is missing. Parsed data is kept.
    static std::string ReadFile(std::string_view path);
    static DataNode ReadData(std::string_view path);

    /// Tells one world's resources from another's: no two in a run share a serial, even at one address.
    uint64_t Serial() const { return _serial; }

    /// A path is looked up in each of `folders` in turn.
    explicit Resources(std::vector<std::filesystem::path> folders);
    ~Resources();

private:
    using Loader = std::shared_ptr<const void> (*)(const std::string& path);

    template <class T>
    static std::shared_ptr<const void> LoadAs(const std::string& path)
    {
        if constexpr (requires { T::Load(path); })
            return T::Load(path);
        else
            return std::make_shared<T>(Read<T>(ReadData(path)));
    }

    [[noreturn]] static void ThrowMissing(std::string_view path);

    const void* FindOrLoad(std::type_index type, const std::string& path, Loader load);
    std::shared_ptr<const void> ShareOrLoad(std::type_index type, const std::string& path, Loader load);
    bool Forget(std::type_index type, const std::string& path);

    struct Entry
    {
        /// Null while the asset is being loaded.
        std::shared_ptr<const void> asset;
        /// Handed out by `Find`, so kept for the world.
        bool isKept = false;
    };

    static inline uint64_t _made = 0;
    uint64_t _serial = ++_made;
    std::vector<std::filesystem::path> _folders;
    std::map<std::string, std::unique_ptr<Json>, std::less<>> _data;
    std::map<std::pair<std::string, std::type_index>, Entry> _assets;
};

/// An asset by its name, or null for none.
template <class T>
void ReadValue(const DataNode& node, Asset<T>& asset)
{
    asset = node.IsNull() ? Asset<T>() : Resources::Find<T>(node.AsText());
    if (!asset && !node.IsNull())
        node.Fail("there is no " + Resources::PathOf<T>(node.AsText()));
}

} // namespace Engine
