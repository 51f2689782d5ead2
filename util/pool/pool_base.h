#pragma once

#include "util/pool/pool_item.h"
#include "util/pool/pool_object.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quillet::Util
{

namespace PoolDetail
{

/// The largest capacity a pool may have: 56 below the largest 32-bit number.
inline constexpr int kLimit = 2147483591;

int OptimalCapacity(int count);
void LogLimit(int64_t requested);
void LogException(const std::exception& exception);
void LogUnknownException();

} // namespace PoolDetail

/// A pool of reusable items. It makes new ones through its generator only while its capacity leaves room, and ends
/// them through its terminator. Each item is handed out (active), idle, or terminated and no longer held.
///
/// `Item` is a handle that may be null, see `PoolItem`. Items that are `IPoolObject`s hear of every step of their life.
/// All calls come from the main thread.
template <class Item>
class PoolBase : public IPoolBase
{
    using Traits = PoolItem<Item>;
    using Element = typename Traits::Element;

public:
    using Generator = std::function<Item(const Item& origin)>;
    using Terminator = std::function<void(const Item& item)>;

    static constexpr int Limit = PoolDetail::kLimit; // NOLINT(readability-identifier-naming): the library's name

    /// Makes `capacity` idle items at once. Throws without a generator or a terminator, or for a negative capacity.
    PoolBase(Item origin, Generator generator, Terminator terminator, int capacity)
        : PoolBase(std::move(origin), std::move(generator), std::move(terminator))
    {
        Fill(capacity);
    }

    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    /// The items that are left keep living, but no longer know this pool.
    virtual ~PoolBase()
    {
        for (const Item& item : _actives)
            Forget(item);
        for (const Item& item : _inactives)
            Forget(item);
    }

    const Item& Origin() const { return _origin; }
    int Capacity() const { return _capacity; }
    int Count() const { return ActiveCount() + InactiveCount(); }
    int ActiveCount() const { return static_cast<int>(_actives.size()); }
    int InactiveCount() const { return static_cast<int>(_inactives.size()); }
    int AvailableCount() const { return _capacity - ActiveCount(); }
    /// The room for new items; below 0 after a shrink that left more items than capacity.
    int EmptyCount() const { return _capacity - Count(); }

    /// A capacity above `Limit` is refused with an information line; one below the active count is ignored. A
    /// shrink terminates idle items from the end of the idle list until the items fit, or the list is empty.
    virtual void Resize(int capacity, bool trimExcess = false)
    {
        if (capacity < 0)
            throw std::out_of_range("capacity");
        ResizeTo(capacity, trimExcess);
    }

    /// Makes `count` idle items ahead of need, or none when there is no room for all of them.
    void Prepare(int count, bool increaseCapacity = true)
    {
        if (count <= 0)
            return;
        if (increaseCapacity && EmptyCount() < count)
            ResizeTo(static_cast<int64_t>(_capacity) + count, false);
        if (EmptyCount() < count)
            return;
        Reserve(static_cast<int64_t>(InactiveCount()) + count);
        for (int i = 0; i < count; ++i)
        {
            Item item;
            if (!TryGenerate(item))
                continue;
            ReturnStep(item);
            _inactives.push_back(std::move(item));
        }
    }

    /// The idle item that came back last, else a new one while there is room; null when neither can be had.
    Item Get(bool increaseCapacity = true)
    {
        Item item;
        if (!_inactives.empty())
        {
            item = std::move(_inactives.back());
            _inactives.pop_back();
        }
        else
        {
            if (increaseCapacity && EmptyCount() <= 0)
                ResizeTo(static_cast<int64_t>(_capacity) + 1, false);
            if (EmptyCount() <= 0 || !TryGenerate(item))
                return Item();
        }
        AddActive(item);
        OnGet(item);
        if (IPoolObject* object = AsPoolObject(item))
            object->OnGet();
        return item;
    }

    /// Null, or an item that is not handed out, changes nothing.
    void Return(const Item& item)
    {
        // Copied first: `item` may be the active list's own, whose slot the removal fills with another item.
        const Item kept = item; // NOLINT(performance-unnecessary-copy-initialization)
        if (Traits::IsNull(kept) || !RemoveActive(kept))
            return;
        ReturnStep(kept);
        _inactives.push_back(kept);
    }

    void ReturnAll()
    {
        // The list can change under the hooks, so they see a copy.
        const std::vector<Item> returning = _actives;
        for (const Item& item : returning)
            ReturnStep(item);
        _inactives.insert(_inactives.end(), returning.begin(), returning.end());
        _actives.clear();
        _activeIndex.clear();
    }

    /// Ends an item of this pool for good, handed out or idle; others are ignored.
    void Terminate(const Item& item)
    {
        if (Traits::IsNull(item))
            return;
        const Item kept = item; // NOLINT(performance-unnecessary-copy-initialization): `item` may be the list's own
        if (RemoveActive(kept))
        {
            ReturnStep(kept);
            TerminateStep(kept);
            return;
        }
        const auto idle = FindIdle(Traits::Key(kept));
        if (idle == _inactives.end())
            return;
        _inactives.erase(idle);
        TerminateStep(kept);
    }

    /// Terminates every item; the capacity stays.
    virtual void Clear(bool trimExcess = false)
    {
        const std::vector<Item> actives = std::exchange(_actives, {});
        _activeIndex.clear();
        for (const Item& item : actives)
        {
            ReturnStep(item);
            TerminateStep(item);
        }
        const std::vector<Item> idle = std::exchange(_inactives, {});
        for (const Item& item : idle)
            TerminateStep(item);
        if (trimExcess)
            TrimExcess();
    }

    bool Contains(const Item& item) const
    {
        if (Traits::IsNull(item))
            return false;
        return _activeIndex.contains(Traits::Key(item)) || FindIdle(Traits::Key(item)) != _inactives.end();
    }

    /// The handed-out items, in no promised order; the idle ones with the next to be handed out last.
    std::span<const Item> GetActives() const { return _actives; }
    std::span<const Item> GetInactives() const { return _inactives; }

protected:
    /// A pool whose class has hooks of its own: the base cannot reach them while it is being built, so the derived
    /// constructor makes the first items itself, through `Fill`.
    struct Unprepared
    {
    };

    PoolBase(Item origin, Generator generator, Terminator terminator, Unprepared /*tag*/)
        : PoolBase(std::move(origin), std::move(generator), std::move(terminator))
    {
    }

    void Fill(int capacity)
    {
        Resize(capacity, false);
        Prepare(capacity, true);
    }

    virtual void OnGenerate(const Item& /*item*/) {}
    virtual void OnGet(const Item& /*item*/) {}
    virtual void OnReturn(const Item& /*item*/) {}
    virtual void OnTerminate(const Item& /*item*/) {}

    static bool IsTrueNull(const Item& item) { return Traits::IsNull(item); }
    static int GetOptimalCapacity(int count) { return PoolDetail::OptimalCapacity(count); }

    void TrimExcess()
    {
        _actives.shrink_to_fit();
        std::vector<Item> trimmed;
        Reserve(trimmed, InactiveCount());
        trimmed.insert(trimmed.end(), _inactives.begin(), _inactives.end());
        _inactives = std::move(trimmed);
    }

private:
    PoolBase(Item origin, Generator generator, Terminator terminator)
    {
        if (!generator)
            throw std::invalid_argument("PoolBase : generator is null");
        if (!terminator)
            throw std::invalid_argument("PoolBase : terminator is null");
        _origin = std::move(origin);
        _generator = std::move(generator);
        _terminator = std::move(terminator);
    }

    // The item's view of the pool: an element of another class is never found, returned or terminated.
    bool Contains(IPoolObject* item) override
    {
        const Item* found = Find(item);
        return found != nullptr;
    }

    void Return(IPoolObject* item) override
    {
        if (const Item* found = Find(item))
            Return(Item(*found));
    }

    void Terminate(IPoolObject* item) override
    {
        if (const Item* found = Find(item))
            Terminate(Item(*found));
    }

    const Item* Find(IPoolObject* item) const
    {
        const auto* element = dynamic_cast<const Element*>(item);
        if (!element)
            return nullptr;
        const uintptr_t key = Traits::KeyOf(element);
        if (const auto active = _activeIndex.find(key); active != _activeIndex.end())
            return &_actives[active->second];
        const auto idle = FindIdle(key);
        return idle == _inactives.end() ? nullptr : &*idle;
    }

    static IPoolObject* AsPoolObject(const Item& item) { return dynamic_cast<IPoolObject*>(Traits::Raw(item)); }

    // The request is 64 bits wide, as a growth may ask for more than a 32-bit number holds.
    void ResizeTo(int64_t capacity, bool trimExcess)
    {
        if (capacity == _capacity)
            return;
        if (capacity > Limit)
        {
            PoolDetail::LogLimit(capacity);
            return;
        }
        if (capacity < ActiveCount())
            return;
        const bool grows = capacity > _capacity;
        _capacity = static_cast<int>(capacity);
        if (grows)
            return;

        const int drop = std::min(InactiveCount(), std::max(0, Count() - _capacity));
        const auto first = _inactives.end() - drop;
        const std::vector<Item> dropped(first, _inactives.end());
        _inactives.erase(first, _inactives.end());
        for (const Item& item : dropped)
            TerminateStep(item);
        if (trimExcess)
            TrimExcess();
    }

    void Reserve(int64_t count) { Reserve(_inactives, count); }

    static void Reserve(std::vector<Item>& list, int64_t count)
    {
        // Beyond this the list grows as it fills, rather than claiming gigabytes for a count that no one reaches.
        constexpr int kLargestReserve = 1 << 16;
        const int wanted = GetOptimalCapacity(static_cast<int>(std::min<int64_t>(count, Limit)));
        if (static_cast<int64_t>(list.capacity()) < count)
            list.reserve(static_cast<size_t>(std::min(wanted, kLargestReserve)));
    }

    bool TryGenerate(Item& made)
    {
        Item item;
        try
        {
            item = _generator(_origin);
            if (Traits::IsNull(item))
                return false;
            IPoolObject* object = AsPoolObject(item);
            if (object)
                object->SetOwnPool(this);
            OnGenerate(item);
            if (object)
                object->OnGenerate();
        }
        catch (const std::exception& exception)
        {
            PoolDetail::LogException(exception);
            if (!Traits::IsNull(item))
                TerminateStep(item);
            return false;
        }
        catch (...)
        {
            PoolDetail::LogUnknownException();
            if (!Traits::IsNull(item))
                TerminateStep(item);
            return false;
        }
        made = std::move(item);
        return true;
    }

    void ReturnStep(const Item& item)
    {
        OnReturn(item);
        if (IPoolObject* object = AsPoolObject(item))
            object->OnReturn();
    }

    /// Whatever the hooks throw, the terminator still runs; nothing reaches the caller.
    void TerminateStep(const Item& item)
    {
        Guard([&] {
            OnTerminate(item);
            if (IPoolObject* object = AsPoolObject(item))
            {
                object->OnTerminate();
                object->SetOwnPool(nullptr);
            }
        });
        Guard([&] { _terminator(item); });
    }

    template <class Action>
    static void Guard(const Action& action)
    {
        try
        {
            action();
        }
        catch (const std::exception& exception)
        {
            PoolDetail::LogException(exception);
        }
        catch (...)
        {
            PoolDetail::LogUnknownException();
        }
    }

    void Forget(const Item& item) const
    {
        Guard([&] {
            if (IPoolObject* object = AsPoolObject(item); object && object->OwnPool() == this)
                object->SetOwnPool(nullptr);
        });
    }

    void AddActive(const Item& item)
    {
        _activeIndex[Traits::Key(item)] = _actives.size();
        _actives.push_back(item);
    }

    /// Takes the item out of the active list by moving the last one into its place.
    bool RemoveActive(const Item& item)
    {
        const auto found = _activeIndex.find(Traits::Key(item));
        if (found == _activeIndex.end())
            return false;
        const size_t index = found->second;
        _activeIndex.erase(found);
        if (index + 1 != _actives.size())
        {
            _actives[index] = std::move(_actives.back());
            _activeIndex[Traits::Key(_actives[index])] = index;
        }
        _actives.pop_back();
        return true;
    }

    typename std::vector<Item>::const_iterator FindIdle(uintptr_t key) const
    {
        return std::find_if(_inactives.begin(), _inactives.end(),
                            [key](const Item& idle) { return Traits::Key(idle) == key; });
    }

    // Handed-out items in a list with an index by key, so that hand-out and return take constant time and going
    // through them never depends on addresses.
    std::vector<Item> _actives;
    std::unordered_map<uintptr_t, size_t> _activeIndex;
    /// A stack: the last one is handed out first.
    std::vector<Item> _inactives;
    Item _origin;
    Generator _generator;
    Terminator _terminator;
    int _capacity = 0;
};

} // namespace Quillet::Util
