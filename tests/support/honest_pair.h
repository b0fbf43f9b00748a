#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/room_service.h"

namespace QorLib {

struct CountingPlayer;

/// Two players in a closed room of their own, who raise numbered events and send them every tenth of a second as the
/// game does, and note how late each of the other's arrives and whether it comes in its turn.
class HonestPair {
public:
    /// At "HOST:PORT". Raises an error when they cannot meet there.
    explicit HonestPair(const std::string& server);
    ~HonestPair();

    /// Plays on for that long, then gives what is under way a second more to arrive.
    void Play(std::chrono::milliseconds time);

    int Sent() const { return _sent; }
    int Received() const;
    /// Events that came out of their turn.
    int Reordered() const;
    std::chrono::milliseconds WorstDelay() const;
    /// Whether either has lost the connection.
    bool WasCutOff() const;

private:
    template <class Condition>
    void ServeUntil(Condition condition, std::chrono::milliseconds limit);

    std::unique_ptr<CountingPlayer> _players[2];
    int _sent = 0;
};

/// How long a newcomer at "HOST:PORT" takes to get in, trying again each time its client gives up; `limit` if it never
/// does.
std::chrono::milliseconds TimeToGetIn(const std::string& server, std::chrono::milliseconds limit);

}  // namespace QorLib
