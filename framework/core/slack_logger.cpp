/*
 * Reports logged errors to a chat channel, with a screenshot in the message's thread.
 * `SendToRemote` decides once whether reporting is on, drops errors already reported, and starts
 * `Upload` on the runner component. `Upload` posts the text, takes the message's timestamp from
 * the answer, captures the screen to a file and sends that as a reply. Since errors enter from the
 * log itself, trouble in here is logged as a warning, which keeps a failed report from causing
 * another.
 */
#include "framework/core/slack_logger.h"

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/http.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "framework/core/build_setting.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

namespace Quillet::Core
{
namespace
{

using BuildTools::BuildSetting;

// The limit counts bytes and leaves out the dots: with 5, "abcdefgh" becomes "abcde...", 8 bytes
// long.
std::string Shortened(std::string_view text, size_t most)
{
    return text.size() <= most ? std::string(text) : std::string(text.substr(0, most)) + "...";
}

/// The host's name alone, from "https://name:port/path" or "name/path".
std::string_view HostName(std::string_view url)
{
    // The scheme must go first, or its own colon and slashes would be taken for the port and the
    // path.
    if (const size_t scheme = url.find("://"); scheme != std::string_view::npos)
        url.remove_prefix(scheme + 3);
    url = url.substr(0, url.find('/'));
    // An IPv6 address has colons of its own, so it is cut at the bracket: "[::1]:80" gives
    // "[::1]". With no closing bracket the sum wraps to 0 and the name is empty, which matches no
    // local host.
    if (url.starts_with('['))
        return url.substr(0, url.find(']') + 1);
    return url.substr(0, url.find(':'));
}

/// Plain http would carry the bot token in the clear; it is let through only to this machine itself.
bool IsSafeHost(std::string_view host)
{
    if (!host.starts_with("http://"))
        return true;
    const std::string_view name = HostName(host);
    // An address, not a name that merely begins so.
    const bool isAddress = std::ranges::all_of(name, [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
    return name == "localhost" || name == "[::1]" || (isAddress && name.starts_with("127."));
}

} // namespace

void SlackLoggerSetting::Fields(Engine::FieldList& fields)
{
    fields("host", host);
    fields("botToken", botToken);
    fields("productName", productName);
}

SlackLogger::SlackLogger(Engine::Component& runner) : _runner(&runner) {}

void SlackLogger::SetupAdditionalData(std::string inTitle, std::string inContents)
{
    // Entries are only ever added, and each later report carries all of them, after the exception
    // and the call stack.
    _additionalDataList.push_back({"5040ff", std::move(inTitle), std::move(inContents)});
}

std::string SlackLogger::Url(std::string_view path) const
{
    std::string host = _setting.host;
    // The path brings its own slash, so those at the end of the host are dropped to avoid a double
    // one.
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    const bool hasScheme = host.starts_with("http://") || host.starts_with("https://");
    return (hasScheme ? "" : "https://") + host + std::string(path);
}

void SlackLogger::SendToRemote(std::string_view inCondition, std::string_view inStackTrace)
{
    // `_enabled` has three states: unset until the first error, then true or false for the life of
    // this logger. Settings changed after that are not seen.
    if (!_enabled)
    {
        // This runs inside the log: a broken settings file must not throw out of it.
        try
        {
            if (const Engine::Asset<SlackLoggerSetting> setting =
                    Engine::Resources::Find<SlackLoggerSetting>(SlackLoggerSetting::kResourcePath))
                _setting = *setting;
            else
                Engine::Log::Warning("[SlackLogger] there are no reporter settings; errors are not sent");
        }
        catch (const std::exception& error)
        {
            Engine::Log::Warning("[SlackLogger] the reporter settings cannot be read; errors are not sent: {}",
                                 error.what());
        }
        // A channel, a host and a token are all needed. When the settings were missing or
        // unreadable, `_setting` keeps the values it had, and this test decides on those.
        _enabled = !BuildSetting::SLACK().empty() && !_setting.host.empty() && !_setting.botToken.empty();
        if (*_enabled && !IsSafeHost(_setting.host))
        {
            Engine::Log::Warning("[SlackLogger] the chat host takes plain http; errors are not sent");
            _enabled = false;
        }
    }
    if (!*_enabled)
        return;

    // The log names a place only for what it caught, and a plain error has no stack at all: the words go into the
    // key too, or the first plain error of a run would keep every later one from being told.
    const size_t hash = std::hash<std::string>()(std::string(inCondition) + '\n' + std::string(inStackTrace));
    if (std::ranges::find(_reportHashValue, hash) != _reportHashValue.end())
        return;
    // Remembered before the upload begins, so a repeat that arrives while the first is under way
    // is dropped. It also means that a failed report is not tried again.
    _reportHashValue.push_back(hash);
    // The views may end with this call while the routine runs on for many frames, so it gets
    // strings of its own.
    if (_runner)
        _runner->StartRoutine(Upload(std::string(inCondition), std::string(inStackTrace)));
}

std::string SlackLogger::Loggable(std::string_view answer) const
{
    // A host may echo what it was sent; the token stays out of the log all the same.
    std::string text(answer);
    // An empty token is skipped, as an empty search text is found at every position and the loop
    // would not end.
    if (const std::string& token = _setting.botToken; !token.empty())
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at))
            text.replace(at, token.size(), "(token)");
    // Shortened only after the replacement; the other way round, the cut could fall inside the
    // token and leave its first part in the log.
    return Shortened(text, kLoggedResponse);
}

Engine::Routine SlackLogger::Upload(std::string condition, std::string stackTrace)
{
    nlohmann::json attachments = nlohmann::json::array();
    // These two come first in every report, ahead of the additional data.
    attachments.push_back({{"color", "ff5040"}, {"title", "Exception type"}, {"text", condition}});
    attachments.push_back({{"color", "50ff40"}, {"title", "Callstack"}, {"text", stackTrace}});
    for (const Attachment& data : _additionalDataList)
        attachments.push_back({{"color", data.color}, {"title", data.title}, {"text", data.text}});

    const std::string channel = BuildSetting::SLACK();
    const std::string icon = ":" + BuildSetting::CODE() + ":";
    const std::string text =
        "Exception Occured : " + _os + " v" + Engine::Device::Facts().version + " " + _setting.productName;

    Engine::HttpForm message;
    message.fields.Set("token", _setting.botToken);
    message.fields.Set("channel", channel);
    message.fields.Set("text", text);
    // The form carries plain text fields, so the array travels as one string of JSON.
    message.fields.Set("attachments", attachments.dump());
    message.fields.Set("icon_emoji", icon);
    message.fields.Set("username", _setting.productName);
    const Engine::HttpRequest posted = Engine::Http::Post(Url(kMessagePath), message);
    // The routine sleeps here until the request is over. `posted` lives in the routine's frame, so
    // the reference in the condition stays valid through the wait.
    co_await Engine::Until([&posted] { return posted.IsDone(); });

    const Engine::HttpResponse& answer = posted.Response();
    // A warning, not an error: an error would be reported in turn.
    if (!answer.error.empty())
    {
        Engine::Log::Warning("[SlackLogger] the report was not posted: {}", Loggable(answer.error));
        co_return;
    }
    // An empty answer is logged as "ERROR" and ends the report, as there is no message to attach a
    // screenshot to.
    Engine::Log::Info("[SlackLogger] {}", answer.text.empty() ? "ERROR" : Loggable(answer.text));
    if (answer.text.empty())
        co_return;
    std::string threadTs;
    {
        // With exceptions turned off, text that is not JSON gives a discarded value, which is no
        // object, and so leads to the warning below. The block also frees the parsed answer before
        // the long waits.
        const nlohmann::json parsed = nlohmann::json::parse(answer.text, nullptr, false);
        const auto ts = parsed.is_object() ? parsed.find("ts") : parsed.end();
        // Only a string is taken: {"ts": "12.5"} gives "12.5", while the number 12.5 leaves the
        // name empty.
        if (parsed.is_object() && ts != parsed.end() && ts->is_string())
            threadTs = ts->get<std::string>();
    }
    if (threadTs.empty())
    {
        Engine::Log::Warning("[SlackLogger] the chat host's answer names no message: {}", Loggable(answer.text));
        co_return;
    }

    // Capturing waits for the end of the frame, when the picture is completely drawn. The screen
    // is thus the one after the answer came, not the one at the moment of the error.
    co_await Engine::EndOfFrame();
    std::optional<Engine::Image> screen = Engine::Graphics::CaptureScreen();
    co_await Engine::EndOfFrame();
    // An empty capture is not written, and a failed write only warns; the routine goes on in both
    // cases.
    if (!screen->IsEmpty())
        if (const Engine::FileResult written = Engine::Files::Write(kScreenshotFile, screen->EncodePng()); !written)
            Engine::Log::Warning("[SlackLogger] the screenshot was not kept: {}", written.error);
    // The pixels are let go before the wait for the upload.
    screen.reset();

    co_await Engine::Seconds(kUploadDelay);
    // The file is looked up again after the delay, and the report ends quietly as text alone if it
    // is gone or cannot be read.
    if (!Engine::Files::Exists(kScreenshotFile))
        co_return;
    Engine::FileResult file = Engine::Files::Read(kScreenshotFile);
    if (!file)
        co_return;
    Engine::HttpForm upload;
    upload.fields.Set("token", _setting.botToken);
    // Ties the picture to the message posted above, so it appears as a reply in that thread.
    upload.fields.Set("thread_ts", threadTs);
    upload.fields.Set("channels", channel);
    upload.fields.Set("icon_emoji", icon);
    upload.fields.Set("username", _setting.productName);
    // The content is moved, not copied, so the image is not held twice during the upload.
    upload.files.push_back({"file", "screenshot.png", "image/png", std::move(file.content)});
    const Engine::HttpRequest uploaded = Engine::Http::Post(Url(kUploadPath), upload);
    // The wait keeps `uploaded` alive until the transfer ends; its answer is not looked at.
    co_await Engine::Until([&uploaded] { return uploaded.IsDone(); });
}

} // namespace Quillet::Core
