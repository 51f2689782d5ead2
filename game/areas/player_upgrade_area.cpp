/*
 * Opens, closes and reports on the player upgrade panel through the UI manager; the panel counts
 * as shown only while it exists and is active in the scene.
 */
#include "game/areas/player_upgrade_area.h"

#include "engine/scene/object.h"
#include "game/core/singletons.h"
#include "game/interface/ui_manager.h"

void PlayerUpgradeArea::OpenPanel() const
{
    Singletons::uiManager->PlayerUpgradeUIOpen();
}

void PlayerUpgradeArea::ClosePanel() const
{
    Singletons::uiManager->PlayerUpgradeUIClose();
}

bool PlayerUpgradeArea::IsPanelShown() const
{
    const Engine::Ref<Engine::Object>& panel = Singletons::uiManager->playerUpgradeUI;
    return panel && panel->IsActiveInScene();
}
