/*
 * Answers probes and downloads from tables that a script can fill. What comes back is settled when
 * the request is made; the answer then waits for the game clock to reach its due time, so frames
 * must go by unless the delay is zero. Requests are noted even when offline.
 */
#include "platform/headless/scripted_web.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/frame_clock.h"

namespace QorLib {
namespace {

class ScriptedAnswer final : public IProbe, public IDownload {
public:
    // Without a delay the due time is one that the clock does not reach, so the answer stays
    // outstanding.
    ScriptedAnswer(const FrameClock& clock, std::optional<int> delayMs, std::optional<std::string> body = {})
        : _clock(clock), _dueMs(delayMs ? clock.UnixMilliseconds() + *delayMs : INT64_MAX), _body(std::move(body)) {}

    bool HasAnswered() override { return IsDone(); }
    bool IsDone() override { return _clock.UnixMilliseconds() >= _dueMs; }
    std::optional<std::string> TakeBody() override { return std::move(_body); }

private:
    const FrameClock& _clock;
    int64_t _dueMs;
    std::optional<std::string> _body;
};

}  // namespace

std::vector<std::string> ScriptedWeb::ProbeHosts() {
    std::vector<std::string> names;
    names.reserve(Hosts.size());
    for (const Host& host : Hosts) names.push_back(host.Name);
    return names;
}

std::unique_ptr<IProbe> ScriptedWeb::Probe(const std::string& host) {
    Requests.push_back(host);
    const auto found = std::ranges::find(Hosts, host, &Host::Name);
    return std::make_unique<ScriptedAnswer>(_clock,
                                            IsOnline && found != Hosts.end() ? found->AnswersAfterMs : std::nullopt);
}

std::unique_ptr<IDownload> ScriptedWeb::Download(const std::string& url) {
    Requests.push_back(url);
    // A fetch that finds nothing ends after the same delay, only without a body.
    return std::make_unique<ScriptedAnswer>(_clock, DownloadMs, Fetch(url));
}

std::optional<std::string> ScriptedWeb::Fetch(const std::string& url) {
    if (!IsOnline) return std::nullopt;
    if (const auto page = Pages.find(url); page != Pages.end()) return page->second;
    if (!Outside) return std::nullopt;
    // Blocks the caller in real time until the outside download is done; the delay in game time is
    // counted from then.
    const auto download = Outside->Download(url);
    while (!download->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return download->TakeBody();
}

}  // namespace QorLib
