#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/honest_pair.h"
#include "support/process_usage.h"

namespace Rooms {
namespace {

using namespace QorLib;
using namespace std::chrono_literals;

/// The server's own 7 MiB, or 14 under the sanitizers; 8 MiB for 64 rogues at the most that it holds for one peer; and
/// as much again for the sanitizers' margins around each allocation. A server that counted no bytes reached 144 MiB
/// here.
constexpr double MaxServerMebibytes = 48;

/// AddressSanitizer sets freed memory aside for a while, up to 256 MiB of it, which would make the server's peak tell
/// how much it has freed rather than how much it has held. A program started meanwhile keeps only a little aside.
class SmallQuarantine {
public:
    SmallQuarantine() {
        if (const char* options = std::getenv("ASAN_OPTIONS")) _options = options;
        setenv("ASAN_OPTIONS", (_options.value_or("") + ":quarantine_size_mb=1").c_str(), 1);
    }
    ~SmallQuarantine() {
        if (_options) {
            setenv("ASAN_OPTIONS", _options->c_str(), 1);
        } else {
            unsetenv("ASAN_OPTIONS");
        }
    }

private:
    std::optional<std::string> _options;
};

/// Rogues of every kind, each in a process of its own and from addresses of their own, beside a pair of players.
TEST(RoomServerUnderRogues, AnHonestPairGetsEveryEventInTimeAndNewcomersStillGetIn) {
    std::optional<RoomServerProcess> started;
    {
        const SmallQuarantine quarantine;
        started.emplace();
    }
    const RoomServerProcess& server = *started;
    HonestPair pair(server.Address());
    {
        // Forty addresses of 33 half-open handshakes would fill every slot for as long as ENet waits for them.
        ChildProcess halfOpen("ramvel-rogues", {server.Address(), "half-open", "127.0.1.1", "40", "33"});
        ASSERT_EQ(halfOpen.ReadLine(), "ready");
        EXPECT_LT(TimeToGetIn(server.Address(), 10s), 5s) << "a player's client gives up after 5 s";
    }
    {
        ChildProcess mute("ramvel-rogues", {server.Address(), "mute", "127.0.0.2", "4", "8"});
        ChildProcess slow("ramvel-rogues", {server.Address(), "slow", "127.0.0.6", "4", "8"});
        ASSERT_EQ(mute.ReadLine(), "ready");
        ASSERT_EQ(slow.ReadLine(), "ready");
        pair.Play(8s);
    }
    EXPECT_FALSE(pair.WasCutOff());
    EXPECT_EQ(pair.Received(), pair.Sent());
    EXPECT_EQ(pair.Reordered(), 0);
    EXPECT_LT(pair.WorstDelay(), 1s);
    EXPECT_LT(PeakMebibytes(server.Id()), MaxServerMebibytes);
}

}  // namespace
}  // namespace Rooms
