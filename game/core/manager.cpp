#include "game/core/manager.h"

#include "engine/device/screen.h"

void Manager::Awake()
{
    // The reference frame keeps its width; the height follows the screen's shape.
    const Engine::Vec2 pixels = Engine::Screen::Size();
    _screenSize =
        pixels.x > 0 ? Engine::Vec2(kReferenceSize.x, kReferenceSize.x * pixels.y / pixels.x) : kReferenceSize;
}
