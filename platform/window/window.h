#pragma once

#include "engine/math/vector.h"

#include <memory>

struct SDL_Window;

namespace Platform
{

/// A resizable portrait window with an OpenGL ES 3.0 context, which is current for as long as the window exists.
class Window
{
public:
    /// Throws a `GraphicsError` when there is no display or no OpenGL ES.
    explicit Window(const char* title);

    /// The drawable size, which on a dense screen is more than the size on the desktop.
    Engine::Int2 SizeInPixels() const;
    /// From the desktop's units, counted from the window's top left corner.
    Engine::Vec2 ToScreenPoint(int x, int y) const;
    /// False while the window is minimised, hidden or without a size.
    bool CanBeSeen() const;

    void Present();

private:
    struct VideoSystem
    {
        VideoSystem();
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace Platform
