/*
 * Serves canned HTTP responses from a loopback port. One thread accepts connections and starts
 * another for each, which reads the request, looks the path up in the shared map and sends the
 * stored text. The map is guarded by the mutex, so pages can be added while clients are being
 * answered. Connections stay open until the destructor stops the accepting loop, which then ends
 * and joins the client threads.
 */
#include "support/loopback_server.h"

#include <sstream>
#include <vector>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

namespace QorLib {
namespace {

/// Empty when the client leaves without asking for anything, as a probe does.
std::string ReadRequestedPath(int connection) {
    std::string request;
    char buffer[1024];
    // A request may come in several pieces; the blank line ends its headers. A body is not waited
    // for.
    while (!request.ends_with("\r\n\r\n")) {
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) return "";
        request.append(buffer, count);
    }
    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;
    return path;
}

}  // namespace

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at zero, so the system picks a free one, and getsockname writes it back
    // into the address.
    if (bind(_listener, generic, size) || listen(_listener, SOMAXCONN) || getsockname(_listener, generic, &size)) {
        throw std::runtime_error("cannot listen on loopback");
    }
    _address = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    _thread = std::thread(&LoopbackServer::Accept, this);
}

LoopbackServer::~LoopbackServer() {
    // This makes the blocked accept fail, which ends the loop in the thread; without it the join
    // would wait for ever.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::string LoopbackServer::Serve(const std::string& path, const std::string& body) {
    return ServeRaw(path, fmt::format("HTTP/1.0 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
}

std::string LoopbackServer::ServeRaw(const std::string& path, const std::string& response) {
    const std::scoped_lock lock(_mutex);
    _responses[path] = response;
    return Url(path);
}

void LoopbackServer::Accept() {
    std::vector<std::pair<int, std::thread>> clients;
    for (int connection; (connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        clients.emplace_back(connection, std::thread(&LoopbackServer::Answer, this, connection));
    }
    for (auto& [connection, thread] : clients) {
        // A client thread may still be waiting in recv, and this wakes it. The descriptor is
        // closed after the join, so its number cannot be reused while the thread still holds it.
        shutdown(connection, SHUT_RDWR);
        thread.join();
        close(connection);
    }
}

void LoopbackServer::Answer(int connection) {
    const std::string path = ReadRequestedPath(connection);
    std::string response = "HTTP/1.0 404 Not Found\r\n\r\nNo such page.";
    // The response is copied under the lock, which is released at the end of this statement, so a
    // slow client does not hold up the others.
    if (const std::scoped_lock lock(_mutex); _responses.contains(path)) response = _responses[path];
    // An empty response is a stalled page: the connection is left open and silent until the server
    // is destroyed.
    if (response.empty()) return;
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    shutdown(connection, SHUT_WR);
}

}  // namespace QorLib
