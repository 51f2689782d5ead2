#pragma once

#include "engine/device/http_client.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>

namespace Platform
{

/// One form post as libcurl needs it. It keeps its promise: if it goes unfinished, the response says so.
class CurlTransfer
{
public:
    CurlTransfer(const std::string& url, const Engine::HttpForm& form, std::chrono::milliseconds timeout);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    std::future<Engine::HttpResponse> Response() { return _promise.get_future(); }

    CURL* Handle() const { return _handle.get(); }
    /// False if libcurl refused part of the set-up. Such a transfer must not run: it may lack a safeguard.
    bool IsReady() const { return _setUp == CURLE_OK; }

    /// The response is handed over when the transfer is destroyed.
    void Finish(CURLcode result);

private:
    static size_t Receive(const char* bytes, size_t size, size_t count, void* transfer);

    template <class Value>
    void Set(CURLoption option, Value value);
    void Check(CURLcode result);
    void SetEncodedBody(const Engine::HttpForm& form);
    void SetMultipartBody(const Engine::HttpForm& form);

    std::promise<Engine::HttpResponse> _promise;
    Engine::HttpResponse _response{.error = "the request was given up"};
    CURLcode _setUp = CURLE_OK;
    std::unique_ptr<curl_mime, void (*)(curl_mime*)> _parts{nullptr, curl_mime_free};
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{curl_easy_init(), curl_easy_cleanup};
};

} // namespace Platform
