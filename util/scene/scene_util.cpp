/*
 * Replaces the present scene with another, chosen by index or by name. Both overloads check their
 * argument first and then share `LoadAlone`, which switches off the old objects before it asks for
 * the load.
 */
#include "util/scene/scene_util.h"

#include "engine/assets/data_node.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_reader.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/core/app.h"

#include <vector>

namespace Quillet::Util
{
namespace
{

int SceneCount()
{
    return Engine::Read<Engine::List<std::string>>(Engine::Resources::ReadData("scenes/index.json")).Count();
}

void LoadAlone(int index)
{
    // Gathered first and changed afterwards, so that the walk is not disturbed. Each `Ref` is
    // tested again because switching off one object may destroy another.
    std::vector<Engine::Ref<Engine::Object>> tops;
    Engine::Scene::ForEachObject(Engine::Include::Inactive, [&](Engine::Object& object) {
        if (!object.Parent())
            tops.emplace_back(object);
    });
    for (const Engine::Ref<Engine::Object>& top : tops)
        if (top)
        {
            top->SetActive(false);
            top->MakeTransient();
        }
    // Has to follow the loop, which switches off the start-up object along with the rest.
    Core::App::RegistDontDestroy();
    Engine::SceneReader::LoadScene(index);
}

} // namespace

void SceneUtil::LoadSceneCompletely(int index)
{
    if (index < 0 || index >= SceneCount())
        return Engine::Log::Error("[SceneUtil.LoadSceneCompletely] 해당 씬을 찾을 수 없습니다. index: {}", index);
    LoadAlone(index);
}

void SceneUtil::LoadSceneCompletely(std::string_view name)
{
    const std::optional<int> index = Engine::SceneReader::SceneIndex(name);
    if (!index)
        return Engine::Log::Error("[SceneUtil.LoadSceneCompletely] 해당 씬을 찾을 수 없습니다. name: {}", name);
    LoadAlone(*index);
}

} // namespace Quillet::Util
