#pragma once
// A real HTTPS server on 127.0.0.1 for tests and benchmarks: a certificate made at run time
// (self-signed, for the address 127.0.0.1 only), a free port chosen by the system, handlers
// registered before Start(). Clients trust it through caFile().
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace parkway_testing {

class LoopbackHttpsServer {
public:
    LoopbackHttpsServer();
    ~LoopbackHttpsServer();
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

    httplib::Server& server() { return *server_; }
    // Binds and starts serving; false when no port could be bound.
    bool Start();
    void Stop();

    int port() const { return port_; }
    std::string baseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }
    // PEM file holding the server's certificate, to be trusted by the client.
    const std::filesystem::path& caFile() const { return caFile_; }

    // Sleeps in small steps so a slow handler ends at once when the server stops.
    void SleepUnlessStopping(std::chrono::milliseconds duration) const;
    bool stopping() const { return stopping_; }

private:
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    std::filesystem::path caFile_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
};

}  // namespace parkway_testing
