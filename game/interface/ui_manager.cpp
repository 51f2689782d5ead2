/*
 * Keeps the money counter, builds price texts and animates popups open and shut. Awake registers
 * the manager and wires the buttons; OnEnable then subscribes to the game manager, whose item
 * changes rewrite the counter and whose decoration changes redraw two boost icons, until OnDisable
 * unsubscribes. Price texts share one string buffer, and popups share one count that rises on
 * opening and falls only once the closing animation has ended.
 */
#include "game/interface/ui_manager.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/label.h"
#include "engine/tween/tweens.h"
#include "framework/core/build_setting.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/interface/amount_text.h"
#include "game/interface/guide_text.h"
#include "game/interface/stage_progress_ui.h"
#include "game/interface/tmp_integer_text.h"
#include "game/interface/ui_text.h"

#include <charconv>

using namespace Engine;

namespace
{

// Channels are given out of 255 and divided down to the 0 to 1 range, so 188 becomes about 0.74.
constexpr Color kPointNotBought{188.0f / 255, 183.0f / 255, 168.0f / 255, 1};
constexpr Color kPointBought{251.0f / 255, 117.0f / 255, 0, 1};
/// The HUD counter writes amounts up to this one whole, and larger ones in K, M or B with two decimals, cut.
constexpr int kWholeAmountUpTo = 999;
constexpr int kCounterDecimals = 2;

// An empty reference is skipped, so a scene may leave out labels it does not show.
void Bind(const Ref<Label>& label, std::string_view key)
{
    if (label)
        UIText::Localize(*label, key);
}

void Bind(const List<Ref<Label>>& labels, std::string_view key)
{
    for (const Ref<Label>& label : labels)
        Bind(label, key);
}

} // namespace

// The order matters: entry 0 colours a level not yet bought, entry 1 a bought one.
UIManager::UIManager() : pointColor{kPointNotBought, kPointBought}
{
    _sb.reserve(64);
}

void UIManager::Fields(FieldList& fields)
{
    fields("itemCountText", itemCountText);
    fields("adScreenGuard", adScreenGuard);
    fields("cheatKey", cheatKey);
    fields("progressUI", progressUI);
    fields("stageColors", stageColors);
    fields("stageGaugeColors", stageGaugeColors);
    fields("_arrowTransform", _arrowTransform);
    fields("_guideText", _guideText);
    fields("_settingButton", _settingButton);
    fields("_settingView", _settingView);

    fields("worldMap", worldMap);
    fields("worldMapButton", worldMapButton);
    fields("worldMapButtonNewPin", worldMapButtonNewPin);
    fields("stageListNewPin", stageListNewPin);
    fields("stageListEnterButton", stageListEnterButton);
    fields("stageListEnterADButton", stageListEnterADButton);
    fields("stageListCurrentStage", stageListCurrentStage);
    fields("stageListLocks", stageListLocks);
    fields("worldMapStagePin", worldMapStagePin);
    fields("worldMapStageNewPin", worldMapStageNewPin);
    fields("worldMapLock", worldMapLock);
    fields("worldMapCurStagePin", worldMapCurStagePin);
    fields("stageListSlotImage", stageListSlotImage);
    fields("stageListCupImage", stageListCupImage);
    fields("stageListCupBGImage", stageListCupBGImage);
    fields("stageProgressGauges", stageProgressGauges);
    fields("worldMapStageImages", worldMapStageImages);
    fields("stageListSlotSprites", stageListSlotSprites);
    fields("stageListCupSprites", stageListCupSprites);
    fields("stageListSlotLockSprite", stageListSlotLockSprite);
    fields("stageListCupLockSprite", stageListCupLockSprite);
    fields("stageListCupBGColors", stageListCupBGColors);
    fields("worldMapStageColor", worldMapStageColor);
    fields("stageListCupBGLockColor", stageListCupBGLockColor);
    fields("stageProgressGaugeTexts", stageProgressGaugeTexts);
    fields("stageListNameText", stageListNameText);
    UpgradeFields(fields);
    BoostFields(fields);
    MapFields(fields);
}

void UIManager::Awake()
{
    // Button handlers such as UIAction's reach the manager through this pointer.
    Singletons::uiManager = this;
    if (cheatKey)
        cheatKey->SetActive(Quillet::BuildTools::BuildSetting::IS_DEV());
    if (worldMapButton)
        worldMapButton->SetActive(false);
    if (progressUI)
        progressUI->Init();
    // Both steps can come up empty: no settings object, or an object without a button. Either way
    // nothing is subscribed.
    if (const Ref<Button> settings = _settingButton ? _settingButton->Get<Button>() : nullptr)
        settings->Clicked.Subscribe(*this, [this] { OnClickSettingButton(); });
    BindUpgradeButtons();
}

void UIManager::OnEnable()
{
    if (Ref<GameManager> game = GameManager::Instance())
    {
        game->ItemChange.Subscribe(*this, [this] { ItemCount(); });
        // The overloads without a level keep the current boost level and only swap the picture
        // set.
        game->StageDecorationChange.Subscribe(*this, [this] {
            PlayerMoveSpeedBoostIconChange();
            PlayerCapacityBoostIconChange();
        });
    }
    BindBoostLabels();
}

void UIManager::BindBoostLabels()
{
    // Bound so that a change of language writes them again; the eating-speed labels keep what the scene gave them.
    Bind(playerMoveSpeedBoostText, "Boost_Speed");
    Bind(playerMoveSpeedBoostTextTemp, "Boost_Speed");
    Bind(playerCapacityBoostText, "Boost_Capacity");
    Bind(playerCapacityBoostTextTemp, "Boost_Capacity");
    Bind(workerMoveSpeedBoost.text, "Boost_Worker_Speed");
    Bind(workerMoveSpeedBoost.textTemp, "Boost_Worker_Speed");
    Bind(workerCapacityBoost.text, "Boost_Worker_Capacity");
    Bind(workerCapacityBoost.textTemp, "Boost_Worker_Capacity");
    Bind(playerPriceUpBoost.text, "Boost_PriceUp");
    Bind(playerPriceUpBoost.textTemp, "Boost_PriceUp");
    Bind(playerMoveSpeedBoostTimeText, "Boost_Timer");
    Bind(playerCapacityBoostTimeText, "Boost_Timer");
    // The remaining duration labels all share one key, so they are bound in a single loop.
    for (const Ref<Label>& label :
         {playerMoveSpeedBoostTimeTextTemp, playerCapacityBoostTimeTextTemp, workerMoveSpeedBoost.timeText,
          workerMoveSpeedBoost.timeTextTemp, workerCapacityBoost.timeText, workerCapacityBoost.timeTextTemp,
          playerPriceUpBoost.timeText, playerPriceUpBoost.timeTextTemp})
        Bind(label, "Boost_Timer");
}

void UIManager::OnDisable()
{
    // Without a game manager there is nothing left to unsubscribe from.
    if (Ref<GameManager> game = Singletons::gameManager)
    {
        game->ItemChange.Unsubscribe(*this);
        game->StageDecorationChange.Unsubscribe(*this);
    }
}

void UIManager::Update()
{
    LookArrow();
}

int UIManager::ChangeSize(int value) const
{
    return AmountText::FontSize(value);
}

// Rewrites the counter on every item change. Once a counter label is set, a game manager must
// exist, since its money is read without a check.
void UIManager::ItemCount()
{
    _itemCount = 0;
    // An interface without a counter (a test's, or a screen of its own) has nothing to write.
    if (!itemCountText)
        return;
    const int money = Singletons::gameManager->Money();
    Label& label = *itemCountText;
    label.SetFontSize(static_cast<float>(ChangeSize(money)));
    if (money <= kWholeAmountUpTo)
    {
        // Twelve characters hold every 32-bit value, the longest being the eleven of -2147483648,
        // so the conversion cannot run out of room. Negative amounts take this branch too.
        std::array<char, 12> digits{};
        const auto written = std::to_chars(digits.begin(), digits.end(), money);
        label.SetText(std::string_view(digits.data(), static_cast<size_t>(written.ptr - digits.data())));
        return;
    }
    const AmountText::Band band = AmountText::BandOf(money);
    // The factor scales the amount to its band's unit: with a factor of 0.001, 1,259 becomes 1.259
    // and is written as 1.25 followed by the suffix.
    TMP_IntegerText::SetText(label, static_cast<float>(money) * band.factor, {}, band.suffix, kCounterDecimals);
}

// Builds the text in the shared buffer and then copies it out, so the caller's string stays valid
// when the next price overwrites the buffer. Clearing first is needed because the buffer still
// holds the previous text. The stage's money unit is passed along to the writer, whose result is
// kept as the line count.
void UIManager::GetCreateCostText(std::string& text, const CostMap& cost)
{
    _itemCount = 0;
    _sb.clear();
    _itemCount = AmountText::WriteCost(_sb, cost, Singletons::gameManager->CurStageData().MoneyUnit());
    text.assign(_sb);
}

void UIManager::GetUpgradeCostText(std::string& text, const CostMap& cost)
{
    GetCreateCostText(text, cost);
}

// Counts the popup at once, then grows it from nothing to full size. Each call needs a matching
// ClosePopup, or the count never returns to zero.
void UIManager::OpenPopup(CanvasGroup& canvasGroup, Engine::Transform& trans)
{
    ++_openPopupCount;
    canvasGroup.SetBlocksInput(false);
    // Shrunk before it is activated, so the popup never shows at full size ahead of the animation.
    trans.SetLocalScale(Vec3(0));
    canvasGroup.Owner().SetActive(true);
    // Unscaled time lets the popup grow even while the game's time scale is zero.
    Tweens::Scale(trans, kOne, kPopupSeconds).SetUnscaled();
    // Runs right after the tween starts, not when it ends, so the popup already blocks input while
    // it grows.
    canvasGroup.SetBlocksInput(true);
}

// Input is released immediately, but the object stays active until it has shrunk away. The popup
// therefore still counts as open for the 0.2 seconds of the animation.
void UIManager::ClosePopup(CanvasGroup& canvasGroup, Engine::Transform& trans)
{
    canvasGroup.SetBlocksInput(false);
    const Ref<CanvasGroup> group = &canvasGroup;
    Tweens::Scale(trans, Vec3(0), kPopupSeconds).SetUnscaled().OnComplete([this, group] {
        // The group may be gone by the time the tween completes, so it is checked again; the count
        // drops in either case.
        if (group)
            group->Owner().SetActive(false);
        --_openPopupCount;
    });
}

// Shows the view directly instead of through OpenPopup, so this step neither animates it nor adds
// to the popup count.
void UIManager::OnClickSettingButton()
{
    if (_settingView)
        _settingView->SetActive(true);
}
