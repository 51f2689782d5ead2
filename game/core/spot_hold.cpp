/*
 * Decides whether a floor spot may react to an object, reading the loading flag, the camera and
 * the stage change afresh at each call. StillAdmits looks the player up through the game manager
 * and then goes through Admits, so a second look that falls in a hold asks for the enter again
 * too.
 */
#include "game/core/spot_hold.h"

#include "engine/scene/object.h"
#include "engine/triggers/trigger_system.h"
#include "game/characters/player.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"

#include <string>

bool SpotHold::Admits(Engine::Component& spot, Engine::Object& other)
{
    // Tested before the hold, so that only the player's enter is ever told again, and not when the
    // game manager is absent, which IsHeld would report as a hold.
    if (!IsPlayer(other) || !Singletons::gameManager)
        return false;
    if (!IsHeld())
        return true;
    Engine::TriggerSystem::Instance().TellAgain(spot, other);
    return false;
}

bool SpotHold::StillAdmits(Engine::Component& spot)
{
    const GameManager* game = Singletons::gameManager.Get();
    const Player* player = game ? game->PlayerRef().Get() : nullptr;
    return player && Admits(spot, player->Owner());
}

bool SpotHold::IsHeld()
{
    const GameManager* game = Singletons::gameManager.Get();
    const FollowCamera* camera = Singletons::followCamera.Get();
    const bool isCameraHeld = camera && camera->IsHeld();
    // A missing game manager counts as a hold, a missing camera does not.
    return !game || game->isLoading || isCameraHeld || game->StageChangeWait();
}

bool SpotHold::IsPlayer(const Engine::Object& other)
{
    return other.Name().find("Player") != std::string::npos;
}
