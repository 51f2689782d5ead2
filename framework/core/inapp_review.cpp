#include "framework/core/inapp_review.h"

namespace Quillet::Core
{

void InappReview::Show()
{
    // Nothing to ask until a store service is wired in.
}

} // namespace Quillet::Core
