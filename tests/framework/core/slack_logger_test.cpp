// The error reporter against a chat host of our own on this machine.
#include "engine/core/log.h"
#include "engine/device/files.h"
#include "framework/core/app.h"
#include "framework/core/slack_logger.h"
#include "framework/framework_components.h"
#include "platform/files/folder_store.h"
#include "platform/network/curl_client.h"
#include "tests/framework/core/fake_services.h"
#include "tests/support/picture_test.h"

#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

using namespace Engine;
using namespace std::literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace
{

// The smallest scene that brings up the start-up object.
constexpr std::string_view kOneApp = R"([{"name": "App", "components": {"App": {}}}])";
constexpr std::string_view kToken = "test-bot-0000000000001-0000000000002-abcdefghijklmnopqrstuvwx";
// The time stamp that the host gives the message in its answer. It has to come back as "thread_ts"
// in the upload, which proves that the reporter read the answer.
constexpr std::string_view kThread = "1712345678.000100";

/// A chat host on 127.0.0.1 that keeps every request whole and answers in the manner it was made with. It stops
/// when it goes, and answers nobody but this machine.
class ChatHost
{
public:
    enum class Manner
    {
        /// As the chat service does: a message names itself by its time stamp.
        Answers,
        /// Text that is no JSON, and that gives back what it was sent.
        Rubbish,
        /// Reads the request and never answers.
        Silent,
    };

    struct Request
    {
        // Kept as it came, with its letter case and the blank line that ends it.
        std::string head;
        std::string body;
    };

    explicit ChatHost(Manner manner) : _manner(manner)
    {
        // No port is named, so the system picks a free one. getsockname then writes it back into
        // the address, from which the url is made. The thread starts last, when the socket already
        // listens, and a client that connects before the first accept waits in the backlog.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* general = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(_listener, general, size) != 0 || listen(_listener, 8) != 0 ||
            getsockname(_listener, general, &size) != 0)
            throw Error("cannot listen");
        url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }

    ~ChatHost()
    {
        // The thread has to end before the sockets are closed, because it still polls the listener
        // and adds to the callers. Its polls time out after 20 ms, so it soon sees the stop. After
        // the join the callers can be read without a lock.
        _thread.request_stop();
        _thread.join();
        for (const int caller : _callers)
            close(caller);
        close(_listener);
    }

    ChatHost(const ChatHost&) = delete;
    ChatHost& operator=(const ChatHost&) = delete;

    std::vector<Request> Requests() const
    {
        // Hands out a copy made under the lock, because the serving thread may append while a test
        // looks through the list.
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

    std::string url;

private:
    void Serve(const std::stop_token& stop)
    {
        while (!stop.stop_requested())
        {
            pollfd waiting{.fd = _listener, .events = POLLIN};
            // accept alone would block until somebody calls, and the destructor would then wait
            // for the join without end. The timeout lets the loop look at the stop token.
            if (poll(&waiting, 1, 20) != 1)
                continue;
            const int caller = accept(_listener, nullptr, nullptr);
            if (caller < 0)
                continue;
            // Connections stay open until the host goes. A silent host thus looks slow to the
            // client and not closed, so that the client's own time limit has to end the request.
            _callers.push_back(caller);
            Request request = Read(caller, stop);
            const bool isMessage = request.head.find("chat.postMessage") != std::string::npos;
            // Copied now, because the request is moved into the list before the answer is made.
            const std::string echo = request.body;
            {
                // Stored before the answer is sent, so a test may see the request while the client
                // still waits. The lock is held for the append alone and not while reading or
                // writing a socket.
                const std::scoped_lock lock(_mutex);
                _requests.push_back(std::move(request));
            }
            if (_manner == Manner::Silent)
                continue;
            const std::string text = _manner == Manner::Rubbish ? fmt::format("<html>you sent {}</html>", echo)
                                     : isMessage                ? fmt::format(R"({{"ok": true, "ts": "{}"}})", kThread)
                                                                : std::string(R"({"ok": true})");
            // The length tells the client where the body ends although the socket stays open.
            // "Connection: close" keeps it from sending a second request on this connection, from
            // which just one is read.
            const std::string answer =
                fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", text.size(), text);
            EXPECT_EQ(write(caller, answer.data(), answer.size()), static_cast<ssize_t>(answer.size()));
        }
    }

    /// The head, then as much of the body as it announces; a request that asks to go on is told so.
    static Request Read(int caller, const std::stop_token& stop)
    {
        Request request;
        std::string received;
        size_t bodyStart = std::string::npos;
        size_t length = 0;
        char buffer[4096];
        while (!stop.stop_requested())
        {
            // Asked before each read, since the body may have come along with the head. If the
            // blank line is found at 120 and the length is 50, the body starts at 124 and the loop
            // ends at 174 bytes. Without an announced length it ends with the head.
            if (bodyStart != std::string::npos && received.size() >= bodyStart + length)
                break;
            pollfd readable{.fd = caller, .events = POLLIN};
            if (poll(&readable, 1, 20) != 1)
                continue;
            const ssize_t count = read(caller, buffer, sizeof buffer);
            if (count <= 0)
                break;
            received.append(buffer, static_cast<size_t>(count));
            if (bodyStart == std::string::npos)
                if (const size_t end = received.find("\r\n\r\n"); end != std::string::npos)
                {
                    bodyStart = end + 4;
                    std::string head = received.substr(0, end);
                    // Header names may come in any letter case, so a lowered copy is searched and
                    // the received text stays untouched. The lambda takes an unsigned char because
                    // tolower is undefined for negative values.
                    std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
                    // The searched name has 15 characters with its colon. stoul skips the space
                    // after it and stops at the line end.
                    if (const size_t at = head.find("content-length:"); at != std::string::npos)
                        length = std::stoul(head.substr(at + 15));
                    // curl may hold back a larger body until it is told to go on. Without this
                    // reply the request would stall for a while before the body came.
                    if (head.find("expect: 100-continue") != std::string::npos)
                    {
                        constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
                        EXPECT_EQ(write(caller, kGoOn.data(), kGoOn.size()), static_cast<ssize_t>(kGoOn.size()));
                    }
                }
        }
        // The caller left or the host was stopped before the head was whole: what did arrive is
        // kept as the head, with an empty body.
        if (bodyStart == std::string::npos)
            return {received, ""};
        return {received.substr(0, bodyStart), received.substr(bodyStart)};
    }

    Manner _manner;
    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    std::vector<int> _callers;
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    // Declared after what the thread uses, and started in the constructor's body, when the other
    // members are already built.
    std::jthread _thread;
};

/// "a=b%20c&d=e" as its fields, in order.
std::vector<std::pair<std::string, std::string>> DecodeForm(std::string_view body)
{
    const auto decode = [](std::string_view text) {
        std::string plain;
        // In "b%20c" the percent sign is at 1, the digits "20" give 32, a space, and the index
        // skips them. A percent sign with fewer than two characters behind it is kept as it is.
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '%' && i + 2 < text.size())
            {
                plain += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            }
            else
                plain += text[i] == '+' ? ' ' : text[i];
        return plain;
    };
    std::vector<std::pair<std::string, std::string>> fields;
    while (!body.empty())
    {
        // Split before decoding, so that an encoded "&" or "=" inside a value does not cut the
        // field in two.
        const std::string_view pair = body.substr(0, body.find('&'));
        const size_t equals = pair.find('=');
        fields.emplace_back(decode(pair.substr(0, equals)), decode(pair.substr(equals + 1)));
        // Drops the pair and its "&". The last pair has none, so the count is capped at what is
        // left; removing more than that is undefined.
        body.remove_prefix(std::min(body.size(), pair.size() + 1));
    }
    return fields;
}

/// The start-up object of a development build, which reports the errors of its log to the chat host.
class SlackLoggerTest : public PictureTest
{
protected:
    void Configure(WorldSetup& setup) override
    {
        PictureTest::Configure(setup);
        Quillet::AddFrameworkComponents(setup.componentTypes);
        // The world gets plain pointers to members of the fixture. A test that replaces the client
        // has to destroy the world first. The facts below come back in the expected report, such
        // as "v1.4.2" and "Test Phone".
        setup.httpClient = client.get();
        setup.fileStore = &store;
        setup.screenSize = {48, 64};
        setup.facts.version = "1.4.2";
        setup.facts.name = "Test Phone";
        setup.facts.model = "TP-1";
        setup.facts.operatingSystem = "TestOS 3";
    }

    void SetUp() override
    {
        PictureTest::SetUp();
        // curl reads this variable: "*" turns off a proxy set in the environment, which could
        // otherwise take the posts meant for the local host.
        setenv("no_proxy", "*", 1);
        // All that the log prints, also what a listener does not hear, such as what is logged while it listens.
        testing::internal::CaptureStderr();
    }

    void TearDown() override
    {
        // Printed starts a new capture after reading the old one, so one more read is needed to
        // end it. GoogleTest allows a single capture of stderr at a time, and the next SetUp
        // begins its own.
        Printed();
        testing::internal::GetCapturedStderr();
        PictureTest::TearDown();
    }

    const std::string& Printed()
    {
        // Reading ends the capture, so the text is added to what came before and a new capture
        // begins at once. To forget earlier output, call this first and then clear the string;
        // clearing alone would leave the pending text to turn up later.
        printed += testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        return printed;
    }

    /// Starts a development build that posts to `host` in `channel`.
    void StartApp(std::string_view host, std::string_view channel = "dev-errors", std::string_view token = kToken)
    {
        // Both settings files are written before the scene is loaded, so that the new start-up
        // object finds them. The doubled braces are fmt's escape for a single one.
        assets.Write("settings/Quillet/BuildSetting.json",
                     fmt::format(R"({{"_dev": true, "_code": "tablehop", "_slack": "{}"}})", channel));
        assets.Write("settings/Quillet/SlackLoggerSetting.json",
                     fmt::format(R"({{"host": "{}", "botToken": "{}", "productName": "Tablehop"}})", host, token));
        LoadScene(kOneApp);
        Log::SetLevel(LogLevel::Info);
        Step();
    }

    /// Runs frames until `done` holds or ten seconds of real time have gone; says whether it came.
    bool RunUntil(const std::function<bool()>& done)
    {
        // Measured in real time, because the posts go over a real socket while the frames advance
        // game time. The short sleep gives the network threads room. A condition that already
        // holds runs no frame.
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (!done())
        {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            Step();
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    bool HasLogged(std::string_view part) { return Printed().find(part) != std::string::npos; }

    void ExpectNoTokenInTheLog()
    {
        EXPECT_THAT(Printed(), Not(HasSubstr(kToken))) << "the bot token went into the log";
    }

    FakeServices services;
    TempFolder data;
    // Built from the folder's path, so it has to stay declared after the folder.
    Platform::FolderStore store{data.Path()};
    std::unique_ptr<Platform::CurlClient> client = std::make_unique<Platform::CurlClient>(10s);
    std::string printed;
};

TEST_F(SlackLoggerTest, AnErrorGoesOnceAsAMessageWithItsFactsAndThenAsAScreenshotInItsThread)
{
    const ChatHost host(ChatHost::Manner::Answers);
    StartApp(host.url);
    Log::Write({LogLevel::Exception, "the counter broke", "/Cafe/Counter"});
    Log::Write({LogLevel::Exception, "the counter broke", "/Cafe/Counter"});
    // Both lines reach the log; it is the reporter that drops the second.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2));

    // The upload waits two seconds of game time after the message.
    ASSERT_TRUE(RunUntil([&] { return host.Requests().size() >= 2; }));
    // Longer than the two seconds before an upload, so a report of the repeated error would have
    // had time to show up as a third or fourth request.
    RunFor(3);
    const std::vector<ChatHost::Request> requests = host.Requests();
    ASSERT_EQ(requests.size(), 2u) << "the same error again is not reported";

    const ChatHost::Request& message = requests[0];
    EXPECT_THAT(message.head, AllOf(testing::StartsWith("POST /api/chat.postMessage "),
                                    HasSubstr("application/x-www-form-urlencoded")));
    const auto fields = DecodeForm(message.body);
    ASSERT_EQ(fields.size(), 6u);
    const std::vector<std::string> names{"token", "channel", "text", "attachments", "icon_emoji", "username"};
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(fields[i].first, names[i]);
    EXPECT_EQ(fields[0].second, kToken);
    EXPECT_EQ(fields[1].second, "dev-errors");
    EXPECT_EQ(fields[2].second, "Exception Occured : aos v1.4.2 Tablehop");
    EXPECT_EQ(fields[4].second, ":tablehop:");
    EXPECT_EQ(fields[5].second, "Tablehop");
    // The attachments travel as JSON text inside a form field. Comparing them parsed leaves
    // spacing and the order of keys out of it, while the order of the five entries still counts.
    const nlohmann::json attachments = nlohmann::json::parse(fields[3].second);
    const nlohmann::json expected = nlohmann::json::parse(R"json([
        {"color": "ff5040", "title": "Exception type", "text": "the counter broke"},
        {"color": "50ff40", "title": "Callstack", "text": " (in /Cafe/Counter)"},
        {"color": "5040ff", "title": "Device Name", "text": "Test Phone"},
        {"color": "5040ff", "title": "Device Model", "text": "TP-1"},
        {"color": "5040ff", "title": "Operating System", "text": "TestOS 3"}])json");
    EXPECT_EQ(attachments, expected);

    const ChatHost::Request& upload = requests[1];
    EXPECT_THAT(upload.head, AllOf(testing::StartsWith("POST /api/files.upload "), HasSubstr("multipart/form-data")));
    // Each part is matched from its name through the blank line to the end of its value, so a
    // value under the wrong name would not pass.
    for (const auto& [name, value] :
         std::initializer_list<std::pair<std::string_view, std::string_view>>{{"token", kToken},
                                                                              {"thread_ts", kThread},
                                                                              {"channels", "dev-errors"},
                                                                              {"icon_emoji", ":tablehop:"},
                                                                              {"username", "Tablehop"}})
        EXPECT_THAT(upload.body, HasSubstr(fmt::format("name=\"{}\"\r\n\r\n{}\r\n", name, value))) << name;
    EXPECT_THAT(upload.body, HasSubstr("name=\"file\"; filename=\"screenshot.png\"\r\nContent-Type: image/png\r\n\r\n"
                                       "\x89PNG"));
    EXPECT_TRUE(Files::Exists(Quillet::Core::SlackLogger::kScreenshotFile));

    // The same words from another place are another error.
    Log::Write({LogLevel::Error, "the counter broke", "/Cafe/Table"});
    TakeErrors();
    // Two requests from the first error and two from this one, a message and a screenshot each.
    ASSERT_TRUE(RunUntil([&] { return host.Requests().size() >= 4; }));
    ExpectNoTokenInTheLog();
}

TEST_F(SlackLoggerTest, EachDistinctErrorIsReportedOnceWhetherOrNotTheLogNamesItsPlace)
{
    const ChatHost host(ChatHost::Manner::Answers);
    StartApp(host.url);
    // Five lines with three distinct errors: the third repeats the first and the fifth repeats the
    // fourth. The fourth has the words of the second but names a place, so it counts as new.
    const LogLine lines[] = {
        {LogLevel::Error, "the till is out of coins", ""},
        {LogLevel::Error, "the door is stuck", ""},
        {LogLevel::Error, "the till is out of coins", ""},
        {LogLevel::Exception, "the door is stuck", "/Cafe/Door"},
        {LogLevel::Exception, "the door is stuck", "/Cafe/Door"},
    };
    for (const LogLine& line : lines)
        Log::Write(line);
    TakeErrors();

    // Joins the error text and the place of each message, and skips the uploads. A line without a
    // place gives just its words. Field 3 of the form holds the attachments.
    const auto reported = [&host] {
        std::vector<std::string> errors;
        for (const ChatHost::Request& request : host.Requests())
            if (request.head.find("chat.postMessage") != std::string::npos)
            {
                const nlohmann::json attachments = nlohmann::json::parse(DecodeForm(request.body)[3].second);
                errors.push_back(attachments[0]["text"].get<std::string>() + attachments[1]["text"].get<std::string>());
            }
        return errors;
    };
    ASSERT_TRUE(RunUntil([&] { return reported().size() >= 3; }));
    RunFor(3);
    // Compared without order, since the posts run beside the game and may arrive in another order
    // than they were logged.
    EXPECT_THAT(reported(), testing::UnorderedElementsAre("the till is out of coins", "the door is stuck",
                                                          "the door is stuck (in /Cafe/Door)"));
}

TEST_F(SlackLoggerTest, AHostThatIsDownSlowOrTalksRubbishIsLoggedOnceAndTheGamePlaysOn)
{
    struct Case
    {
        std::string_view name;
        std::optional<ChatHost::Manner> manner;
        std::string_view warning;
    };
    const Case cases[] = {
        {"down", std::nullopt, "the report was not posted"},
        {"slow", ChatHost::Manner::Silent, "the report was not posted"},
        {"rubbish", ChatHost::Manner::Rubbish, "names no message"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        std::optional<ChatHost> host;
        std::string url;
        if (each.manner)
        {
            host.emplace(*each.manner);
            url = host->url;
        }
        else
        {
            // A port that was just given back: nobody listens there.
            const ChatHost gone(ChatHost::Manner::Silent);
            url = gone.url;
        }
        // The world holds a plain pointer to the client, so it has to go before the client is
        // replaced. The new client gives up after 300 ms, which keeps the silent case short.
        world.reset();
        client = std::make_unique<Platform::CurlClient>(300ms);
        // Two cases wait for the same warning, so output left from the one before would satisfy
        // the next at once.
        Printed();
        printed.clear();
        StartApp(url);
        // Emptied so that the count below covers this case alone: one entry for the error itself
        // and none for the failed report.
        services.appAnalytics.crashLog.clear();

        Log::Error("the till is out of coins");
        EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
        if (each.manner == ChatHost::Manner::Silent)
        {
            // The posts run beside the game: frames go on while the host keeps its answer. A frame that waited for
            // it would end only when the client gives up, and the warning would then be there.
            ASSERT_TRUE(RunUntil([&] { return !host->Requests().empty(); }));
            for (int frame = 0; frame < 3; ++frame)
                Step();
            EXPECT_FALSE(HasLogged(each.warning)) << "a frame waited for the chat host";
        }
        ASSERT_TRUE(RunUntil([&] { return HasLogged(each.warning); }));
        RunFor(3);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "a failed report is no error in turn";
        EXPECT_EQ(services.appAnalytics.crashLog.size(), 1u);
        if (host)
        {
            // The upload needs the time stamp from the answer to the message, and neither of these
            // hosts gives one.
            EXPECT_EQ(host->Requests().size(), 1u) << "no screenshot and no retry";
        }
        EXPECT_FALSE(Files::Exists(Quillet::Core::SlackLogger::kScreenshotFile));
        // This matters most for the rubbish host, whose answer repeats the posted form with the
        // token in it. A warning that quoted the answer would be caught here.
        ExpectNoTokenInTheLog();
    }
}

TEST_F(SlackLoggerTest, NothingIsSentWithoutAChannelOrATokenNorInTheClearToAnotherMachine)
{
    const ChatHost host(ChatHost::Manner::Answers);
    struct Case
    {
        std::string_view name;
        std::string url;
        std::string_view channel;
        std::string_view token;
    };
    // The first two lack something the reporter needs. The last two would carry the token
    // unencrypted to another machine; the fourth shows that the whole host name has to be compared
    // and not just its beginning.
    const Case cases[] = {
        {"no channel", host.url, "", kToken},
        {"no token", host.url, "dev-errors", ""},
        {"plain http elsewhere", "http://chat.example.com", "dev-errors", kToken},
        {"a name that begins like this machine", "http://127.0.0.1.example.com", "dev-errors", kToken},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        Printed();
        printed.clear();
        StartApp(each.url, each.channel, each.token);
        Log::Error("lost");
        Log::Error("lost again");
        TakeErrors();
        RunFor(1);
        // The warning about plain http is expected exactly for the two cases whose url is not that
        // of the local host.
        EXPECT_EQ(HasLogged("takes plain http"), each.url != host.url);
        EXPECT_FALSE(HasLogged("the report was not posted")) << "nothing was even tried";
    }

    // Settings that cannot be read switch the reporter off, from inside the log, without throwing out of it.
    StartApp(host.url);
    // The file breaks off in the middle of its JSON. The scene is loaded again so that a new
    // start-up object meets it, and no error may be logged before that, while the good settings
    // still hold.
    assets.Write("settings/Quillet/SlackLoggerSetting.json", R"({"host": )");
    LoadScene(kOneApp);
    EXPECT_NO_THROW(Log::Error("lost"));
    TakeErrors();
    RunFor(1);
    EXPECT_TRUE(HasLogged("the reporter settings cannot be read"));
    // One host serves the whole test, so this covers the cases above as well.
    EXPECT_TRUE(host.Requests().empty());
    ExpectNoTokenInTheLog();
}

} // namespace
