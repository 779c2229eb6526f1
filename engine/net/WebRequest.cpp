/*
 * Implements the request object that callers hold on the main thread. Send copies the settings
 * into a job for NetWorker, and the request stays in the sending state until Deliver stores a
 * result, either from Poll or from Abort.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/World.h"
#include "engine/net/NetWorker.h"

namespace engine {
namespace {

// One path for the whole process, created on first use. Send copies it into the job, so a change
// affects only later sends.
std::filesystem::path& CaBundlePath() {
    static std::filesystem::path path;
    return path;
}

// Lives with a world once it sent a request: delivers finished transfers at every frame start.
class NetFramePoll {
public:
    explicit NetFramePoll(World& world) : world_(world) {
        hook_ = world.AddHook(
            FramePhase::FrameStart, [] { WebRequest::PollCompleted(); }, -100);
    }
    ~NetFramePoll() { world_.RemoveHook(hook_); }

private:
    // Used again in the destructor, so the world must outlive this object.
    World& world_;
    int hook_ = 0;
};

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Post, std::move(url), std::move(body)));
}

WebRequest::WebRequest(Method method, std::string url, std::string body)
    : method_(method), url_(std::move(url)), body_(std::move(body)) {}

WebRequest::~WebRequest() {
    // NetWorker holds a plain pointer to this request while it is sending; cancelling removes it
    // before it can dangle.
    if (isSending()) NetWorker::Instance().Cancel(transferId_);
}

void WebRequest::Send() {
    if (sent_) return;
    sent_ = true;
    // Without a current world no frame hook is set up, and results arrive only through direct
    // calls to PollCompleted.
    if (World* world = World::TryCurrent()) world->GetSystem<NetFramePoll>();
    NetWorker::Job job;
    job.method = method_;
    job.url = url_;
    job.body = body_;
    job.timeoutSeconds = timeoutSeconds;
    job.connectTimeoutSeconds = connectTimeoutSeconds;
    job.maxResponseBytes = maxResponseBytes;
    job.maxRedirects = maxRedirects;
    job.caBundle = CaBundlePath().string();
    transferId_ = NetWorker::Instance().Submit(*this, std::move(job));
}

void WebRequest::Abort() {
    if (!isSending()) return;
    // Cancelling first ensures that no later Poll can overwrite the abort error with the real
    // result.
    NetWorker::Instance().Cancel(transferId_);
    Result aborted;
    aborted.error = "Request aborted";
    Deliver(std::move(aborted));
}

void WebRequest::Deliver(Result&& result) {
    done_ = true;
    error_ = std::move(result.error);
    responseCode_ = result.responseCode;
    data_ = std::move(result.data);
}

void WebRequest::PollCompleted() {
    NetWorker::Instance().Poll();
}

void WebRequest::SetCaBundle(std::filesystem::path pemFile) {
    CaBundlePath() = std::move(pemFile);
}

std::filesystem::path WebRequest::caBundle() {
    return CaBundlePath();
}

std::size_t WebRequest::InFlightCount() {
    return NetWorker::Instance().InFlight();
}

}  // namespace engine
