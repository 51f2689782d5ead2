/*
 * Loads the assets that ship with the program instead of made-up test data, so that a broken file
 * fails here. The names come from walking the asset folders, which means that new files there are
 * covered without a change to the tests. Crowded models and people are held to triangle limits,
 * and the showroom scene is played for a second.
 */
#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_reader.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"
#include "platform/system/build_facts.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

/// The names of the assets below `folder`, each beginning with `subfolder`.
std::vector<std::string> NamesIn(std::string_view folder, std::string_view subfolder = "")
{
    const std::filesystem::path root = Platform::BuildFacts::Assets() / folder;
    std::vector<std::string> names;
    // The walk starts in the subfolder but the names stay relative to `folder`, as the loaders
    // expect: people/x.json below templates becomes "people/x".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / subfolder))
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(root).replace_extension());
    // Without names the callers' loops would pass without checking anything.
    EXPECT_FALSE(names.empty());
    return names;
}

size_t TrianglesOf(const Model& model)
{
    const Mesh& mesh = model.Shape();
    return (mesh.solid.size() + mesh.shadowless.size() + mesh.translucent.size()) / 3;
}

size_t TrianglesOf(const Object& object)
{
    const Ref<ModelRenderer> renderer = object.Get<ModelRenderer>();
    // An object without a renderer counts as 0, yet its children are still added.
    size_t triangles = renderer ? TrianglesOf(*renderer->Model()) : 0;
    for (const Object& child : object.Children())
        triangles += TrianglesOf(child);
    return triangles;
}

using ShippedArtTest = WorldTest;

TEST_F(ShippedArtTest, EveryModelPaletteAndAnimationLoads)
{
    for (const std::string& name : NamesIn("models"))
        EXPECT_GT(TrianglesOf(*Resources::Load<Model>(name)), 0) << name;

    for (const std::string& name : NamesIn("palettes"))
    {
        Palette palette;
        for (const DataNode& entry : Resources::ReadData("palettes/" + name + ".json").Members())
            palette.Set(entry.Key(), palette.Read(entry));
    }

    // Clips and controllers share this folder; a file with "states" is a controller.
    for (const std::string& name : NamesIn("animations"))
        if (Resources::ReadData(Resources::PathOf<AnimationClip>(name)).Find("states"))
            Resources::Load<AnimatorController>(name);
        else
            Resources::Load<AnimationClip>(name);
}

TEST_F(ShippedArtTest, WhatComesInCrowdsStaysWithinItsTriangles)
{
    EXPECT_LE(TrianglesOf(*Resources::Load<Model>("goods/bill")), 40);
    EXPECT_LE(TrianglesOf(*Resources::Load<Model>("goods/cup")), 220);
    for (const std::string& name : NamesIn("templates", "people"))
        EXPECT_LE(TrianglesOf(*SceneReader::FindTemplate(name)), 2700) << name;
}

TEST_F(ShippedArtTest, TheShowroomPlaysWithoutErrors)
{
    LoadScene(Resources::ReadFile("scenes/showroom.json"));
    RunFor(1);
    // Guards against a scene that loads but stands still.
    EXPECT_GT(AnimationSystem::MovingCount(), 0);
}

} // namespace
