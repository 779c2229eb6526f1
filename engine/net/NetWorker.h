#pragma once
// The engine's network thread: runs every transfer of WebRequest on one libcurl multi handle and
// queues the results for the main thread. Internal to engine/net.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine {

class NetWorker {
public:
    struct Job {
        std::uint64_t id = 0;
        WebRequest::Method method = WebRequest::Method::Get;
        std::string url;
        std::string body;
        double timeoutSeconds = 30.0;
        double connectTimeoutSeconds = 10.0;
        std::size_t maxResponseBytes = 0;
        int maxRedirects = 0;
        std::string caBundle;
    };

    static NetWorker& Instance();
    ~NetWorker();

    // Main thread.
    std::uint64_t Submit(WebRequest& request, Job job);
    void Cancel(std::uint64_t id);
    void Poll();
    std::size_t InFlight() const { return requests_.size(); }

private:
    NetWorker();
    void Run();
    void Finish(std::uint64_t id, WebRequest::Result&& result);

    struct Shared;  // the curl side, behind the worker's lock
    std::unique_ptr<Shared> shared_;
    std::thread thread_;
    std::uint64_t nextId_ = 1;
    std::unordered_map<std::uint64_t, WebRequest*> requests_;  // main thread only
};

}  // namespace engine
