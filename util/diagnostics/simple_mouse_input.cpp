/*
 * Follows one finger at a time from press to release and reports it through the handlers. Update
 * picks the first touch that begins while none is held and ignores other fingers until that one
 * ends.
 */
#include "util/diagnostics/simple_mouse_input.h"

#include "engine/input/input.h"

namespace Quillet::Util
{

void SimpleMouseInput::Init(Handler onDown, Handler onMove, Handler onUp)
{
    _onDown = std::move(onDown);
    _onMove = std::move(onMove);
    _onUp = std::move(onUp);
    _isDown = false;
}

void SimpleMouseInput::Update()
{
    for (const Engine::Touch& touch : Engine::Input::Touches())
    {
        if (!_isDown && touch.phase == Engine::TouchPhase::Began)
        {
            _isDown = true;
            _finger = touch.finger;
            _firstPosition = _lastPosition = touch.position;
            if (_onDown)
                _onDown(_firstPosition, _lastPosition, Engine::Vec2(0));
            continue;
        }
        if (!_isDown || touch.finger != _finger)
            continue;
        const Engine::Vec2 way = touch.position - _lastPosition;
        _lastPosition = touch.position;
        if (touch.IsOver())
        {
            // Cleared before the call, so IsDown is already false inside the up handler, which
            // runs even when the finger has not moved.
            _isDown = false;
            if (_onUp)
                _onUp(_firstPosition, _lastPosition, way);
        }
        else if (way != Engine::Vec2(0) && _onMove)
            _onMove(_firstPosition, _lastPosition, way);
    }
}

} // namespace Quillet::Util
