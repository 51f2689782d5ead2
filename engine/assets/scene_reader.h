#pragma once

#include "engine/assets/data_node.h"
#include "engine/core/service.h"
#include "engine/scene/component_types.h"

#include <map>
#include <optional>
#include <string>

namespace Engine
{

/// Reads scenes and templates from the assets. "scenes/index.json" lists the scenes by number.
class SceneReader : public Service<SceneReader>
{
public:
    /// Replaces the scene at the end of this frame. Persistent objects stay.
    static void LoadScene(int index) { Instance()._requested = index; }
    /// The number of the scene of that name in the list, if it is there.
    static std::optional<int> SceneIndex(std::string_view name);

    /// A template, to be copied with `Scene::Instantiate`. It stands outside the scene and never wakes. Empty when
    /// there is no such file; a file that is there but wrong throws a `DataError`.
    static Ref<Object> FindTemplate(std::string_view name);

    explicit SceneReader(ComponentTypes types) : _types(std::move(types)) {}

    const ComponentTypes& Types() const { return _types; }

    /// Throws a `DataError` for a bad file, and then leaves the present scene as it is.
    void LoadNow(int index);
    void LoadRequested();

    Object& FollowReference(const DataNode& reference);

private:
    ComponentTypes _types;
    std::map<std::string, Ref<Object>, std::less<>> _templates;
    std::optional<int> _requested;
};

} // namespace Engine
