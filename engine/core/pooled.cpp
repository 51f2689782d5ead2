#include "engine/core/pooled.h"

#include <new>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, bytes)
#define ASAN_UNPOISON_MEMORY_REGION(address, bytes)
#endif

namespace Engine
{
namespace
{

constexpr size_t kSizeStep = 64;

size_t RoundedUp(size_t bytes)
{
    return (bytes + kSizeStep - 1) / kSizeStep * kSizeStep;
}

std::vector<void*>& FreeBlocks(size_t bytes)
{
    // Never freed: a routine held by a static may be given back after any static pool has gone.
    static auto& bySize = *new std::vector<std::vector<void*>>();
    const size_t size = RoundedUp(bytes) / kSizeStep;
    if (size >= bySize.size())
        bySize.resize(size + 1);
    return bySize[size];
}

} // namespace

void* Pooled::operator new(size_t bytes)
{
    std::vector<void*>& blocks = FreeBlocks(bytes);
    if (blocks.empty())
        return ::operator new(RoundedUp(bytes));
    void* block = blocks.back();
    blocks.pop_back();
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
    return block;
}

void Pooled::operator delete(void* block, size_t bytes)
{
    // So that the sanitizer still sees a routine that runs on after it was freed.
    ASAN_POISON_MEMORY_REGION(block, bytes);
    FreeBlocks(bytes).push_back(block);
}

} // namespace Engine
