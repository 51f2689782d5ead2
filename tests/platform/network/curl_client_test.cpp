/*
 * Sends requests through Http and a CurlClient to a small server on the loopback address, which
 * the test's own thread plays step by step. A test posts, takes the request with Receive, sends a
 * reply with Answer and then waits in Await. This only works because the transfer runs beside the
 * test's thread. The world holds a plain pointer to the client, so ReplaceClient has to end the
 * world before the client.
 */
#include "engine/device/http.h"
#include "platform/network/curl_client.h"
#include "tests/support/world_test.h"

#include <netinet/in.h>
#include <unistd.h>

#include <thread>

using namespace Engine;
using namespace std::literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace
{

/// A host on this machine that does nothing until the test tells it to.
class Host
{
public:
    // Binding to port 0 lets the system choose a free port, and getsockname then writes that port
    // into the address for the url. Once listening, the system completes connections by itself, so
    // a client can connect to a host that never accepts.
    Host()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* general = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(_listener, general, size) != 0 || listen(_listener, 4) != 0 ||
            getsockname(_listener, general, &size) != 0)
            throw Error("cannot listen");
        url = fmt::format("http://127.0.0.1:{}/report", ntohs(address.sin_port));
    }

    ~Host()
    {
        close(_caller);
        close(_listener);
    }

    /// Takes the next call, and reads until the request ends with `ending`.
    std::string Receive(std::string_view ending)
    {
        close(_caller);
        _caller = accept(_listener, nullptr, nullptr);
        std::string request;
        // Reads byte by byte to stop at the first place where the text ends with `ending`, so that
        // text must not occur earlier in the request. If it never comes, this waits until the
        // client closes the connection.
        for (char byte = 0; !request.ends_with(ending) && read(_caller, &byte, 1) == 1;)
            request += byte;
        return request;
    }

    // Location names this same host, so a client that followed a 307 would call again and wait for
    // an answer that nobody gives.
    void Answer(int status, std::string_view text) const
    {
        const std::string answer =
            fmt::format("HTTP/1.1 {} X\r\nLocation: {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status,
                        url, text.size(), text);
        EXPECT_EQ(write(_caller, answer.data(), answer.size()), answer.size());
    }

    std::string url;

private:
    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    int _caller = -1;
};

class CurlClientTest : public WorldTest
{
protected:
    // Makes libcurl pass by a proxy set in the environment, which could not reach this host.
    CurlClientTest() { setenv("no_proxy", "*", 1); }

    void Configure(WorldSetup& setup) override { setup.httpClient = client.get(); }

    // The old world goes first, since it still points to the old client. Null leaves the new world
    // without a client.
    void ReplaceClient(std::unique_ptr<Platform::CurlClient> next)
    {
        world.reset();
        client = std::move(next);
        Restart();
    }

    // Takes no Step, so a request has to finish without the frames of the world. There is no time
    // limit here but the client's own.
    static HttpResponse Await(const HttpRequest& request)
    {
        while (!request.IsDone())
            std::this_thread::sleep_for(1ms);
        return request.Response();
    }

    Host host;
    std::unique_ptr<Platform::CurlClient> client = std::make_unique<Platform::CurlClient>(1h);
};

TEST_F(CurlClientTest, FieldsGoEncodedAndInOrderAndOnlySuccessIsNoError)
{
    for (const int status : {200, 307, 500})
    {
        // The value holds a null byte, a plus and a space, which must arrive as %00, %2B and %20.
        // It ends in "end" because Receive waits for that.
        const HttpRequest request = Http::Post(host.url, {.fields = {{"token", "a&b=c"}, {"a text", "é\0+ end"s}}});
        EXPECT_THAT(host.Receive("end"),
                    AllOf(StartsWith("POST /report "), HasSubstr("application/x-www-form-urlencoded"),
                          EndsWith("\r\n\r\ntoken=a%26b%3Dc&a%20text=%C3%A9%00%2B%20end")));
        EXPECT_FALSE(request.IsDone());

        host.Answer(status, R"({"ts": "1"})");
        const HttpResponse response = Await(request);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.text, R"({"ts": "1"})");
        EXPECT_EQ(response.error.empty(), status == 200);
    }
}

TEST_F(CurlClientTest, AFileGoesAsAPartEvenIfTheRequestIsDropped)
{
    // The returned request is dropped at once, yet the whole body has to arrive. The two dashes
    // and the line break close the last boundary.
    Http::Post(host.url, {.fields = {{"token", "abc"}}, .files = {{"file", "shot.png", "image/png", "P\0NG"s}}});
    EXPECT_THAT(host.Receive("--\r\n"),
                AllOf(HasSubstr("multipart/form-data"), HasSubstr("name=\"token\"\r\n\r\nabc\r\n"),
                      HasSubstr("name=\"file\"; filename=\"shot.png\"\r\nContent-Type: image/png\r\n\r\nP\0NG\r\n"s)));
}

TEST_F(CurlClientTest, OtherProtocolsAndASilentHostEndInAnError)
{
    // The file exists and can be read, so an error for its url means that the protocol was
    // refused.
    assets.Write("secret", "mine");
    ReplaceClient(std::make_unique<Platform::CurlClient>(100ms));
    for (const std::string& url : {"file://" + (assets.Path() / "secret").string(), "not a url"s, host.url})
    {
        const HttpResponse response = Await(Http::Post(url, {}));
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.text, "") << url;
    }
}

TEST_F(CurlClientTest, QuittingDoesNotWaitForASilentHost)
{
    const HttpRequest request = Http::Post(host.url, {.fields = {{"text", "end"}}});
    // Once the body is in, the client is waiting for an answer, with an hour to go. Destroying it
    // has to break that off and still give the request an error.
    host.Receive("end");
    ReplaceClient(nullptr);
    EXPECT_NE(request.Response().error, "");

    EXPECT_FALSE(Http::IsNetworkReachable());
    // Without a client the response is there at once, so no Await is needed.
    EXPECT_NE(Http::Post(host.url, {}).Response().error, "");
}

} // namespace
