/*
 * Empties the player's hands into the bin, from the top item down, for as long as the player
 * stays. Arrival starts the Storage routine and leaving stops it; each item leaves the carried
 * list and counts at once, flies to _itemParent and goes back to its pool on landing.
 */
#include "game/stations/trash_box.h"

#include "engine/assets/fields.h"
#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/core/haptic_tap.h"
#include "game/core/singletons.h"
#include "game/core/sound_manager.h"
#include "game/stations/item.h"
#include "game/stations/transfer.h"

namespace
{

constexpr Engine::RoutineName kStorage = "Storage";

} // namespace

void TrashBox::Fields(Engine::FieldList& fields)
{
    fields("itemType", itemType);
    fields("_itemParent", _itemParent);
}

void TrashBox::OnPlayerArrived()
{
    StartRoutine(kStorage, Storage());
}

void TrashBox::OnPlayerLeft()
{
    // What has not been thrown yet stays with the player. Items in the air are already off the
    // carried list, and their own landing callback gives them back.
    StopRoutine(kStorage);
}

/// Takes all the player carries, with one sound for the whole visit.
Engine::Routine TrashBox::Storage()
{
    Transfer::GuideStep(12, true, false);
    GameManager& game = Transfer::Game();
    Player& player = game.Player();
    auto& carried = player.GetItems();
    TransferPace pace{Transfer::WaitTime(carried.Count())};
    if (!carried.IsEmpty())
        Transfer::Sound().PlayFX(SoundId::Trash);

    while (!carried.IsEmpty())
    {
        HapticTap::Light();
        Item* top = carried.Last().Get();
        // Removed before the null test, so an entry whose item is gone also leaves the list and
        // the loop can end.
        carried.RemoveAt(carried.Count() - 1);
        if (top)
        {
            Item& item = *top;
            const ItemType kind = item.itemType;
            Transfer::Detach(item, true);
            const Engine::Ref<Item> flying = item;
            item.Parabola(_itemParent->Position(), Item::kFlightSeconds, Item::kArcHeight,
                          [flying] { Transfer::GiveBack(*flying); });
            if (int* count = game.ItemCount().Find(kind))
                --*count;
        }
        game.ItemChange.Raise();
        player.ItemReposition(0);
        game.ItemCountInit();
        while (pace.Holds())
            co_await Engine::NextFrame();
    }

    // Reached only when the hands are empty.
    player.CarryAnimation();
    Transfer::GuideStep(13, false, true);
}
