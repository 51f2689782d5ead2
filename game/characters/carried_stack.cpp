/*
 * Keeps the goods on a carrier's carry point in one column. `Restack` first drops what is gone,
 * then takes kind and shift from the bottom item and walks upwards, adding up the heights.
 */
#include "game/characters/carried_stack.h"

#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/stations/item.h"

using namespace Engine;

namespace CarriedStack
{

bool IsPackage(ItemType kind)
{
    return kind == ItemType::CoffeePackage || kind == ItemType::CoffeePackage2 || kind == ItemType::CoffeePackage3 ||
           kind == ItemType::CoffeePackage4;
}

ItemType Kind(const Items& items)
{
    // A bottom item that no longer exists also gives `Total`, so drop such items before asking for
    // the kind.
    return items.IsEmpty() || !items[0] ? ItemType::Total : items[0]->itemType;
}

void DropGone(Items& items)
{
    // Runs backwards because `RemoveAt` moves the later items down one index.
    for (int i = items.Count() - 1; i >= 0; --i)
        if (!items[i] || !items[i]->Owner().IsActive())
            items.RemoveAt(i);
}

Vec3 Shift(const Items& items)
{
    if (!IsPackage(Kind(items)))
        return kZero;
    const GameManager& game = *Singletons::gameManager;
    return {0, game.coffeePackagePositionY, game.coffeePackagePositionZ};
}

void Restack(Items& items, Object& carryPoint, float rotationY)
{
    if (items.IsEmpty())
        return;
    // Must come before the kind is read and before the loop, which dereferences every item.
    DropGone(items);
    if (items.IsEmpty())
        return;

    const Vec3 shift = Shift(items);
    const bool isPackage = IsPackage(Kind(items));
    const Quat turn = FromEuler({0, rotationY, 0});
    float height = 0;
    for (const Ref<Item>& item : items)
    {
        Object& object = item->Owner();
        // With a shift of 0.1 and items 0.2 high, the first three sit at 0.1, 0.3 and 0.5.
        const float y = height + shift.y;
        if (!Tweens::IsTweening(object))
        {
            object.SetParent(&carryPoint, Keep::LocalPose);
            object.SetLocalPosition({0, y, shift.z});
            object.SetLocalRotation(turn);
        }
        else if (object.Parent().Get() != &carryPoint || object.LocalPosition().y != y)
        {
            object.SetParent(&carryPoint);
            Vec3 local = object.LocalPosition();
            local.y = y;
            if (isPackage)
                local.z = shift.z;
            object.SetLocalPosition(local);
        }
        height += item->itemSizeY;
    }
}

} // namespace CarriedStack
