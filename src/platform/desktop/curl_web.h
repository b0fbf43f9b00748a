#pragma once

#include <chrono>
#include <list>

#include "platform/web.h"

namespace QorLib {

struct WebLimits {
    std::chrono::milliseconds Time{10'000};
    size_t Bytes = 8 << 20;
};

/// Every request runs on a thread of its own, so neither a name lookup nor a handshake ever holds up a frame.
class CurlWeb final : public IWeb {
public:
    /// A probe host is "name:port". It counts as answering when it accepts a TCP connection.
    explicit CurlWeb(std::vector<std::string> probeHosts = {}, WebLimits limits = {});
    /// Cancels the requests that are still under way.
    ~CurlWeb() override;

    bool IsNetworkReachable() override;
    std::vector<std::string> ProbeHosts() override { return _probeHosts; }
    std::unique_ptr<IProbe> Probe(const std::string& host) override;
    std::unique_ptr<IDownload> Download(const std::string& url) override;
    std::vector<NetworkInterface> Interfaces() override;

private:
    class Transfer;
    class Request;
    struct Worker;

    std::unique_ptr<Request> Start(std::shared_ptr<Transfer> transfer);

    std::vector<std::string> _probeHosts;
    WebLimits _limits;
    std::list<Worker> _workers;
};

}  // namespace QorLib
