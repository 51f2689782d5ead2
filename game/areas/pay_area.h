#pragma once

#include "engine/assets/asset.h"
#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "game/core/cost_map.h"
#include "game/core/item_type.h"
#include "game/core/station_data.h"
#include "game/stations/area.h"

#include <string>
#include <string_view>

namespace Engine
{
class Animator;
class Label;
class Sprite;
} // namespace Engine

class Item;
class Player;

/// A floor pad on which the player buys something by standing on it. It holds the player (one pad at a time), then
/// takes one unit after another, a bill from the wallet or an item off the top of the carried stack, flies it over,
/// lowers the remaining price and fills the gauge; when nothing remains, the pad's own class builds its target.
///
/// What the player can afford, or what remains if that is less, goes in about half a second, and no unit takes
/// longer than a tenth. A pad pays through one routine at a time: a visit that starts while the run of the last one
/// is still waiting out its tick takes over from it. A run that empties the wallet gives the player back; if he still
/// stands there when money lands in it again (the last flights from a pile just left), the pad takes him anew.
class PayArea : public Area
{
public:
    static constexpr float kPaySeconds = 0.5f;
    static constexpr float kLongestUnitSeconds = 0.1f;
    /// The last units of a price always fly, however fast they go.
    static constexpr int kAlwaysShownUnits = 9;
    static constexpr float kFlightSeconds = 0.2f;
    /// The arc's peak, as a share of the flight's length.
    static constexpr float kFlightHeight = 1.5f;
    /// Metres above the player and the pad at which a unit leaves and lands.
    static constexpr float kFlightRaise = 1;
    static constexpr float kGaugeSeconds = 0.1f;
    static constexpr float kDefaultGaugeMax = 1.6f;
    static constexpr float kPopSeconds = 0.25f;
    /// How much a pad grows while the player stands on it, over its own scale.
    static constexpr Engine::Vec3 kPopScale{1.2f, 1, 1.2f};
    /// After waiting for another pad or the loading overlay, the claim comes this much later.
    static constexpr float kClaimSettleSeconds = 0.1f;
    static constexpr float kCameraSeconds = 0.3f;
    static constexpr float kCameraHoldSeconds = 0.7f;

    static constexpr Engine::RoutineName kTriggerEnter = "TriggerEnter";
    static constexpr Engine::RoutineName kAwaitMoney = "AwaitMoney";

    /// The restore entry: `cost` becomes the remaining price (a copy). Nothing remaining finishes the pad silently.
    virtual void SetPrice(const CostMap& cost) = 0;

    void Fields(Engine::FieldList& fields) override;

    /// This pad holds the player.
    bool enterPlayer = false;
    /// The player stands within the pad's trigger, whether or not it holds him.
    bool IsPlayerOn() const { return _isPlayerOn; }
    /// The gauge bar; its local Y scale is the share paid, up to the pad's gauge maximum.
    Engine::Ref<Engine::Object> slide;
    Engine::Ref<Engine::Label> priceText;
    Engine::Ref<Engine::Animator> _appearAnimator;
    /// Game time at which the last unit flew.
    float createMoneyTimer = 0;
    /// Seconds; units that come faster are paid without a flight.
    float createMoneyTime = 0.05f;

protected:
    /// How the last unit was paid.
    enum class LastUnit
    {
        Bill,
        Item,
    };

    // What the pads differ in.
    virtual CostMap& RemainingCost() = 0;
    /// The full price, paid in list order.
    virtual const Engine::List<CostItem>& PriceEntries() const = 0;
    /// The target exists and is not built yet: only then is there anything to pay for.
    virtual bool IsTargetOpen() const = 0;
    /// The target exists and stands, for the check of every frame.
    virtual bool IsTargetStanding() const = 0;
    /// Whether entering already asks for an open target; the station spots ask later.
    virtual bool TestsTargetOnEntry() const { return true; }
    virtual float GaugeMax() const { return kDefaultGaugeMax; }
    virtual Engine::RoutineName PayRoutineName() const { return "Create"; }
    /// The last unit has landed: the guide step out, the funnel event, the grade.
    virtual void FinishingStep() = 0;
    /// Whether the finishing step comes as soon as the last unit is paid, saved at once, rather than at its landing,
    /// so that no save during the flight holds a price paid off but nothing bought.
    virtual bool FinishesWhenPaid() const { return false; }
    /// Whether the pad holds the player while it pays, and waits for other pads and the loading overlay before it
    /// does. A pad that does not is paid into as soon as the player stands on it, and leaves the claim alone.
    virtual bool TakesClaim() const { return true; }
    /// Once the pad holds the player: starts a run of the pad's own in place of the payment, if it has one now.
    virtual bool StartOtherRun() { return false; }
    /// The gauge is full: the guide step in, the build and its show.
    virtual void CompletionStep(LastUnit last) = 0;

    /// The icon of what the pad builds, by sprite name; empty leaves the icon as it is.
    virtual std::string_view IconName() const { return {}; }
    /// Shows `sprite` on the pad's icon, "Face/Icon" in the pad's template, with its upgrade badge if `isUpgrade`;
    /// without a sprite the icon hides. A pad without the icon shows only its price.
    void ShowIcon(const Engine::Asset<Engine::Sprite>& sprite, bool isUpgrade = false);
    /// The icon of the goods `type`.
    static std::string_view IconOf(ItemType type);

    // Shared steps of the pads.
    void WritePriceText();
    /// The pad's gauge at the paid share of its full price.
    void ShowPaidShare();
    void ReleaseClaim();
    bool IsFollowingMode() const;
    /// In following mode, holds the camera for a build's scripted move.
    void HoldCamera() const;
    /// Moves the camera to `target` plus its offset and back to the player, and runs `afterMove` once when it has
    /// arrived, even if something else takes the camera meanwhile. Without following mode `afterMove` runs at once.
    void VisitWithCamera(Engine::Vec3 target, Engine::Callback<> afterMove);
    /// Total of `cost` over the kinds of the full price.
    int RemainingOf(const CostMap& cost) const;
    int TotalPrice() const;
    /// The pad's own scale, as the scene sets it: a pop grows from it and comes back to it, so that a small pad stays
    /// small, and so does its trigger.
    Engine::Vec3 RestScale() const { return _restScale; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnQuit() override;
    void OnTriggerEnter(Engine::Object& other) override;
    void OnTriggerExit(Engine::Object& other) override;

    /// Hides the pad once its target stands.
    void Update() override;

    std::string _sb;

private:
    Engine::Routine TriggerEnter();
    Engine::Routine Pay();
    /// After a run that emptied the wallet: takes the player anew once money is in it, while he stands on the pad.
    Engine::Routine AwaitMoney();
    /// Seconds between units, so that what the player can afford goes in about half a second; also the total
    /// remaining when the run starts, for the rising pitch.
    float PayInterval(int& remainAtStart);
    bool HasAny(ItemType kind) const;
    bool CanPayUnit(ItemType kind);
    void EndRun();
    /// The last unit has been taken.
    void MarkPaid();
    void PayBill(int remainAtStart);
    void PayItem(ItemType kind, int remainAtStart);
    /// The flight of one unit, or its plain arrival when it does not fly.
    void Land(Item& item, int remaining, LastUnit unit);
    /// The finishing step, once per build, at the last landing or before the game closes.
    void Finish();
    void RunAfterMove();
    static bool IsPlayer(const Engine::Object& other);
    float Pitch(int remainAtStart, int remaining) const;

    /// Whom the claim was given to, to give it back even while the scene closes.
    Engine::Ref<Player> _claimedPlayer;
    bool _isFinishPending = false;
    bool _isPlayerOn = false;
    Engine::Vec3 _restScale = Engine::kOne;
    Engine::Callback<> _afterMove;
};
