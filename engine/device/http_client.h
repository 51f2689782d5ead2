#pragma once

#include "engine/core/ordered_map.h"

#include <future>
#include <string>
#include <vector>

namespace Engine
{

struct HttpFilePart
{
    std::string field;
    std::string fileName;
    /// Such as "image/png".
    std::string type;
    std::string content;
};

/// Sent in order, the fields first: URL-encoded, or as a multipart body if it has files.
struct HttpForm
{
    OrderedMap<std::string, std::string> fields;
    std::vector<HttpFilePart> files;
};

struct HttpResponse
{
    /// Empty when a whole answer came with a status from 200 to 299.
    std::string error;
    /// 0 when no answer came.
    int status = 0;
    std::string text;
};

class HttpClient
{
public:
    virtual ~HttpClient() = default;

    /// Returns at once. The future always gets a response, and nobody has to wait for it.
    virtual std::future<HttpResponse> Post(const std::string& url, const HttpForm& form) = 0;

    /// Whether the device is on any network. Finding out sends nothing, so a host may still be out of reach.
    virtual bool IsNetworkReachable() const = 0;
};

} // namespace Engine
