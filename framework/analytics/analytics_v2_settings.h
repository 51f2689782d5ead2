#pragma once

#include <string>
#include <string_view>

namespace Engine
{
class FieldList;
}

namespace Quillet::Core::AnalyticsV2
{

/// How the analytics service reports stages, as the designers set it ("settings/Quillet/AnalyticsV2Settings.json").
class AnalyticsV2Settings
{
public:
    static constexpr std::string_view kFolder = "settings";
    static constexpr std::string_view kResourcePath = "Quillet/AnalyticsV2Settings";

    /// The texts of stage events.
    struct StageSettingsRecord
    {
        const std::string& Prefix_World() const { return _prefix_world; }
        const std::string& Prefix_Stage() const { return _prefix_stage; }
        /// The types that typed stage events must carry to reach the attribution service.
        const std::string& AdjustKey_World() const { return _adjust_world; }
        const std::string& AdjustKey_Stage() const { return _adjust_stage; }

        void Fields(Engine::FieldList& fields);

        std::string _prefix_world = "world";
        std::string _prefix_stage = "stage";
        std::string _adjust_world = "world";
        std::string _adjust_stage = "stage";
    };

    /// Whether the stage funnel hears the stage events.
    bool UseStageAutoFunnel() const { return _useStageAutoFunnel; }
    /// The highest stage number that the stage funnel reports.
    int AutoFunnelLastStage() const { return _autoFunnelLastStage; }
    const StageSettingsRecord& StageSettings() const { return _stageSetting; }

    void Fields(Engine::FieldList& fields);

private:
    bool _useLog = true;
    bool _useStageAutoFunnel = true;
    int _autoFunnelLastStage = 5;
    StageSettingsRecord _stageSetting;
};

} // namespace Quillet::Core::AnalyticsV2
