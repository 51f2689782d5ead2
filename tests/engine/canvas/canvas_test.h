/*
 * Loads JSON under a canvas, sends touches and paints into a mesh for canvas tests to check.
 * Loading and every touch end with a Step, so their effects are in place before the next check.
 */
#pragma once

#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/canvas_system.h"
#include "engine/graphics/flat_mesh.h"
#include "engine/input/input.h"
#include "tests/support/world_test.h"

MATCHER_P4(IsRect, left, bottom, right, top, "")
{
    const Engine::Vec4 found(arg.min, arg.max);
    *result_listener << testing::PrintToString(found);
    // The distance takes all four sides together, so 0.01 bounds their joint error.
    return glm::distance(found, Engine::Vec4(left, bottom, right, top)) < 0.01f;
}

/// A world with one canvas, called "Ui", and a finger to work it.
class CanvasTest : public WorldTest
{
protected:
    void LoadCanvas(const std::string& children)
    {
        LoadScene(R"([{"name": "Ui", "components": {"Canvas": {}}, "children": [)" + children + "]}]");
        Step();
    }

    static Engine::Rect RectOf(std::string_view path) { return At<Engine::CanvasRect>(path).ScreenRect(); }

    void Press(Engine::Vec2 point, int finger = 0)
    {
        Engine::Input::Instance().Press(finger, point);
        Step();
    }

    void Move(Engine::Vec2 point)
    {
        Engine::Input::Instance().Move(0, point);
        Step();
    }

    void Release(Engine::Vec2 point, int finger = 0)
    {
        Engine::Input::Instance().Release(finger, point);
        Step();
    }

    void Tap(Engine::Vec2 point)
    {
        Press(point);
        Release(point);
    }

    void TapOn(std::string_view path) { Tap(RectOf(path).Centre()); }

    const Engine::FlatMesh& Paint()
    {
        // The mesh is kept between calls and the result refers to it, so a later Paint changes
        // what an earlier caller still holds.
        _mesh.Clear();
        Engine::CanvasSystem::Instance().Paint(_mesh);
        return _mesh;
    }

private:
    Engine::FlatMesh _mesh;
};
