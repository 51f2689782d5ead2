#pragma once

#include "engine/assets/resources.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/sprites/sprite.h"
#include "engine/tween/ease.h"
#include "framework/ads/ads_helper.h"
#include "game/core/cost_map.h"
#include "game/core/singleton.h"
#include "game/interface/upgrade_slot_view.h"

#include <array>
#include <string>
#include <string_view>

namespace Engine
{
class CanvasGroup;
class CanvasImage;
class Label;
} // namespace Engine

class BoostArea;
class GuideText;
class Player;
class StageProgressUI;

/// The HUD and every popup: the money counter, the price texts of the pads, the tutorial's caption and screen-edge
/// arrow, the progress bar's stars, and the world map. Its concerns are split over files named `ui_manager_*.cpp`.
class UIManager : public Singleton<UIManager>
{
public:
    static constexpr float kPopupSeconds = 0.2f;
    /// The stars spread this far round their start before they fly to the bar, in canvas units.
    static constexpr float kStarSpread = 120;
    static constexpr float kStarPopSeconds = 0.5f;

    UIManager();

    // Money counter and prices (ui_manager.cpp).
    /// Refreshes the money counter from the wallet.
    void ItemCount();
    /// The money counter's font size for an amount.
    int ChangeSize(int value) const;
    /// The price text of a pad's remaining cost, one line per kind, written into `text`.
    void GetCreateCostText(std::string& text, const CostMap& cost);
    void GetUpgradeCostText(std::string& text, const CostMap& cost);
    /// Popups opened through `OpenPopup` and not yet closed; the touch joystick waits while there are any.
    int OpenPopupCount() const { return _openPopupCount; }
    void OpenPopup(Engine::CanvasGroup& canvasGroup, Engine::Transform& trans);
    void ClosePopup(Engine::CanvasGroup& canvasGroup, Engine::Transform& trans);
    void OnClickSettingButton();

    // Tutorial (ui_manager_guide.cpp).
    void ActiveArrow(bool isActive);
    void ActiveGuide(std::string_view id);
    void InActiveGuide();
    /// Turns the screen-edge arrow from the player towards the 3D arrow.
    void LookArrow();

    // Progress bar (ui_manager_progress.cpp).
    /// Flies `count` stars from `position` to the progress bar, which fills from `currentProgress` meanwhile.
    void PlayStartEffect(float currentProgress, int count, Engine::Vec3 position);

    // Rewarded ads (ui_manager_ads.cpp).
    /// The way every offer asks for a rewarded ad: the screen is guarded while it runs, and `reward` is granted only
    /// when the ad reports its reward earned (at once when the designers switched ads off with `NoRewardADS`).
    void OfferRewardedAd(Quillet::Common::AdsHelper::EPlacement placement, Engine::Callback<> reward);

    // Upgrade panels (ui_manager_upgrades.cpp).
    enum class UpgradeSlot
    {
        WorkerCapacity,
        WorkerSpeed,
        WorkerEmploy,
        PlayerCapacity,
        PlayerSpeed,
        PlayerPrice,
    };
    void HRUpgradeUIOpen();
    void HRUpgradeUIClose();
    void PlayerUpgradeUIOpen();
    void PlayerUpgradeUIClose();
    /// Buy the next level for money: nothing happens unless the level exists and the player can pay it.
    void WorkerCapacityUpgradePurchase();
    void WorkerSpeedUpgradePurchase();
    void WorkerEmployPurchase();
    void PlayerCapacityUpgradePurchase();
    void PlayerSpeedUpgradePurchase();
    void PlayerPriceUpUpgradePurchase();
    /// Grant the next level for a rewarded ad; a slot at its maximum shows no ad.
    void WorkerCapacityUpgradeAD();
    void WorkerSpeedUpgradeAD();
    void WorkerEmployAD();
    void PlayerCapacityUpgradeAD();
    void PlayerSpeedUpgradeAD();
    void PlayerPriceUpUpgradeAD();
    /// Apply one level, refresh the panel and save.
    void WorkerCapacityUpgrade();
    void WorkerSpeedUpgrade();
    void WorkerEmploy();
    void PlayerCapacityUpgrade();
    void PlayerSpeedUpgrade();
    void PlayerPriceUpUpgrade();

    // Later screens.
    void SetChrismasSkinButton();
    void OfflineRewardUIOpen(int reward);
    /// The boost popups of the floor pads: `selectedBoostArea` is the pad whose popup opens.
    void MoneyBoostUIOpen();
    void MoneyBoostUIClose();
    void PlayerCapacityBoostUIOpen();
    void PlayerCapacityBoostUIClose();
    /// `kind` is the skate model that the pad drew.
    void PlayerMoveSpeedBoostUIOpen(int kind);
    void PlayerMoveSpeedBoostUIClose();

    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<Engine::Label> itemCountText;
    /// Blocks touches while a rewarded ad is asked for.
    Engine::Ref<Engine::Object> adScreenGuard;
    /// Shown only in development builds.
    Engine::Ref<Engine::Object> cheatKey;
    Engine::Ref<StageProgressUI> progressUI;
    /// Per stage: the stars' colour and the bar's.
    Engine::List<Engine::Color> stageColors;
    Engine::List<Engine::Color> stageGaugeColors;
    float startScaleTime = 1;
    Engine::Ease startScaleEaseType = Engine::Ease::InQuart;
    float startMoveTime = 0.8f;
    Engine::Ease startMoveEaseType = Engine::Ease::OutQuad;
    /// The upgrade panels' level dots: not bought, bought.
    std::array<Engine::Color, 2> pointColor;
    /// The staff office's panel and its slots.
    Engine::Ref<Engine::Object> hrUpgradeUI;
    UpgradeSlotView workerSpeedUpgrade;
    UpgradeSlotView workerCapacityUpgrade;
    UpgradeSlotView workerEmploy;
    /// The player office's panel and its slots.
    Engine::Ref<Engine::Object> playerUpgradeUI;
    UpgradeSlotView playerSpeedUpgrade;
    UpgradeSlotView playerCapacityUpgrade;
    UpgradeSlotView playerPriceUpgrade;
    /// Between a duration and its unit.
    std::string size16 = "<size=16>";
    /// The price form of amounts from 1,000 on: one or two decimals.
    std::string textDigit = "{0:0.0#}";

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

    // The boost offers: the pad whose popup is open, and the HUD's three boost buttons.
    Engine::Ref<BoostArea> selectedBoostArea;
    Engine::Ref<Engine::Object> workerCapacityBoostADButton;
    Engine::Ref<Engine::Object> workerMoveSpeedBoostADButton;
    Engine::Ref<Engine::Object> playerPriceUpBoostADButton;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;

    /// The one text buffer of the interface; it keeps its room between texts.
    std::string _sb;
    /// Lines written by the running price text.
    int _itemCount = 0;
    int _openPopupCount = 0;
    /// The reward of the rewarded ad that runs now; the guard lets only one run at a time.
    Engine::Callback<> _pendingReward;
    Engine::Ref<Engine::Object> _arrowTransform;
    Engine::Ref<GuideText> _guideText;
    Engine::Ref<Engine::Object> _settingButton;
    Engine::Ref<Engine::Object> _settingView;
    Engine::Ref<Player> _player;

    // Upgrade panels.
    void UpgradeFields(Engine::FieldList& fields);
    /// Binds each slot's "Buy" and "Ad" buttons.
    void BindUpgradeButtons();
    UpgradeSlotView& ViewOf(UpgradeSlot slot);
    void Purchase(UpgradeSlot slot);
    void OfferUpgradeAd(UpgradeSlot slot);
    void ApplyUpgrade(UpgradeSlot slot);
    /// The slot's covers and price once a level has been applied, and the money covers of its panel.
    void ShowLevelApplied(UpgradeSlot slot);
    void RefreshSlot(UpgradeSlot slot);
    void RefreshDisabled(UpgradeSlot slot);
    void ShowMaximum(UpgradeSlotView& view);
    void WritePrice(UpgradeSlotView& view, int entry);
    void ColourPoints(UpgradeSlotView& view, int level) const;
    void PlayEffect(UpgradeSlotView& view) const;
};
