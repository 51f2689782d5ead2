#pragma once

#include "engine/assets/resources.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/sprites/sprite.h"
#include "game/core/cost_map.h"
#include "game/core/singleton.h"

#include <string>

namespace Engine
{
class CanvasImage;
class Label;
} // namespace Engine

class StageProgressUI;

/// The HUD and every popup.
class UIManager : public Singleton<UIManager>
{
public:
    /// Refreshes the money counter from the wallet.
    void ItemCount();
    void InActiveGuide();
    void SetChrismasSkinButton();
    void OfflineRewardUIOpen(int reward);
    /// Flies `count` stars from `position` to the progress bar, which fills from `currentProgress` meanwhile.
    void PlayStartEffect(float currentProgress, int count, Engine::Vec3 position);
    /// The price text of a pad, one line per kind.
    void GetCreateCostText(std::string& text, const CostMap& cost);
    void GetUpgradeCostText(std::string& text, const CostMap& cost);

    void Fields(Engine::FieldList& fields) override;

    /// Blocks touches while a rewarded ad is asked for.
    Engine::Ref<Engine::Object> adScreenGuard;
    Engine::Ref<StageProgressUI> progressUI;

    // The world map and the stage list, one entry per stage.
    Engine::Ref<Engine::Object> worldMap;
    Engine::Ref<Engine::Object> worldMapButton;
    Engine::Ref<Engine::Object> worldMapButtonNewPin;
    Engine::Ref<Engine::Object> stageListNewPin;
    Engine::List<Engine::Ref<Engine::Object>> stageListEnterButton;
    Engine::List<Engine::Ref<Engine::Object>> stageListEnterADButton;
    Engine::List<Engine::Ref<Engine::Object>> stageListCurrentStage;
    Engine::List<Engine::Ref<Engine::Object>> stageListLocks;
    Engine::List<Engine::Ref<Engine::Object>> worldMapStagePin;
    Engine::List<Engine::Ref<Engine::Object>> worldMapStageNewPin;
    Engine::List<Engine::Ref<Engine::Object>> worldMapLock;
    Engine::List<Engine::Ref<Engine::Object>> worldMapCurStagePin;
    Engine::List<Engine::Ref<Engine::CanvasImage>> stageListSlotImage;
    Engine::List<Engine::Ref<Engine::CanvasImage>> stageListCupImage;
    Engine::List<Engine::Ref<Engine::CanvasImage>> stageListCupBGImage;
    Engine::List<Engine::Ref<Engine::CanvasImage>> stageProgressGauges;
    Engine::List<Engine::Ref<Engine::CanvasImage>> worldMapStageImages;
    Engine::List<Engine::Asset<Engine::Sprite>> stageListSlotSprites;
    Engine::List<Engine::Asset<Engine::Sprite>> stageListCupSprites;
    Engine::Asset<Engine::Sprite> stageListSlotLockSprite;
    Engine::Asset<Engine::Sprite> stageListCupLockSprite;
    Engine::List<Engine::Color> stageListCupBGColors;
    Engine::List<Engine::Color> worldMapStageColor;
    Engine::Color stageListCupBGLockColor;
    Engine::List<Engine::Ref<Engine::Label>> stageProgressGaugeTexts;
    Engine::List<Engine::Ref<Engine::Label>> stageListNameText;
};
