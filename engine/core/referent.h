#pragma once

#include <cstdint>
#include <string>

namespace Engine
{

/// Names one `Referent` for ever: its slot is reused, but with another generation.
struct RefId
{
    uint32_t index = 0;
    uint32_t generation = 0;
};

/// Anything that a `Ref` can point at, and that can own a subscription or a tween. Main thread only.
class Referent
{
public:
    Referent();
    virtual ~Referent();
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

    RefId Id() const { return _id; }

    /// Says in a log line which one this is.
    virtual std::string Describe() const;

    /// Null once the referent is gone.
    static Referent* Resolve(RefId id)
    {
        const Slot& slot = _slots[id.index];
        return slot.generation == id.generation ? slot.referent : nullptr;
    }

private:
    struct Slot
    {
        Referent* referent = nullptr;
        uint32_t generation = 0;
        uint32_t nextFree = 0;
    };

    /// Slot 0 stays empty, so that the empty id needs no test of its own.
    static Slot _emptySlot;
    static Slot* _slots;
    static uint32_t _firstFree;

    RefId _id;
};

} // namespace Engine
