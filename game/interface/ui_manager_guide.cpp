/*
 * Shows and hides guide hints, and turns an on-screen arrow towards the guide's target by
 * comparing its position with the player's.
 */
#include "engine/scene/scene.h"
#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/interface/guide_manager.h"
#include "game/interface/guide_text.h"
#include "game/interface/ui_manager.h"

#include <cmath>

using namespace Engine;

namespace
{

constexpr float kDegreesInRadian = 57.29578f;
/// The arrow's picture points up and to the right.
constexpr float kArrowPictureTurn = 45;

} // namespace

void UIManager::ActiveArrow(bool isActive)
{
    if (_arrowTransform)
        _arrowTransform->SetActive(isActive);
}

void UIManager::ActiveGuide(std::string_view id)
{
    _guideText->Active(id);
}

void UIManager::InActiveGuide()
{
    if (_guideText)
        _guideText->InActive();
}

void UIManager::LookArrow()
{
    const Ref<GameManager> game = Singletons::gameManager;
    const Ref<GuideManager> guide = Singletons::guideManager;
    if (!_arrowTransform || !game || !guide)
        return;
    // The player is searched for on first use and kept; an empty reference leads to a new search
    // on the next call.
    if (!_player)
        _player = Scene::Find<Player>();
    if (!_player)
        return;
    const Ref<Object> model = guide->ArrowTransform();
    if (!model)
        return;
    const Vec3 player = _player->Transform().Position();
    const Vec3 arrow = model->Position();
    // Height is ignored. A target straight along +z gives 90 degrees, and 90 - 45 = 45 allows for
    // the picture's own tilt.
    const float angle = std::atan2(arrow.z - player.z, arrow.x - player.x) * kDegreesInRadian - kArrowPictureTurn;
    _arrowTransform->SetLocalEuler({0, 0, angle});
}
