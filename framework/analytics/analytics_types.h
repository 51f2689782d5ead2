#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillet::Core::AnalyticsV2
{

/// Where an ad failure's code comes from. The name is sent as the failure's platform.
enum class EErrorFromType
{
    Unknown = 0,
    /// From the ad mediation SDK.
    MaxSdk = 1,
};

std::string_view NameOf(EErrorFromType type);

/// Why an ad failed.
class ErrorInfo
{
public:
    ErrorInfo(EErrorFromType fromType, int32_t errorCode, std::string errorStr)
        : _fromType(fromType),
          _errorCode(errorCode),
          _errorStr(std::move(errorStr))
    {
    }

    EErrorFromType ErrorFromType() const { return _fromType; }
    int32_t ErrorCode() const { return _errorCode; }
    const std::string& ErrorStr() const { return _errorStr; }

    friend bool operator==(const ErrorInfo&, const ErrorInfo&) = default;

private:
    EErrorFromType _fromType;
    int32_t _errorCode;
    std::string _errorStr;
};

/// The revenue of one ad impression, in US dollars.
class RevenuePaidInfo
{
public:
    RevenuePaidInfo(std::string networkName, std::string adUnitId, std::string placement, std::string networkPlacement,
                    double revenue)
        : _networkName(std::move(networkName)),
          _adUnitId(std::move(adUnitId)),
          _placement(std::move(placement)),
          _networkPlacement(std::move(networkPlacement)),
          _revenue(revenue)
    {
    }

    const std::string& NetworkName() const { return _networkName; }
    const std::string& AdUnitId() const { return _adUnitId; }
    const std::string& Placement() const { return _placement; }
    const std::string& NetworkPlacement() const { return _networkPlacement; }
    double Revenue() const { return _revenue; }

    friend bool operator==(const RevenuePaidInfo&, const RevenuePaidInfo&) = default;

private:
    std::string _networkName;
    std::string _adUnitId;
    std::string _placement;
    std::string _networkPlacement;
    double _revenue;
};

/// A named value that goes with a custom event or stands as a user property.
template <class T>
struct CustomEventParam
{
    CustomEventParam(std::string name, T value) : Name(std::move(name)), Value(std::move(value)) {}

    std::string Name;
    T Value;

    friend bool operator==(const CustomEventParam&, const CustomEventParam&) = default;
};

using CustomEventStringParam = CustomEventParam<std::string>;
using CustomEventLongParam = CustomEventParam<int64_t>;
using CustomEventDoubleParam = CustomEventParam<double>;

/// The steps of the interstitial pacing funnel, sent by name as custom events.
enum class EInterstitialAdsFunnel
{
    ADFN_ISC_S = 0,
    ADFN_ISC_1_CHECK = 1,
    ADFN_ISC_2_ON = 2,
    ADFN_ISC_3_LV = 3,
    ADFN_ISC_4_INTER = 4,
    ADFN_ISC_5_N_N = 5,
    ADFN_ISC_6_TRY = 6,
    ADFN_ISC_7_CALLBACK = 7,
    ADFN_ISC_8_ID = 8,
    ADFN_ISC_9_READY = 9,
    ADFN_ISC_10_CALL = 10,
    ADFN_ISC_E = 11,
};

std::string_view NameOf(EInterstitialAdsFunnel step);

} // namespace Quillet::Core::AnalyticsV2

namespace Quillet::Core
{

/// The framework's words for placements and items.
class AnalyticsString
{
public:
    // NOLINTNEXTLINE(readability-identifier-naming): sent as it stands
    static constexpr std::string_view COIN = "coin";

    // NOLINTBEGIN(readability-identifier-naming): the names are sent as they stand
    enum class FB_Placement
    {
        flag = 0,
        shopcoin = 1,
        shopopen_cool_ = 2,
        levelend = 3,
        unlock_cool_ = 4,
        levelend_ad3x = 5,
        skinshop = 6,
        levelend_play = 7,
        skinshop_cute = 8,
        random_unlock = 9,
        app_start = 10,
    };

    enum class AD_Placement
    {
        none,
        flag,
        shopcoin,
        shopopen_cool_,
        levelend,
        unlock_cool_,
        treasurebox,
        colorchange,
        levelend_ad3x,
        shop_coin,
        shop_item_,
        shadow_open,
        undo,
        redo,
        skinshop,
        ThemePurchase,
        special_enter,
        magic_mid,
        magic_end,
        bonus_enter,
        jump_daily,
        ThemeUnlock,
        ThemeAdCo,
    };

    enum class ItemType
    {
        buy = 0,
        reward = 1,
        holiday_item = 2,
    };

    enum class ItemID
    {
        LevelEnd,
        RoundEnd,
        LevelendAd3x,
        LevelendAd,
        Shop,
        SkinShop,
        LevelendPlay,
        RandomUnlock,
        TreasureShop,
        BonusGame,
    };
    // NOLINTEND(readability-identifier-naming)
};

} // namespace Quillet::Core
