#include "tools/drive/reports.h"

#include "engine/assets/scene_reader.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "engine/device/screen.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "framework/core/loader.h"
#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/interface/guide_manager.h"
#include "game/stations/item.h"
#include "game/stations/money_area.h"
#include "game/stations/node.h"
#include "game/stations/table.h"
#include "platform/system/machine.h"
#include "tools/drive/built_in_player_errands.h"
#include "tools/drive/built_in_player_scene.h"
#include "tools/drive/prefs_json.h"
#include "tools/drive/run.h"
#include "tools/drive/staff_watch.h"

#include <nlohmann/json.hpp>

#include <bit>

namespace Drive
{
namespace
{

using namespace Engine;

/// Without the noise that a float shows when it is printed in full.
double Rounded(double number)
{
    return std::round(number * 1000) / 1000 + 0.0;
}

Json AsJson(Vec3 point)
{
    return {Rounded(point.x), Rounded(point.y), Rounded(point.z)};
}

/// [x, y, width, height], from the top left of the screen.
Json AsJson(const Rect& screenRect)
{
    const float top = static_cast<float>(Screen::Size().y) - screenRect.max.y;
    return {Rounded(screenRect.min.x), Rounded(top), Rounded(screenRect.Size().x), Rounded(screenRect.Size().y)};
}

Json AsJson(const Timings& timings)
{
    return {{"median", Rounded(timings.Quantile(0.5))},
            {"p99", Rounded(timings.Quantile(0.99))},
            {"max", Rounded(timings.Longest())}};
}

/// FNV-1a over the exact bits, so that the least difference between two runs shows.
void HashBytes(uint64_t& hash, std::span<const uint8_t> bytes)
{
    for (const uint8_t byte : bytes)
        hash = (hash ^ byte) * 0x100000001B3;
}

/// Over the poses of the active objects and the wallet.
std::string HashOfGame(const GameManager* game)
{
    uint64_t hash = 0xCBF29CE484222325;
    Scene::ForEachObject(Include::ActiveOnly, [&](const Object& object) {
        HashBytes(hash, std::bit_cast<std::array<uint8_t, sizeof(Mat4)>>(object.WorldMatrix()));
    });
    const int money = game ? game->Money() : 0;
    HashBytes(hash, std::bit_cast<std::array<uint8_t, sizeof(int)>>(money));
    return fmt::format("{:016x}", hash);
}

/// The kinds the player carries, from the bottom of the stack up.
Json Carried(GameManager& game)
{
    Json kinds = Json::array();
    if (!game.PlayerRef())
        return kinds;
    for (const Ref<Item>& item : game.Player().GetItems())
        if (item)
            kinds.push_back(std::string(EnumName(item->Kind())));
    return kinds;
}

/// What each money pile of the current stage has taken in since the start, for those that took anything.
Json Sales()
{
    Json sales = Json::object();
    Scene::ForEachObject(Include::Inactive, [&](const Object& object) {
        if (const Ref<MoneyArea> pile = object.Get<MoneyArea>(); pile && pile->ReceivedMoney() > 0)
            sales[object.Path()] = pile->ReceivedMoney();
    });
    return sales;
}

/// The grade of each station node of the current stage, in the stage's order; -1 for one not built.
Json Grades()
{
    Json grades = Json::array();
    if (GameManager* game = Singletons::gameManager.Get())
        for (const Ref<Node>& node : game->Nodes())
            grades.push_back(node ? node->grade : -1);
    return grades;
}

/// The level of each card of the two offices, staff first: hires, capacity, speed; then the player's capacity,
/// speed and price.
Json Levels()
{
    Json levels = Json::array();
    if (Singletons::gameManager)
        for (const OfficeCard& card : OfficeCards())
            levels.push_back(card.level);
    return levels;
}

/// What each pad that shows still asks, in bills, by path; "ad" for one that offers its grade for an ad.
Json Pads()
{
    Json pads = Json::object();
    if (Singletons::gameManager)
        ForEachPad([&](Object& pad, const CostMap* remaining) {
            if (pad.IsActiveInScene())
                pads[pad.Path()] = remaining ? Json(remaining->Get(ItemType::Money)) : Json("ad");
        });
    return pads;
}

} // namespace

bool IsLoading()
{
    return static_cast<bool>(Scene::Find<Quillet::Core::Loader>());
}

namespace
{

/// The customers sitting at the current cafe's tables now.
int Seated(GameManager& game)
{
    int seated = 0;
    for (const Ref<Table>& table : game.Tables())
        if (table && table->Owner().IsActiveInScene())
            for (const Chair& chair : table->chairs)
                seated += chair.isCustomer ? 1 : 0;
    return seated;
}

} // namespace

Json ReportState()
{
    GameManager* game = Singletons::gameManager.Get();
    const GuideManager* guide = Singletons::guideManager.Get();
    Json state{{"time", Rounded(Time::Real())},
               {"loading", IsLoading()},
               {"stage", game ? game->StageIndex() : 0},
               {"money", game ? game->Money() : 0},
               {"offline", game ? game->OfflineReward() : 0},
               {"progress", game ? Rounded(game->StageProgress()) : 0.0},
               {"progressIndex", game ? game->ProgressIndex() : 0},
               {"guideIndex", guide ? guide->GuideIndex() : 0},
               {"player", game && game->PlayerRef() ? AsJson(game->PlayerRef()->Owner().Position()) : Json(nullptr)},
               {"carried", game ? Carried(*game) : Json::array()},
               {"workers", game ? game->WorkerCount() : 0},
               {"seated", game ? Seated(*game) : 0},
               {"errors", Log::ErrorCount()}};
    state["sales"] = Sales();
    state["grades"] = Grades();
    state["levels"] = Levels();
    state["pads"] = Pads();
    state["staff"] = StaffWatch::Instance().Report();
    state["longestWalk"] = std::round(StaffWatch::Instance().LongestWalk() * 1000) / 1000;
    state["hash"] = HashOfGame(game);
    return state;
}

Json ReportObjects(std::string_view componentType)
{
    const ComponentType* type = SceneReader::Instance().Types().Find(componentType);
    if (!type)
        throw std::runtime_error(fmt::format("there is no component class \"{}\"", componentType));

    Json objects = Json::array();
    Scene::ForEachObject(Include::Inactive, [&](const Object& object) {
        if (std::ranges::none_of(object.Components(), [&](const auto& each) { return type->includes(each.get()); }))
            return;
        objects.push_back(
            {{"path", object.Path()}, {"active", object.IsActiveInScene()}, {"position", AsJson(object.Position())}});
        if (const Ref<CanvasRect> rect = object.Get<CanvasRect>(); rect && object.GetInParents<Canvas>())
            objects.back()["rect"] = AsJson(rect->ScreenRect());
    });
    return {{"objects", objects}};
}

Json ReportLabels()
{
    Json labels = Json::array();
    Scene::ForEachObject(Include::ActiveOnly, [&](const Object& object) {
        if (const Ref<Label> label = object.Get<Label>(); label && label->IsVisible())
            labels.push_back({{"path", object.Path()},
                              {"text", label->Text()},
                              {"rect", AsJson(label->ScreenRect())},
                              {"overflows", label->Overflows()},
                              {"missingGlyphs", label->MissingGlyphs()}});
    });
    return {{"labels", labels}};
}

Json ReportPrefs()
{
    return {{"prefs", PrefsAsJson(Prefs::All())}};
}

Json ReportStats(const FrameFigures& figures)
{
    return {{"frames", figures.step.Count()},
            {"stepMicros", AsJson(figures.step)},
            {"drawMicros", AsJson(figures.draw)},
            {"allocations", figures.allocations},
            {"objects", Scene::Instance().ObjectCount()},
            {"routines", RoutineScheduler::Instance().Count()},
            {"tweens", TweenRunner::Instance().Count()},
            {"rssMiB", Rounded(Platform::ResidentMiB())}};
}

} // namespace Drive
