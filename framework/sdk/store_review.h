#pragma once

#include <functional>
#include <string>

namespace Quillet::Sdk
{

/// The store's in-app review service. It answers on the main thread, later.
class StoreReview
{
public:
    enum class ErrorCode
    {
        NoError,
        StoreNotFound,
        InvalidRequest,
        ErrorRequestingFlow,
        ErrorLaunchingFlow,
    };

    /// What a granted request hands to the launch.
    struct ReviewInfo
    {
        std::string id;
    };

    virtual ~StoreReview() = default;

    virtual void RequestReviewFlow(std::function<void(ErrorCode error, const ReviewInfo& info)> done) = 0;
    /// Whether the dialog shows is the store's decision; the answer does not tell.
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ErrorCode error)> done) = 0;
};

} // namespace Quillet::Sdk
