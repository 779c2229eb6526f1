/*
 * Moves requests from the main thread to one worker thread that drives all HTTP transfers, and
 * brings the results back. Submit and Cancel put work in queues under a lock and wake the worker;
 * Run empties the queues, lets curl advance, and places each result in the outbox through Finish.
 * Poll, on the main thread, then delivers them to the requests. Requests are known to the worker
 * only by id, so one may be destroyed while its transfer is still running.
 */
#include "engine/net/NetWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr char kFileScheme[] = "file://";

// Owns everything curl points into during a transfer: URL, body, header list, error text and
// receive buffer. It is kept on the heap because curl holds its address, so it must not move while
// the handle exists.
struct Transfer {
    NetWorker::Job job;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::vector<std::uint8_t> data;
    std::string statusLine;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle goes first, since it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

std::string TooLargeText(std::size_t cap) {
    return "Reply larger than " + std::to_string(cap) + " bytes";
}

size_t WriteBody(char* bytes, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t length = size * count;
    // Checked before the bytes are added, so the buffer never exceeds the cap. With a cap of 10
    // and 8 bytes held, 2 more are accepted and 3 more are refused.
    if (transfer->data.size() + length > transfer->job.maxResponseBytes) {
        transfer->tooLarge = true;
        return 0;  // curl stops the transfer with a write error
    }
    transfer->data.insert(transfer->data.end(), bytes, bytes + length);
    return length;
}

// Keeps the last status line: after redirects and interim replies it is the final one.
size_t ReadHeader(char* bytes, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t length = size * count;
    // curl passes the header line with a length and no terminating zero.
    std::string line(bytes, length);
    if (line.rfind("HTTP/", 0) == 0) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
            line.pop_back();
        transfer->statusLine = line;
    }
    // Any other count would make curl abort the transfer.
    return length;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // 0 is a valid digit, so failure needs a negative value.
    return -1;
}

// Turns "%20" into 2 * 16 + 0 = 32, a space. An incomplete or non-hex sequence such as "%2" at the
// end or "%zz" is copied unchanged. Decoded characters are not examined again, so "%2541" gives
// "%41".
std::string PercentDecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// file:///abs/path, file://localhost/abs/path; the read is capped like a download.
WebRequest::Result ReadFileUrl(const NetWorker::Job& job) {
    WebRequest::Result result;
    std::string rest = job.url.substr(sizeof(kFileScheme) - 1);
    // Cuts only the host name and leaves the slash, so the path stays absolute.
    if (rest.rfind("localhost/", 0) == 0) rest = rest.substr(sizeof("localhost") - 1);
    if (rest.empty() || rest[0] != '/') {
        result.error = "Unsupported file address";
        return result;
    }
    const std::string path = PercentDecode(rest);
    // Opening at the end lets tellg report the size, so the cap is checked before any memory is
    // reserved.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        result.error = "Cannot open file";
        return result;
    }
    const std::streamoff size = in.tellg();
    if (size < 0) {
        result.error = "Cannot read file";
        return result;
    }
    if (static_cast<std::uint64_t>(size) > job.maxResponseBytes) {
        result.error = TooLargeText(job.maxResponseBytes);
        return result;
    }
    result.data.resize(static_cast<size_t>(size));
    in.seekg(0);
    // An empty file skips the read and succeeds with no data.
    if (size > 0 && !in.read(reinterpret_cast<char*>(result.data.data()), size)) {
        result.data.clear();
        result.error = "Cannot read file";
        return result;
    }
    // Matches the code of a successful HTTP reply, so callers can treat both alike.
    result.responseCode = 200;
    return result;
}

// The lower limit matters because curl takes 0 as "no time-out" (or its own default when
// connecting): 0 seconds becomes 1 ms. The upper limit is one day.
long Milliseconds(double seconds) {
    return static_cast<long>(std::clamp(seconds, 0.001, 24.0 * 3600.0) * 1000.0);
}

// Returns null if curl gives no handle. The job is moved into the transfer before any option is
// set, so that pointers handed to curl refer to its final place.
std::unique_ptr<Transfer> MakeTransfer(NetWorker::Job job) {
    auto transfer = std::make_unique<Transfer>();
    transfer->job = std::move(job);
    const NetWorker::Job& j = transfer->job;
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, j.url.c_str());
    // Lets Run get from a finished curl handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, j.maxRedirects > 0 ? 1L : 0L);
    // Negative counts become 0, since curl reads -1 as unlimited.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(j.maxRedirects, 0)));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!j.caBundle.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, j.caBundle.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(j.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     Milliseconds(std::min(j.connectTimeoutSeconds, j.timeoutSeconds)));
    // Refuses a reply early when its announced length is over the cap; WriteBody covers replies
    // that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(j.maxResponseBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ReadHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    if (j.method == WebRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes. curl does not copy the data given
        // through POSTFIELDS, so job.body must stay unchanged until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(j.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, j.body.data());
        // No "Expect: 100-continue" round trip for larger bodies.
        transfer->headers = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    return transfer;
}

WebRequest::Result Outcome(Transfer& transfer, CURLcode code) {
    WebRequest::Result result;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    result.responseCode = status;
    // Tested before the general error branch, because a refusal by WriteBody reaches this point as
    // a mere write error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = TooLargeText(transfer.job.maxResponseBytes);
        return result;  // a refused reply hands back no bytes
    }
    // The body is kept for failed statuses and broken transfers too, so data may be present
    // together with an error.
    result.data = std::move(transfer.data);
    if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
        if (transfer.errorBuffer[0] != '\0') result.error += std::string(": ") + transfer.errorBuffer;
    } else if (status < 200 || status >= 300) {
        result.error = transfer.statusLine.empty() ? "HTTP " + std::to_string(status) : transfer.statusLine;
    }
    return result;
}

}  // namespace

// The mutex guards the three queues and stop. The multi handle is set before the thread starts and
// is used by that thread alone, apart from curl_multi_wakeup, which may be called from other
// threads, and the cleanup after the join.
struct NetWorker::Shared {
    std::mutex mutex;
    std::vector<Job> incoming;
    std::vector<std::uint64_t> cancels;
    std::vector<std::pair<std::uint64_t, WebRequest::Result>> outbox;
    bool stop = false;
    CURLM* multi = nullptr;
};

NetWorker& NetWorker::Instance() {
    static NetWorker worker;
    return worker;
}

NetWorker::NetWorker() : shared_(std::make_unique<Shared>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    shared_->multi = curl_multi_init();
    // Started last, because Run reads the multi handle at once.
    thread_ = std::thread([this] { Run(); });
}

NetWorker::~NetWorker() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stop = true;
    }
    curl_multi_wakeup(shared_->multi);
    // Run detaches and frees its remaining transfers before it returns, so the multi handle may be
    // cleaned up only after the join.
    if (thread_.joinable()) thread_.join();
    curl_multi_cleanup(shared_->multi);
}

std::uint64_t NetWorker::Submit(WebRequest& request, Job job) {
    const std::uint64_t id = nextId_++;
    job.id = id;
    requests_[id] = &request;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->incoming.push_back(std::move(job));
    }
    curl_multi_wakeup(shared_->multi);
    return id;
}

void NetWorker::Cancel(std::uint64_t id) {
    // An id that is unknown or already delivered needs no work. Removing the entry here is what
    // stops a late result from reaching the request, even if it already waits in the outbox.
    if (requests_.erase(id) == 0) return;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->cancels.push_back(id);
    }
    curl_multi_wakeup(shared_->multi);
}

void NetWorker::Poll() {
    std::vector<std::pair<std::uint64_t, WebRequest::Result>> finished;
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->outbox.empty()) return;
        // Takes the whole outbox at once, so delivery runs without the lock and the worker can go
        // on adding results.
        finished.swap(shared_->outbox);
    }
    for (auto& [id, result] : finished) {
        auto it = requests_.find(id);
        if (it == requests_.end()) continue;  // abandoned meanwhile
        WebRequest* request = it->second;
        requests_.erase(it);
        request->Deliver(std::move(result));
    }
}

void NetWorker::Finish(std::uint64_t id, WebRequest::Result&& result) {
    std::lock_guard lock(shared_->mutex);
    shared_->outbox.emplace_back(id, std::move(result));
}

// Each round takes the queues, drops cancelled transfers, starts new ones, lets curl work and
// collects what has finished. The lock is held only for the swaps and in Finish, never during
// network or file work.
void NetWorker::Run() {
    std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    CURLM* multi = shared_->multi;
    while (true) {
        std::vector<Job> incoming;
        std::vector<std::uint64_t> cancels;
        {
            std::lock_guard lock(shared_->mutex);
            if (shared_->stop) break;
            incoming.swap(shared_->incoming);
            cancels.swap(shared_->cancels);
        }
        for (std::uint64_t id : cancels) {
            auto it = transfers.find(id);
            // The transfer may have finished already, or its job may still be in the incoming
            // list, which the next loop checks.
            if (it == transfers.end()) continue;
            curl_multi_remove_handle(multi, it->second->easy);
            transfers.erase(it);
        }
        for (Job& job : incoming) {
            if (std::find(cancels.begin(), cancels.end(), job.id) != cancels.end()) continue;
            const std::uint64_t id = job.id;
            if (job.url.rfind(kFileScheme, 0) == 0) {
                Finish(id, ReadFileUrl(job));
                continue;
            }
            auto transfer = MakeTransfer(std::move(job));
            if (!transfer || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
                WebRequest::Result failed;
                failed.error = "Cannot start the transfer";
                Finish(id, std::move(failed));
                continue;
            }
            transfers.emplace(id, std::move(transfer));
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Must be read before the handle is removed, which invalidates the message.
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(multi, message->easy_handle);
            if (!transfer) continue;
            const std::uint64_t id = transfer->job.id;
            // Outcome reads the curl handle, so it has to run before the erase that frees it.
            Finish(id, Outcome(*transfer, code));
            transfers.erase(id);
        }
        // Waits up to 100 ms for network activity. A wakeup sent after the queues were swapped is
        // not lost: it makes this call return at once.
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    for (auto& [id, transfer] : transfers) curl_multi_remove_handle(multi, transfer->easy);
}

}  // namespace engine
