/*
 * Ties the shared office pad to one office: the overrides hand the base class the player office,
 * its guide steps and the shoe icon.
 */
#pragma once

#include "engine/core/ref.h"
#include "game/areas/office_open_area.h"
#include "game/areas/player_upgrade_area.h"

/// The pad that sells the player office.
class PlayerUpgradeAreaOpenArea : public OfficeOpenArea
{
public:
    OfficeArea* Office() const override { return playerUpgradeArea.Get(); }

    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<PlayerUpgradeArea> playerUpgradeArea;

protected:
    Steps GuideSteps() const override;
    std::string_view IconName() const override { return "shoe"; }
};
