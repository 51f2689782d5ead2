#pragma once

#include "engine/core/callback.h"
#include "engine/math/vector.h"

namespace Quillet::Util
{

/// Turns the first finger (the mouse, on a computer) into down, move and up calls, for quick tools that need no
/// interface. `Update` is called once a frame by whoever owns it.
class SimpleMouseInput
{
public:
    /// First press position, latest position, and the way since the last frame; screen points.
    using Handler = Engine::Callback<void(Engine::Vec2, Engine::Vec2, Engine::Vec2)>;

    void Init(Handler onDown, Handler onMove, Handler onUp);
    void Update();
    /// Forgets a press in progress without an up call, as when the tool is put away.
    void ReleaseMouse() { _isDown = false; }
    bool IsDown() const { return _isDown; }

private:
    Handler _onDown;
    Handler _onMove;
    Handler _onUp;
    bool _isDown = false;
    int _finger = 0;
    Engine::Vec2 _firstPosition{0};
    Engine::Vec2 _lastPosition{0};
};

} // namespace Quillet::Util
