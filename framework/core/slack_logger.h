#pragma once

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class FieldList;
}

namespace Quillet::Core
{

/// Where the error reporter posts, "settings/Quillet/SlackLoggerSetting.json". The host and the bot token are the
/// deploying team's and empty in the repository; the bot token is a secret that is never logged or shown.
struct SlackLoggerSetting
{
    static constexpr std::string_view kFolder = "settings";
    static constexpr std::string_view kResourcePath = "Quillet/SlackLoggerSetting";

    /// Such as "https://chat.example.com"; without a scheme, https. Plain http only to this machine itself.
    std::string host;
    std::string botToken;
    std::string productName;

    void Fields(Engine::FieldList& fields);
};

/// The error reporter of development builds: it sends each distinct error of the log, with facts about the device,
/// to the team's chat channel, and then a screenshot in the message's thread. Posting runs off the game's thread; a
/// host that is down, slow or answers rubbish is logged as a warning, which is not reported in turn.
class SlackLogger
{
public:
    static constexpr std::string_view kMessagePath = "/api/chat.postMessage";
    static constexpr std::string_view kUploadPath = "/api/files.upload";
    static constexpr std::string_view kScreenshotFile = "screen_shot.png";
    /// Game seconds between the capture and its upload.
    static constexpr float kUploadDelay = 2;
    /// The most of a response that goes into the log.
    static constexpr size_t kLoggedResponse = 400;

    /// The uploads run as routines of `runner`, and end with it.
    explicit SlackLogger(Engine::Component& runner);

    /// A fact that goes with every report.
    void SetupAdditionalData(std::string inTitle, std::string inContents);

    /// Reports one error, once for each distinct pair of words and stack trace; without a channel, host or token
    /// nothing is sent.
    void SendToRemote(std::string_view inCondition, std::string_view inStackTrace);

    /// Unset until the first report.
    std::optional<bool> IsEnabled() const { return _enabled; }
    int ReportCount() const { return static_cast<int>(_reportHashValue.size()); }

private:
    struct Attachment
    {
        std::string color;
        std::string title;
        std::string text;
    };

    Engine::Routine Upload(std::string condition, std::string stackTrace);
    std::string Url(std::string_view path) const;
    /// A response, short and without the token.
    std::string Loggable(std::string_view answer) const;

    Engine::Ref<Engine::Component> _runner;
    std::vector<size_t> _reportHashValue;
    std::vector<Attachment> _additionalDataList;
    std::string _os = "aos";
    std::optional<bool> _enabled;
    SlackLoggerSetting _setting;
};

} // namespace Quillet::Core
