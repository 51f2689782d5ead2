/*
 * Turns one HTTP form into a configured libcurl handle and gathers the answer. The constructor
 * sets the options and picks a URL-encoded body, or a multipart one if there are files; a refused
 * option is remembered and marks the transfer as not ready. While it runs, libcurl passes the
 * bytes to `Receive`; `Finish` then records status and error, and the destructor fulfils the
 * promise.
 */
#include "platform/network/curl_transfer.h"

#include <fmt/core.h>

namespace Platform
{
namespace
{

/// Bytes. A host that sends more is cut off.
constexpr size_t kLongestResponse = size_t{4} << 20;

std::string PercentEncoded(std::string_view text)
{
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text)
    {
        // A space becomes "%20", and the two UTF-8 bytes of "é" become "%C3%A9". Without the cast
        // to unsigned, a byte above 127 could be formatted as a negative number.
        if (kPlain.find(byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

} // namespace

template <class Value>
void CurlTransfer::Set(CURLoption option, Value value)
{
    Check(curl_easy_setopt(Handle(), option, value));
}

CurlTransfer::CurlTransfer(const std::string& url, const Engine::HttpForm& form, std::chrono::milliseconds timeout)
{
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // A form may hold a token, which is for this host alone.
    Set(CURLOPT_FOLLOWLOCATION, 0L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Keeps libcurl from using signals for timeouts, which do not go well with several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a name server that does not answer.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    // libcurl keeps this address, so the object must stay where it is until the transfer is over.
    Set(CURLOPT_WRITEDATA, this);
    if (form.files.empty())
        SetEncodedBody(form);
    else
        SetMultipartBody(form);
}

CurlTransfer::~CurlTransfer()
{
    // Runs on every path, so the future is answered even if the transfer never started; the error
    // is then the initial one or that of the set-up.
    _promise.set_value(std::move(_response));
}

void CurlTransfer::Finish(CURLcode result)
{
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    // A libcurl failure outranks the status: an answer with status 200 that breaks off halfway is
    // still an error. Otherwise 204 / 100 gives 2 and counts as success, while 302 gives 3 and is
    // reported.
    if (result != CURLE_OK)
        _response.error = curl_easy_strerror(result);
    else
        _response.error = status / 100 == 2 ? "" : fmt::format("the host answered with status {}", status);
}

size_t CurlTransfer::Receive(const char* bytes, size_t size, size_t count, void* transfer)
{
    std::string& text = static_cast<CurlTransfer*>(transfer)->_response.text;
    // Taking fewer bytes than were offered makes libcurl end the transfer with a write error.
    // Exactly 4 MiB still passes.
    if (text.size() + size * count > kLongestResponse)
        return 0;
    text.append(bytes, size * count);
    return size * count;
}

void CurlTransfer::Check(CURLcode result)
{
    if (result == CURLE_OK)
        return;
    // A later success does not reset this, so one refused option is enough to keep the transfer
    // from running.
    _setUp = result;
    _response.error = curl_easy_strerror(result);
}

void CurlTransfer::SetEncodedBody(const Engine::HttpForm& form)
{
    std::string body;
    for (const auto& [name, value] : form.fields)
        body += (body.empty() ? "" : "&") + PercentEncoded(name) + "=" + PercentEncoded(value);
    // libcurl makes its own copy, as `body` ends with this function. Encoding turns a zero byte
    // into "%00", so the C string is never cut short.
    Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
}

void CurlTransfer::SetMultipartBody(const Engine::HttpForm& form)
{
    // The handle only refers to the parts, so they are kept in a member for as long as the
    // transfer lives.
    _parts.reset(curl_mime_init(Handle()));
    const auto addPart = [this](const std::string& name, const std::string& content) {
        curl_mimepart* part = curl_mime_addpart(_parts.get());
        Check(curl_mime_name(part, name.c_str()));
        // The explicit size lets content with zero bytes through whole.
        Check(curl_mime_data(part, content.data(), content.size()));
        return part;
    };
    for (const auto& [name, value] : form.fields)
        addPart(name, value);
    for (const Engine::HttpFilePart& file : form.files)
    {
        curl_mimepart* part = addPart(file.field, file.content);
        Check(curl_mime_filename(part, file.fileName.c_str()));
        Check(curl_mime_type(part, file.type.c_str()));
    }
    Set(CURLOPT_MIMEPOST, _parts.get());
}

} // namespace Platform
