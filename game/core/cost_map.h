#pragma once

#include "engine/core/ordered_map.h"
#include "game/core/item_type.h"

/// A remaining price or an order: a count per kind of goods, `Money` counted in bills. It keeps the order in which
/// kinds were added (prices are paid and texts are written in that order) and reads a missing kind as 0.
using CostMap = Engine::OrderedMap<ItemType, int>;
