/*
 * Stands in for an ad network by answering show requests from a timer. Both methods wrap the
 * callback in a lambda and hand it to AnswerLater, a routine on the runner that waits and then
 * calls it.
 */
#include "framework/ads/adapter/editor_adapter.h"

#include "engine/scene/component.h"

namespace Quillet::Ads::Adapter
{
namespace
{

// Takes the answer by value, so the routine owns it across the wait; a reference would dangle once
// the show method returned.
template <class Answer>
Engine::Routine AnswerLater(Answer answer)
{
    co_await Engine::Seconds(EditorAdapter::kAnswerSeconds);
    answer();
}

} // namespace

void EditorAdapter::ShowInterstitial(std::function<void(bool)> callback, const std::string& /*interstitialPlacement*/,
                                     bool /*waitUntilLoaded*/, float /*timeOut*/)
{
    // With the runner gone no routine starts, so no answer comes.
    if (_runner)
        _runner->StartRoutine(AnswerLater([callback = std::move(callback)] {
            if (callback)
                callback(true);
        }));
}

void EditorAdapter::ShowRewardedVideo(std::function<void(AdManager::Code)> callback, const std::string& /*placement*/,
                                      bool /*waitUntilLoaded*/, float /*timeOut*/)
{
    if (_runner)
        _runner->StartRoutine(AnswerLater([callback = std::move(callback)] {
            if (callback)
                callback(AdManager::Code::REWARED);
        }));
}

} // namespace Quillet::Ads::Adapter
