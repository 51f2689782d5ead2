#pragma once

#include "engine/assets/resources.h"
#include "engine/core/ref.h"
#include "engine/sprites/sprite.h"
#include "game/core/cost_map.h"
#include "game/stations/area.h"

/// The upgrade pad of a station node: pays for its next grade, or in ad mode a rewarded ad does.
class UpgradeArea : public Area
{
public:
    void SetPrice(const CostMap& cost);
    /// An empty sprite leaves that icon as it was.
    void SetSprite(Engine::Asset<Engine::Sprite> sprite1, Engine::Asset<Engine::Sprite> sprite2);
    bool IsADArea() const { return _isADArea; }
    void SetIsADArea(bool isADArea) { _isADArea = isADArea; }

    void Fields(Engine::FieldList& fields) override;

    CostMap upgradeCost;
    /// The player stands on the pad.
    bool enterPlayer = false;
    Engine::Ref<Engine::Object> adObject;
    Engine::Ref<Engine::Object> adSlide;
    Engine::Ref<Engine::Object> costObject;
    Engine::Ref<Engine::Object> slide;

protected:
    bool _isADArea = false;
};
