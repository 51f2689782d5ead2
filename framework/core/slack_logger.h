#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillet::Core
{

/// The error reporter of development builds: it sends the errors of the log, with facts about the device, to the
/// team's chat channel.
class SlackLogger
{
public:
    /// A fact that goes with every report.
    void AddAdditionalData(std::string name, std::string value);
    const std::vector<std::pair<std::string, std::string>>& AdditionalData() const { return _additional; }

    /// Sends one error; without a channel in the build settings nothing is sent.
    void SendToRemote(std::string_view condition, std::string_view stackTrace);

private:
    std::vector<std::pair<std::string, std::string>> _additional;
};

} // namespace Quillet::Core
