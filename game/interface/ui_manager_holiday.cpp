// The holiday decoration offer: a HUD button and a popup, each with a countdown to the offer's end, and the ad that
// dresses the current cafe in its second decoration.
#include "engine/canvas/label.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/interface/ui_manager.h"
#include "game/interface/ui_objects.h"

#include <fmt/format.h>

#include <chrono>
#include <iterator>
#include <memory>

using namespace Engine;
using UIObjects::SetShown;

namespace
{

/// The offer ends at the start of this day, in the device's own time.
constexpr std::chrono::local_days kChristmasEnd{std::chrono::year{2023} / std::chrono::February / 1};
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3'600;
constexpr int64_t kSecondsPerDay = 86'400;

} // namespace

double UIManager::ChristmasRemainingSeconds()
{
    const std::chrono::duration<double> left = kChristmasEnd - Time::Local();
    return std::max(left.count(), 0.0);
}

void UIManager::WriteChristmasCountdown(std::string& text, double remaining)
{
    // The last frame's step can take the time past the end; it then reads zero, never a negative time.
    const auto left = static_cast<int64_t>(std::max(remaining, 0.0));
    auto out = std::back_inserter(text);
    if (left < kSecondsPerHour)
    {
        const int64_t minutes = left / kSecondsPerMinute;
        fmt::format_to(out, "{}:{}", minutes, left - kSecondsPerMinute * minutes);
    }
    else if (left < kSecondsPerDay)
    {
        const int64_t hours = left / kSecondsPerHour;
        fmt::format_to(out, "{}h{}m", hours, (left - kSecondsPerHour * hours) / kSecondsPerMinute);
    }
    else
    {
        const int64_t days = left / kSecondsPerDay;
        fmt::format_to(out, "{}d {}h", days, (left - kSecondsPerDay * days) / kSecondsPerHour);
    }
}

void UIManager::StartChristmasCountdown(const Ref<Label>& label, bool isPopup)
{
    const double seconds = ChristmasRemainingSeconds();
    auto remaining = std::make_shared<double>(seconds);
    const Ref<UIManager> self = this;
    Tweens::Value(*this, 0, 1, static_cast<float>(seconds), [](float) {})
        .SetEase(Ease::Linear)
        .OnUpdate([self, label, remaining] {
            if (!self)
                return;
            *remaining -= Time::SmoothDelta();
            self->_sb.clear();
            WriteChristmasCountdown(self->_sb, *remaining);
            if (label)
                label->SetText(self->_sb);
        })
        .OnComplete([self, isPopup] {
            if (!self)
                return;
            if (isPopup)
                self->ChristmasDecorationUIClose();
            else
                SetShown(self->christmasSkinADButton, false);
        });
}

void UIManager::SetChrismasSkinButton()
{
    const GameManager& game = *Singletons::gameManager;
    if (game.StageDecoration() != 0 || game.CurStageData().stageDecorations.Count() <= 1)
    {
        SetShown(christmasSkinADButton, false);
        return;
    }
    SetShown(christmasSkinADButton, true);
    // A countdown from an earlier call runs on: they all end at the same moment and write the same label.
    StartChristmasCountdown(christmasSkinADTimeText, false);
}

void UIManager::ChristmasDecorationUIOpen()
{
    SetShown(christmasSkinADUI, true);
    StartChristmasCountdown(christmasSkinADUITimeText, true);
}

void UIManager::ChristmasDecorationUIClose()
{
    SetShown(christmasSkinADUI, false);
}

void UIManager::ChristmasDecorationAD()
{
    OfferRewardedAd(
        Quillet::Common::AdsHelper::EPlacement::christmas_ui,
        [this] {
            Singletons::gameManager->DecorationChange(1);
            SetShown(christmasSkinADButton, false);
        },
        [this] { ChristmasDecorationUIClose(); });
}
