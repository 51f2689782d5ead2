/*
 * Builds scenes and templates outside the present scene. LoadNow and FindTemplate both run an
 * ObjectBuilder inside BuildOffstage, objects first and fields after. A finished scene then
 * replaces the present one, while a template is remembered in `_templates`. LoadScene merely
 * leaves a number in `_requested` for LoadRequested to pick up. FollowReference turns the text of
 * a reference into an object, and for "@" may build another template on the way.
 */
#include "engine/assets/scene_reader.h"

#include "engine/assets/object_builder.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

namespace Engine
{
namespace
{

constexpr std::string_view kSceneIndex = "scenes/index.json";

DataNode ReadSceneFile(int index)
{
    const DataNode list = Resources::ReadData(kSceneIndex);
    const auto names = Read<List<std::string>>(list);
    if (!names.HasIndex(index))
        list.Fail(fmt::format("there is no scene {}", index));
    return Resources::ReadData(Resources::PathOf("scenes", names[index], ".json"));
}

/// While a scene is read, its objects stand under one without a name. A template has no such top.
Object& TopOfScene(Object& object, const DataNode& reference)
{
    if (const Ref<Object> parent = object.Parent())
        return TopOfScene(*parent, reference);
    // LoadNow gives its top an empty name and FindTemplate uses the file's name, which is how the
    // two are told apart.
    if (!object.Name().empty())
        reference.Fail("a template that is copied at run time cannot point into a scene");
    return object;
}

Object& FollowStep(Object& from, const std::string& step, const DataNode& reference)
{
    // A path that ends in "/" yields an empty last step, which stays where it is.
    if (step.empty() || step == ".")
        return from;

    Ref<Object> found = step == ".." ? from.Parent() : nullptr;
    // The exchange stores the child and gives back what was found before, so the first match
    // passes and a second one fails.
    for (Object& child : from.Children())
        if (child.Name() == step && std::exchange(found, child))
            reference.Fail(
                fmt::format("\"{}\" is ambiguous: several objects are called \"{}\"", reference.AsText(), step));
    if (!found)
        reference.Fail(fmt::format("\"{}\" leads nowhere: there is no \"{}\"", reference.AsText(), step));
    return *found;
}

/// Runs `build` on a new object outside the scene, which is destroyed again if that fails.
template <class Build>
Object& BuildOffstage(std::string name, Build build)
{
    Object& object = Scene::Instance().CreateOffstage(std::move(name));
    try
    {
        build(object);
    }
    catch (...)
    {
        object.Destroy();
        throw;
    }
    return object;
}

} // namespace

std::optional<int> SceneReader::SceneIndex(std::string_view name)
{
    const auto names = Read<List<std::string>>(Resources::ReadData(kSceneIndex));
    for (int index = 0; index < names.Count(); ++index)
        if (names[index] == name)
            return index;
    return std::nullopt;
}

Ref<Object> SceneReader::FindTemplate(std::string_view name)
{
    SceneReader& reader = Instance();
    const std::string path = TemplatePath(name);
    // This reference stays valid while nested calls add other templates, since a map does not move
    // its entries. For a missing file the entry stays empty, so the file is looked for again on
    // the next call.
    Ref<Object>& known = reader._templates[path];
    if (known || !Resources::Locate(path))
        return known;

    try
    {
        return BuildOffstage(std::filesystem::path(name).filename(), [&](Object& object) {
            ObjectBuilder builder(reader._types);
            builder.ApplyTemplate(object, path);
            // Known before its fields are read, so that templates may refer to each other.
            known = object;
            // If a field of "a" names "@b" and one of "b" names "@a", the inner call gets the "a"
            // already known here instead of building it again without end.
            builder.ReadFields();
        });
    }
    catch (...)
    {
        // The object has been destroyed by BuildOffstage, so it is forgotten and the next call
        // starts afresh.
        known = nullptr;
        throw;
    }
}

void SceneReader::LoadNow(int index)
{
    const DataNode descriptions = ReadSceneFile(index);
    // The new tree is complete, with its fields read and checked, before ReplaceWith is entered.
    Scene::Instance().ReplaceWith(BuildOffstage("", [&](Object& top) {
        ObjectBuilder builder(_types);
        builder.AddChildren(top, descriptions);
        builder.ReadFields();
    }));
}

void SceneReader::LoadRequested()
{
    // Cleared before loading, so a scene that fails is not tried again on the next call. Of
    // several requests, the last one counts.
    if (const std::optional<int> index = std::exchange(_requested, std::nullopt))
        LoadNow(*index);
}

Object& SceneReader::FollowReference(const DataNode& reference)
{
    const std::string& path = reference.AsText();
    if (path.starts_with('@'))
    {
        const Ref<Object> found = FindTemplate(path.substr(1));
        if (!found)
            reference.Fail("there is no " + TemplatePath(path.substr(1)));
        return *found;
    }

    // A path without a leading "/" starts from this object, so without one only "@" names can be
    // followed.
    Object* object = reference.DescribedObject();
    if (!object || path.empty())
        reference.Fail(object ? "a reference cannot be empty; null stands for none"
                              : "only a template can be named here");
    if (path.starts_with('/'))
        object = &TopOfScene(*object, reference);
    // "/Room/Door" goes from the top to Room and then Door, "../Lamp" goes to a sibling, and "."
    // is the object itself.
    for (const std::filesystem::path& step : std::filesystem::path(path).relative_path())
        object = &FollowStep(*object, step.native(), reference);
    return *object;
}

} // namespace Engine
