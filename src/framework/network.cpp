/*
 * Runs web requests by polling them from a `QorTimer` until they answer. An `Errand` holds the
 * timer, its subclasses hold the request and the callback, and the caller's handle owns the
 * errand. On an answer the errand stops its timer, then lets go of the request, and calls back
 * last, so that the callback is free to drop the handle or to start another request.
 */
#include "framework/network.h"

#include "framework/qor_timer.h"
#include "platform/platform.h"
#include "platform/web.h"

namespace QorLib {
namespace {

constexpr int ProbeIntervalMs = 100;
constexpr int ChecksPerHost = 20;

IWeb& Web() { return Platform::Instance().Web(); }

/// Something to wait for. It lives in the caller's handle, so dropping that lets go of the request too.
class Errand : public Handle::Ticket {
public:
    virtual ~Errand() = default;

    /// An interval of 0 polls in every frame.
    static Handle Start(const std::shared_ptr<Errand>& errand, int intervalMs) {
        // Locked for the length of the poll, because the answer may well drop the handle.
        const auto poll = [weak = std::weak_ptr(errand)] { weak.lock()->Poll(); };
        // A shared pointer in `poll` would keep the errand alive through the running timer, even
        // after the caller had dropped the handle.
        errand->_timer = QorTimer::RepeatTime(poll, intervalMs);
        return Handle(errand);
    }

protected:
    virtual void Poll() = 0;

    void Finish() {
        IsActive = false;
        _timer.Cancel();
    }

private:
    Handle _timer;
};

class ConnectionCheck final : public Errand {
public:
    // `_hosts` is declared before `_probe`, so it is filled by the time `front()` reads it. The
    // list must not be empty, which `CheckConnection` sees to.
    ConnectionCheck(std::vector<std::string> hosts, std::function<void(const std::string&)> onResult)
        : _hosts(std::move(hosts)), _probe(Web().Probe(_hosts.front())), _onResult(std::move(onResult)) {}

private:
    void Poll() override {
        if (_probe->HasAnswered()) return Answer(_hosts[_current]);
        // Twenty polls, 100 ms apart, give a host about 2 seconds before the next one gets its
        // turn.
        if (++_checks < ChecksPerHost) return;
        if (++_current == _hosts.size()) return Answer("");
        _checks = 0;
        _probe = Web().Probe(_hosts[_current]);
    }

    void Answer(const std::string& host) {
        Finish();
        _probe.reset();
        // Moved out first, so that whatever the callback captured is released as soon as it
        // returns.
        if (_onResult) std::exchange(_onResult, nullptr)(host);
    }

    std::vector<std::string> _hosts;
    size_t _current = 0;
    int _checks = 0;
    std::unique_ptr<IProbe> _probe;
    std::function<void(const std::string&)> _onResult;
};

class TextDownload final : public Errand {
public:
    TextDownload(const std::string& url, std::function<void(std::optional<std::string>)> onResult)
        : _download(Web().Download(url)), _onResult(std::move(onResult)) {}

private:
    void Poll() override {
        if (!_download->IsDone()) return;
        Finish();
        std::optional<std::string> body = std::exchange(_download, nullptr)->TakeBody();
        std::exchange(_onResult, nullptr)(std::move(body));
    }

    std::unique_ptr<IDownload> _download;
    std::function<void(std::optional<std::string>)> _onResult;
};

}  // namespace

Handle InternetUtils::CheckConnection(std::function<void(const std::string&)> onResult) {
    std::vector<std::string> hosts = Web().ProbeHosts();
    if (hosts.empty() || !Web().IsNetworkReachable()) {
        if (onResult) onResult("");
        return {};
    }
    return Errand::Start(std::make_shared<ConnectionCheck>(std::move(hosts), std::move(onResult)), ProbeIntervalMs);
}

std::string InternetUtils::GetMacAddress() {
    for (const auto& [name, hardwareAddress] : Web().Interfaces()) {
        if (name == "en0" || name == "wlan0") return hardwareAddress;
    }
    return "";
}

// `onResult` is called without a test for an empty function, so it has to be set.
Handle NetworkLoaderService::LoadString(const std::string& url,
                                        std::function<void(std::optional<std::string>)> onResult) {
    return Errand::Start(std::make_shared<TextDownload>(url, std::move(onResult)), 0);
}

Handle NetworkLoaderService::LoadTexture(const std::string& imageUrl,
                                         std::function<void(std::optional<Image>)> onResult) {
    // A failed download is passed on as nothing; decoding happens in the frame that receives the
    // bytes.
    return LoadString(imageUrl, [onResult = std::move(onResult)](const std::optional<std::string>& file) {
        onResult(file ? DecodeImage(*file) : std::nullopt);
    });
}

}  // namespace QorLib
