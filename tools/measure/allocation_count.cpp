#include "tools/measure/allocation_count.h"

#include <cstdlib>
#include <new>

namespace
{

thread_local int64_t allocations = 0;

} // namespace

int64_t AllocationCount()
{
    return allocations;
}

#ifdef __SANITIZE_ADDRESS__

// The sanitizer has its own operators, which check more than ours would. It reports `malloc` here as well.
extern "C" void __sanitizer_malloc_hook(const volatile void* /*memory*/, size_t /*bytes*/)
{
    ++allocations;
}

#else

// The library's array and non-throwing forms call these.
void* operator new(size_t bytes)
{
    ++allocations;
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t /*bytes*/) noexcept
{
    std::free(memory);
}

#endif
