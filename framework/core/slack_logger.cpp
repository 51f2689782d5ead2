#include "framework/core/slack_logger.h"

namespace Quillet::Core
{

void SlackLogger::AddAdditionalData(std::string name, std::string value)
{
    _additional.emplace_back(std::move(name), std::move(value));
}

void SlackLogger::SendToRemote(std::string_view /*condition*/, std::string_view /*stackTrace*/)
{
    // Posting comes with the reporter's own settings; this build has no channel to post to.
}

} // namespace Quillet::Core
