#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace QorLib {

/// A web server on a free port of 127.0.0.1, for as long as this object lives. An unknown path gets a 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "127.0.0.1:port"
    const std::string& Address() const { return _address; }
    std::string Url(const std::string& path) const { return "http://" + _address + path; }

    // Each returns the address of the page.
    std::string Serve(const std::string& path, const std::string& body);
    /// The response is sent as it is, status line and all, and then the connection is closed.
    std::string ServeRaw(const std::string& path, const std::string& response);
    /// Takes the request and never answers.
    std::string Stall(const std::string& path) { return ServeRaw(path, ""); }

private:
    void Accept();
    void Answer(int connection);

    int _listener;
    std::string _address;
    std::mutex _mutex;
    std::map<std::string, std::string> _responses;
    std::thread _thread;
};

}  // namespace QorLib
