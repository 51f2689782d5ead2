#pragma once

#include "engine/core/event.h"
#include "engine/device/wall_clock.h"

#include <string>

namespace Quillet::Core
{

struct UserData;

/// The framework's profile of the player, loaded once a run and written on request. Every change marks it dirty;
/// `Save` writes it only then, and it stays dirty until a write has worked.
class User
{
public:
    /// Loads the record, once.
    static void Init();
    static bool IsInitialize();
    static void Save();
    static bool IsDirty();

    static int Score();
    static void SetScore(int value);
    static int LastRanking();
    static void SetLastRanking(int value);
    /// The app analytics service's id of the player.
    static const std::string& FIREBASE_UID();
    static void SetFIREBASE_UID(std::string value);
    static int Color();
    static void SetColor(int value);
    static int Skin();
    static void SetSkin(int value);
    static int Item();
    static void SetItem(int value);
    static int Stage();
    static void SetStage(int value);
    static int AdImpressionCount();
    static void SetAdImpressionCount(int value);
    static int RvImpressionCount();
    static void SetRvImpressionCount(int value);
    static int IsImpressionCount();
    static void SetIsImpressionCount(int value);
    static const std::string& NickName();
    static void SetNickName(std::string value);
    static const std::string& Country();
    static void SetCountry(std::string value);
    static bool IsCountryUnlocked();
    static void SetIsCountryUnlocked(bool value);
    static bool IsRewardShown();
    static void SetIsRewardShown(bool value);

    // Never below 0. A change of coins is raised with the stored value.
    static int Coin();
    static void SetCoin(int value);
    static int RoundCoin();
    static void SetRoundCoin(int value);
    static int Key();
    static void SetKey(int value);
    static Engine::Event<int>& OnChangedCoinEvent();

    /// Not stored.
    static int LastLoseCoin();
    static void SetLastLoseCoin(int value);
    /// When the last interstitial or rewarded ad closed; not stored, and the time of the first load until then.
    static Engine::LocalTime LastAdTime();
    static void SetLastAdTime(Engine::LocalTime time);

    // By skin id from 0. Reading beyond the arrays gives 0 or false; a change there first grows them. A negative id
    // reads the same and changes nothing.
    static int GetSkinCnt(int id);
    static bool IsSkinFound(int id);
    static bool IsSkinUnlocked(int id);
    static void IncreaseSkinCnt(int id, int val);
    static void SetSkinFound(int id, bool found = true);
    static void SetSkinUnlocked(int id, bool unlocked = true);
    static void SetSkinUnlockedAll();

    // By banner id from 0; nothing beyond the arrays. The daily count starts again on another day of the month.
    static int GetBannerCount(int id);
    static int GetDailyBannerCount(int id);
    static void IncreaseBannerCount(int id);
};

} // namespace Quillet::Core
