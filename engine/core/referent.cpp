/*
 * Gives each referent a slot in a shared table and an id of index and generation. Destruction
 * raises the slot's generation, so that old ids no longer match, and puts the slot at the head of
 * the free list.
 */
#include "engine/core/referent.h"

#include "engine/core/type_name.h"

#include <vector>

namespace Engine
{

// Constant-initialised, so that static referents in other files can be built before this one's
// turn.
constinit Referent::Slot Referent::_emptySlot;
constinit Referent::Slot* Referent::_slots = &_emptySlot;
constinit uint32_t Referent::_firstFree = 0;

Referent::Referent()
{
    if (_firstFree == 0)
    {
        // Never freed: static referents and refs may outlive any static table.
        static auto& table = *new std::vector<Slot>(1);
        _firstFree = static_cast<uint32_t>(table.size());
        table.emplace_back();
        // Growing may move the table, so the pointer is taken again. Index 0 is never handed out,
        // as a `_firstFree` of 0 means that none is free.
        _slots = table.data();
    }
    Slot& slot = _slots[_firstFree];
    slot.referent = this;
    _id = {_firstFree, slot.generation};
    _firstFree = slot.nextFree;
}

Referent::~Referent()
{
    _slots[_id.index] = {nullptr, _id.generation + 1, _firstFree};
    _firstFree = _id.index;
}

std::string Referent::Describe() const
{
    return TypeName(typeid(*this));
}

} // namespace Engine
