#pragma once

#include "engine/math/vector.h"
#include "game/core/singleton.h"

/// The screen's size in the interface's 720 x 1280 reference frame, and its edge and corner points there. Nothing in
/// the game reads them yet.
class Manager : public Singleton<Manager>
{
public:
    static constexpr Engine::Vec2 kReferenceSize{720, 1280};

    Engine::Vec2 ScreenSize() const { return _screenSize; }
    Engine::Vec2 Left() const { return {-_screenSize.x / 2, 0}; }
    Engine::Vec2 Right() const { return {_screenSize.x / 2, 0}; }
    Engine::Vec2 Top() const { return {0, _screenSize.y / 2}; }
    Engine::Vec2 Bottom() const { return {0, -_screenSize.y / 2}; }
    Engine::Vec2 TopLeft() const { return {-_screenSize.x / 2, _screenSize.y / 2}; }
    Engine::Vec2 TopRight() const { return _screenSize / 2.0f; }
    Engine::Vec2 BottomLeft() const { return -_screenSize / 2.0f; }
    Engine::Vec2 BottomRight() const { return {_screenSize.x / 2, -_screenSize.y / 2}; }

protected:
    void Awake() override;

private:
    Engine::Vec2 _screenSize = kReferenceSize;
};
