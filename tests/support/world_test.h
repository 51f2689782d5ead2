#pragma once

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/world.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

MATCHER_P2(IsNear, expected, tolerance, "")
{
    return glm::distance(arg, decltype(arg)(expected)) <= tolerance;
}

/// Equal but for rounding.
template <class Vector>
auto IsNear(Vector expected)
{
    return IsNear(expected, 1e-4f);
}

namespace glm
{

/// Lets a failed expectation show a vector's numbers.
template <length_t Size, class T>
void PrintTo(const vec<Size, T>& vector, std::ostream* out)
{
    for (length_t i = 0; i < Size; ++i)
        *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

} // namespace glm

/// A world with an empty scene. Assets come from the test's own folder first, then from the game's.
/// A test fails if it logs an error that it has not taken with `TakeErrors`.
class WorldTest : public testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 60;

    /// The place to add the test's own component classes and devices.
    virtual void Configure(Engine::WorldSetup& /*setup*/) {}

    void SetUp() override;
    void TearDown() override;

    /// Throws away the world and all that it has read, and makes a new one.
    void Restart();
    /// Makes `objects`, the content of a scene file, scene 0 of a new world and wakes it.
    void LoadScene(std::string_view objects);

    void Step(int frames = 1);
    void RunFor(float seconds);

    /// The errors logged since the last call, each with its origin.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    /// A new top-level object with one component.
    template <class T>
    static T& Spawn(std::string name = "Object")
    {
        return Engine::Scene::Create(std::move(name)).Add<T>();
    }

    template <class T>
    static T& At(std::string_view path)
    {
        return *Engine::Scene::Find(path)->Get<T>();
    }

    TempFolder assets;
    Engine::ManualClock clock{Engine::LocalTime()};
    std::unique_ptr<Engine::World> world;

private:
    Engine::Referent _listener;
    std::vector<std::string> _errors;
};
