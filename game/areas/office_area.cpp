#include "game/areas/office_area.h"

#include "engine/assets/fields.h"
#include "engine/scene/object.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/interface/ui_manager.h"

#include <string>

namespace
{

bool IsPlayer(const Engine::Object& other)
{
    return other.Name().find("Player") != std::string::npos;
}

} // namespace

Engine::Transform& OfficeArea::ThisTransform() const
{
    return _thisTransform ? *_thisTransform : Transform();
}

void OfficeArea::Fields(Engine::FieldList& fields)
{
    fields("_thisTransform", _thisTransform);
}

void OfficeArea::Awake()
{
    // The pad may wake before the managers do.
    if (!Singletons::gameManager)
        Singletons::gameManager = GameManager::Instance();
    if (!Singletons::uiManager)
        Singletons::uiManager = UIManager::Instance();
}

void OfficeArea::OnTriggerEnter(Engine::Object& other)
{
    if (!IsPlayer(other))
        return;
    _isPlayerOn = true;
    const GameManager& game = *Singletons::gameManager;
    const FollowCamera& camera = *Singletons::followCamera;
    const bool isCameraFree = !camera.IsFollowingMode || camera.following;
    if (game.isLoading || !isCameraFree || game.StageChangeWait())
        return;
    OpenPanel();
}

void OfficeArea::OnTriggerExit(Engine::Object& other)
{
    if (!IsPlayer(other))
        return;
    _isPlayerOn = false;
    ClosePanel();
}
