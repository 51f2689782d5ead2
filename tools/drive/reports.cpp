#include "tools/drive/reports.h"

#include "engine/assets/scene_reader.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic_list.h"
#include "engine/canvas/label.h"
#include "engine/canvas/world_canvas.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "engine/device/screen.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/sprites/brush.h"
#include "engine/text/line_breaks.h"
#include "engine/text/typeface.h"
#include "engine/tween/tween_runner.h"
#include "framework/core/loader.h"
#include "game/areas/upgrade_area.h"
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

#include <algorithm>
#include <bit>
#include <map>
#include <ranges>
#include <span>
#include <string>
#include <vector>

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

/// Calls `visit` for each grade pad in view that offers its grade for an ad now.
template <typename Visit>
void ForEachOffer(GameManager& game, Visit visit)
{
    for (const Ref<UpgradeArea>& pad : game.UpgradeAreas())
        if (pad && pad->Owner().IsActiveInScene() && pad->IsADArea())
            visit(*pad);
}

/// What each pad that shows still asks, in bills, by path. A grade pad that offers its grade for an ad keeps its
/// price for when the offer ends: a stage change ends it, and a player left standing there is asked it again.
Json Pads()
{
    Json pads = Json::object();
    if (GameManager* game = Singletons::gameManager.Get())
    {
        ForEachPad([&](Object& pad, const CostMap* remaining) {
            if (pad.IsActiveInScene() && remaining)
                pads[pad.Path()] = remaining->Get(ItemType::Money);
        });
        ForEachOffer(*game,
                     [&](const UpgradeArea& pad) { pads[pad.Owner().Path()] = pad.upgradeCost.Get(ItemType::Money); });
    }
    return pads;
}

/// The grade pads that offer their grade for an ad now, by path.
Json Offers()
{
    std::vector<std::string> offers;
    if (GameManager* game = Singletons::gameManager.Get())
        ForEachOffer(*game, [&](const UpgradeArea& pad) { offers.push_back(pad.Owner().Path()); });
    std::ranges::sort(offers);
    return offers;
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

/// The faces that draw the label's letters, in the order of their first letters, joined by "+".
std::string FacesOf(const Label& label)
{
    std::string faces;
    for (const TextLayout::Piece& piece : label.Layout().Pieces())
    {
        if (!piece.glyph || IsBreakingSpace(piece.letter.character))
            continue;
        const std::string& name = piece.glyph->face->Name();
        const bool isKnown = std::ranges::any_of(std::views::split(faces, '+'), [&](const auto& known) {
            return std::string_view(known.begin(), known.end()) == name;
        });
        if (!isKnown)
            faces += (faces.empty() ? "" : "+") + name;
    }
    return faces;
}

/// The object of `canvas` that `object` lies in, which stands for a screen of its own: the HUD, a panel, a popup.
const Object* ScreenOf(const Object& canvas, const Object& object)
{
    const Object* screen = &object;
    while (screen->Parent() && screen->Parent().Get() != &canvas)
        screen = screen->Parent().Get();
    return screen;
}

/// Where a graphic draws, in the space of its canvas: the letters alone for a label.
Rect PaintedIn(const Mat4& toCanvas, const CanvasGraphic& graphic)
{
    const auto* label = dynamic_cast<const Label*>(&graphic);
    return TransformRect(toCanvas * graphic.Transform().WorldMatrix(),
                         label ? label->Layout().Bounds() : graphic.PaintedRect());
}

/// Whether a graphic is a parent of the object, or the object's own.
bool IsBehind(const CanvasGraphic& graphic, const Object& object)
{
    for (const Object* each = &object; each; each = each->Parent().Get())
        if (each == &graphic.Owner())
            return true;
    return false;
}

/// Whether a graphic belongs to a sibling of the object, or to something below one: an icon beside a text.
bool IsBeside(const CanvasGraphic& graphic, const Object& object)
{
    for (const Object* each = &graphic.Owner(); each; each = each->Parent().Get())
        if (each->Parent() == object.Parent())
            return each != &object;
    return false;
}

enum class Cover
{
    None,
    Some,
    All,
};

/// The graphics of one canvas, bottom first, each where it draws in the canvas's space.
struct Sheet
{
    const Object& canvas;
    std::span<const GraphicList::Entry> entries;
    /// A screen canvas is laid out in pixels already; a sheet in the world in its own plane.
    bool isScreen = false;
    Mat4 toCanvas{1};

    Rect Painted(const GraphicList::Entry& entry) const
    {
        const Rect rect = PaintedIn(toCanvas, *entry.graphic);
        return isScreen && entry.state.clip ? rect.Intersection(*entry.state.clip) : rect;
    }

    /// How much of the label's letters another graphic of the label's screen lies on.
    Cover HowCovers(const Label& label, const GraphicList::Entry& other) const
    {
        // Units of the canvas's space that two may share at their edges.
        constexpr float kTouch = 1;
        if (other.graphic->Alpha() * other.state.tint.a <= 0 || IsBehind(*other.graphic, label.Owner()) ||
            ScreenOf(canvas, other.graphic->Owner()) != ScreenOf(canvas, label.Owner()))
            return Cover::None;
        const Rect letters = PaintedIn(toCanvas, label);
        const Rect rect = Painted(other);
        const Rect shared = rect.Intersection(letters);
        if (rect.IsEmpty() || shared.Size().x <= kTouch || shared.Size().y <= kTouch)
            return Cover::None;
        return shared == letters ? Cover::All : Cover::Some;
    }

    /// The graphic that covers the label at `index` in part, or that it runs into. One drawn after the label covers
    /// it where the two meet, unless it is a picture that hides every letter; one of its siblings drawn before it is
    /// a background when it holds all of the letters, and is run into when it holds only some.
    const CanvasGraphic* CoverOf(size_t index) const
    {
        const Label& label = static_cast<const Label&>(*entries[index].graphic);
        for (size_t j = 0; j < index; ++j)
            if (HowCovers(label, entries[j]) == Cover::Some && IsBeside(*entries[j].graphic, label.Owner()))
                return entries[j].graphic;
        for (size_t j = index + 1; j < entries.size(); ++j)
        {
            const Cover how = HowCovers(label, entries[j]);
            // A picture that hides all of the text is what shows there instead, a lock over a button, and what lies
            // on it does not touch the text.
            if (how == Cover::All && !entries[j].graphic->IsText())
                return nullptr;
            if (how != Cover::None)
                return entries[j].graphic;
        }
        return nullptr;
    }
};

/// The shown labels that another shown graphic of their own screen, a child of the canvas, lies over in part, or
/// that run into one beside them, by the path of that graphic.
std::map<const Label*, std::string> CoveredLabels()
{
    std::map<const Label*, std::string> covered;
    GraphicList graphics;
    Scene::ForEachObject(Include::ActiveOnly, [&](const Object& canvas) {
        const Ref<Canvas> screen = canvas.Get<Canvas>();
        const Ref<WorldCanvas> world = canvas.Get<WorldCanvas>();
        if ((!screen || !screen->IsLive()) && (!world || !world->IsLive()))
            return;
        graphics.Clear();
        graphics.Add(canvas);
        const Sheet sheet{canvas, graphics.Entries(), bool(screen),
                          screen ? Mat4(1) : glm::inverse(canvas.WorldMatrix())};
        for (size_t i = 0; i < sheet.entries.size(); ++i)
        {
            const auto* label = dynamic_cast<const Label*>(sheet.entries[i].graphic);
            if (!label || label->Text().empty() || !label->IsVisible())
                continue;
            if (const CanvasGraphic* cover = sheet.CoverOf(i))
                covered.emplace(label, cover->Owner().Path());
        }
    });
    return covered;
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
    state["offers"] = Offers();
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
    const std::map<const Label*, std::string> covered = CoveredLabels();
    Json labels = Json::array();
    Scene::ForEachObject(Include::ActiveOnly, [&](const Object& object) {
        const Ref<Label> label = object.Get<Label>();
        if (!label || !label->IsVisible())
            return;
        labels.push_back({{"path", object.Path()},
                          {"text", label->Text()},
                          {"rect", AsJson(label->ScreenRect())},
                          {"face", FacesOf(*label)},
                          {"overflows", label->Overflows()},
                          {"splitsWord", label->SplitsWord()},
                          {"covered", covered.contains(label.Get())},
                          {"missingGlyphs", label->MissingGlyphs()}});
        if (const auto cover = covered.find(label.Get()); cover != covered.end())
            labels.back()["coveredBy"] = cover->second;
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
