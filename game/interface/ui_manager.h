#pragma once

#include "engine/assets/resources.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "engine/sprites/sprite.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/ads/ads_helper.h"
#include "game/core/cost_map.h"
#include "game/core/singleton.h"
#include "game/interface/boost_views.h"
#include "game/interface/upgrade_slot_view.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{
class CanvasGroup;
class CanvasImage;
class CanvasRect;
class ScrollView;
class Slider;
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
    /// As above; `after` runs last, whether the reward was earned or not.
    void OfferRewardedAd(Quillet::Common::AdsHelper::EPlacement placement, Engine::Callback<> reward,
                         Engine::Callback<> after);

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

    // Boost offers (ui_manager_boosts.cpp) and the HUD's boost timers (ui_manager_boost_icons.cpp).
    void MoneyBoostUIOpen();
    /// `itemIndex` is the pad's skate variant at its level.
    void PlayerMoveSpeedBoostUIOpen(int itemIndex);
    void PlayerCapacityBoostUIOpen();
    /// Resume the pads of the kind, hide the popup and time the next pad offer from now.
    void MoneyBoostUIClose();
    void PlayerMoveSpeedBoostUIClose();
    void PlayerCapacityBoostUIClose();
    void MoneyBoostAD();
    void PlayerMoveSpeedBoostAD();
    void PlayerCapacityBoostAD();
    void MoneyBoostADReward();
    void PlayerMoveSpeedBoostADReward();
    void PlayerCapacityBoostADReward();
    /// Nothing happens for a level past the kind's factors.
    void WorkerCapacityBoostUIOpen(int level);
    void WorkerMoveSpeedBoostUIOpen(int level);
    void PlayerPriceUpBoostUIOpen(int level);
    void FoodEatSpeedBoostUIOpen(int level);
    void WorkerCapacityBoostUIClose();
    void WorkerMoveSpeedBoostUIClose();
    void PlayerPriceUpBoostUIClose();
    void FoodEatSpeedBoostUIClose();
    void WorkerCapacityBoostAD();
    void WorkerMoveSpeedBoostAD();
    void PlayerPriceUpBoostAD();
    void FoodEatSpeedBoostAD();
    void WorkerCapacityBoostADReward();
    void WorkerMoveSpeedBoostADReward();
    void PlayerPriceUpBoostADReward();
    void FoodEatSpeedBoostADReward();
    /// Picks the HUD icon's pictures for a boost level, in the current decoration's set.
    void PlayerMoveSpeedBoostIconChange(int boostLevel);
    void PlayerCapacityBoostIconChange(int boostLevel);
    /// Shows the same level again in the set of a new decoration.
    void PlayerMoveSpeedBoostIconChange();
    void PlayerCapacityBoostIconChange();
    /// The money pad's amount for the stage's money unit and ad value, the pad's level and the active tables,
    /// saturated to 32 bits.
    static int MoneyBoostAmount(int moneyUnit, int adMoneyValue, int boostLevel, int activeTables);
    /// "+50%" for a factor of 1.5 after `prefix`, into `text`.
    static void WriteBoostPercent(std::string& text, std::string_view prefix, float factor);
    /// The boost timer's five characters, "03:00"; the tens of the minutes always read 0, and a time below zero
    /// reads "00:00".
    static void WriteBoostCountdown(std::array<char, 5>& buffer, float remaining);

    // World map, stage popup, stage list and the welcome-back popup (ui_manager_map.cpp).
    void WorldMapOpen();
    void WorldMapClose();
    void StagePopupOpen(int i);
    void StagePopupClose();
    void StagePopupEnter();
    void StagePopupEnterAD();
    void GetStagePopupOfflineRewardAD();
    /// Opens stage `i` for good and enters it.
    void StageEnterADReward(int i);
    void StageListUIOpen();
    void StageListUIClose();
    void StageEnter(int i);
    void StageEnterAD(int i);
    void GetStageOfflineRewardAD(int stageIndex);
    void OfflineRewardUIOpen(int reward);
    void GetOfflineReward();
    void GetOfflineRewardAD();
    /// The map's and the list's form of an amount: whole up to 999, then "1.25K", "1.5M", "2.0B".
    static void AppendAmount(std::string& text, int64_t amount);

    // Holiday decoration offer (ui_manager_holiday.cpp).
    void SetChrismasSkinButton();
    void ChristmasDecorationUIOpen();
    void ChristmasDecorationUIClose();
    void ChristmasDecorationAD();
    /// Seconds from the device's local now to the offer's end, 0 once it has passed.
    static double ChristmasRemainingSeconds();
    /// "12:5", "5h12m" or "3d 5h"; a time below zero reads "0:0".
    static void WriteChristmasCountdown(std::string& text, double remaining);

    /// Runs the operation that a button of the scene names (see `UIAction`); false for a name it does not know.
    bool RunAction(std::string_view action, int value);
    static bool IsAction(std::string_view action);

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

    // Boost offers.
    /// The floor pad whose popup is open; the end of its ad flow clears it.
    Engine::Ref<BoostArea> selectedBoostArea;
    Engine::Ref<Engine::Object> moneyBoostUI;
    Engine::Ref<Engine::Label> moneyBoostMoneyText;
    Engine::Ref<Engine::Object> playerMoveSpeedBoostUI;
    Engine::List<Engine::Ref<Engine::Label>> playerMoveSpeedBoostText;
    Engine::List<Engine::Ref<Engine::Label>> playerMoveSpeedBoostTimeText;
    Engine::Ref<Engine::Label> playerMoveSpeedBoostTextTemp;
    Engine::Ref<Engine::Label> playerMoveSpeedBoostTimeTextTemp;
    Engine::List<MoveSpeedBoostADLevelIcon> playerMoveSpeedLevelItemUI;
    Engine::List<Engine::Ref<Engine::Object>> playerMoveSpeedBoostBackground;
    Engine::Ref<Engine::Object> playerCapacityBoostUI;
    Engine::List<Engine::Ref<Engine::Label>> playerCapacityBoostText;
    Engine::List<Engine::Ref<Engine::Label>> playerCapacityBoostTimeText;
    Engine::Ref<Engine::Label> playerCapacityBoostTextTemp;
    Engine::Ref<Engine::Label> playerCapacityBoostTimeTextTemp;
    Engine::List<CapacityBoostADLevelIcon> playerCapacityLevelItemUI;
    Engine::List<Engine::Ref<Engine::Object>> playerCapacityBoostBackground;
    HudBoostPopup workerCapacityBoost;
    HudBoostPopup workerMoveSpeedBoost;
    HudBoostPopup playerPriceUpBoost;
    HudBoostPopup foodEatSpeedBoost;
    BoostIcon playerCapacityBoostIcon;
    BoostIcon playerMoveSpeedBoostIcon;
    BoostIcon workerCapacityBoostIcon;
    BoostIcon workerMoveSpeedBoostIcon;
    BoostIcon playerPriceUpBoostIcon;
    BoostIcon foodEatSpeedBoostIcon;
    Engine::List<CapacityBoostADLevelIcon> playerCapacityLevelItemIcons;
    Engine::List<MoveSpeedBoostLevelIcon> playerMoveSpeedLevelItemIcons;

    // The world map's stage popup, the stage list's offline lines and the welcome-back popup.
    Engine::Ref<Engine::ScrollView> worldMapScrollRect;
    Engine::Ref<Engine::Object> stagePopup;
    Engine::Ref<Engine::Label> stagePopupNameText;
    Engine::Ref<Engine::CanvasImage> stagePopupLogoImage;
    Engine::List<Engine::Asset<Engine::Sprite>> stageLogo;
    Engine::Ref<Engine::CanvasRect> stagePopupEnterButton;
    Engine::Ref<Engine::Object> stagePopupCurrentStage;
    Engine::Ref<Engine::Slider> stagePopupProgressGauge;
    Engine::Ref<Engine::Label> stagePopupProgressGaugeText;
    Engine::Ref<Engine::CanvasImage> stagePopupProgressGaugeImage;
    Engine::Ref<Engine::Label> stagePopupWorkerCountText;
    Engine::Ref<Engine::Label> stagePopupRewardSpeedText;
    Engine::Ref<Engine::Label> stagePopupOfflineText;
    Engine::Ref<Engine::Object> stagePopupOfflineButton;
    Engine::Ref<Engine::Object> stageOpenPopup;
    Engine::Ref<Engine::Label> stageOpenPopupNameText;
    Engine::Ref<Engine::CanvasImage> stageOpenPopupLogoImage;
    int selectStageIndex = 0;
    Engine::Ref<Engine::Object> stageListUI;
    Engine::List<Engine::Ref<Engine::Object>> stageListOfflineBox;
    Engine::List<Engine::Ref<Engine::Object>> stageListOfflineButton;
    Engine::List<Engine::Ref<Engine::Label>> stageListOfflineText;
    Engine::Ref<Engine::Object> offlineRewardUI;
    Engine::Ref<Engine::Label> offlineRewardText;
    Engine::Ref<Engine::Object> offlineRewardGetButton;
    std::string progressText100 = " / 100";

    // Holiday decoration offer.
    Engine::Ref<Engine::Object> christmasSkinADButton;
    Engine::Ref<Engine::Label> christmasSkinADTimeText;
    Engine::Ref<Engine::Object> christmasSkinADUI;
    Engine::Ref<Engine::Label> christmasSkinADUITimeText;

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
    /// The rewarded ad that runs now, with its reward; only one runs at a time.
    bool _isAdOpen = false;
    Engine::Callback<> _pendingReward;
    Engine::Callback<> _pendingAfter;
    Engine::Ref<Engine::Object> _arrowTransform;
    Engine::Ref<GuideText> _guideText;
    Engine::Ref<Engine::Object> _settingButton;
    Engine::Ref<Engine::Object> _settingView;
    Engine::Ref<Player> _player;

    // Boost offers.
    void BoostFields(Engine::FieldList& fields);
    /// Binds the boost popups' titles and duration labels to their text keys.
    void BindBoostLabels();
    void MapFields(Engine::FieldList& fields);
    enum class FloorKind
    {
        Money,
        Speed,
        Capacity,
    };
    enum class HudKind
    {
        WorkerCapacity,
        WorkerSpeed,
        PriceUp,
        FoodEatSpeed,
    };
    void OpenHudBoost(HudKind kind, int level);
    void OfferFloorBoost(FloorKind kind);
    void OfferHudBoost(HudKind kind);
    void GrantFloorBoost(FloorKind kind);
    void GrantHudBoost(HudKind kind);
    void CloseFloorBoost(FloorKind kind);
    /// Starts the icon's gauge and countdown over `seconds`.
    void ShowBoostIcon(BoostIcon& icon, float seconds);
    void WriteFloorTexts(Engine::List<Engine::Ref<Engine::Label>>& values, const Engine::Ref<Engine::Label>& valueTemp,
                         Engine::List<Engine::Ref<Engine::Label>>& times, const Engine::Ref<Engine::Label>& timeTemp,
                         float factor);
    void WriteDuration(const Engine::Ref<Engine::Label>& timeTemp, float seconds);
    void ApplyMoveSpeedIcon(int levelIndex, int itemIndex);
    void ApplyCapacityIcon(int levelIndex);
    /// Swaps the map's pins over to stage `next`.
    void MovePins(int next);
    void FillOpenStagePopup(int i);
    void WriteStageOffline(int i);
    /// Whether stage `i` opens as an open stage, showing the open-by-ad popup where it is offered.
    bool DecideStagePopup(int i);
    Engine::Routine OpenWorldMap();
    Engine::Routine CloseWorldMap();
    Engine::Routine ShowOfflineRewardButton();
    void StartChristmasCountdown(const Engine::Ref<Engine::Label>& label, bool isPopup);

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
