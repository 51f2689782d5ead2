#pragma once

namespace Engine
{
class World;
}

namespace Platform
{

class Window;

/// Tells the world all that has happened to the window since the last call: size, focus, pause, pointers and keys.
/// False once the player has closed it.
[[nodiscard]] bool DeliverEvents(const Window& window, Engine::World& world);

} // namespace Platform
