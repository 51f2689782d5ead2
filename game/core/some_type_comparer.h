#pragma once

#include "game/core/item_type.h"

#include <cstddef>

/// Compares and hashes kinds of goods by their numbers, for hashed containers keyed by kind.
struct SomeTypeComparer
{
    bool operator()(ItemType x, ItemType y) const { return x == y; }
    size_t operator()(ItemType kind) const { return static_cast<size_t>(kind); }
};
