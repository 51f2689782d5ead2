#include "game/areas/office_area.h"

#include "engine/assets/fields.h"
#include "engine/scene/object.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/spot_hold.h"
#include "game/interface/ui_manager.h"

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
    if (!SpotHold::IsPlayer(other))
        return;
    _isPlayerOn = true;
    // A pad shown under the player by its office's opening hears of him once the camera is back, and finds the panel
    // that the opening showed already up.
    if (SpotHold::Admits(*this, other) && !IsPanelShown())
        OpenPanel();
}

void OfficeArea::OnTriggerExit(Engine::Object& other)
{
    if (!SpotHold::IsPlayer(other))
        return;
    _isPlayerOn = false;
    ClosePanel();
}
