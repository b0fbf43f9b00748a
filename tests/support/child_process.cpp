/*
 * Runs another program as a child whose standard input and output are the two directions of one
 * Unix socket pair. The constructor forks and executes it, WriteLine and ReadLine talk over the
 * parent's end, and Wait collects the exit status. RoomServerProcess asks its server for port 0
 * and takes the address from the first line printed, so its construction blocks until that line
 * comes.
 */
#include "support/child_process.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace QorLib {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), RAMVEL_BIN_DIR "/" + program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (_id = fork()) < 0) {
        throw std::runtime_error("cannot start " + program);
    }
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copies that dup2 makes lack the close-on-exec flag, so they survive execv while both
        // original ends are closed by it.
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // With the parent's copy closed, the child's exit shows up as end of stream in ReadLine.
    close(ends[1]);
    _socket = ends[0];
}

ChildProcess::~ChildProcess() {
    if (_id > 0) {
        SendSignal(SIGKILL);
        Wait();
    }
    close(_socket);
}

void ChildProcess::WriteLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    if (send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) throw std::runtime_error("the program has gone");
}

std::string ChildProcess::ReadLine() const {
    std::string line;
    pollfd output{.fd = _socket, .events = POLLIN};
    // Reading byte by byte leaves whatever follows the newline in the socket for the next call.
    // The minute is counted afresh for each byte.
    for (char byte = 0; poll(&output, 1, 60'000) > 0 && read(_socket, &byte, 1) == 1; line += byte) {
        if (byte == '\n') return line;
    }
    throw std::runtime_error("the program does not answer");
}

void ChildProcess::SendSignal(int signal) const {
    if (_id > 0) kill(_id, signal);
}

int ChildProcess::Wait() {
    shutdown(_socket, SHUT_WR);
    int status = 0;
    // The id is zeroed as it is handed over, so a second Wait returns -1, and neither SendSignal
    // nor the destructor can hit a process that has since been given the same id.
    if (_id <= 0 || waitpid(std::exchange(_id, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

std::vector<std::string> ServerArguments(std::optional<int> peersPerAddress) {
    std::vector<std::string> arguments{"--listen", "127.0.0.1:0"};
    if (peersPerAddress) arguments.insert(arguments.end(), {"--peers-per-address", std::to_string(*peersPerAddress)});
    return arguments;
}

}  // namespace

RoomServerProcess::RoomServerProcess(std::optional<int> peersPerAddress)
    : ChildProcess("ramvel-room-server", ServerArguments(peersPerAddress)) {
    const std::string line = ReadLine();
    _address = line.substr(line.rfind(' ') + 1);
}

}  // namespace QorLib
