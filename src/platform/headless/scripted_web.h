#pragma once

#include <map>

#include "platform/web.h"

namespace QorLib {

class FrameClock;

/// A web that answers in game time from what it has been told. It starts offline.
class ScriptedWeb final : public IWeb {
public:
    struct Host {
        std::string Name;
        std::optional<int> AnswersAfterMs = 0;  ///< Nothing for one that never answers.
    };

    explicit ScriptedWeb(const FrameClock& clock) : _clock(clock) {}

    bool IsOnline = false;
    std::vector<Host> Hosts{{"localhost"}};
    /// Bodies by address.
    std::map<std::string, std::string> Pages;
    int DownloadMs = 0;
    /// Fetches the addresses that are not among the pages. Game time stands still meanwhile, so that a run does not
    /// depend on the speed of the network.
    std::unique_ptr<IWeb> Outside;
    std::vector<NetworkInterface> NetworkInterfaces;
    /// The hosts probed and the addresses asked for, oldest first.
    std::vector<std::string> Requests;

    bool IsNetworkReachable() override { return IsOnline; }
    std::vector<std::string> ProbeHosts() override;
    std::unique_ptr<IProbe> Probe(const std::string& host) override;
    std::unique_ptr<IDownload> Download(const std::string& url) override;
    std::vector<NetworkInterface> Interfaces() override { return NetworkInterfaces; }

private:
    std::optional<std::string> Fetch(const std::string& url);

    const FrameClock& _clock;
};

}  // namespace QorLib
