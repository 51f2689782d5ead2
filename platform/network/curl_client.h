#pragma once

#include "engine/device/http_client.h"

#include <chrono>
#include <memory>

namespace Platform
{

/// Posts through libcurl, on one thread that the first post starts. Only http and https, with certificates checked and
/// no redirect followed. Destroying it gives up what is under way.
class CurlClient final : public Engine::HttpClient
{
public:
    /// `timeout` is for a whole request.
    explicit CurlClient(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    ~CurlClient() override;

    std::future<Engine::HttpResponse> Post(const std::string& url, const Engine::HttpForm& form) override;
    bool IsNetworkReachable() const override;

private:
    class Worker;

    std::chrono::milliseconds _timeout;
    std::unique_ptr<Worker> _worker;
};

} // namespace Platform
