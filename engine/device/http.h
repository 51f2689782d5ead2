#pragma once

#include "engine/core/service.h"
#include "engine/device/http_client.h"

namespace Engine
{

/// A post under way. It goes on if this is dropped.
class HttpRequest
{
public:
    explicit HttpRequest(std::future<HttpResponse> response) : _response(std::move(response)) {}

    bool IsDone() const { return _response.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    const HttpResponse& Response() const
    {
        if (!IsDone())
            throw Error("the request is not done yet");
        return _response.get();
    }

private:
    std::shared_future<HttpResponse> _response;
};

/// Form posts, for routines:
///
///     const HttpRequest request = Http::Post(url, {.fields = {{"text", text}}});
///     co_await Until([&] { return request.IsDone(); });
class Http : public Service<Http>
{
public:
    /// A failure is told in the response and never logged, since errors are what gets posted.
    static HttpRequest Post(const std::string& url, const HttpForm& form)
    {
        if (HttpClient* client = Instance()._client)
            return HttpRequest(client->Post(url, form));
        std::promise<HttpResponse> refusal;
        refusal.set_value({.error = "there is no network"});
        return HttpRequest(refusal.get_future());
    }

    static bool IsNetworkReachable() { return Instance()._client && Instance()._client->IsNetworkReachable(); }

    /// Without a client the device is offline.
    explicit Http(HttpClient* client) : _client(client) {}

private:
    HttpClient* _client;
};

} // namespace Engine
