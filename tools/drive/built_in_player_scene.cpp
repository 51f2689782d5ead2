/*
 * Answers questions about the running game by reading its state afresh at each call and keeping
 * nothing between calls. Nearly all of it goes through the game manager singleton, which gives the
 * player, the carried items, the wallet and the current stage. Measuring on the floor and finding
 * the drawn marks let a caller choose and aim at a place, while the price and guide lookups check
 * their indices and answer with null or an empty optional when nothing applies.
 */
#include "tools/drive/built_in_player_scene.h"

#include "engine/assets/resources.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/controls/button.h"
#include "engine/device/screen.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"
#include "game/characters/player.h"
#include "game/core/character_data.h"
#include "game/core/game_manager.h"
#include "game/core/guide_data.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/interface/guide_manager.h"
#include "game/stations/item.h"

namespace Drive
{

using namespace Engine;

GameManager& Game()
{
    // There is no null check here, so the game manager must exist before anything that builds on
    // this is called.
    return *Singletons::gameManager;
}

Player& ThePlayer()
{
    return Game().Player();
}

CarriedStack::Items& Carried()
{
    return ThePlayer().GetItems();
}

int CarriedOf(ItemType kind)
{
    // Slots in the stack may hold an empty reference, so each is tested before its kind is read.
    int count = 0;
    for (const Ref<Item>& item : Carried())
        if (item && item->Kind() == kind)
            ++count;
    return count;
}

int CarriedCount()
{
    int count = 0;
    for (const Ref<Item>& item : Carried())
        if (item)
            ++count;
    return count;
}

Vec3 MarkingOf(const Object& place)
{
    // Loaded for each look: the assets last as long as the world, and a run may make more than one.
    const Asset<Model> marks[] = {Resources::Load<Model>("stations/pad"),
                                  Resources::Load<Model>("stations/pad_corners")};
    const auto markingOn = [&marks](const Object& each) -> std::optional<Vec3> {
        const Ref<ModelRenderer> drawn = each.Get<ModelRenderer>();
        if (!drawn || std::ranges::find(marks, drawn->Model()) == std::end(marks))
            return std::nullopt;
        return drawn->Model()->Shape().bounds.Transformed(each.WorldMatrix()).Centre();
    };
    // The place's own mark wins over a child's, and among the children the first match is taken,
    // not the nearest.
    if (const std::optional<Vec3> own = markingOn(place))
        return *own;
    for (auto child = place.Children(); child != child.end(); ++child)
        if (const std::optional<Vec3> marking = markingOn(*child))
            return *marking;
    return place.Position();
}

float FlatDistance(Vec3 a, Vec3 b)
{
    // Height is dropped, so points at (0, 5, 0) and (3, 0, 4) are 5 apart.
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

bool IsShown(const Object& object)
{
    return object.IsActiveInScene();
}

std::optional<Vec2> ButtonPoint(const Object& object)
{
    if (!object.IsActiveInScene() || !object.Get<Button>())
        return std::nullopt;
    const Ref<CanvasRect> rect = object.Get<CanvasRect>();
    if (!rect || rect->ScreenRect().IsEmpty())
        return std::nullopt;
    const Vec2 centre = rect->ScreenRect().Centre();
    const Vec2 size = Vec2(Screen::Size());
    if (centre.x < 0 || centre.y < 0 || centre.x > size.x || centre.y > size.y)
        return std::nullopt;
    // The canvas counts y from the bottom: on a screen 1000 high, a centre at y 200 becomes 800
    // from the top.
    return Vec2(centre.x, size.y - centre.y);
}

bool CanPay(const CostMap& cost)
{
    int total = 0;
    for (const auto& [kind, count] : cost)
    {
        if (count <= 0)
            continue;
        total += count;
        const int held = kind == ItemType::Money ? Game().MoneyCount() : CarriedOf(kind);
        if (held < count)
            return false;
    }
    // A cost with no positive entry counts as not payable, so an empty or fully paid one gives
    // false.
    return total > 0;
}

const Guide* CurrentStep()
{
    const GuideManager* guide = Singletons::guideManager.Get();
    if (!guide || !guide->DataRef())
        return nullptr;
    const auto& stages = guide->Data().StageGuide();
    const int stage = Game().StageIndex();
    if (stage < 0 || stage >= stages.Count())
        return nullptr;
    const auto& steps = stages[stage].guide;
    const int index = guide->GuideIndex();
    // An index equal to the step count, such as 4 of 4, gives null. The pointer leads into the
    // guide's own list, and the caller does not own it.
    return index >= 0 && index < steps.Count() ? &steps[index] : nullptr;
}

int GuideIndex()
{
    const GuideManager* guide = Singletons::guideManager.Get();
    return guide ? guide->GuideIndex() : -1;
}

// The ledger compares levels by position in this list, so the order of the cards must stay fixed.
// An office without data adds none.
std::vector<OfficeCard> OfficeCards()
{
    GameManager& game = Game();
    const Stage& stage = game.CurStageData();
    std::vector<OfficeCard> cards;
    if (const WorkerUpgradeData* staff = stage.workerUpgradeData.Get())
    {
        const bool hasStaff = game.WorkerCount() > 0;
        // The number hired serves as the level: with 2 workers the next price is at index 2. The
        // card closes once every worker of the stage is hired.
        cards.push_back({true, "Employ", game.WorkerCount(), &staff->WorkerEmployPrice(),
                         game.WorkerCount() < stage.Workers().Count()});
        cards.push_back({true, "Capacity", game.WorkerMaxCountLevel(), &staff->WorkerCapacityUpgradePrice(), hasStaff});
        cards.push_back({true, "Speed", game.WorkerMoveSpeedLevel(), &staff->WorkerSpeedUpgradePrice(), hasStaff});
    }
    if (const PlayerUpgradeData* player = stage.playerUpgradeData.Get())
    {
        cards.push_back({false, "Capacity", game.PlayerMaxCountLevel(), &player->PlayerCapacityUpgradePrice()});
        cards.push_back({false, "Speed", game.PlayerMoveSpeedLevel(), &player->PlayerSpeedUpgradePrice()});
        cards.push_back({false, "Price", game.PlayerPriceUpLevel(), &player->PlayerPriceUpgradePrice()});
    }
    return cards;
}

std::optional<int> PriceOf(const OfficeCard& card)
{
    if (!card.isOpen || !card.prices || card.level < 0 || card.level >= card.prices->Count())
        return std::nullopt;
    // With prices 5 and 10, level 1 and a money unit of 10, this gives 100; level 2 has no price
    // left.
    return (*card.prices)[card.level] * Game().CurStageData().MoneyUnit();
}

ItemType CarriedKind()
{
    for (const Ref<Item>& item : Carried())
        if (item)
            return item->Kind();
    return ItemType::Total;
}

} // namespace Drive
