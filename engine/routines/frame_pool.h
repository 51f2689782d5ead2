#pragma once

#include <cstddef>

/// Memory for coroutine frames. Stations restart their routines several times a second, so frames are kept for reuse.
namespace Engine::FramePool
{

void* Take(size_t bytes);
void GiveBack(void* frame, size_t bytes);

} // namespace Engine::FramePool
