/*
 * Finds a class's template by filling an id into the path format registered for that class, checks
 * that the component is on it, and caches it per class and id. Formats have to be registered
 * before the first lookup of their class.
 */
#include "framework/ui/prefab_loader.h"

#include "engine/assets/data_node.h"
#include "engine/core/run_state.h"
#include "framework/ui/string_extensions.h"

#include <array>
#include <memory>

namespace Quillet::Util
{

namespace
{

std::unique_ptr<PrefabLoader> instance;
// The reset drops the registered path formats together with the cached templates, so
// AddResourcePathes has to run again before a new instance can find anything.
const Engine::RunState forgetPrefabs([] { instance.reset(); });

} // namespace

PrefabLoader& PrefabLoader::Instance()
{
    if (!instance)
        instance = std::make_unique<PrefabLoader>();
    return *instance;
}

void PrefabLoader::AddResourcePathes(std::span<const std::type_index> types, std::span<const std::string> pathFormats)
{
    // Checked before anything is stored, so a rejected call leaves the earlier formats as they
    // were.
    if (types.empty() || types.size() != pathFormats.size())
    {
        Engine::Log::Error("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
        return;
    }
    for (size_t i = 0; i < types.size(); ++i)
        _resourcePathSet.insert_or_assign(types[i], pathFormats[i]);
}

Engine::Ref<Engine::Object> PrefabLoader::Find(std::type_index type, const std::string& typeName, int id, Holds holds)
{
    auto& cache = _resourceSetSet[type];
    if (const auto cached = cache.find(id); cached != cache.end() && cached->second)
        return cached->second;

    const auto pathFormat = _resourcePathSet.find(type);
    if (pathFormat == _resourcePathSet.end())
    {
        Engine::Log::Error("[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: {}",
                           typeName);
        return nullptr;
    }
    // With the format "items/{0}" and id 7, the path is "items/7".
    const std::array<FormatArg, 1> args{static_cast<int64_t>(id)};
    const std::string path = StringExtensions::Format(pathFormat->second, args);

    Engine::Ref<Engine::Object> found;
    try
    {
        found = Engine::SceneReader::FindTemplate(path);
    }
    catch (const Engine::DataError& failure)
    {
        Engine::Log::Error("{}", failure.what());
    }
    // A template without the component counts as missing, as a failed load of a typed resource would.
    if (!found || !holds(*found))
    {
        Engine::Log::Error("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: {},  path: {}", typeName, path);
        return nullptr;
    }
    // Overwrites an entry whose reference has gone empty, which a plain insert would keep.
    // Failures are not cached, so the next call tries again.
    cache.insert_or_assign(id, found);
    return found;
}

} // namespace Quillet::Util
