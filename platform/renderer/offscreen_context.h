#pragma once

namespace Platform
{

/// An OpenGL ES 3.0 context that needs no display, current on this thread for as long as it exists.
class OffscreenContext
{
public:
    /// Throws a `GraphicsError` when the machine has none to give.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void Release();
    [[noreturn]] void Fail(const char* problem);

    // EGL's handles, without its headers.
    void* _display = nullptr;
    void* _context = nullptr;
};

} // namespace Platform
