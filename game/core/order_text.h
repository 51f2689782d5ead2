#pragma once

#include "game/core/cost_map.h"

#include <string>

/// The text of an order balloon: one line "<sprite=N> count" per kind, in the order's own order, empty cups left
/// out. It is written into the caller's reused buffer, which keeps its capacity.
class OrderText
{
public:
    static void Build(std::string& text, const CostMap& order, int stageIndex);
    /// The icon of a kind in the stage's icon sheet: the kind's number on the first stage, shifted on later ones so
    /// that each stage's own coffee is 1 and its package 2.
    static int SpriteIndex(ItemType kind, int stageIndex);
};
