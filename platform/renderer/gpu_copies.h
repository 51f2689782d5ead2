#pragma once

#include "engine/core/referent.h"

#include <map>
#include <utility>

namespace Platform
{

/// The GPU's copies of meshes or textures, each kept for as long as its original exists.
template <class Copy>
class GpuCopies
{
public:
    /// Made from `original` the first time.
    Copy& Of(const auto& original)
    {
        const Engine::RefId id = original.Id();
        return _copies.try_emplace({id.index, id.generation}, original).first->second;
    }

    void DropOrphans()
    {
        std::erase_if(_copies, [](const auto& entry) {
            return !Engine::Referent::Resolve({entry.first.first, entry.first.second});
        });
    }

    int Count() const { return static_cast<int>(_copies.size()); }

private:
    std::map<std::pair<uint32_t, uint32_t>, Copy> _copies;
};

} // namespace Platform
