#include "engine/core/pooled.h"

#include <algorithm>
#include <memory>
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

constexpr size_t kSizeStep = alignof(std::max_align_t);
constexpr size_t kSlabBytes = size_t{64} * 1024;

/// The blocks of one size. They are cut from slabs, so that things of one class lie side by side in memory.
class BlockPool
{
public:
    void* Take(size_t blockBytes)
    {
        if (_free.empty())
            AddSlab(blockBytes);
        void* block = _free.back();
        _free.pop_back();
        return block;
    }

    void GiveBack(void* block) { _free.push_back(block); }

private:
    void AddSlab(size_t blockBytes)
    {
        const size_t blocks = std::max<size_t>(1, kSlabBytes / blockBytes);
        std::byte* slab = _slabs.emplace_back(std::make_unique<std::byte[]>(blocks * blockBytes)).get();
        ASAN_POISON_MEMORY_REGION(slab, blocks * blockBytes);
        for (size_t i = blocks; i-- > 0;)
            _free.push_back(slab + i * blockBytes);
    }

    std::vector<std::unique_ptr<std::byte[]>> _slabs;
    std::vector<void*> _free;
};

size_t StepsFor(size_t bytes)
{
    return (bytes + kSizeStep - 1) / kSizeStep;
}

BlockPool& PoolFor(size_t bytes)
{
    // Never freed: a routine held by a static may be given back after any static pool has gone.
    static auto& pools = *new std::vector<BlockPool>();
    if (StepsFor(bytes) >= pools.size())
        pools.resize(StepsFor(bytes) + 1);
    return pools[StepsFor(bytes)];
}

} // namespace

void* Pooled::operator new(size_t bytes)
{
    void* block = PoolFor(bytes).Take(StepsFor(bytes) * kSizeStep);
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
    return block;
}

void Pooled::operator delete(void* block, size_t bytes)
{
    // So that the sanitizer still sees whoever uses a block after it was given back.
    ASAN_POISON_MEMORY_REGION(block, bytes);
    PoolFor(bytes).GiveBack(block);
}

} // namespace Engine
