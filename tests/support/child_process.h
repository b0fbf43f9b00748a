#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace QorLib {

/// One of the project's programs, with pipes to its standard input and output. It is killed if it outlives this.
class ChildProcess {
public:
    ChildProcess(const std::string& program, std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return _id; }
    void WriteLine(const std::string& line) const;
    /// Raises an error when the output ends, or stays silent for a minute.
    std::string ReadLine() const;
    void SendSignal(int signal) const;
    /// Closes its input and waits. The exit status, or -1 when a signal ended it.
    int Wait();

private:
    pid_t _id = 0;
    int _socket = -1;
};

/// `ramvel-room-server` on a free port of this machine. Without a cap, the server's own.
class RoomServerProcess : public ChildProcess {
public:
    explicit RoomServerProcess(std::optional<int> peersPerAddress = std::nullopt);

    /// "HOST:PORT".
    const std::string& Address() const { return _address; }

private:
    std::string _address;
};

}  // namespace QorLib
