#pragma once

#include <cstddef>

namespace Engine
{

/// A base that takes its class's memory from a pool. Routines and tweens come and go many times a second, and must
/// not reach the allocator in steady play. Main thread only.
struct Pooled
{
    static void* operator new(size_t bytes);
    static void operator delete(void* block, size_t bytes);
};

} // namespace Engine
