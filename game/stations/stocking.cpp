/*
 * Moves the player's goods of one kind onto a station's stack, one flight after another, up to a
 * limit. The stack grows at each landing, while the caller's `storageItemCount` already rises at
 * launch and so includes goods in the air.
 */
#include "game/stations/stocking.h"

#include "engine/scene/object.h"
#include "game/characters/player.h"
#include "game/stations/item.h"
#include "game/stations/item_stack.h"
#include "game/stations/transfer.h"

Engine::Routine Stocking::Run(Stocking stocking)
{
    ItemStack& stack = *stocking.stack;
    int& count = *stocking.storageItemCount;
    const bool* workerEnter = stocking.workerEnter;
    auto& carried = Transfer::ThePlayer().GetItems();
    count = stack.Count();
    const int remaining = carried.Count();
    int current = remaining;
    TransferPace pace{Transfer::WaitTime(count)};
    while (!carried.IsEmpty() && count < stocking.most)
    {
        if (*workerEnter)
        {
            co_await Engine::While([workerEnter] { return *workerEnter; });
            // The worker may have changed the stack during the wait, so the count is read again
            // and the limit checked once more below.
            count = stack.Count();
        }
        Item* top = Transfer::PlayerTop(stocking.kind);
        if (!top || count >= stocking.most)
            break;

        Item& item = *top;
        // Aims by `count`, not by the stack's size: with 4 landed and 2 in flight, the target is
        // worked out for a count of 6.
        const Engine::Vec3 target = Transfer::StackTarget(*stocking.root, stack, count, item);
        Transfer::Click(remaining, current);
        Transfer::Detach(item, true);
        const Engine::Ref<Item> flying = item;
        ItemStack* const onto = &stack;
        // The landing can come after this routine has ended, so it captures copies and no locals
        // by reference; the stack itself must outlive the flight.
        item.Parabola(target, Item::kFlightSeconds, Item::kArcHeight, [flying, onto, root = stocking.root] {
            Transfer::Settle(*flying, *root, *onto);
            onto->Add(*flying);
            onto->Lay();
        });
        ++count;
        Transfer::TakeFromPlayer(item);
        --current;
        while (pace.Holds())
            co_await Engine::NextFrame();
    }
}
