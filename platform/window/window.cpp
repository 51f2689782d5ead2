/*
 * Opens an SDL window with an OpenGL ES context and converts between the desktop's units and the
 * pixels drawn. SDL itself is started by the first member of `Window` and so before the window,
 * and members are destroyed in reverse: context, window, then SDL. Points leave here in pixels
 * counted from the bottom left corner.
 */
#include "platform/window/window.h"

#include "platform/renderer/graphics_error.h"

#include <SDL.h>

#include <string>

namespace Platform
{
namespace
{

constexpr Engine::Int2 kShape{9, 16};
constexpr int kGreatestHeight = 1280;
/// Leaves room for the title bar.
constexpr int kPercentOfDesktop = 90;

// Adds SDL's last error, so it must be called before another SDL call can replace that text.
[[noreturn]] void Fail(const std::string& problem)
{
    throw GraphicsError(problem + " (" + SDL_GetError() + ")");
}

/// Left to itself, SDL would fall back on a window that nobody can see.
std::string DisplayDrivers()
{
    std::string drivers = SDL_getenv("DISPLAY") ? "x11" : "";
    if (SDL_getenv("WAYLAND_DISPLAY"))
        drivers += drivers.empty() ? "wayland" : ",wayland";
    // With both displays present the list is "x11,wayland", and X11 is tried first. A driver that
    // the user names in the environment takes precedence over the hint, so an empty list is no
    // failure then.
    if (drivers.empty() && !SDL_getenv("SDL_VIDEODRIVER"))
        throw GraphicsError("there is no display to open a window on");
    return drivers;
}

Engine::Int2 SizeThatFitsDesktop()
{
    int height = kGreatestHeight;
    // On a usable desktop of 1920 by 1080 the height is 1080 * 90 / 100 = 972. Rounded down to
    // whole multiples of the shape that is 60 times 9 by 16, a window of 540 by 960.
    if (SDL_Rect desktop{}; SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        height = glm::min(height, glm::min(desktop.h, desktop.w * kShape.y / kShape.x) * kPercentOfDesktop / 100);
    return kShape * glm::max(1, height / kShape.y);
}

} // namespace

Window::VideoSystem::VideoSystem()
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str());
    // SDL would otherwise turn SIGINT and SIGTERM into a quit event of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The renderer is linked against EGL's libraries, so the context has to come from there too.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A touch must not come a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("the display cannot be opened");
    SDL_StopTextInput();
}

Window::VideoSystem::~VideoSystem()
{
    SDL_Quit();
}

Window::Window(const char* title) : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext)
{
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Engine::Int2 size = SizeThatFitsDesktop();
    _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    // Without a window the context stays null too, so this one check covers both failures.
    if (!_context)
        Fail("this display has no OpenGL ES 3.0");
    // Where this is refused, the frame pacer alone holds the rate.
    SDL_GL_SetSwapInterval(1);
}

Engine::Int2 Window::SizeInPixels() const
{
    Engine::Int2 size{0};
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

Engine::Vec2 Window::ToScreenPoint(int x, int y) const
{
    Engine::Int2 size{0};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // In a window of 540 by 960 units with 1080 by 1920 pixels, the unit (0, 0) at the top left
    // becomes (1, 1919), the middle of its square of pixels. The lower bound of 1 avoids a
    // division by zero.
    const Engine::Vec2 pixelsPerUnit = Engine::Vec2(SizeInPixels()) / Engine::Vec2(glm::max(size, 1));
    return (Engine::Vec2(x, size.y - 1 - y) + 0.5f) * pixelsPerUnit;
}

bool Window::CanBeSeen() const
{
    const Engine::Int2 size = SizeInPixels();
    return size.x > 0 && size.y > 0 &&
           !(SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::Present()
{
    SDL_GL_SwapWindow(_window.get());
}

} // namespace Platform
