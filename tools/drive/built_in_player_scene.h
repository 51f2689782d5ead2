#pragma once

#include "engine/core/list.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/characters/carried_stack.h"
#include "game/core/cost_map.h"
#include "game/core/item_type.h"
#include "tools/drive/walker.h"

#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

class GameManager;
class Player;
struct Guide;

namespace Drive
{

// What the built-in player reads of the scene, as a person reads the screen.

GameManager& Game();
Player& ThePlayer();
CarriedStack::Items& Carried();
int CarriedOf(ItemType kind);
int CarriedCount();
/// The kind at the bottom of the carried stack, which decides what goes on top; `Total` when nothing is carried.
ItemType CarriedKind();
/// Where a person aims to stand at a place: the middle of the pad or the corner marks drawn on the floor for it, or
/// else what it shows there itself (a pile's bills, a table).
Engine::Vec3 MarkingOf(const Engine::Object& place);
float FlatDistance(Engine::Vec3 a, Engine::Vec3 b);
bool IsShown(const Engine::Object& object);
/// The middle of a shown button, pixels from the top left, if it is on the screen.
std::optional<Engine::Vec2> ButtonPoint(const Engine::Object& object);
/// Whether the wallet and the carried goods cover all of `cost`.
bool CanPay(const CostMap& cost);
/// The guide's current step of the current stage, if there is one.
const Guide* CurrentStep();
/// -1 without a guide.
int GuideIndex();

/// One card of an office's panel: the level it sells now and the prices of its levels, in bills.
struct OfficeCard
{
    bool isStaffOffice = false;
    std::string_view card;
    int level = 0;
    const Engine::List<int>* prices = nullptr;
    /// Whether the card sells anything at all now.
    bool isOpen = true;
};

/// The six cards of the two offices of the current stage, staff first.
std::vector<OfficeCard> OfficeCards();
/// The money price of the card's next level, if it has one.
std::optional<int> PriceOf(const OfficeCard& card);

/// The nearest of `candidates` (pointers or references to components) that passes `test`.
template <class Range, class Test>
auto* Nearest(Range& candidates, Test&& test)
{
    using Found = std::remove_reference_t<decltype(*candidates.begin()->Get())>;
    Found* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const Engine::Vec3 from = PlayerPosition();
    for (const auto& candidate : candidates)
    {
        Found* found = candidate.Get();
        if (!found || !IsShown(found->Owner()) || !test(*found))
            continue;
        if (const float distance = FlatDistance(from, MarkingOf(found->Owner())); distance < bestDistance)
        {
            best = found;
            bestDistance = distance;
        }
    }
    return best;
}

/// The shown object nearest to `from` that has a component `T`: the spot that serves a station, for instance.
template <class T>
Engine::Object* NearestWith(Engine::Vec3 from)
{
    Engine::Object* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    Engine::Scene::ForEachObject(Engine::Include::ActiveOnly, [&](Engine::Object& object) {
        if (!object.Get<T>())
            return;
        if (const float distance = FlatDistance(from, object.Position()); distance < bestDistance)
        {
            best = &object;
            bestDistance = distance;
        }
    });
    return best;
}

} // namespace Drive
