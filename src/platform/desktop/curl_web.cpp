/*
 * Fetches URLs and tests TCP connections with libcurl on background threads, and reads the
 * machine's network interfaces. A request becomes one Transfer, shared by a Worker, whose thread
 * runs it, and a Request, which the caller polls. The thread writes the result first and raises an
 * atomic flag last; until then the caller is told of no success and gets no body. Dropping the
 * Request or destroying CurlWeb cancels the transfer, and finished workers are cleared away when
 * the next request starts.
 */
#include "platform/desktop/curl_web.h"

#include <algorithm>
#include <atomic>
#include <span>
#include <thread>

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

namespace QorLib {
namespace {

constexpr const char* WebProtocols = "http,https";
constexpr long MaxRedirects = 5;
constexpr int PollMs = 1000;

template <class Visitor>
void ForEachAddress(Visitor visit) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Some interfaces have no address, and the visitors read `ifa_addr` without a check of
        // their own.
        if (entry->ifa_addr) visit(*entry);
    }
}

bool IsOnThisMachine(const std::string& host) {
    return host.starts_with("127.") || host.starts_with("localhost:") || host.starts_with("[::1]");
}

}  // namespace

/// What the frame thread and a worker share. The body belongs to the worker until `IsDone`.
class CurlWeb::Transfer {
public:
    Transfer(const std::string& url, WebLimits limits) : _maxBytes(limits.Bytes) {
        Set(CURLOPT_URL, url.c_str());
        // The redirect list matters as much as the first one: without it a server could send the
        // transfer on to another protocol.
        Set(CURLOPT_PROTOCOLS_STR, WebProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.Time.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name lookup that nobody wants any more.
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl keeps this pointer for Receive(), so a Transfer must stay at one address; it is
        // built by make_shared and not moved.
        Set(CURLOPT_WRITEDATA, this);
    }

    // Must be called before the worker starts. The empty proxy string also overrides proxies named
    // in the environment, so the probe reaches the host itself.
    void OnlyConnect() {
        _onlyConnects = true;
        Set(CURLOPT_CONNECT_ONLY, 1L);
        Set(CURLOPT_PROXY, "");
    }

    void Run() {
        curl_multi_add_handle(_multi.get(), _easy.get());
        int running = 1;
        while (!_isCancelled && curl_multi_perform(_multi.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(_multi.get(), nullptr, 0, PollMs, nullptr);
        }
        // EndedWell() has to come before the handle is removed, because removal discards the
        // queued result message.
        _hasSucceeded = EndedWell();
        curl_multi_remove_handle(_multi.get(), _easy.get());
        _easy.reset();
        // Raised last: the atomic store publishes `_body` and `_hasSucceeded`, which are plain
        // members, to the thread that reads the flag.
        _isDone = true;
    }

    void Cancel() {
        // The flag is set before the wakeup, so the loop sees it as soon as its poll returns.
        // Without the wakeup a cancel could wait up to `PollMs`.
        _isCancelled = true;
        curl_multi_wakeup(_multi.get());
    }

    bool IsDone() const { return _isDone; }
    bool HasSucceeded() const { return _isDone && _hasSucceeded; }
    std::string TakeBody() { return std::move(_body); }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        // Subtracting avoids an overflow, and the body never exceeds the limit, so the difference
        // cannot wrap. With a limit of 10 and 8 bytes held, 3 more exceed the 2 left and abort the
        // transfer.
        if (count > self._maxBytes - self._body.size()) return CURL_WRITEFUNC_ERROR;
        self._body.append(bytes, count);
        return count;
    }

    bool EndedWell() {
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(_multi.get(), &queued);
        // A cancelled transfer has usually left no message, which counts as failure.
        if (!message || message->data.result != CURLE_OK) return false;
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // A bare connection has no HTTP status to judge. Otherwise 204 / 100 is 2 and passes,
        // while 404 / 100 is 4 and fails.
        return _onlyConnects || status / 100 == 2;
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    size_t _maxBytes;
    bool _onlyConnects = false;
    std::string _body;
    bool _hasSucceeded = false;
    std::atomic<bool> _isCancelled = false;
    std::atomic<bool> _isDone = false;
};

class CurlWeb::Request final : public IProbe, public IDownload {
public:
    explicit Request(std::shared_ptr<Transfer> transfer) : _transfer(std::move(transfer)) {}
    ~Request() override { _transfer->Cancel(); }

    bool HasAnswered() override { return _transfer->HasSucceeded(); }
    bool IsDone() override { return _transfer->IsDone(); }
    std::optional<std::string> TakeBody() override {
        if (!_transfer->HasSucceeded()) return std::nullopt;
        return _transfer->TakeBody();
    }

private:
    std::shared_ptr<Transfer> _transfer;
};

// The thread captures `this`, so a Worker must not move; a std::list keeps it in place. `Job` is
// declared before `Thread` so that it exists when the thread starts and outlives the join.
struct CurlWeb::Worker {
    explicit Worker(std::shared_ptr<Transfer> job) : Job(std::move(job)), Thread([this] { Job->Run(); }) {}
    // The jthread joins right after this body. Without the cancel, that join would wait for the
    // transfer to end or time out.
    ~Worker() { Job->Cancel(); }

    std::shared_ptr<Transfer> Job;
    std::jthread Thread;
};

CurlWeb::CurlWeb(std::vector<std::string> probeHosts, WebLimits limits)
    : _probeHosts(std::move(probeHosts)), _limits(limits) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("cannot start libcurl");
}

CurlWeb::~CurlWeb() {
    // Joins the workers first, since global cleanup must not run while their threads still use
    // libcurl.
    _workers.clear();
    curl_global_cleanup();
}

bool CurlWeb::IsNetworkReachable() {
    // A probe host on this machine needs no outside interface, so it counts as reachable even when
    // only loopback is up.
    bool isReachable = std::ranges::any_of(_probeHosts, IsOnThisMachine);
    ForEachAddress([&](const ifaddrs& entry) {
        const bool isInternet = entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6;
        isReachable |= isInternet && (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
    });
    return isReachable;
}

std::unique_ptr<IProbe> CurlWeb::Probe(const std::string& host) {
    auto transfer = std::make_shared<Transfer>("http://" + host, _limits);
    transfer->OnlyConnect();
    return Start(std::move(transfer));
}

std::unique_ptr<IDownload> CurlWeb::Download(const std::string& url) {
    return Start(std::make_shared<Transfer>(url, _limits));
}

std::vector<NetworkInterface> CurlWeb::Interfaces() {
    std::vector<NetworkInterface> interfaces;
    ForEachAddress([&](const ifaddrs& entry) {
        if (entry.ifa_addr->sa_family != AF_PACKET) return;
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
        std::string digits;
        // The length comes from the system and is capped at the size of the array. Bytes 0x0A and
        // 0xFF give "0AFF"; a length of zero gives an empty string.
        for (const unsigned char byte :
             std::span(link.sll_addr, std::min<size_t>(link.sll_halen, sizeof link.sll_addr))) {
            digits += fmt::format("{:02X}", byte);
        }
        interfaces.push_back({entry.ifa_name, digits});
    });
    return interfaces;
}

std::unique_ptr<CurlWeb::Request> CurlWeb::Start(std::shared_ptr<Transfer> transfer) {
    // Destroying a finished worker joins a thread that has nothing left to do, so this hardly
    // waits. Without it the list would grow with each request.
    _workers.remove_if([](const Worker& worker) { return worker.Job->IsDone(); });
    _workers.emplace_back(transfer);
    return std::make_unique<Request>(std::move(transfer));
}

}  // namespace QorLib
