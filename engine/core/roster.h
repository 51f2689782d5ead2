#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine
{

/// A member's place on one `Roster`. The member keeps it, and leaves the roster before it is destroyed.
class RosterSeat
{
public:
    RosterSeat() = default;
    RosterSeat(const RosterSeat&) = delete;
    RosterSeat& operator=(const RosterSeat&) = delete;

    bool IsTaken() const { return _index != kNone; }

private:
    template <class T>
    friend class Roster;

    static constexpr uint32_t kNone = UINT32_MAX;
    uint32_t _index = kNone;
};

/// Those who want a call every frame, in the order in which they joined. Joining and leaving cost O(1), may be
/// repeated, and are safe during a pass: who leaves is skipped, who joins waits for the next pass.
template <class T>
class Roster
{
public:
    void Join(T& member, RosterSeat& seat)
    {
        if (seat.IsTaken())
            return;
        if (_gaps > _entries.size() / 2)
            CloseGaps();
        seat._index = static_cast<uint32_t>(_entries.size());
        _entries.push_back({&member, &seat});
    }

    void Leave(RosterSeat& seat)
    {
        if (!seat.IsTaken())
            return;
        _entries[seat._index] = {};
        seat._index = RosterSeat::kNone;
        ++_gaps;
    }

    int Count() const { return static_cast<int>(_entries.size() - _gaps); }

    template <class Visit>
    void ForEach(Visit&& visit)
    {
        if (_gaps > _entries.size() / 8)
            CloseGaps();
        const Pass pass(_passes);
        for (size_t i = 0, count = _entries.size(); i < count; ++i)
            if (T* member = _entries[i].member)
                visit(*member);
    }

private:
    struct Entry
    {
        T* member = nullptr;
        RosterSeat* seat = nullptr;
    };

    struct Pass
    {
        explicit Pass(int& counter) : passes(++counter) {}
        ~Pass() { --passes; }
        int& passes;
    };

    void CloseGaps()
    {
        if (_passes > 0)
            return;
        std::erase_if(_entries, [](const Entry& entry) { return !entry.member; });
        for (uint32_t i = 0; i < _entries.size(); ++i)
            _entries[i].seat->_index = i;
        _gaps = 0;
    }

    std::vector<Entry> _entries;
    size_t _gaps = 0;
    int _passes = 0;
};

} // namespace Engine
