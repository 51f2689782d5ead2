#pragma once

namespace Engine
{
class World;
}

namespace Platform
{

class Window;

/// What the window's events since the last call came to.
struct WindowNews
{
    /// False once the player has closed the window.
    bool isOpen = true;
    /// The desktop has lost what the window showed, and asks for it again.
    bool isExposed = false;
};

/// Tells the world all that has happened to the window since the last call: size, focus, pause, pointers and keys.
[[nodiscard]] WindowNews DeliverEvents(const Window& window, Engine::World& world);

} // namespace Platform
