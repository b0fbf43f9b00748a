#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QorLib {

/// Work that goes on in the background and is polled once a frame. Destroying it cancels it without blocking.
class IDownload {
public:
    virtual ~IDownload() = default;

    virtual bool IsDone() = 0;
    /// Once done: the body, or nothing after any failure.
    virtual std::optional<std::string> TakeBody() = 0;
};

class IProbe {
public:
    virtual ~IProbe() = default;

    /// Stays false for a host that refuses or cannot be found.
    virtual bool HasAnswered() = 0;
};

struct NetworkInterface {
    std::string Name;
    std::string HardwareAddress;  ///< Hexadecimal digits without separators.
};

class IWeb {
public:
    virtual ~IWeb() = default;

    virtual bool IsNetworkReachable() = 0;
    /// The hosts whose answer proves a connection, in the order to try them.
    virtual std::vector<std::string> ProbeHosts() = 0;
    virtual std::unique_ptr<IProbe> Probe(const std::string& host) = 0;
    /// One GET over http or https, limited in time and size.
    virtual std::unique_ptr<IDownload> Download(const std::string& url) = 0;
    virtual std::vector<NetworkInterface> Interfaces() = 0;
};

}  // namespace QorLib
