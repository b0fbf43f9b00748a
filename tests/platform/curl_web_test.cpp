/*
 * Runs the curl client against a small server on this machine, including servers that stall, lie
 * about length or redirect in circles. Calls return at once and the results are polled, so
 * Eventually waits for a condition up to a limit. A failed download is told apart from an empty
 * one: the first gives no value, the second an empty string.
 */
#include "platform/desktop/curl_web.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace QorLib {
namespace {

using namespace std::chrono_literals;

template <class Condition>
bool Eventually(Condition condition, std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
    // The condition is asked once more after the limit, so a result that arrives during the last
    // nap still counts.
    return condition();
}

// The temporary server is gone when the function returns, which leaves an address where nobody
// listens.
std::string ClosedAddress() { return LoopbackServer().Address(); }

TEST(CurlWeb, ADownloadGivesTheWholeBodyOrNothing) {
    LoopbackServer server;
    const auto redirect = [&](const std::string& path, const std::string& to) {
        return server.ServeRaw(path, "HTTP/1.0 302 Found\r\nLocation: " + to + "\r\n\r\n");
    };
    // This body is exactly as long as the limit given to CurlWeb below and must pass. One byte
    // more, in /endless, must not, and no Content-Length warns of it there.
    const std::string largest(100'000, '\0');
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {server.Serve("/news", "news"), "news"},
        {server.Serve("/empty", ""), ""},
        {server.Serve("/largest", largest), largest},
        {redirect("/moved", "/news"), "news"},
        {server.Url("/missing"), {}},
        {server.ServeRaw("/endless", "HTTP/1.0 200 OK\r\n\r\n" + largest + "!"), {}},
        {server.ServeRaw("/cut", "HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\nnews"), {}},
        {server.Stall("/stalled"), {}},
        {redirect("/circle", "/circle"), {}},
        {redirect("/trap", "file:///proc/version"), {}},
        {"file:///proc/version", {}},
        {"http://" + ClosedAddress(), {}},
        {"", {}},
    };
    // Two seconds end the stalled download well before the 20 seconds that Eventually allows.
    CurlWeb web({}, {.Time = 2s, .Bytes = largest.size()});
    for (const auto& [url, body] : cases) {
        const auto download = web.Download(url);
        ASSERT_TRUE(Eventually([&] { return download->IsDone(); })) << url;
        EXPECT_EQ(download->TakeBody(), body) << url;
    }
}

TEST(CurlWeb, NeitherStartingNorCancellingNorQuittingWaitsForTheServer) {
    LoopbackServer server;
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<IDownload> kept;
    {
        CurlWeb web({}, {.Time = 60s});
        kept = web.Download(server.Stall("/stalled"));
        // The returned download is dropped at once, which cancels it while the server is still
        // silent.
        web.Download(server.Url("/stalled"));
        EXPECT_FALSE(Eventually([&] { return kept->IsDone(); }, 100ms));
    }
    // The downloads could last 60 seconds, so finishing in under 30 proves that destroying the
    // client did not wait for them. The kept download outlives it and has no body.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    EXPECT_EQ(kept->TakeBody(), std::nullopt);
}

TEST(CurlWeb, OnlyAHostThatListensAnswersAProbe) {
    const LoopbackServer server;
    CurlWeb web({server.Address()});
    EXPECT_TRUE(web.IsNetworkReachable());
    const auto refused = web.Probe(ClosedAddress());
    const auto accepted = web.Probe(server.Address());
    EXPECT_TRUE(Eventually([&] { return accepted->HasAnswered(); }));
    // A refusal gives no signal of its own, so the test allows another 100 ms after the good probe
    // has answered.
    EXPECT_FALSE(Eventually([&] { return refused->HasAnswered(); }, 100ms));
}

}  // namespace
}  // namespace QorLib
