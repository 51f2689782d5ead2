#include "engine/routines/frame_pool.h"

#include <new>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, bytes)
#define ASAN_UNPOISON_MEMORY_REGION(address, bytes)
#endif

namespace Engine::FramePool
{
namespace
{

constexpr size_t kSizeStep = 64;

size_t RoundedUp(size_t bytes)
{
    return (bytes + kSizeStep - 1) / kSizeStep * kSizeStep;
}

std::vector<void*>& FreeFrames(size_t bytes)
{
    // Never freed: a routine held by a static may be given back after any static pool has gone.
    static auto& bySize = *new std::vector<std::vector<void*>>();
    const size_t size = RoundedUp(bytes) / kSizeStep;
    if (size >= bySize.size())
        bySize.resize(size + 1);
    return bySize[size];
}

} // namespace

void* Take(size_t bytes)
{
    std::vector<void*>& frames = FreeFrames(bytes);
    if (frames.empty())
        return ::operator new(RoundedUp(bytes));
    void* frame = frames.back();
    frames.pop_back();
    ASAN_UNPOISON_MEMORY_REGION(frame, bytes);
    return frame;
}

void GiveBack(void* frame, size_t bytes)
{
    // So that the sanitizer still sees a routine that runs on in a freed frame.
    ASAN_POISON_MEMORY_REGION(frame, bytes);
    FreeFrames(bytes).push_back(frame);
}

} // namespace Engine::FramePool
