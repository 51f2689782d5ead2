#pragma once

#include "engine/canvas/controls/button.h"
#include "engine/canvas/label.h"
#include "engine/scene/component.h"

#include <string_view>

namespace Quillet::Ads
{

/// The ad test panel of development builds: buttons that drive the ad service by hand, and a running log. It talks
/// to `AdManager` straight, so its rewarded ad neither silences the game nor reports the game's analytics.
class AdTestUI final : public Engine::Component
{
public:
    static constexpr std::string_view kTemplate = "AdTestUI";

    /// Opens the panel, once at a time.
    static void Create();
    static bool IsOpen();
    /// The open panel, or none.
    static Engine::Ref<AdTestUI> Current();

    void Fields(Engine::FieldList& fields) override;

    void AppendLog(std::string_view text);
    const std::string& LogText() const;

    void OnShowBanner();
    void OnHideBanner();
    void OnShowInterstitial();
    void OnShowRewardVideo();
    void OnClearLog();
    void OnClose();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Label> _log;
    Engine::Ref<Engine::Button> _showBanner;
    Engine::Ref<Engine::Button> _hideBanner;
    Engine::Ref<Engine::Button> _showInterstitial;
    Engine::Ref<Engine::Button> _showRewardVideo;
    Engine::Ref<Engine::Button> _clearLog;
    Engine::Ref<Engine::Button> _close;
};

} // namespace Quillet::Ads
