#pragma once

#include "framework/statics/data.h"

#include <string_view>

namespace Quillet::Statics
{

/// A value that can be tuned from afar. The table gives its starting text; the remote configuration may replace it.
/// Readers turn it into a number with `CollectionExtensions::IntValue`, so a missing value reads as 0.
class RemoteConfig final : public Data
{
public:
    // NOLINTBEGIN(readability-identifier-naming): the keys are the names that the remote service uses.
    /// 0 switches interstitials off.
    static constexpr std::string_view IS_ON = "IS_ON";
    /// A window in seconds and a show count, as "60;2".
    static constexpr std::string_view IS_N_SECSHOW = "IS_N_SECSHOW";
    /// The stage from which interstitials may be shown.
    static constexpr std::string_view IS_START_LV = "IS_START_LV";
    /// Seconds between two interstitials, never below 5.
    static constexpr std::string_view IS_INTERVAL = "IS_INTERVAL";
    static constexpr std::string_view INAPP_REVIEW_APPEAR_LEVEL = "INAPP_REVIEW_APPEAR_LEVEL";
    // NOLINTEND(readability-identifier-naming)

    std::string value;

    void Fields(Util::RecordFields& fields) override
    {
        Data::Fields(fields);
        fields("value", value);
    }
};

} // namespace Quillet::Statics
