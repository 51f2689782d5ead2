/*
 * Opens a Mesa display that needs no window system, creates an OpenGL ES 3.0 context on it and
 * makes that current with no surface, so drawing has to go to framebuffer objects. A failed step
 * ends in Fail, which cleans up itself, since a destructor does not run when its constructor
 * throws.
 */
#include "platform/renderer/offscreen_context.h"

#include "platform/renderer/graphics_error.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <array>

namespace Platform
{

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))
{
    if (!_display || !eglInitialize(_display, nullptr, nullptr))
        Fail("EGL has no driver that works without a display");

    constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
    if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context))
        Fail("the driver has no OpenGL ES 3.0");
}

OffscreenContext::~OffscreenContext()
{
    Release();
}

void OffscreenContext::Release()
{
    if (_context)
    {
        // EGL puts off destroying a context that is still current, so it is let go first.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }
    if (_display)
        eglTerminate(_display);
    eglReleaseThread();
}

void OffscreenContext::Fail(const char* problem)
{
    // Read before Release, whose own EGL calls would replace the code.
    const EGLint code = eglGetError();
    Release();
    throw GraphicsError(fmt::format("cannot draw off screen: {} (EGL error {:#x})", problem, code));
}

} // namespace Platform
