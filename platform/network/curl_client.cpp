/*
 * Carries out HTTP form posts on a background thread and tells whether some network interface
 * leads out of the machine. A post is built on the caller's thread, put on a waiting list under a
 * mutex and picked up by the worker, which moves it to a running list and drives it through
 * libcurl's multi interface. The caller holds a future, which is filled when the transfer is
 * erased from its list.
 */
#include "platform/network/curl_client.h"

#include "platform/network/curl_transfer.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>

namespace Platform
{
namespace
{

/// libcurl wakes the thread sooner whenever there is something to do.
constexpr int kLongestSleepMilliseconds = 60'000;

bool LeadsOut(const ifaddrs& interface)
{
    // The loopback flag is in the mask so that comparing with up and running alone also rules out
    // loopback.
    const unsigned state = interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK);
    if (state != (IFF_UP | IFF_RUNNING) || !interface.ifa_addr)
        return false;
    // Every interface gives itself a link-local address, network or not.
    if (interface.ifa_addr->sa_family == AF_INET6)
        return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr);
    return interface.ifa_addr->sa_family == AF_INET;
}

} // namespace

class CurlClient::Worker
{
public:
    /// A list, because libcurl holds the addresses of the transfers.
    using Transfers = std::list<CurlTransfer>;

    // Splicing moves the list nodes themselves, so the transfers keep their addresses. Without the
    // wakeup a post could lie waiting until the worker's poll times out.
    void Add(Transfers transfers)
    {
        const std::scoped_lock lock(_mutex);
        _waiting.splice(_waiting.end(), transfers);
        curl_multi_wakeup(_multi.get());
    }

private:
    void Run(const std::stop_token& stop)
    {
        // Cuts the poll short on a stop request; otherwise joining the thread could take the whole
        // sleep.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
        while (!stop.stop_requested())
        {
            StartWaiting();
            int unused = 0;
            curl_multi_perform(_multi.get(), &unused);
            // Both values are read from the message before `Finish` removes the handle, which
            // makes the message invalid.
            while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &unused))
                Finish(message->easy_handle, message->data.result);
            curl_multi_poll(_multi.get(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
        }
        // Posts still on the waiting list are not touched here: they answer with their initial
        // error when the list is destroyed.
        while (!_running.empty())
            Finish(_running.front().Handle(), CURLE_ABORTED_BY_CALLBACK);
    }

    void StartWaiting()
    {
        const std::scoped_lock lock(_mutex);
        // Erasing a refused transfer runs its destructor, which answers its future. Whatever is
        // left has been added to the multi handle, so the whole list can move on.
        _waiting.remove_if([this](const CurlTransfer& transfer) {
            return !transfer.IsReady() || curl_multi_add_handle(_multi.get(), transfer.Handle()) != CURLM_OK;
        });
        _running.splice(_running.end(), _waiting);
    }

    void Finish(CURL* handle, CURLcode result)
    {
        const auto transfer = std::ranges::find(_running, handle, &CurlTransfer::Handle);
        transfer->Finish(result);
        // The handle has to leave the multi handle before erasing the transfer cleans it up. The
        // erasure is also what delivers the response.
        curl_multi_remove_handle(_multi.get(), handle);
        _running.erase(transfer);
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex _mutex;
    Transfers _waiting;
    /// Only the thread uses it.
    Transfers _running;
    /// Last, so that it ends before the rest goes.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

CurlClient::CurlClient(std::chrono::milliseconds timeout) : _timeout(timeout) {}

CurlClient::~CurlClient() = default;

std::future<Engine::HttpResponse> CurlClient::Post(const std::string& url, const Engine::HttpForm& form)
{
    // The first transfer also sets libcurl itself up, which has to come before the worker.
    Worker::Transfers transfers;
    // The future is taken before the hand-over, since the worker may destroy the transfer at any
    // moment after it.
    std::future<Engine::HttpResponse> response = transfers.emplace_back(url, form, _timeout).Response();
    if (!_worker)
        _worker = std::make_unique<Worker>();
    _worker->Add(std::move(transfers));
    return response;
}

bool CurlClient::IsNetworkReachable() const
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next)
        if (LeadsOut(*interface))
            return true;
    return false;
}

} // namespace Platform
