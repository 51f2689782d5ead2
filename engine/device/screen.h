#pragma once

#include "engine/core/service.h"
#include "engine/math/rect.h"

namespace Engine
{

/// The surface that the game is drawn on. Screen points are pixels from its bottom left corner.
class Screen : public Service<Screen>
{
public:
    /// Never less than one pixel each way.
    static Int2 Size() { return Instance()._size; }
    /// The part that no notch or system bar covers.
    static Rect SafeArea() { return Instance()._safeArea; }

    static int TargetFrameRate() { return Instance()._targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Instance()._targetFrameRate = glm::max(1, framesPerSecond); }

    explicit Screen(Int2 size) { Resize(size); }

    void Resize(Int2 size) { Resize(size, {Vec2(0), Vec2(size)}); }

    /// A minimised window has no size; the last real one then stays in force.
    void Resize(Int2 size, Rect safeArea)
    {
        if (size.x <= 0 || size.y <= 0)
            return;
        _size = size;
        _safeArea = safeArea;
    }

private:
    Int2 _size{1};
    Rect _safeArea{Vec2(0), Vec2(1)};
    int _targetFrameRate = 60;
};

} // namespace Engine
