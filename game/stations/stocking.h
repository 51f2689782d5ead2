#pragma once

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "game/core/item_type.h"

namespace Engine
{
class Object;
}

class ItemStack;

/// The player unloading goods of one kind onto one stack of a sales point: the counter's coffee or food, the
/// window's packages. Each item flies onto the top of the stack and slides into its column on landing.
///
/// A run is paced by what the stack held when it began, so an empty stack takes a tenth of a second per item. It
/// waits while a worker unloads onto the same stack, and counts the stack anew after; it stops at the first carried
/// item of another kind, at `most` items, or when the player carries nothing.
struct Stocking
{
    ItemStack* stack = nullptr;
    Engine::Ref<Engine::Object> root;
    ItemType kind = ItemType::Coffee;
    int most = 0;
    /// Set while a worker unloads onto this stack.
    const bool* workerEnter = nullptr;
    /// The station's working count of the stack, items in flight included.
    int* storageItemCount = nullptr;

    static Engine::Routine Run(Stocking stocking);
};
