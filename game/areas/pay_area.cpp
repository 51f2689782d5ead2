#include "game/areas/pay_area.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/ui/simple_loading.h"
#include "game/characters/player.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/haptic_tap.h"
#include "game/core/my_math.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/sound_manager.h"
#include "game/core/spot_hold.h"
#include "game/core/stage.h"
#include "game/interface/ui_manager.h"
#include "game/stations/item.h"

#include <algorithm>
#include <limits>

using namespace Engine;

namespace
{

/// Pads that take the player wait while the full-screen loading overlay is shown.
bool IsLoadingOverlayShown()
{
    return Quillet::Util::SimpleLoading::IsVisibleFullOfScreen();
}

} // namespace

void PayArea::Fields(FieldList& fields)
{
    Area::Fields(fields);
    fields("slide", slide);
    fields("priceText", priceText);
    fields("_appearAnimator", _appearAnimator);
    fields("createMoneyTime", createMoneyTime);
}

void PayArea::Awake()
{
    Area::Awake();
    _restScale = Transform().LocalScale();
    // A pad may wake before the managers do.
    if (!Singletons::gameManager)
        Singletons::gameManager = GameManager::Instance();
    if (!Singletons::uiManager)
        Singletons::uiManager = UIManager::Instance();
}

void PayArea::Start()
{
    Area::Start();
    if (const std::string_view name = IconName(); !name.empty())
        ShowIcon(Resources::Load<Sprite>(name));
}

void PayArea::ShowIcon(const Asset<Sprite>& sprite, bool isUpgrade)
{
    const Ref<Object> icon = Owner().Find("Face/Icon");
    if (!icon)
        return;
    const Ref<CanvasImage> image = icon->Get<CanvasImage>();
    const bool shown = image && sprite;
    if (shown)
        image->SetSprite(sprite);
    icon->SetActive(shown);
    if (const Ref<Object> badge = icon->Find("Badge"))
        badge->SetActive(isUpgrade);
}

std::string_view PayArea::IconOf(ItemType type)
{
    switch (type)
    {
    case ItemType::Doughnut: return "doughnut";
    case ItemType::McMorning: return "muffin";
    case ItemType::CoffeePackage:
    case ItemType::CoffeePackage2:
    case ItemType::CoffeePackage3:
    case ItemType::CoffeePackage4: return "package";
    default: return "cup";
    }
}

bool PayArea::IsPlayer(const Object& other)
{
    return other.Name().find("Player") != std::string::npos;
}

bool PayArea::IsFollowingMode() const
{
    return Singletons::followCamera->IsFollowingMode;
}

void PayArea::HoldCamera() const
{
    if (IsFollowingMode())
        Singletons::followCamera->following = false;
}

int PayArea::RemainingOf(const CostMap& cost) const
{
    int remaining = 0;
    for (const CostItem& entry : PriceEntries())
        remaining += cost.Get(entry.itemType);
    return remaining;
}

int PayArea::TotalPrice() const
{
    int total = 0;
    for (const CostItem& entry : PriceEntries())
        total += entry.itemCount;
    return total;
}

void PayArea::WritePriceText()
{
    // A pad without a price label has nothing to write.
    if (!priceText)
        return;
    _sb.clear();
    Singletons::uiManager->GetCreateCostText(_sb, RemainingCost());
    priceText->SetText(_sb);
}

void PayArea::ShowPaidShare()
{
    if (!slide)
        return;
    const int total = TotalPrice();
    const int remaining = RemainingOf(RemainingCost());
    Vec3 scale = slide->LocalScale();
    scale.y = total == 0 ? 0 : GaugeMax() * static_cast<float>(total - remaining) / static_cast<float>(total);
    Tweens::Kill(*slide);
    slide->SetLocalScale(scale);
}

void PayArea::ReleaseClaim()
{
    if (!enterPlayer)
        return;
    enterPlayer = false;
    if (_claimedPlayer)
        _claimedPlayer->isAreaEnter = false;
}

void PayArea::OnTriggerEnter(Object& other)
{
    if (IsPlayer(other))
        _isPlayerOn = true;
    if (!SpotHold::Admits(*this, other))
        return;
    if (TestsTargetOnEntry() && !IsTargetOpen())
        return;
    if (!TakesClaim())
        enterPlayer = true;
    StopRoutine(kAwaitMoney);
    StopRoutine(kTriggerEnter);
    StartRoutine(kTriggerEnter, TriggerEnter());
}

void PayArea::OnTriggerExit(Object& other)
{
    if (!IsPlayer(other))
        return;
    _isPlayerOn = false;
    Tweens::Kill(Transform());
    Tweens::Scale(Transform(), _restScale, kPopSeconds);
    ReleaseClaim();
    // A pay run that is going sees the claim gone before its next unit, and ends by itself.
    StopRoutine(kTriggerEnter);
    StopRoutine(kAwaitMoney);
}

void PayArea::OnDisable()
{
    Area::OnDisable();
    // Deactivating gives no exit.
    _isPlayerOn = false;
    Tweens::Kill(Transform());
    Transform().SetLocalScale(_restScale);
    // A pad that is hidden under the player gives the player back, or every other pad would wait for it for ever.
    ReleaseClaim();
    Finish();
}

void PayArea::OnQuit()
{
    // The last unit may still be in the air: its build is already in the price that the quit saves, so its guide
    // step is taken now, and saved with it.
    if (_isFinishPending)
    {
        Finish();
        Singletons::gameManager->SaveInstanceData();
    }
}

void PayArea::Update()
{
    if (IsTargetStanding())
    {
        ReleaseClaim();
        Owner().SetActive(false);
    }
}

Routine PayArea::TriggerEnter()
{
    const Ref<Player> player = &Singletons::gameManager->Player();
    const auto isHeld = [player] { return player->isAreaEnter || IsLoadingOverlayShown(); };
    if (TakesClaim() && isHeld())
    {
        co_await While(isHeld);
        co_await Seconds(kClaimSettleSeconds);
    }

    // One pay run a pad: one that is still waiting out its tick from an earlier visit ends here, with what it paid
    // kept and saved.
    if (IsRoutineRunning(PayRoutineName()))
    {
        StopRoutine(PayRoutineName());
        WritePriceText();
        Singletons::gameManager->SaveInstanceData();
    }

    enterPlayer = true;
    if (TakesClaim())
    {
        player->isAreaEnter = true;
        _claimedPlayer = player;
    }
    Tweens::Kill(Transform());
    Tweens::Scale(Transform(), _restScale * kPopScale, kPopSeconds);

    co_await NextFrame();

    if (!SpotHold::StillAdmits(*this))
    {
        // Held off after all: the pad lets the player go, and takes him anew once the hold is over.
        ReleaseClaim();
        co_return;
    }
    if (!StartOtherRun() && IsTargetOpen())
        StartRoutine(PayRoutineName(), Pay());
}

float PayArea::PayInterval(int& remainAtStart)
{
    GameManager& game = *Singletons::gameManager;
    const CostMap& cost = RemainingCost();
    remainAtStart = 0;
    int64_t affordable = 0;
    for (const CostItem& entry : PriceEntries())
    {
        const ItemType kind = entry.itemType;
        const int left = cost.Get(kind);
        if (left >= 1)
            remainAtStart += left;
        if (const int* carried = game.ItemCount().Find(kind))
            affordable += std::min(*carried, left);
        else if (kind == ItemType::Money)
            affordable += std::min(game.MoneyCount(), left);
    }
    const auto divisor = static_cast<float>(std::min<int64_t>(affordable, remainAtStart));
    return divisor == 0 ? kLongestUnitSeconds : std::min(kPaySeconds / divisor, kLongestUnitSeconds);
}

bool PayArea::HasAny(ItemType kind) const
{
    GameManager& game = *Singletons::gameManager;
    return kind == ItemType::Money ? game.Money() >= 1 : game.ItemCount().Get(kind) >= 1;
}

bool PayArea::CanPayUnit(ItemType kind)
{
    // The wallet is asked again for every bill, so nothing is paid out of money that has gone meanwhile.
    const bool hasFunds = kind != ItemType::Money || Singletons::gameManager->Money() >= 1;
    return enterPlayer && RemainingCost().Get(kind) > 0 && hasFunds;
}

Routine PayArea::Pay()
{
    GameManager& game = *Singletons::gameManager;
    int remainAtStart = 0;
    const float interval = PayInterval(remainAtStart);
    float accumulator = 0;

    if (IsTargetOpen())
    {
        for (const CostItem& entry : PriceEntries())
        {
            if (!enterPlayer)
                break;
            const ItemType kind = entry.itemType;
            if (!HasAny(kind))
                continue;
            const bool isMoney = kind == ItemType::Money;
            // Bills that land in the wallet during the run (the last flights from a pile just left) are paid too: a
            // run held to the wallet of its start would leave the pad short under a player who can pay it.
            const int most = isMoney ? std::numeric_limits<int>::max() : game.ItemCount().Get(kind);
            for (int unit = 0; unit < most && CanPayUnit(kind); ++unit)
            {
                if (isMoney)
                    PayBill(remainAtStart);
                else
                    PayItem(kind, remainAtStart);

                while (accumulator <= interval)
                {
                    accumulator += Time::SmoothDelta();
                    co_await NextFrame();
                }
                accumulator -= interval;
            }
        }
    }
    EndRun();
}

Routine PayArea::AwaitMoney()
{
    co_await While([this] { return _isPlayerOn && !HasAny(ItemType::Money); });
    if (_isPlayerOn && IsTargetOpen() && RemainingCost().Get(ItemType::Money) > 0)
        StartRoutine(kTriggerEnter, TriggerEnter());
}

void PayArea::EndRun()
{
    WritePriceText();
    if (_sb != "0")
        Singletons::gameManager->SaveInstanceData();
    // Only a wallet that ran dry under a player who still stands there, with money still to pay, waits for more.
    const bool isDry =
        enterPlayer && _isPlayerOn && RemainingCost().Get(ItemType::Money) > 0 && !HasAny(ItemType::Money);
    // A pad without a claim keeps the player's presence: it ends with the player's leaving.
    if (TakesClaim())
        ReleaseClaim();
    if (isDry)
        StartRoutine(kAwaitMoney, AwaitMoney());
}

float PayArea::Pitch(int remainAtStart, int remaining) const
{
    if (remainAtStart == 0)
        return 2;
    const float rise = static_cast<float>(remainAtStart - remaining) / static_cast<float>(remainAtStart);
    return MyMath::Math::Clamp(rise + 1, 1.0f, 2.0f);
}

void PayArea::PayBill(int remainAtStart)
{
    GameManager& game = *Singletons::gameManager;
    CostMap& cost = RemainingCost();
    cost.GetOrAdd(ItemType::Money) -= 1;
    const int remaining = RemainingOf(cost);
    if (remaining == 0)
        MarkPaid();

    const auto now = static_cast<float>(Time::Now());
    if (now - createMoneyTimer > createMoneyTime || remaining <= kAlwaysShownUnits)
    {
        createMoneyTimer = now;
        Singletons::soundManager->PlayFX(SoundId::GaugeMoneyFill, Pitch(remainAtStart, remaining));
        HapticTap::Light();
        Object& bill = Singletons::objectPoolManager->PopFromPool(ItemType::Money);
        Tweens::Kill(bill);
        bill.SetParent(nullptr);
        bill.SetPosition(game.Player().Transform().Position() + kUp * kFlightRaise);
        Item& item = *bill.Get<Item>();
        const Ref<Item> flown = &item;
        item.Parabola(Transform().Position() + kUp * kFlightRaise, kFlightSeconds, kFlightHeight,
                      [this, flown, remaining] { Land(*flown, remaining, LastUnit::Bill); });
    }

    // A part bill pays a whole one; the wallet stops at 0.
    game.AddMoney(-int64_t{game.CurStageData().MoneyUnit()});
    game.ItemChange.Raise();
}

void PayArea::PayItem(ItemType kind, int remainAtStart)
{
    GameManager& game = *Singletons::gameManager;
    ::Player& player = game.Player();
    List<Ref<Item>>& stack = player.GetItems();
    if (stack.IsEmpty() || !stack.Last() || stack.Last()->itemType != kind)
        return;

    CostMap& cost = RemainingCost();
    cost.GetOrAdd(kind) -= 1;
    const int remaining = RemainingOf(cost);
    if (remaining == 0)
        MarkPaid();

    const Ref<Item> top = stack.Last();
    Object& object = top->Owner();
    const auto now = static_cast<float>(Time::Now());
    if (now - createMoneyTimer > createMoneyTime || remaining <= kAlwaysShownUnits)
    {
        createMoneyTimer = now;
        Singletons::soundManager->PlayFX(SoundId::GaugeFill, Pitch(remainAtStart, remaining));
        HapticTap::Light();
        object.SetLocalRotation(kNoRotation);
        object.SetParent(nullptr);
        Tweens::Kill(object);
        top->Parabola(Transform().Position() + kUp * kFlightRaise, kFlightSeconds, kFlightHeight,
                      [this, top, remaining] { Land(*top, remaining, LastUnit::Item); });
    }
    else
    {
        Singletons::objectPoolManager->PushToPool(kind, object);
    }

    if (int* carried = game.ItemCount().Find(kind))
        --*carried;
    game.ItemChange.Raise();
    stack.RemoveAt(stack.Count() - 1);
    player.ItemReposition(0);
    game.ItemCountInit();
}

void PayArea::MarkPaid()
{
    _isFinishPending = true;
    if (FinishesWhenPaid())
    {
        Finish();
        Singletons::gameManager->SaveInstanceData();
    }
}

void PayArea::Land(Item& item, int remaining, LastUnit unit)
{
    WritePriceText();
    Singletons::objectPoolManager->PushToPool(item.itemType, item.Owner());
    if (remaining == 0 && _isFinishPending)
    {
        Finish();
        Singletons::gameManager->SaveInstanceData();
    }

    const int total = TotalPrice();
    const float share = total == 0 ? 1 : static_cast<float>(total - remaining) / static_cast<float>(total);
    // A pad without a gauge completes on its own clock.
    const Tween fill = slide ? Tweens::Scale(*slide, Axis::Y, GaugeMax() * share, kGaugeSeconds)
                             : Tweens::Value(*this, 0, 1, kGaugeSeconds, [](float) {});
    fill.OnComplete([this, remaining, unit] {
        // A pad hidden meanwhile (by a stage change) is finished by the restore of its stage.
        if (remaining == 0 && Owner().IsActiveInScene())
            CompletionStep(unit);
    });
}

void PayArea::Finish()
{
    if (!std::exchange(_isFinishPending, false))
        return;
    FinishingStep();
}

void PayArea::VisitWithCamera(Vec3 target, Callback<> afterMove)
{
    _afterMove = std::move(afterMove);
    if (!IsFollowingMode())
    {
        RunAfterMove();
        return;
    }
    FollowCamera& camera = *Singletons::followCamera;
    Tweens::Move(camera.ThisTransform(), target + camera.Offset(), kCameraSeconds).OnComplete([this] {
        RunAfterMove();
        FollowCamera& follow = *Singletons::followCamera;
        const Vec3 back = Singletons::gameManager->Player().Transform().Position() + follow.Offset();
        Tweens::Move(follow.ThisTransform(), back, kCameraSeconds).SetDelay(kCameraHoldSeconds).OnComplete([] {
            Singletons::followCamera->following = true;
        });
    });
    // The camera's tweens may be killed by another camera move; the pad's own clock keeps the step.
    Tweens::Value(*this, 0, 1, kCameraSeconds, [](float) {}).OnComplete([this] { RunAfterMove(); });
}

void PayArea::RunAfterMove()
{
    if (const Callback<> step = std::move(_afterMove))
        step();
}
