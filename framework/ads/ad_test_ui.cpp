/*
 * Runs a single ad test panel by hand. Create copies a scene template and keeps the copy's
 * component in the file-wide reference `it`, which marks the panel as open until OnClose or
 * OnDestroy clears it. Awake ties the buttons to the On... handlers, which write the call they are
 * about to make to the log label and then call AdManager. Full-screen ads answer later through
 * callbacks, which append their result to the same label if the panel still exists.
 */
#include "framework/ads/ad_test_ui.h"

#include "engine/assets/fields.h"
#include "engine/assets/scene_reader.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/ads/ad_manager.h"

#include <fmt/core.h>

namespace Quillet::Ads
{
namespace
{

Engine::Ref<AdTestUI> it;

} // namespace

void AdTestUI::Create()
{
    if (it)
        return;
    const Engine::Ref<Engine::Object> original = Engine::SceneReader::FindTemplate(kTemplate);
    if (!original)
    {
        Engine::Log::Error("[AdTestUI.Create] the panel's template is missing");
        return;
    }
    Engine::Object& copy = Engine::Scene::Instantiate(*original);
    it = copy.Get<AdTestUI>();
    // The copy already exists in the scene by now, so one without the component is destroyed again
    // rather than left behind with nothing pointing to it.
    if (!it)
    {
        copy.Destroy();
        Engine::Log::Error("[AdTestUI.Create] the panel's template has no AdTestUI");
    }
}

bool AdTestUI::IsOpen()
{
    return static_cast<bool>(it);
}

Engine::Ref<AdTestUI> AdTestUI::Current()
{
    return it;
}

void AdTestUI::Fields(Engine::FieldList& fields)
{
    fields("log", _log);
    fields("showBanner", _showBanner);
    fields("hideBanner", _hideBanner);
    fields("showInterstitial", _showInterstitial);
    fields("showRewardVideo", _showRewardVideo);
    fields("clearLog", _clearLog);
    fields("close", _close);
}

void AdTestUI::Awake()
{
    // A button the template leaves unset is skipped, so a panel with fewer buttons still works.
    const auto bind = [this](const Engine::Ref<Engine::Button>& button, void (AdTestUI::*operation)()) {
        if (button)
            button->Clicked.Subscribe(*this, [this, operation] { (this->*operation)(); });
    };
    bind(_showBanner, &AdTestUI::OnShowBanner);
    bind(_hideBanner, &AdTestUI::OnHideBanner);
    bind(_showInterstitial, &AdTestUI::OnShowInterstitial);
    bind(_showRewardVideo, &AdTestUI::OnShowRewardVideo);
    bind(_clearLog, &AdTestUI::OnClearLog);
    bind(_close, &AdTestUI::OnClose);
}

void AdTestUI::Start()
{
    Owner().MakePersistent();
}

void AdTestUI::OnDestroy()
{
    // Clears the reference only if it still points to this panel, so the late end of an old panel
    // cannot wipe a newer one.
    if (it.Get() == this)
        it = nullptr;
}

void AdTestUI::AppendLog(std::string_view text)
{
    // The line break goes in front, so the first line after a clear follows an empty one: "" plus
    // "A" gives "\nA".
    if (_log)
        _log->SetText(fmt::format("{}\n{}", _log->Text(), text));
}

const std::string& AdTestUI::LogText() const
{
    // The method returns a reference, so the empty text for a missing label must outlive the call.
    static const std::string kNone;
    return _log ? _log->Text() : kNone;
}

void AdTestUI::OnShowBanner()
{
    AppendLog("AdManager.ShowBanner");
    // Unlike the full-screen handlers, this one only notes the disabled state and still passes the
    // call on.
    if (!AdManager::Enable())
        AppendLog("AdManager is disabled");
    AdManager::ShowBanner();
}

void AdTestUI::OnHideBanner()
{
    AppendLog("AdManager.HideBanner");
    AdManager::HideBanner();
}

void AdTestUI::OnShowInterstitial()
{
    AppendLog("AdManager.ShowInterstitial");
    if (!AdManager::Enable())
    {
        AppendLog("AdManager is disabled");
        return;
    }
    if (!AdManager::IsInterstitialReady())
    {
        AppendLog("Interstitial is not ready");
        return;
    }
    // The answer can come after the panel was closed, so the callback holds a checked reference
    // instead of a bare `this`.
    const Engine::Ref<AdTestUI> self = this;
    AdManager::ShowInterstitial(
        [self](bool isShown) {
            if (self)
                self->AppendLog(fmt::format("AdManager.ShowInterstitial.onComplete : {}", isShown ? "True" : "False"));
        },
        "", true);
}

void AdTestUI::OnShowRewardVideo()
{
    AppendLog("AdManager.ShowRewardedVideo");
    if (!AdManager::Enable())
    {
        AppendLog("AdManager is disabled");
        return;
    }
    if (!AdManager::IsRewardedAdReady())
    {
        AppendLog("RewardedVideo is not ready");
        return;
    }
    const Engine::Ref<AdTestUI> self = this;
    AdManager::ShowRewardedVideo(
        [self](AdManager::Code code) {
            if (self)
                self->AppendLog(fmt::format("AdManager.ShowRewardedVideo.onComplete : {}", AdManager::NameOf(code)));
        },
        "", true, 5);
}

void AdTestUI::OnClearLog()
{
    if (_log)
        _log->SetText("");
}

void AdTestUI::OnClose()
{
    // Cleared before the destruction, so IsOpen is false at once and Create can open a new panel
    // without waiting for OnDestroy.
    if (it.Get() == this)
        it = nullptr;
    Owner().Destroy();
}

} // namespace Quillet::Ads
