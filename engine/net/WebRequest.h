#pragma once
// HTTP(S) GET and POST, and file:// reads, without ever blocking a frame. Transfers run on the
// engine's network thread; their results reach the request on the main thread, at the start of a
// frame (or when PollCompleted is called). A routine waits for one with
//
//   auto request = WebRequest::Get(url);
//   request->Send();
//   WaitUntil replied([raw = request.get()] { return raw->isDone(); });
//   co_await replied;
//
// (The wait is a named local on purpose: g++ 12 destroys what a temporary awaited in place
// captured twice, which frees a captured shared_ptr's object under the routine.)
//
// TLS peer and host verification are always on. Every transfer has a finite time-out and a size
// cap; a reply over the cap is refused with an error. A final HTTP status outside 2xx is an error
// whose text is the reply's status line ("HTTP/1.1 404 Not Found"); the body is kept either way.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class WebRequest {
public:
    enum class Method { Get, Post };

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body);

    ~WebRequest();  // a transfer still in flight is abandoned
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Read when Send is called; changes afterwards have no effect on that transfer.
    double timeoutSeconds = 30.0;
    double connectTimeoutSeconds = 10.0;
    std::size_t maxResponseBytes = std::size_t{16} << 20;
    // 0: a redirect reply is the answer (an error, as it is not 2xx). Redirects go to https only.
    int maxRedirects = 0;

    // Starts the transfer; a second call does nothing.
    void Send();
    // Stops a transfer in flight; the request then reports the error "Request aborted".
    void Abort();

    bool isDone() const { return done_; }
    bool isSending() const { return sent_ && !done_; }
    // Empty after a success.
    const std::string& error() const { return error_; }
    long responseCode() const { return responseCode_; }
    const std::vector<std::uint8_t>& data() const { return data_; }
    std::string text() const { return std::string(data_.begin(), data_.end()); }
    const std::string& url() const { return url_; }
    Method method() const { return method_; }

    // Hands finished transfers to their requests. A world calls it at the start of every frame
    // once any request was sent; call it directly when no world runs.
    static void PollCompleted();
    // Certificates trusted for TLS peers, a PEM file; empty uses the system's store.
    static void SetCaBundle(std::filesystem::path pemFile);
    static std::filesystem::path caBundle();
    // Transfers sent and not yet handed back (all requests of the process).
    static std::size_t InFlightCount();

    struct Result {
        std::string error;
        long responseCode = 0;
        std::vector<std::uint8_t> data;
    };

private:
    friend class NetWorker;
    WebRequest(Method method, std::string url, std::string body);
    void Deliver(Result&& result);

    Method method_;
    std::string url_;
    std::string body_;
    bool sent_ = false;
    bool done_ = false;
    std::string error_;
    long responseCode_ = 0;
    std::vector<std::uint8_t> data_;
    std::uint64_t transferId_ = 0;
};

}  // namespace engine
