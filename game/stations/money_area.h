#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "game/stations/area.h"
#include "game/stations/item_stack.h"
#include "game/stations/player_spot.h"

#include <cstdint>

class Item;
class Player;

/// A pile of bills beside a station or a money pad. Payments drop bills onto it one by one; the player collects them
/// by standing on it, each bill adding its worth to the wallet.
class MoneyArea : public PlayerSpot<Area>
{
public:
    /// Room the pile's list is made with, so that it never grows in play.
    static constexpr int kRoom = 5000;
    /// No pile stands taller than a person, in metres, whatever `layers` says.
    static constexpr float kTallest = 1.9f;
    /// While this many bills or more remain, only one bill a `moneyGetTime` flies; the others go straight into the
    /// wallet.
    static constexpr int kFlyingBills = 10;

    void Fields(Engine::FieldList& fields) override;
    void Check() const override;

    /// Pays `count` bills (before division by `moneyValueOffset`) onto the pile, one every `addMoneyTime`. Bills of
    /// an earlier payment that have not appeared yet are put on the pile at once, so no payment is lost.
    void AddMoneyCount(int count);
    /// Makes the pile hold exactly `count` bills, as restored from a save.
    void SetMoneyCount(int count);
    /// Forgets every bill, lying or still to appear, without giving any back: for a stage change, which gives all
    /// pooled objects back at once and later restores the pile from its record.
    void ClearMoney();
    /// One bill from the pool onto the top of the pile.
    void GetMoney();
    /// Collects the top bill: one of those kept as a number while there are any, else the top one that shows.
    void PickUpMoney();
    /// Puts the collected bills still in the air into the wallet now, for their flights are about to end unlanded.
    void PayFlyingBills();
    /// Drops bills that are gone and lays out the rest.
    void MoneyReposition();

    /// The bills lying on the pile, bottom first.
    Engine::List<Engine::Ref<Item>>& Money() { return _money.Items(); }
    bool IsAddMoney() const { return isAddMoney; }
    /// Bills of the running payment that have not appeared yet.
    int WaitingMoneyCount() const;
    /// What the save keeps: the bills lying here, those kept as a number and those still to appear, at most the
    /// largest count that the save holds.
    int SavedMoneyCount() const;
    /// Bills the pile shows at most: full layers of `raw` by `col`, no taller than `kTallest`.
    int ShownRoom() const;
    /// Currency units that payments have brought to this pile since it was made, whether or not they show yet.
    int64_t ReceivedMoney() const { return _receivedMoney; }
    bool IsActiveTrigger() const { return isActiveTrigger; }

    /// Bills a pile holds when it is made empty.
    int moneyCount = 10;
    /// Bills per unit of a payment are divided by this; a collected bill is worth this many money units.
    int moneyValueOffset = 1;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// One pile or pad at a time holds the player, and none while the loading overlay covers the screen: the
    /// pile waits for them, and looks at neither the camera nor a stage change again.
    Engine::Routine TriggerEnter() override;
    void OnPlayerArrived() override;
    void OnPlayerLeft() override;
    /// Bills still flying to the wallet when the game closes go into it, so that the save keeps them.
    void OnQuit() override;

private:
    Engine::Routine AddMoneyUpdate();
    Engine::Routine PickUpMoneyUpdate();
    /// Lets go of the player who was collecting here, and keeps the wallet.
    void EndCollecting();
    /// Lays bill `index` in its place, on top of its column, and covers the one beneath it.
    void PlaceBill(int index);
    /// Shows bill `index`, if there is one, with only its edges or whole.
    void Cover(int index, bool isCovered);
    /// The bills of the top layer show whole.
    void UncoverTop();
    /// `count` bills onto the pile at once: from the pool while there is room to show them, and beyond it as a number.
    void PutBills(int64_t count);
    /// The bill that flies when one kept as a number is collected: from the pool, where the next bill would lie.
    Item& KeptBill();
    /// Credits at once the bills kept as a number that are due within the frame.
    void CreditDueBills();
    /// Puts `count` bills into the wallet.
    void Credit(int64_t count);
    /// When the pile has been emptied: shows the guide's step again if the player can now pay for its pad.
    void GuideHint();

    ItemStack _money{kRoom};
    /// The player this pile holds while collecting, to let go of if the pile is hidden meanwhile.
    Engine::Ref<Player> _collector;
    /// Bills below this index lie in their places.
    int _laidCount = 0;
    /// Collected bills in the air, worth `moneyValueOffset` each; the wallet gets them as they land.
    int _flyingBills = 0;
    /// Bills beyond those the pile shows; while there are any, it shows all it can.
    int64_t _keptBills = 0;
    /// Height of a bill, known once the pile has taken one; 0 before.
    float _billHeight = 0;
    int64_t _receivedMoney = 0;

protected:
    /// Bills along the pile's forward axis per row, and rows per layer.
    int raw = 4;
    int col = 2;
    /// Layers the pile shows at most. Past them it looks full, and the bills beyond are kept as a number: a pile
    /// that showed every bill would grow without end in an idle cafe, into a tower that hides the counter and the
    /// queue behind it and costs a new object for each bill. Below that every bill shows, so two piles of different
    /// sums look different.
    int layers = 5;
    bool isActiveTrigger = false;
    bool isAddMoney = false;
    int currentAddMoneyCount = 0;
    int addMoneyCount = 0;
    float addMoneyTimer = 0;
    /// Seconds between two bills of a payment.
    float addMoneyTime = 0.05f;
    bool firstAdd = false;
    /// Game time of the last flight while more than `kFlyingBills` remained.
    double moneyGetTimer = 0;
    /// Seconds of game time between two bill flights while `kFlyingBills` or more remain.
    float moneyGetTime = 0.1f;
    /// Seconds between two collected bills.
    float pickUpWaitTime = 0.01f;
    float pickUpWaitMS = 0;
    /// Seconds that collecting a whole pile takes.
    float pickUpTime = 0.5f;
};
