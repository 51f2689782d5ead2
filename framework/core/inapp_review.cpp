/*
 * Runs the store's two-step rating flow: it requests review information, then launches the dialog
 * with it. Each step continues in a callback, and outcomes go to the log alone. The analytics
 * event is sent before the store is looked up, so it counts attempts rather than dialogs shown.
 */
#include "framework/core/inapp_review.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "framework/analytics/analytics_sender.h"
#include "framework/sdk/services.h"
#include "framework/sdk/store_review.h"

namespace Quillet::Core
{
namespace
{

using Sdk::StoreReview;

// The completion line is logged for every outcome; a launching error adds a second line.
void OnLaunched(StoreReview::ErrorCode error)
{
    Engine::Log::Info("Review - LaunchReviewFlow - complete");
    if (error == StoreReview::ErrorCode::ErrorLaunchingFlow)
        Engine::Log::Info("Review - LaunchReviewFlow - ErrorLaunchingFlow");
}

} // namespace

void InappReview::Show()
{
    AnalyticsV2::AnalyticsSender::CustomEvent().SendCustomEvent("prompt_ratings");

    Engine::Log::Info("Review - Request");
    StoreReview* review = Sdk::Services::Current().review;
    Engine::Log::Info("Review - Wait");
    if (!review)
    {
        // A device without the store.
        Engine::Log::Info("Review - Complete");
        Engine::Log::Info("Review - ErrorCode : ${}", Engine::EnumName(StoreReview::ErrorCode::StoreNotFound));
        return;
    }
    // The callback holds the bare `review` pointer, so the service must outlive the request. The
    // information is used only when the request succeeded.
    review->RequestReviewFlow([review](StoreReview::ErrorCode error, const StoreReview::ReviewInfo& info) {
        Engine::Log::Info("Review - Complete");
        if (error != StoreReview::ErrorCode::NoError)
        {
            Engine::Log::Info("Review - ErrorCode : ${}", Engine::EnumName(error));
            return;
        }
        Engine::Log::Info("Review - LaunchReviewFlow");
        review->LaunchReviewFlow(info, OnLaunched);
    });
}

} // namespace Quillet::Core
