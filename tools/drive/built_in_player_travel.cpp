#include "tools/drive/built_in_player_travel.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "tools/drive/built_in_player_scene.h"

#include <fmt/core.h>

#include <string>

namespace Drive
{
namespace
{

using namespace Engine;

constexpr float kSameSpotPixels = 1;

/// The middle of a shown button at `path`, pixels from the top left, if it is on the screen.
std::optional<Vec2> ButtonAt(const std::string& path)
{
    const Ref<Object> object = Scene::Find(path);
    return object ? ButtonPoint(*object) : std::nullopt;
}

bool IsShownAt(const std::string& path)
{
    const Ref<Object> object = Scene::Find(path);
    return object && object->IsActiveInScene();
}

} // namespace

bool Travel::IsNextStageWaiting()
{
    const GameManager& game = *Singletons::gameManager;
    return game.StageIndex() + 1 < game.StageDatas().Count();
}

std::optional<Vec2> Travel::NextTap()
{
    const int next = Singletons::gameManager->StageIndex() + 1;
    // The curtain passes over every change of screen.
    if (IsShownAt("Interface/Curtain/Left"))
        return Settled(std::nullopt);
    if (!IsShownAt("Interface/WorldMap"))
        return Settled(ButtonAt("Interface/Hud/MapButton"));
    if (IsShownAt("Interface/WorldMap/StagePopup"))
        return Settled(ButtonAt("Interface/WorldMap/StagePopup/Enter"));
    return Settled(ButtonAt(fmt::format("Interface/WorldMap/Scroll/Ground/Stage{}", next)));
}

std::optional<Vec2> Travel::Settled(std::optional<Vec2> point)
{
    const double now = Time::Real();
    if (!point)
    {
        _seen.reset();
        return std::nullopt;
    }
    if (!_seen || glm::length(*_seen - *point) > kSameSpotPixels)
    {
        _seen = point;
        _seenSince = now;
    }
    if (now - _seenSince < kSettleSeconds)
        return std::nullopt;
    // Tapped once; if the screen does not change, it is tapped again after another wait.
    _seenSince = now;
    return point;
}

} // namespace Drive
